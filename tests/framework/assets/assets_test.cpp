/*
 * Tests how assets are found, shared, opened and let go, over the small bundles that the fixture
 * writes to disk. A test may change the bundles or patch the manifests, then ships them and starts
 * the loader. After that it loads by path, at once or through a task, and compares texts, layout
 * nodes or log lines. Handles and bundles change only as frames run, so the frame counts between
 * the steps matter.
 */
#include "engine/layout/layout.h"
#include "framework/assets/bundles/bundle_sources.h"
#include "framework/assets/loader_test.h"

namespace game {
namespace {

using AssetsTest = LoaderTest;

constexpr char kPage[] = "Assets/Res/UI/Page.ui";
constexpr char kOther[] = "Assets/Res/UI/Other.ui";

TEST_F(AssetsTest, APathHasOneHandleWhichLeavesWithItsBundlesWhenNobodyHoldsIt) {
  ASSERT_EQ(Start(), "");
  const auto page = std::dynamic_pointer_cast<BundleAsset>(Assets::Load(kPage, typeid(Layout)));
  EXPECT_EQ(Assets::LoadAsync(kPage, typeid(TextAsset)), page);
  // Asking again, even with another type, gives the same handle and counts as a second holder, so
  // two Unload calls are needed before it goes.
  EXPECT_EQ(page->refCount(), 2);
  const BundlePtr ui = page->bundle(), parts = ui->dependencies.at(0);

  int completions = 0;
  page->completed.Add(&root(), [&] { ++completions; });
  // The asset is loaded by now, yet a new listener is called in a later frame and not inside Add.
  EXPECT_EQ(completions, 0);
  Assets::Unload(*page);
  driver.Frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(page->asset && parts->assetBundle());

  Assets::Unload(*page);
  driver.Frames();
  EXPECT_FALSE(page->asset || ui->assetBundle() || parts->assetBundle());
  // page still keeps the old handle alive, so a new one cannot have the same address by chance.
  EXPECT_NE(Assets::Load(kPage, typeid(Layout)), page);
}

TEST_F(AssetsTest, FilesOfOneNameAreToldApartByTheirFolders) {
  Start();
  // Both files are called x.txt and lie in bundle "a", so only the folder in their manifest rows
  // differs.
  EXPECT_EQ(TextAsync("A/deep/x.txt"), "deep a");
  EXPECT_EQ(TextAsync("A/x.txt"), "a");
}

TEST_F(AssetsTest, WhatCannotBeLoadedAnswersNullAndIsLogged) {
  Start();
  // The damage is done after the start. The manifests are therefore good, and each bundle fails
  // only when it is opened or searched.
  builtIn.Write(kFolder + "b", "not a zip");
  builtIn.Write(kFolder + "c", Zip({{"other", ""}}));
  std::filesystem::remove(builtIn / kFolder / "d");
  const std::pair<std::string, std::string> cases[] = {
      {"", "invalid path"},
      {"Nowhere/x.txt", "AssetsManager Load Error:Nowhere/x.txt"},
      {"A/x.txt", "AssetsManager Load Error:A/x.txt"},
      {"B/x.txt", "B/x.txt: assetBundle == null"},
      {"C/x.txt", "C/x.txt: missing or damaged"},
      {"D/x.txt", "Android/d LoadFromFile failed."},
      {"Assets/Res/UI/Broken.ui", "Assets/Res/UI/Broken.ui:1"},
  };
  // All paths are asked for as a Layout, so "A/x.txt" fails although its bundle is whole: it holds
  // a text.
  for (const auto& [path, line] : cases) {
    EXPECT_FALSE(Finish(AssetsManager::LoadAsync<Layout>(path))) << path;
    EXPECT_TRUE(Logged(line)) << line;
  }
  EXPECT_TRUE(Assets::Load("Assets/Res/UI/Broken.ui", typeid(Layout))->error());
}

TEST_F(AssetsTest, ThreeBundlesOpenAtATimeAndOnesThatFailFreeTheirSlots) {
  Start();
  std::vector<BundlePtr> asked;
  for (const char* name : {"a", "b", "c", "d", "e"}) asked.push_back(Bundles::LoadAsync(name));
  // A frame starts three openings on other threads and the next takes them; the other two then follow.
  driver.Frames(2);
  EXPECT_EQ(std::ranges::count_if(asked, &Bundle::assetBundle), 3);
  driver.Frames(3);
  EXPECT_EQ(std::ranges::count_if(asked, &Bundle::assetBundle), 5);

  // Three openings that fail fill all the slots. The page needs "ui" and "parts" after them, so it
  // loads only if the failures give their slots back.
  for (const char* name : {"gone1", "gone2", "gone3"}) asked.push_back(Bundles::LoadAsync(name));
  EXPECT_TRUE(Finish(AssetsManager::LoadAsync<Layout>(kPage)));
  EXPECT_TRUE(asked.back()->isDone() && asked.back()->error());
}

TEST_F(AssetsTest, ALoadThatCannotWaitFinishesOpeningTheBundle) {
  Start();
  // This load has started on bundle "ui", where the page lies too. The load of the page finishes
  // that opening on the spot, but the handle of the other layout still needs frames, so asking for
  // it at once gives null.
  const Task<LayoutPtr> other = AssetsManager::LoadAsync<Layout>(kOther);
  EXPECT_TRUE(AssetsManager::Load<Layout>(kPage));
  EXPECT_FALSE(AssetsManager::Load<Layout>(kOther)) << "its own handle is still on its way";
  EXPECT_TRUE(Finish(other));
  EXPECT_EQ(AssetsManager::Load<Layout>(kOther), other.result());
}

TEST_F(AssetsTest, AfterAnUpdateItsBundlesWinAndWaitingLoadsGoOn) {
  Start();
  const LayoutPtr before = AssetsManager::Load<Layout>(kPage);
  EXPECT_EQ(Text("New/x.txt"), "null");
  const auto waiting = AssetsManager::LoadAsync<TextAsset>("B/x.txt");

  bundles["parts"] = {{"Assets/Res/UI/Part.ui", R"(<node><node name="new"/></node>)"}, {"New/x.txt", "new"}};
  Ship(dataFolder);
  // The update now lacks "b", so the load that was waiting has to get it from the built-in folder.
  std::filesystem::remove(dataFolder / kFolder / "b");
  Assets::Clear();
  EXPECT_EQ(Finish(AssetsManager::Initialize()), "");

  EXPECT_EQ(TextOf(Finish(waiting)), "b");
  EXPECT_EQ(Text("New/x.txt"), "new");
  EXPECT_TRUE(AssetsManager::Load<Layout>(kPage)->Instantiate(root()).FindDescendant("new"));
  EXPECT_TRUE(before->Instantiate(root()).FindDescendant("old"));
}

TEST_F(AssetsTest, WhatWasAskedForBeforeTheManifestCameIsNotMissingForGood) {
  Ship(builtIn);
  Utility::dataPath() = builtIn.path();
  const Task<std::string> starting = AssetsManager::Initialize();
  // The null given before the manifest is there must not be remembered, or the same question would
  // fail after the start as well.
  EXPECT_EQ(Text("A/x.txt"), "null");
  Finish(starting);
  EXPECT_EQ(Text("A/x.txt"), "a");

  // merge moves "B/x.txt" from "b" into "c", and "b" then gets other content. Until the new
  // manifest has come, the old one must not answer, since it would look for the text in the wrong
  // bundle.
  bundles["c"].merge(bundles["b"]);
  bundles["b"] = {{"New/x.txt", "new"}};
  Ship(dataFolder);
  Assets::Clear();
  const Task<std::string> restarting = AssetsManager::Initialize();
  EXPECT_EQ(Text("B/x.txt"), "null") << "the update has moved it";
  EXPECT_EQ(Text("New/x.txt"), "null");
  Finish(restarting);
  EXPECT_EQ(Text("B/x.txt"), "b");
  EXPECT_EQ(Text("New/x.txt"), "new");
}

TEST_F(AssetsTest, AFaultyManifestIsReportedAndNothingLoads) {
  const auto set = [](const char* path, Json value) {
    return Json::array({{{"op", "replace"}, {"path", path}, {"value", value}}});
  };
  // Index 99 is past the seven bundles, -1 is before the first folder, two names lead out of the
  // bundle folder, and the last two values have the wrong shape. The row of "B/x.txt" is in order
  // each time, yet it must not load: one bad entry turns down the whole manifest.
  for (const Json& fault : {set("/assets/0/bundle", 99), set("/assets/0/dir", -1), set("/bundles/0", "../a"),
                            set("/bundles/0", "/etc/passwd"), set("/dirs", 3), set("", nullptr)}) {
    assetsPatch = fault;
    EXPECT_EQ(Start(), "manifest == null") << fault;
    EXPECT_EQ(TextAsync("B/x.txt"), "null");
  }
  // The asset manifest is whole again, so that only the bundle manifest is at fault below.
  assetsPatch = Json::array();
  for (const Json& fault :
       {set("/bundles/0/dependencies", {"../b"}), set("/bundles/0/variants", {"a./../../b"}),
        set("/bundles/0/hash", "../../prefsData.txt"), set("", 1)}) {
    bundlesPatch = fault;
    EXPECT_THAT(Start(), testing::HasSubstr("Android is damaged")) << fault;
    EXPECT_EQ(TextAsync("B/x.txt"), "null");
  }
  EXPECT_EQ(Start("/nowhere"), "/nowhere/AssetBundles/Android/Android LoadFromFile failed.");
}

TEST_F(AssetsTest, BundlesThatDependOnEachOtherLoad) {
  // If each bundle waited for the other to be done first, neither would ever finish.
  dependencies = {{"a", {"b"}}, {"b", {"a"}}};
  Start();
  EXPECT_EQ(TextAsync("A/x.txt"), "a");
}

TEST_F(AssetsTest, TheMostPreferredVariantStandsInOrElseTheFirst) {
  // The bundle lists sd first and the active variants list hd first. The first start gives "hd",
  // so the active list's order decides. The second start has no active list and falls back to the
  // bundle's first entry, a.sd, with a log line.
  bundlesPatch = R"([{"op": "replace", "path": "/bundles/0/variants", "value": ["a.sd", "a.hd"]}])"_json;
  builtIn.Write(kFolder + "a.sd", Zip({{"A/x.txt", "sd"}}));
  builtIn.Write(kFolder + "a.hd", Zip({{"A/x.txt", "hd"}}));
  assetsPatch = R"([{"op": "add", "path": "/activeVariants", "value": ["hd", "sd"]}])"_json;
  Start();
  EXPECT_EQ(Text("A/x.txt"), "hd");
  EXPECT_FALSE(Logged("Ambiguous"));

  assetsPatch = Json::array();
  Start();
  EXPECT_EQ(Text("A/x.txt"), "sd");
  EXPECT_TRUE(Logged("no matching active variant: a.sd"));
}

TEST_F(AssetsTest, ScenesStandAtTheRootUntilUnloadedOrReplaced) {
  Start();
  const auto page = Assets::LoadScene(kPage, /*async=*/false, /*addictive=*/false);
  const auto part = Assets::LoadScene("Assets/Res/UI/Part.ui", true, true);
  driver.Frames(5);
  EXPECT_TRUE(root().Find("Page") && root().Find("Part"));

  // With the last argument false, the new scene takes down both the page and the part that was
  // added beside it.
  Assets::LoadScene(kOther, true, false);
  driver.Frames(5);
  EXPECT_TRUE(root().Find("Other") && !page->node() && !part->node());
  Assets::UnloadScene(kOther);
  driver.Frames();
  EXPECT_FALSE(root().Find("Other"));
  EXPECT_TRUE(Assets::LoadScene("A/x.txt", false, false)->error());
  EXPECT_TRUE(Assets::LoadScene("Nowhere.ui", false, false)->error());
}

TEST_F(AssetsTest, TheBuiltInBundlesServeBeforeTheLoaderStarts) {
  Ship(builtIn);
  builtIn.Write(kFolder + "versions.txt", "a:1\n");
  // Only Ship has run here, without Initialize, and the source still finds the text by its path.
  BuiltInSource source(builtIn.path());
  EXPECT_EQ(source.Read("E/x.txt"), "e");
  EXPECT_EQ(source.Read("Nowhere/x.txt"), std::nullopt);
}

}  // namespace
}  // namespace game
