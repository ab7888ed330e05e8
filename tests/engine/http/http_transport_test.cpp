/*
 * Sends requests through HttpTransport to a server on the loopback interface and checks what the
 * transfers report. A test has to poll the transport to see progress, which the helpers do until a
 * condition holds. The held route stops after 400 of 1000 bytes until a shared flag tells its
 * handler to finish or to break off, so tests can look at a transfer midway. Other routes and
 * request options provoke redirects, limits, timeouts and certificate errors.
 */
#include "engine/http/http_transport.h"

#include <gtest/gtest.h>

#include <atomic>

#include "support/loopback_server.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::literals;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;

// Checks the condition before the first poll. ASSERT_LT needs a function that returns void; on a
// timeout it only leaves this one, and the caller carries on with whatever state there is.
template <class Condition>
void PollUntil(HttpTransport& transport, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  for (; !condition(); std::this_thread::sleep_for(1ms)) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    transport.Poll();
  }
}

HttpTransfer Fetch(HttpTransport& transport, HttpRequest request) {
  HttpTransfer transfer = transport.Start(std::move(request));
  PollUntil(transport, [&] { return transfer.done(); });
  return transfer;
}

class HttpTest : public testing::Test {
 protected:
  enum class Rest { Held, Sent, Cut };

  // Runs before the members are destroyed, so a handler that still waits in the held route can
  // return and does not keep the server from stopping.
  ~HttpTest() override { rest = Rest::Cut; }

  // Overwrites the request's url, so callers fill in just the other options.
  HttpTransfer Get(std::string_view path, HttpRequest request = {}) {
    request.url = server.Url(path);
    return Fetch(transport, std::move(request));
  }

  HttpTransfer StartAndReceive400(HttpTransport& through) {
    HttpTransfer transfer = through.Start({.url = server.Url("/held")});
    PollUntil(through, [&] { return transfer.receivedBytes() == 400; });
    return transfer;
  }

  // Sends 400 bytes of the file, and then does as `rest` says.
  bool SendInTwoParts(DataSink& sink) {
    sink.write(file.data(), 400);
    while (rest == Rest::Held) std::this_thread::sleep_for(1ms);
    // When cut, this returns false, and the server drops the connection short of the length it
    // announced.
    return rest == Rest::Sent && sink.write(file.data() + 400, 600);
  }

  void AddRoutes(httplib::Server& routes) {
    routes.Get("/file", [this](const Request& request, Response& response) {
      // Sends the range header back, so a test can see exactly what was asked for.
      response.set_header("X-Range", request.get_header_value("Range"));
      response.set_content(file, "application/octet-stream");
    });
    routes.Post("/echo", [](const Request& request, Response& response) {
      response.set_content(request.body, request.get_header_value("Content-Type"));
    });
    routes.Get("/redirect", [](const Request& request, Response& response) {
      // Without a "to" it leads to itself, a redirect that never ends.
      response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/redirect");
      response.set_content("Moved", "text/plain");
    });
    routes.Get("/held", [this](const Request&, Response& response) {
      // Announces all 1000 bytes up front, which lets the client work out its progress after 400.
      response.set_content_provider(file.size(), "application/octet-stream",
                                    [this](size_t, size_t, DataSink& sink) { return SendInTwoParts(sink); });
    });
    routes.Get("/endless", [](const Request&, Response& response) {
      // Chunked, so no length is announced, and it goes on until the client leaves and the write
      // fails.
      response.set_chunked_content_provider("application/octet-stream", [](size_t, DataSink& sink) {
        std::this_thread::sleep_for(1ms);
        return sink.write("0123456789", 10);
      });
    });
  }

  const std::string file = std::string(400, 'a') + std::string(600, 'b');
  // Written by the test and read by the server's handlers on other threads, hence atomic.
  std::atomic<Rest> rest = Rest::Held;
  // Declared before the server, which uses it, and after the members that the routes read; members
  // are destroyed in reverse, so the server goes before them.
  const test::LoopbackServer::Routes addRoutes = [this](httplib::Server& routes) { AddRoutes(routes); };
  test::LoopbackServer server{addRoutes};
  HttpTransport transport;
};

TEST_F(HttpTest, PostsAnyBytesWithItsHeaders) {
  // The s suffix keeps the zero byte, at which a plain literal would end.
  const auto reply =
      Get("/echo", {.verb = HttpVerb::Post, .headers = {{"Content-Type", "x/y"}}, .body = "p\0k\xff"s});
  EXPECT_TRUE(reply.succeeded());
  EXPECT_EQ(reply.body(), "p\0k\xff"s);
  EXPECT_EQ(reply.Header("content-TYPE"), "x/y");
  EXPECT_TRUE(Get("/echo", {.verb = HttpVerb::Post}).succeeded());
}

TEST_F(HttpTest, HeadTellsTheLengthAndARangeFetchesAPart) {
  // The announced 1000 bytes must not count against the limit of 1, since a HEAD reply carries no
  // body.
  const auto head = Get("/file", {.verb = HttpVerb::Head, .maxBodySize = 1});
  EXPECT_TRUE(head.succeeded());
  EXPECT_EQ(head.contentLength(), 1000);
  EXPECT_EQ(head.body(), "");

  // Both ends are included, which gives the last two "a" and the first two "b".
  const auto part = Get("/file", {.range = ByteRange{398, 401}});
  EXPECT_EQ(part.status(), 206);
  EXPECT_EQ(part.body(), "aabb");
  EXPECT_EQ(Get("/file", {.range = ByteRange{400}}).Header("X-Range"), "bytes=400-");
}

TEST_F(HttpTest, TheBodyCanBeTakenAsItArrivesWhileOthersOvertake) {
  HttpTransfer slow = StartAndReceive400(transport);
  EXPECT_EQ(slow.status(), 200);
  EXPECT_FLOAT_EQ(slow.progress(), 0.4f);
  // Moves the first 400 bytes out, so body() later holds only the remaining 600.
  const std::string first = slow.TakeBody();
  // A second transfer on the same transport starts and ends while the first is still held.
  EXPECT_EQ(Get("/file").body(), file);
  EXPECT_FALSE(slow.done());

  rest = Rest::Sent;
  PollUntil(transport, [&] { return !transport.busy(); });
  EXPECT_TRUE(slow.succeeded());
  EXPECT_EQ(first + slow.body(), file);
}

TEST_F(HttpTest, ShowsOnlyTheEndOfARedirect) {
  const auto reply = Get("/redirect?to=/file");
  EXPECT_EQ(reply.status(), 200);
  EXPECT_EQ(reply.body(), file);
  // The headers of the redirecting reply must not linger.
  EXPECT_FALSE(reply.Header("Location"));
}

TEST_F(HttpTest, EveryFailureEndsWithItsReason) {
  EXPECT_EQ(Get("/absent").errorText(), "HTTP 404");
  // The endless redirect has to be given up.
  EXPECT_EQ(Get("/redirect").error(), HttpError::Network);
  EXPECT_EQ(Get("/redirect?to=ftp://127.0.0.1/").error(), HttpError::Address);
  for (const char* url : {"file:///etc/passwd", "127.0.0.1/", "", "http://a b/"}) {
    EXPECT_EQ(Fetch(transport, {.url = url}).error(), HttpError::Address) << url;
  }
  // The limit itself is still allowed: 1000 bytes fit into 1000 but not into 999.
  EXPECT_EQ(Get("/file", {.maxBodySize = 1000}).error(), HttpError::None);
  EXPECT_EQ(Get("/file", {.maxBodySize = 999}).error(), HttpError::TooLarge);
  // No length is announced here, so the arriving bytes have to be counted.
  EXPECT_EQ(Get("/endless", {.maxBodySize = 100}).error(), HttpError::TooLarge);
  // Bytes keep coming, so only the limit on the whole time can end this one; the held route below
  // falls silent and meets the stall limit.
  EXPECT_EQ(Get("/endless", {.timeout = 50ms}).error(), HttpError::Timeout);
  EXPECT_EQ(Get("/held", {.stallTimeout = 50ms}).error(), HttpError::Timeout);

  rest = Rest::Cut;
  const auto cut = Get("/held");
  EXPECT_EQ(cut.error(), HttpError::Network);
  // What arrived before the break stays readable.
  EXPECT_EQ(cut.body(), file.substr(0, 400));
}

TEST_F(HttpTest, ATransferThatKeepsMovingDoesNotStall) {
  const auto transfer = transport.Start({.url = server.Url("/endless"), .stallTimeout = 500ms});
  // At no more than ten bytes per millisecond, 7000 bytes take at least 0.7 seconds, longer than
  // the stall limit. Arriving bytes must therefore restart its clock.
  PollUntil(transport, [&] { return transfer.done() || transfer.receivedBytes() > 7000; });
  EXPECT_FALSE(transfer.done());
}

TEST_F(HttpTest, TransferAndTransportMayEndInEitherOrder) {
  // The returned transfer is dropped at once, which must cancel it without another poll.
  StartAndReceive400(transport);
  EXPECT_FALSE(transport.busy());

  auto shortLived = std::make_unique<HttpTransport>();
  const HttpTransfer orphan = StartAndReceive400(*shortLived);
  // The transport goes first here; the transfer ends as aborted but keeps the headers it has
  // received.
  shortLived.reset();
  EXPECT_TRUE(orphan.done());
  EXPECT_EQ(orphan.error(), HttpError::Aborted);
  EXPECT_EQ(orphan.Header("Content-Length"), "1000");
}

TEST_F(HttpTest, LoopbackNeverGoesThroughAProxy) {
  const test::ScopedEnvironment proxy("http_proxy", "http://127.0.0.1:1");
  // The list of exceptions does not name the loopback address, so the transport has to bypass the
  // proxy by itself.
  const test::ScopedEnvironment exceptions("no_proxy", "example.invalid");
  EXPECT_TRUE(Get("/file").succeeded());
}

TEST_F(HttpTest, TrustsOnlyACertificateThatIsVouchedForAndNamesTheHost) {
  test::TempFolder folder;
  const test::LoopbackServer secure(addRoutes, folder / "secure.pem");
  const test::LoopbackServer impostor(addRoutes, folder / "impostor.pem", "127.0.0.2");
  HttpTransport trusting(folder / "secure.pem");
  HttpTransport misled(folder / "impostor.pem");

  EXPECT_EQ(Fetch(trusting, {.url = secure.Url("/file")}).body(), file);
  EXPECT_EQ(Fetch(transport, {.url = secure.Url("/file")}).error(), HttpError::Certificate);
  EXPECT_EQ(Fetch(misled, {.url = impostor.Url("/file")}).error(), HttpError::Certificate);
  // The certificate is fine here, but a redirect from https to plain http is refused.
  EXPECT_EQ(Fetch(trusting, {.url = secure.Url("/redirect?to=" + server.Url("/file"))}).error(),
            HttpError::Address);
}

}  // namespace
}  // namespace engine
