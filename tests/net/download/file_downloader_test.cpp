/*
 * Runs FileDownloader against a loopback HTTP server to check what it fetches, keeps, retries and
 * refuses. The fixture counts requests by path on the server's side and callbacks on the game's
 * side. A test starts jobs with Fetch, plays frames with Settle and compares both counts: a
 * callback without a new hit was answered from memory or disk. Separate checks cover an image node
 * that shows a download and the MD5 variant that the downloader's folder provides.
 */
#include "net/download/file_downloader.h"

#include <atomic>
#include <mutex>

#include "engine/io/digest.h"
#include "engine/io/file.h"
#include "engine/ui/image.h"
#include "net/download/md5.h"
#include "net/download/remote_images.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "ui_toolkit/images/remote_image_ui.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Job = FileDownloader::Job;

class FileDownloaderTest : public test::EngineTest {
 protected:
  // Ends the loop of the /stall handler before the members are destroyed, so that no handler still
  // waits on a flag that is going away.
  ~FileDownloaderTest() override { released = true; }

  // A path with a leading "/" is put under the loopback server's address; anything else reaches
  // the downloader as it stands, which lets a test pass other schemes or an empty address. A
  // cachePath of nullopt leaves the disk out.
  Job Fetch(const std::string& path, FileDownloadType type, std::optional<std::string> cachePath = "head",
            int retry = 0) {
    const std::string url = path.starts_with("/") ? server.Url(path) : path;
    return FileDownloader::Download(url, type, {nullptr, [this](const FileDownloadContext&) { ++calls; }},
                                    std::move(cachePath), retry);
  }
  // Plays frames until the downloader has called back as often.
  void Settle(int expectedCalls) {
    EXPECT_TRUE(driver.WaitFor([&] { return calls >= expectedCalls; }, 5)) << calls << " calls";
    // Ten more frames let a surplus callback arrive, which the comparison below would otherwise
    // miss.
    driver.Frames(10);
    EXPECT_EQ(calls, expectedCalls) << "a callback came twice";
  }
  // The lock is needed because the server counts on its own threads. A path that was never
  // requested gives 0.
  int Hits(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return hits[path];
  }
  std::filesystem::path CacheFile(const std::string& path) {
    return FileDownloader::GetCacheFilename(server.Url(path), "head");
  }

  void AddRoutes(httplib::Server& routes) {
    // Runs before a route is chosen, so a path without one, such as /absent, is counted too.
    // Unhandled then passes the request on to the routes.
    routes.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
      const std::scoped_lock lock(mutex);
      ++hits[request.path];
      return httplib::Server::HandlerResponse::Unhandled;
    });
    routes.Get("/pic.png", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(picture, "image/png");
    });
    routes.Get("/bad.png", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<html>not found</html>", "image/png");
    });
    routes.Get("/flaky", [this](const httplib::Request&, httplib::Response& response) {
      // This request is already in the count. With failures at 2, the first and second get status
      // 500 and the third gets 200.
      response.status = Hits("/flaky") <= failures ? 500 : 200;
      response.set_content(fmt::format("attempt {}", Hits("/flaky")), "text/plain");
    });
    routes.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
      // Announces 100 bytes but sends 10. The next call comes with offset 10 and holds the
      // connection open without data until released is set, then breaks off.
      response.set_content_provider(100, "text/plain",
                                    [this](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset > 0) {
                                        while (!released) std::this_thread::sleep_for(1ms);
                                        return false;
                                      }
                                      return sink.write("0123456789", 10);
                                    });
    });
  }

  const std::string picture = Bitmap(2, 2, {255, 0, 0, 255}).EncodePng();
  int failures = 0;
  std::atomic<bool> released = false;
  std::mutex mutex;
  std::map<std::string, int> hits;
  // Declared after the members that its handlers use, so that it is built after them and destroyed
  // before them.
  test::LoopbackServer server{[this](httplib::Server& routes) { AddRoutes(routes); }};
  int calls = 0;
};

TEST_F(FileDownloaderTest, APictureIsFetchedOnceAndSharedWhileItIsInUse) {
  Job first = Fetch("/pic.png", FileDownloadType::Texture);
  // Asked for before any frame has played: both callbacks must come from a single request.
  Job second = Fetch("/pic.png", FileDownloadType::Texture);
  Settle(2);
  EXPECT_EQ(Hits("/pic.png"), 1);
  ASSERT_TRUE(first->texture);
  EXPECT_EQ(first->texture, second->texture);
  EXPECT_EQ(first->texture->size(), (Vec2{2, 2}));
  EXPECT_FALSE(first->error || second->error);

  Fetch("/pic.png", FileDownloadType::Texture);
  EXPECT_EQ(calls, 3) << "from memory, before Download answers";

  // These two jobs are the last to hold the texture. Once they are gone it leaves memory, and the
  // next fetch has to read the cached file.
  first.reset();
  second.reset();
  const Job fromDisk = Fetch("/pic.png", FileDownloadType::Texture);
  Settle(4);
  EXPECT_TRUE(fromDisk->texture);
  EXPECT_EQ(Hits("/pic.png"), 1);
  EXPECT_EQ(ReadFile(CacheFile("/pic.png")), picture);

  // A Binary job delivers the raw bytes and leaves the texture empty.
  const Job bytes = Fetch("/pic.png", FileDownloadType::Binary, std::nullopt);
  Settle(5);
  EXPECT_EQ(Hits("/pic.png"), 2) << "no cache path, no disk";
  EXPECT_EQ(bytes->bytes, picture);
  EXPECT_FALSE(bytes->texture);
}

TEST_F(FileDownloaderTest, WhatIsNoPictureIsAnErrorAndIsNeverKept) {
  const Job bad = Fetch("/bad.png", FileDownloadType::Texture);
  Settle(1);
  EXPECT_TRUE(bad->error);
  EXPECT_FALSE(bad->texture);
  EXPECT_FALSE(std::filesystem::exists(CacheFile("/bad.png")));
  // The second hit shows that the failure was kept neither in memory nor on disk.
  Fetch("/bad.png", FileDownloadType::Texture);
  Settle(2);
  EXPECT_EQ(Hits("/bad.png"), 2);

  // A broken cache file is planted before the picture is first fetched. As it does not decode, the
  // picture comes from the server and replaces the file, and the job carries no error.
  const std::filesystem::path spoilt = CacheFile("/pic.png");
  ASSERT_FALSE(engine().storage().Write(spoilt, "truncat"));
  const Job good = Fetch("/pic.png", FileDownloadType::Texture);
  Settle(3);
  EXPECT_TRUE(good->texture);
  EXPECT_FALSE(good->error);
  EXPECT_EQ(Hits("/pic.png"), 1);
  EXPECT_EQ(ReadFile(spoilt), picture);
}

TEST_F(FileDownloaderTest, RetriesUntilOneAttemptSucceedsAndCallsBackOnce) {
  failures = 2;
  // retry counts the attempts after the first: 2 allows three, and the third succeeds. For /absent
  // below, 1 makes two hits.
  const Job flaky = Fetch("/flaky", FileDownloadType::Binary, std::nullopt, 2);
  Settle(1);
  EXPECT_EQ(flaky->bytes, "attempt 3");
  EXPECT_FALSE(flaky->error) << "the earlier failures are over";

  const Job absent = Fetch("/absent", FileDownloadType::Binary, "head", 1);
  Settle(2);
  EXPECT_EQ(Hits("/absent"), 2);
  EXPECT_EQ(absent->error, "HTTP 404");
  EXPECT_FALSE(absent->bytes);
}

TEST_F(FileDownloaderTest, OnlyWebAddressesAreFetched) {
  int expected = 0;
  for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/pic.png", "jar:file:///a", ""}) {
    const Job job = Fetch(url, FileDownloadType::Binary);
    // Compared without playing a frame, since a refused address calls back before Fetch returns.
    EXPECT_EQ(calls, ++expected) << url;
    EXPECT_TRUE(job->error && !job->bytes) << url;
  }
  Settle(expected);
  EXPECT_EQ(Hits("/pic.png"), 0);
  Fetch(server.Url("/pic.png").replace(0, 4, "HTTP"), FileDownloadType::Binary, std::nullopt);
  Settle(expected + 1);
  EXPECT_EQ(Hits("/pic.png"), 1) << "the scheme in any case";
}

TEST_F(FileDownloaderTest, AStalledTransferEnds) {
  // Set before the transfer starts. The route falls silent after 10 bytes, so 50 ms pass without
  // data.
  FileDownloader::Instance().stallTimeout = 50ms;
  const Job stalled = Fetch("/stall", FileDownloadType::Binary);
  Settle(1);
  EXPECT_EQ(stalled->error, "The transfer stalled");
}

TEST_F(FileDownloaderTest, ACallbackThatFailsIsNotCalledAgain) {
  // Calls Download directly to pass a callback that throws. It counts first, so a second call
  // would show in Settle; the exception itself ends up as one recorded failure.
  FileDownloader::Download(server.Url("/pic.png"), FileDownloadType::Binary,
                           {nullptr, [this] {
                              ++calls;
                              throw std::runtime_error("a panel that broke");
                            }});
  Settle(1);
  EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(FileDownloaderTest, TheCacheCanBeEmptied) {
  Fetch("/pic.png", FileDownloadType::Binary);
  Settle(1);
  // DeleteCache removes the file of one address, so the next fetch costs a second hit; ClearCache
  // removes the whole folder.
  FileDownloader::DeleteCache(server.Url("/pic.png"), "head");
  EXPECT_FALSE(std::filesystem::exists(CacheFile("/pic.png")));
  Fetch("/pic.png", FileDownloadType::Binary);
  Settle(2);
  FileDownloader::ClearCache("head");
  EXPECT_FALSE(std::filesystem::exists(CacheFile("/pic.png").parent_path()));
  EXPECT_EQ(Hits("/pic.png"), 2);
}

TEST_F(FileDownloaderTest, ARemoteImageShowsTheDownloadedPicture) {
  ConnectRemoteImages();
  Node& node = Build("<node><Image/><RemoteImageUI/></node>");
  RemoteImageUI& image = node.Require<RemoteImageUI>();
  image.SetUrl(server.Url("/pic.png"));
  // A hit alone says only that the server was asked, so the sprite is awaited as well.
  ASSERT_TRUE(driver.WaitFor([&] { return Hits("/pic.png") == 1 && node.Get<Image>()->sprite; }, 5));
  EXPECT_EQ(node.Get<Image>()->sprite->size(), (Vec2{2, 2}));
}

TEST(MD5Test, CountsUtf16UnitsAsBytes) {
  EXPECT_EQ(MD5::CalcMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5::CalcMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // These lengths lie around MD5's 64-byte block. 55 bytes, the padding byte and the 8-byte length
  // fill one block exactly; 56 need a second.
  for (const size_t length : {55, 56, 63, 64, 200}) {
    EXPECT_EQ(MD5::CalcMD5(std::string(length, 'a')), Md5Hex(std::string(length, 'a'))) << length;
  }
  // Beyond ASCII the result differs from the MD5 of the UTF-8 text: 头 is one UTF-16 unit but three
  // UTF-8 bytes.
  EXPECT_EQ(MD5::CalcMD5("https://a.cn/头像.png"), "3146cfda1157b5ffc26ae92c9516f6e1");
  EXPECT_NE(MD5::CalcMD5("https://a.cn/头像.png"), Md5Hex("https://a.cn/头像.png"));
}

}  // namespace
}  // namespace game
