#include "flows/start_up_fixture.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/io/file.h"
#include "framework/json/json_fields.h"
#include "platform_bridge/native_callback.h"

namespace game::test {
namespace {

// The pointer to member picks which counter goes up, so one coroutine serves both screens. It
// counts after the delay: a screen that is still opening is not yet shown.
Task<> ShowScreen(int FirstScreens::* counter) {
  FirstScreens& screens = Singleton<FirstScreens>();
  if (screens.seconds > 0) co_await Delay(screens.seconds);
  ++(Singleton<FirstScreens>().*counter);
}

}  // namespace

void StartUpTest::LinkScreens() {
  StartUpLinks& links = StartUpLinks::Instance();
  links.showHome = [] { return ShowScreen(&FirstScreens::home); };
  links.showFirstLevel = [] { return ShowScreen(&FirstScreens::level); };
}

engine::Node* StartUpTest::TryFind(const std::string& name) { return root().FindDescendant(name); }

std::vector<std::string> StartUpTest::LoginSteps(const std::filesystem::path& folder) {
  std::vector<std::string> steps;
  // A missing file reads as empty text and gives no steps.
  std::istringstream lines(ReadFile(folder / "analytics_events.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const Json entry = Json::parse(line);
    if (entry.value("event", "") != "login") continue;
    steps.push_back(entry["properties"].value("step", ""));
  }
  return steps;
}

NativeInterface::Companion CompanionDouble::Behind() const {
  // The answers are copied, so later changes to the double have no effect, but calls is a shared
  // pointer: the test sees what the copy records.
  return [answers = *this](std::string_view method, const std::optional<std::string>&) -> std::string {
    answers.calls->emplace_back(method);
    if (method == "CheckPermission") NativeCallback::Post("onPermission", answers.permission);
    if (method == "SDKLogin") {
      NativeCallback::Post("UserLoginResult", R"({"uniqueId":"double-account","userName":"试玩"})");
    }
    if (method == "getChannel") return "pubtest";
    if (method == "ReqIsHaveRecord") return answers.hasRecord;
    // Any other method gets an empty answer.
    return {};
  };
}

}  // namespace game::test
