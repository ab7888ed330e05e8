/*
 * Tests the updater from the server's list of digests to the bundles in use, with a local release
 * server that can cut, hold or misplace its replies. Publish lays out a release, Check runs one
 * update, and the server's record shows which files and byte ranges were asked for. Downloads
 * gather in a staging folder and move into the update folder once the whole update has arrived.
 * Restart stands for a new run on the same data folder, so a test can break off an update and see
 * what the next run makes of it.
 */
#include "framework/assets/update/assets_updator.h"

#include <fmt/format.h>

#include <thread>

#include "engine/io/file.h"
#include "framework/assets/loader_test.h"
#include "framework/assets/update/download.h"
#include "framework/assets/update/move_in.h"
#include "sandbox/release/release_server.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr char kVersion[] = "2.1.5";
// Starts with kVersion and has to change with it, since Publish writes below kVersion and the
// requests are matched against this path.
constexpr char kServed[] = "2.1.5/AssetBundles/Android/";

// The built-in bundles against a release of the same version on the local server's static serving. Bundle
// "e" is 1000 bytes long and holds one text made of one letter.
class AssetsUpdatorTest : public LoaderTest {
 protected:
  AssetsUpdatorTest() {
    // The server must be up before Restart, which takes the download address from it.
    server.Start(release.path());
    Restart();
    Publish('a');
  }

  // A new run of the game on the same data folder, as after a kill.
  void Restart() {
    Start();
    // Start ships the small "e", so the 1000-byte one and the list of digests have to be written
    // after it.
    WriteList(builtIn, 'a');
    Build("<node><AssetsUpdator/></node>");
    // The updater is a component of the node just built, and the tests reach it through Instance
    // once a frame has run.
    driver.Frames();
    Utility::downloadURL() = server.url() + kVersion + "/AssetBundles/";
  }

  // Stored without compression, the text adds exactly its own length to the size of the zip.
  static std::string StoredZip(std::string text) {
    ZipWriter writer;
    writer.Add("E/x.txt", std::move(text), ZipWriter::kStored);
    return writer.Finish();
  }
  // Fills up what the empty zip's own bytes leave of 1000. Versions of "e" thus differ in their
  // letter but not in size, and a cut after 400 bytes leaves 600 to come.
  static std::string TextE(char letter) { return std::string(1000 - StoredZip("").size(), letter); }
  static std::string BundleE(char letter) { return StoredZip(TextE(letter)); }

  // Writes "e" and the versions.txt that the content builder would.
  void WriteList(const test::TempFolder& folder, char letterE) {
    folder.Write(kFolder + "e", BundleE(letterE));
    std::string list;
    // "e" is written before this loop, so the list has the digest of the new one. The platform
    // bundle "Android" gets no line, and the updater has to fetch it without one.
    for (const auto& entry : fs::directory_iterator(folder / kFolder)) {
      const std::string name = entry.path().filename();
      if (name != "Android" && name != "versions.txt")
        list += fmt::format("{}:{}\n", name, engine::Sha256HexOfFile(entry.path()).value());
    }
    folder.Write(kFolder + "versions.txt", list);
  }

  // Lays out the current bundles on the server, as the release tool does.
  void Publish(char letterE) {
    test::TempFolder built;
    Ship(built);
    WriteList(built, letterE);
    // The old release goes first, so that no file or list of it is left among the new ones.
    fs::remove_all(release / kVersion);
    fs::create_directories(release / kVersion);
    fs::copy(built / "AssetBundles", release / kVersion / "AssetBundles", fs::copy_options::recursive);
  }

  static AssetsUpdator& updator() { return *AssetsUpdator::Instance(); }
  // Answers 1 when the update is in or none was needed and 0 when it failed. It may be called
  // again for another try.
  int Check() { return Finish(updator().CheckUpdate()); }

  // What the server saw, below the release's folder: "GET b bytes=0-120".
  std::vector<std::string> Seen() const {
    std::vector<std::string> seen;
    for (const sandbox::ReleaseRequest& request : server.requests()) {
      // The size of kServed counts the closing null character, hence the minus one. The path
      // "2.1.5/AssetBundles/Android/b" loses its first 27 characters and becomes "b".
      const std::string path =
          request.path.starts_with(kServed) ? request.path.substr(std::size(kServed) - 1) : request.path;
      seen.push_back(
          fmt::format("{} {}{}{}", request.method, path, request.range.empty() ? "" : " ", request.range));
    }
    return seen;
  }
  // The ranges of the GETs of one file.
  std::vector<std::string> RangesOf(const std::string& name) const {
    std::vector<std::string> ranges;
    for (const sandbox::ReleaseRequest& request : server.requests()) {
      // HEAD requests are left out. A GET without a range would show up as an empty string.
      if (request.method == "GET" && request.path == kServed + name) ranges.push_back(request.range);
    }
    return ranges;
  }
  // Compares lists by their entries, so the order of the lines does not count.
  static std::map<std::string, std::string> ListOf(const std::string& text) {
    std::map<std::string, std::string> list;
    EXPECT_TRUE(AssetsUpdator::LoadText2Map(text, list));
    return list;
  }
  int64_t ServedSize(const std::string& name) const { return fs::file_size(release / kServed / name); }
  static std::string Updated(const std::string& name) {
    return engine::ReadFile(Utility::GetRelativePath4Update(name)).value_or("missing");
  }
  static std::string Staged(const std::string& name) {
    return engine::ReadFile(Download::StagingFolder() + name).value_or("missing");
  }

  // Declared before the server, so the folder is destroyed after the server that reads from it.
  test::TempFolder release;
  sandbox::ReleaseServer server;
};

TEST_F(AssetsUpdatorTest, EqualListsFetchNothingAndLeaveTheLoaderAlone) {
  // Held across the check: getting the same handle afterwards shows that the loader was not
  // cleared.
  const AssetPtr before = Assets::Load("A/x.txt", typeid(TextAsset));
  EXPECT_EQ(Check(), 1);
  EXPECT_THAT(Seen(), ElementsAre("GET versions.txt"));
  EXPECT_EQ(updator().message, "nothing to update.");
  EXPECT_EQ(Assets::Load("A/x.txt", typeid(TextAsset)), before);
  EXPECT_EQ(Updated("versions.txt"), engine::ReadFile(builtIn / kFolder / "versions.txt"));
}

TEST_F(AssetsUpdatorTest, AChangedBundleComesWithThePlatformBundleAndIsServedAtOnce) {
  EXPECT_EQ(Text("B/x.txt"), "b");
  // Only the text of "b" changes, so "e" and the asset manifest keep their digests and are not
  // fetched.
  bundles["b"] = {{"B/x.txt", "new b"}};
  Publish('a');
  std::ofstream(release / kServed / "versions.txt", std::ios::app) << "a line without a colon\n";
  std::vector<float> reported;
  updator().OnProgress.Add(&root(), [&](float progress) { reported.push_back(progress); });

  EXPECT_EQ(Check(), 1);
  // The size from HEAD becomes the end of the range, one past the last byte: a file of 1000 bytes
  // ends at 999 and is asked for as 0-1000. HTTP lets a range end beyond the file.
  EXPECT_THAT(Seen(),
              ElementsAre("GET versions.txt", "HEAD b", fmt::format("GET b bytes=0-{}", ServedSize("b")),
                          "HEAD Android", fmt::format("GET Android bytes=0-{}", ServedSize("Android"))));
  EXPECT_EQ(Text("B/x.txt"), "new b");
  EXPECT_EQ(updator().versions().at("b"), engine::Sha256HexOfFile(release / kServed / "b"));
  EXPECT_EQ(ListOf(Updated("versions.txt")), ListOf(*engine::ReadFile(release / kServed / "versions.txt")));
  EXPECT_EQ(Staged("b"), "missing") << "moved in";
  EXPECT_EQ(updator().message, "2 files has update.");
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::ranges::is_sorted(reported));
  EXPECT_GE(reported.front(), 0);
  EXPECT_LE(reported.back(), 1);
}

TEST_F(AssetsUpdatorTest, ARetryAsksTheServerForItsListAgain) {
  // Without its list the server has nothing to compare with. Publish writes a new list below, and
  // the second check can succeed only by asking for it.
  fs::remove(release / kServed / "versions.txt");
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(updator().state, AssetsUpdator::State::Error);
  Publish('b');
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(Text("E/x.txt"), TextE('b'));
}

TEST_F(AssetsUpdatorTest, ANameThatLeavesTheFolderFailsTheCheckBeforeAnythingIsFetched) {
  // A real change to "b" gives each check something to fetch, so the requests show that the bad
  // name stopped it before that.
  bundles["b"] = {{"B/x.txt", "new b"}};
  Publish('a');
  const std::string list = engine::ReadFile(release / kServed / "versions.txt").value();
  for (const std::string& name :
       {std::string("../evil"), std::string("../../evil"), std::string("a/../../evil"),
        (dataFolder / "evil").string(), std::string("versions.txt")}) {
    SCOPED_TRACE(name);
    release.Write(fs::path(kServed) / "versions.txt", list + name + ":1\n");
    EXPECT_EQ(Check(), 0);
    // Even the GET of "b" must not appear, although its own line is in order. The name
    // "versions.txt" is refused too, for it would put a download in the place of the list.
    EXPECT_THAT(Seen(), testing::Each(testing::StartsWith("GET versions.txt")));
  }
  EXPECT_FALSE(fs::exists(dataFolder / "evil"));
  EXPECT_FALSE(fs::exists(dataFolder / "AssetBundles/evil"));
  EXPECT_FALSE(fs::exists(Download::StagingFolder())) << "nothing was staged";
  EXPECT_EQ(Text("B/x.txt"), "b");
}

TEST_F(AssetsUpdatorTest, AKillInMidDownloadLeavesTheOldBundleInUseAndTheTransferGoesOnAfterwards) {
  Publish('b');
  // The server sends 400 of the 1000 bytes and then keeps the connection open without sending
  // more.
  server.Script({.path = std::string(kServed) + "e", .cutAfter = 400, .hold = true});
  {
    // The task lives only in this block. Leaving the block drops it in mid-transfer, before the
    // new run starts.
    const Task<int> check = updator().CheckUpdate();
    // The line stays open, so frames must not wait for it, and the bytes come in real time.
    driver.waitsForWork = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Staged("e").size() != 400) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first 400 bytes never came";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      driver.Frames();
    }
  }
  // The new run's bundles open on other threads, which its frames must wait for.
  driver.waitsForWork = true;
  Restart();
  EXPECT_EQ(Text("E/x.txt"), TextE('a'));

  EXPECT_EQ(Check(), 1);
  // The new run finds the 400 staged bytes and asks only for the rest.
  EXPECT_THAT(RangesOf("e"), ElementsAre("bytes=0-1000", "bytes=400-1000"));
  EXPECT_EQ(Text("E/x.txt"), TextE('b'));
}

TEST_F(AssetsUpdatorTest, AFileThatArrivedWholeIsNotFetchedAgainWhileThePlatformBundleAlwaysIs) {
  Publish('b');
  // "e" comes before the platform bundle, so it has arrived whole when the check fails.
  server.Script({.path = std::string(kServed) + "Android", .cutAfter = 10});
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Staged("e"), BundleE('b'));
  EXPECT_EQ(Updated("e"), "missing") << "nothing moves in before the whole update has arrived";
  EXPECT_EQ(Check(), 1);
  EXPECT_THAT(RangesOf("e"), ElementsAre("bytes=0-1000"));
  const std::string platform = fmt::format("bytes=0-{}", ServedSize("Android"));
  // The list has no digest for this bundle, so its 10 staged bytes cannot be matched to a version.
  // Both requests start at 0.
  EXPECT_THAT(RangesOf("Android"), ElementsAre(platform, platform));
  EXPECT_EQ(Text("E/x.txt"), TextE('b'));
}

TEST_F(AssetsUpdatorTest, MovesBrokenOffBetweenTwoBundlesAreFinishedBeforeTheNextStartLoadsAny) {
  bundles["b"] = {{"B/x.txt", "new b"}};
  Publish('b');
  // "b" moves in, then "e" cannot, as if the program died between the two.
  const fs::path blocked = Utility::GetRelativePath4Update("e");
  // A folder with something in it stands where the file "e" has to go, so that move fails after
  // "b" has gone in.
  fs::create_directories(blocked / "in the way");
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Updated("b"), engine::ReadFile(release / kServed / "b")) << "the moves had begun";

  fs::remove_all(blocked);
  // The staged "e" is moved in during this start. The loads below see both new bundles without
  // another check, and the marker file is gone.
  Restart();
  EXPECT_EQ(Text("B/x.txt"), "new b");
  EXPECT_EQ(Text("E/x.txt"), TextE('b'));
  EXPECT_EQ(ListOf(Updated("versions.txt")), ListOf(*engine::ReadFile(release / kServed / "versions.txt")));
  EXPECT_EQ(Updated(MoveIn::markerFile), "missing");
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(updator().message, "nothing to update.");
}

TEST_F(AssetsUpdatorTest, ClearForgetsTheUpdateSoThatTheNextCheckFetchesItAgain) {
  Publish('b');
  EXPECT_EQ(Check(), 1);
  updator().Clear();
  EXPECT_FALSE(fs::exists(Utility::updatePath()));
  EXPECT_EQ(updator().state, AssetsUpdator::State::Wait);
  EXPECT_EQ(Check(), 1);
  // The second range starts at 0 again, so the staged files were cleared along with the update
  // folder.
  EXPECT_THAT(RangesOf("e"), ElementsAre("bytes=0-1000", "bytes=0-1000"));
}

TEST_F(AssetsUpdatorTest, ARangeThatStartsElsewhereIsRefusedAndTheTransferGoesOnLater) {
  Publish('b');
  server.Script({.path = std::string(kServed) + "e", .cutAfter = 400});
  EXPECT_EQ(Check(), 0);
  // The second check asks for bytes from 400 on but gets them from 600. Writing them would leave a
  // gap of 200 bytes, so the staged 400 must stay as they are for the third check to continue.
  server.Script({.path = std::string(kServed) + "e", .answerFrom = 600});
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Staged("e"), BundleE('b').substr(0, 400)) << "nothing of the wrong range was written";
  EXPECT_EQ(Check(), 1);
  EXPECT_THAT(RangesOf("e"), ElementsAre("bytes=0-1000", "bytes=400-1000", "bytes=400-1000"));
  EXPECT_EQ(Updated("e"), BundleE('b'));
}

// A transfer of "e" broken off at 400 of its 1000 bytes, then a second check.
struct Resume {
  const char* name;
  // The server's "e" for the second check; another letter is another version.
  char letter;
  // The server answers a request for a range with the whole file.
  bool serverIgnoresRanges;
  // The range expected in the second GET of "e".
  const char* range;

  // Lets googletest print a case by its name.
  friend void PrintTo(const Resume& resume, std::ostream* out) { *out << resume.name; }
};

class CutTransferTest : public AssetsUpdatorTest, public testing::WithParamInterface<Resume> {};

TEST_P(CutTransferTest, GoesOnFromItsStagedBytesOnlyForTheSameVersion) {
  const Resume& c = GetParam();
  Publish('b');
  server.Script({.path = std::string(kServed) + "e", .cutAfter = 400});
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Staged("e").size(), 400);
  EXPECT_EQ(Text("E/x.txt"), TextE('a')) << "the bundle in use is untouched";

  // Both versions have 1000 bytes, so only the digest in the list tells that the staged 400 belong
  // to another one. The transfer then starts over at 0.
  if (c.letter != 'b') Publish(c.letter);
  // The reply brings all 1000 bytes although 400 are staged. Appending it would make 1400, so it
  // has to be written from the start.
  if (c.serverIgnoresRanges) server.Script({.path = std::string(kServed) + "e", .ignoreRange = true});
  EXPECT_EQ(Check(), 1);
  EXPECT_THAT(RangesOf("e"), ElementsAre("bytes=0-1000", c.range));
  EXPECT_EQ(Updated("e"), BundleE(c.letter));
  EXPECT_EQ(Text("E/x.txt"), TextE(c.letter));
}

// The names become parts of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, CutTransferTest,
                         testing::Values(Resume{"SameVersion", 'b', false, "bytes=400-1000"},
                                         Resume{"AWholeReplyIsWrittenFromTheStart", 'b', true,
                                                "bytes=400-1000"},
                                         Resume{"ChangedVersion", 'c', false, "bytes=0-1000"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
