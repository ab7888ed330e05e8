/*
 * Serves the built-in folder over a loopback HTTP server and loads single files and whole bundles
 * from it. The mounted folder answers the requests, while a hook counts those for bundle a. The
 * bundle test changes the data and calls Start again to see which downloads were kept.
 */
#include <atomic>

#include "framework/assets/loader_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

class WebAssetsTest : public LoaderTest {
 protected:
  template <class T>
  AssetPtr Fetch(const std::string& url) {
    // The handle comes back even when the load failed, so callers can look at its error. The
    // coroutine takes it as a parameter, which its frame keeps; a capture would die with the
    // lambda.
    const AssetPtr handle = Assets::LoadAsync(url, typeid(T));
    Finish([](AssetPtr handle) -> Task<> { co_await handle->WhenDone(); }(handle));
    return handle;
  }

  // Server threads write this, hence the atomic. Declared before the server, it is destroyed after
  // it.
  std::atomic<int> downloadsOfA = 0;
  test::LoopbackServer server{[this](httplib::Server& routes) {
    routes.set_mount_point("/", builtIn.path());
    routes.set_file_request_handler([this](const httplib::Request& request, httplib::Response&) {
      downloadsOfA += request.path.ends_with("/a");
    });
  }};
};

TEST_F(WebAssetsTest, TheTypeAskedForDecidesWhatBecomesOfTheBody) {
  Start();
  builtIn.Write("dot.png", Bitmap(3, 2).EncodePng());
  const std::string file = builtIn.Write("note", "你好");
  EXPECT_EQ(Finish(AssetsManager::LoadAsync<Sprite>(server.Url("/dot.png")))->size(), (Vec2{3, 2}));
  EXPECT_EQ(Fetch<TextAsset>(server.Url("/note"))->text, "你好");
  EXPECT_EQ(Fetch<Resource>("file://" + file)->bytes, "你好");

  for (const std::string& url : {server.Url("/missing"), server.Url("/note?as=picture"),
                                 "file://" + file + "s", "jar:file://" + file}) {
    const AssetPtr handle = Fetch<Sprite>(url);
    EXPECT_TRUE(handle->error() && !handle->asset) << url;
  }
}

TEST_F(WebAssetsTest, ABundleIsDownloadedOnceForEachHash) {
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(Start(server.Url()), "");
    EXPECT_EQ(TextAsync("A/x.txt"), "a");
  }
  EXPECT_EQ(downloadsOfA, 1);

  bundles["a"]["A/x.txt"] = "newer";
  Start(server.Url());
  // Replaces the published archive with one of other content. The stale download must not be kept:
  // after the next Start the synchronous read still finds nothing.
  builtIn.Write(kFolder + "a", Zip({{"A/x.txt", "stale"}}));
  TextAsync("A/x.txt");
  Start(server.Url());
  EXPECT_EQ(Text("A/x.txt"), "null") << "a download cannot be hurried";
  EXPECT_EQ(TextAsync("A/x.txt"), "newer");
}

}  // namespace
}  // namespace game
