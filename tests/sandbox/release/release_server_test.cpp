/*
 * Runs the release server on a temporary folder and asks it for files over HTTP, comparing status,
 * body and headers. One test walks a table of requests with ranges, missing files and paths that
 * lead out of the folder, then reads the server's log of them. The other queues scripted replies,
 * which are used up one request at a time before normal service resumes.
 */
#include "sandbox/release/release_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/temp_folder.h"

namespace sandbox {
namespace {

// The client takes an origin without the trailing slash.
httplib::Client ClientOf(const std::string& root) { return httplib::Client(root.substr(0, root.size() - 1)); }

// An empty range means that no Range header is sent. An empty contentRange expects the reply to
// have no such header, as httplib gives an empty string for a missing one.
struct Case {
  std::string method;
  std::string path;
  std::string range;
  int status;
  std::string body;
  const char* contentRange;
};

TEST(ReleaseServerTest, ServesTheFolderWithLengthsAndRanges) {
  test::TempFolder folder, outside;
  std::string file(1000, '\0');
  // The repeating alphabet makes a shifted range visible: byte 400 is 'k', since 400 % 26 is 10.
  for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>('a' + i % 26);
  folder.Write("2.1.5/AssetBundles/Android/ui", file);
  outside.Write("secret", "secret");
  ReleaseServer server;
  httplib::Client client = ClientOf(server.Start(folder.path()));
  const std::string ui = "/2.1.5/AssetBundles/Android/ui";
  // Climbs one level out of the served folder and down into the other one by name; the next path
  // names the same file from the root.
  const std::string escape = "/../" + outside.path().filename().string() + "/secret";
  const std::string absolute = "/" + (outside / "secret").string();

  // Of 1000 bytes the last has the index 999, so a range from 400 gives 600 bytes and one from
  // 1000 has nothing to give. A unit other than bytes is ignored and the whole file comes.
  const Case cases[] = {
      {"HEAD", ui, "", 200, "", ""},
      {"GET", ui, "", 200, file, ""},
      // The end that a client may give as the full length is read as the last byte.
      {"GET", ui, "bytes=400-1000", 206, file.substr(400), "bytes 400-999/1000"},
      {"GET", ui, "bytes=400-", 206, file.substr(400), "bytes 400-999/1000"},
      {"GET", ui, "bytes=10-19", 206, file.substr(10, 10), "bytes 10-19/1000"},
      {"GET", ui, "bytes=1000-1000", 416, "", "bytes */1000"},
      {"GET", ui, "lines=1-2", 200, file, ""},
      {"GET", "/2.1.5/AssetBundles/Android/gone", "", 404, "", ""},
      {"GET", escape, "", 404, "", ""},
      {"GET", absolute, "", 404, "", ""},
      {"POST", ui, "", 405, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " " << c.path << " " << c.range);
    httplib::Request request;
    request.method = c.method;
    request.path = c.path;
    if (!c.range.empty()) request.set_header("Range", c.range);
    const httplib::Result reply = client.send(request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, c.status);
    EXPECT_EQ(reply->body, c.body);
    EXPECT_EQ(reply->get_header_value("Content-Range"), c.contentRange);
    // This holds for HEAD too, where the length is announced though the body is empty.
    if (c.status == 200) EXPECT_EQ(reply->get_header_value("Content-Length"), "1000");
  }
  const std::vector<ReleaseRequest> seen = server.requests();
  // Refused requests are logged as well, in order of arrival, and the path is kept without its
  // leading slash.
  ASSERT_EQ(seen.size(), std::size(cases));
  EXPECT_EQ(seen[0].method, "HEAD");
  EXPECT_EQ(seen[2].path, "2.1.5/AssetBundles/Android/ui");
  EXPECT_EQ(seen[2].range, "bytes=400-1000");
}

TEST(ReleaseServerTest, ScriptsCutOrWholeRepliesInTurn) {
  test::TempFolder folder;
  folder.Write("f", std::string(1000, 'x'));
  ReleaseServer server;
  httplib::Client client = ClientOf(server.Start(folder.path()));
  // The first request gets 400 of the 1000 bytes, which the client reports as a failure. The
  // second gets the whole file despite its range, and the third finds no script left and gets a
  // normal 206.
  server.Script({.cutAfter = 400});
  server.Script({.ignoreRange = true});
  EXPECT_FALSE(client.Get("/f")) << "the reply breaks off";
  const httplib::Result whole = client.Get("/f", {{"Range", "bytes=400-1000"}});
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_EQ(whole->body.size(), 1000);
  const httplib::Result ranged = client.Get("/f", {{"Range", "bytes=400-1000"}});
  ASSERT_TRUE(ranged);
  EXPECT_EQ(ranged->status, 206);
}

}  // namespace
}  // namespace sandbox
