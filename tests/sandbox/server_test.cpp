/*
 * The client side of the server tests: starts the sandbox server on a temporary data folder and
 * the built-in content, and sends it the two kinds of request. Post and Get add the common fields
 * to plain forms and queries, while SafePost scrambles a JSON body and unscrambles the answer.
 * Replies pass through Read, which separates a missing answer from one that is not JSON.
 */
#include "sandbox/server_test.h"

#include <httplib.h>

#include "app/options.h"

namespace test {
namespace {

// Throws when no reply came at all. A scrambled route answers scrambled at status 200, and other
// statuses are read as plain text. The body is kept as received for failure messages.
ServerReply Read(const httplib::Result& result, bool scrambled) {
  if (!result) throw std::runtime_error("the server did not answer");
  ServerReply reply{result->status, nullptr, result->body};
  try {
    reply.envelope =
        nlohmann::json::parse(scrambled && result->status == 200 ? wire::Unscramble(reply.body) : reply.body);
  } catch (const std::exception&) {
    // A reply that is not JSON, such as a picture, leaves the envelope null and is no failure
    // here.
    reply.envelope = nullptr;
  }
  return reply;
}

// The client takes the origin alone, without the root's "/".
httplib::Client ClientOf(const std::string& url) {
  httplib::Client client(url.substr(0, url.size() - 1));
  // The bytes go out as the test wrote them.
  client.set_url_encode(false);
  return client;
}

}  // namespace

// The clock reads now through this fixture, so the fixture must outlive the running server. The
// fixed seed makes the draws repeatable.
void ServerTest::Start(sandbox::Event event) {
  server.Start({.dataFolder = dataFolder.path(),
                .tablesFolder = game::BuiltInContentFolder() / "Assets/Res/Configs",
                .picturesFolder = game::BuiltInContentFolder() / "Assets/Res/Textures/Posters",
                .avatarsFolder = game::BuiltInContentFolder() / "Assets/Res/Textures/avatar",
                .event = event,
                .cashBags = cashBags_,
                .clock = [this] { return now.load(); },
                .seed = 7,
                .testAccount = testAccount});
}

// The data folder and the clock carry over, so accounts survive. Requests ask for server.url()
// anew and hold no address from before.
void ServerTest::Restart(sandbox::Event event) {
  server.Stop();
  Start(event);
}

ServerReply ServerTest::Post(const std::string& route, const wire::Pairs& fields) {
  wire::Pairs form = fields;
  // The time is part of the form, so equal fields give equal bytes until now moves.
  form.insert(form.end(), {{"ver", "2.1.0"}, {"opTime", OpTime()}, {"t", OpTime()}, {"isWxGame", "false"}});
  return Raw(route, wire::FormBody(form), "application/x-www-form-urlencoded");
}

ServerReply ServerTest::Get(const std::string& route, const wire::Pairs& fields) {
  wire::Pairs query = fields;
  query.insert(query.end(), {{"ver", "2.1.0"}, {"opTime", OpTime()}});
  return Read(ClientOf(server.url()).Get("/" + route + "?" + wire::Query(query)), false);
}

ServerReply ServerTest::SafePost(const std::string& route, const nlohmann::json& fields, int key) {
  // An ordered object keeps ver last, after the caller's fields. No opTime is added, so a repeated
  // call has the same content even when the clock has moved.
  nlohmann::ordered_json body = fields;
  body["ver"] = "2.1.0";
  const auto result =
      ClientOf(server.url()).Post("/" + route, wire::Scramble(body.dump(), key), "application/octet-stream");
  return Read(result, true);
}

ServerReply ServerTest::Raw(const std::string& route, const std::string& body,
                            const std::string& contentType) {
  return Read(ClientOf(server.url()).Post("/" + route, body, contentType), false);
}

int64_t ServerTest::Login(const std::string& userId) {
  const ServerReply reply = Post("game/basic/login", {{"userId", userId},
                                                      {"first", "False"},
                                                      {"st", "0"},
                                                      {"platform", "undefined"},
                                                      {"abType", "0"},
                                                      {"distinctID", ""},
                                                      {"isRealName", "False"}});
  // ASSERT_EQ can't be used in a function that returns a value, so a failed login is noted and the
  // next line still runs.
  EXPECT_EQ(reply.errcode(), 0) << reply.body;
  return reply.data().at("uid").get<int64_t>();
}

nlohmann::json ServerTest::KeyInfo(int64_t uid) {
  const ServerReply reply = Post("game/player/keyInfo", {{"uid", std::to_string(uid)}});
  EXPECT_EQ(reply.errcode(), 0) << reply.body;
  // Gives null if the envelope has no data, but throws if the envelope itself is not an object.
  return reply.envelope.value("data", nlohmann::json());
}

}  // namespace test
