#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_mgr.h"
#include "support/framework_test.h"

namespace test {

// A player and a server that the test sets up as it likes.
struct FakeConfigHost : game::ConfigHost {
  int playerLevel = 1;
  bool festival = false;
  bool boss = false;
  bool gold = false;
  int nian = 0;
  int fire = 0;
  std::optional<std::map<std::string, std::vector<int>>> purchases;
  // What the server answers as "data"; null stands for a failed request.
  std::shared_ptr<const game::Json> onlineReply;
  std::shared_ptr<const game::Json> rangeReply;
  std::vector<std::string> requests;
  int dataChangeOpened = 0;

  int level() const override { return playerLevel; }
  int64_t uid() const override { return 77; }
  std::string uidText() const override { return "77"; }
  bool IsFestivalOpen() const override { return festival; }
  bool IsBossOpen() const override { return boss; }
  bool IsGoldOpen() const override { return gold; }
  int nianProgress() const override { return nian; }
  int fireProgress() const override { return fire; }
  std::optional<bool> HasBoughtDress(std::string_view dtype, int did) const override;
  engine::Task<std::shared_ptr<const game::Json>> OnlineSync(std::string uid, std::string ver) override;
  engine::Task<std::shared_ptr<const game::Json>> FirstRange(int64_t playerId, int start, int end) override;
  void OpenDataChange() override { ++dataChangeOpened; }
};

// The built tables, loaded as at start-up, with a fake player and server.
class ConfigTest : public FrameworkTest {
 protected:
  ConfigTest() {
    EXPECT_EQ(Await(config.Init()), "");
    config.SetHost(host);
  }

  static std::shared_ptr<const game::Json> Reply(std::string_view json) {
    return std::make_shared<const game::Json>(game::Json::parse(json));
  }

  game::ConfigMgr& config = game::ConfigMgr::Instance();
  std::shared_ptr<FakeConfigHost> host = std::make_shared<FakeConfigHost>();
};

}  // namespace test
