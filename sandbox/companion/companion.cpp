#include "sandbox/companion/companion.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

#include "framework/windows/ui_manager.h"
#include "sandbox/companion/account_file.h"
#include "sandbox/companion/purchase_sheet.h"

namespace sandbox {
namespace {

using nlohmann::json;

// The companion's result codes for purchases.
constexpr int kCancelled = -30002;
constexpr int kNotDelivered = -1;

std::string TextOf(bool value) { return value ? "true" : "false"; }

std::string Before(const std::string& text, char separator) { return text.substr(0, text.find(separator)); }

}  // namespace

struct Companion::Impl {
  CompanionOptions options;
  CompanionAccount account;
  // Signed in with on an earlier run, the account is the phone's record of a player whose progress the server
  // has; one made on a run that stayed offline is not.
  bool hadRecord = false;

  void Post(std::string method, std::string payload) const {
    if (options.post) options.post(std::move(method), std::move(payload));
  }

  std::string LoginRecord() const {
    return json{
        {"uniqueId", account.uniqueId},
        {"userName", "试玩玩家" + account.uniqueId.substr(account.uniqueId.size() -
                                                          std::min<size_t>(account.uniqueId.size(), 4))},
        {"userImg", ""},
        {"isRealName", TextOf(account.realName)},
        {"brivexChannel", options.channel}}
        .dump();
  }

  std::string WechatUser() const {
    return json{{"userInfo", {{"uniqueId", account.uniqueId}, {"userName", "微信玩家"}, {"userImg", ""}}}}
        .dump();
  }

  // A disk that refuses the change leaves the account as it is for this run.
  void Keep() const {
    try {
      SaveAccount(options.dataFolder, account);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the refusal described above
    }
  }

  void SwitchTo(const std::string& uniqueId) {
    if (!uniqueId.empty()) account.uniqueId = uniqueId;
    Keep();
    Post("WechatSwitchResult", TextOf(!uniqueId.empty()));
  }

  // Verifies at once, as a player who fills the form in would.
  void VerifyRealName() {
    account.realName = true;
    Keep();
    Post("RealNameShow", "true");
  }

  void Purchase(const std::string& argument) {
    const std::string goods = Before(argument, ',');
    const std::string name = options.describe ? options.describe(goods) : goods;
    // The sheet outlives no run, and the companion outlives the sheet: both end with the engine.
    auto answer = [this, goods](bool confirmed) {
      if (!confirmed) return Post("PurchaseResult", goods + "," + std::to_string(kCancelled) + ",cancelled");
      const bool credited = options.credit && options.credit(account.uniqueId, goods);
      Post("PurchaseResult", goods + "," + std::to_string(credited ? 0 : kNotDelivered) +
                                 (credited ? ",ok" : ",the server did not take it"));
    };
    game::UIManager::ShowUI(CompanionPurchaseSheet::kLayout, PurchaseSheetArgs{name, std::move(answer)});
  }

  std::string Call(std::string_view method, const std::string& argument) {
    using Action = std::function<std::string(Impl&, const std::string&)>;
    static const std::map<std::string_view, Action, std::less<>> kCalls = {
        {"getChannel", [](Impl& c, const std::string&) { return c.options.channel; }},
        {"getIMEI", [](Impl& c, const std::string&) { return "imei-" + c.account.uniqueId; }},
        {"IsWxAppInstalled", [](Impl&, const std::string&) { return std::string("true"); }},
        {"ReqIsHaveRecord", [](Impl& c, const std::string&) { return TextOf(c.hadRecord); }},
        {"toMarket",
         [](Impl& c, const std::string&) {
           if (!c.options.install) return std::string("false");
           c.options.install();
           return std::string("true");
         }},
    };
    if (const auto found = kCalls.find(method); found != kCalls.end()) return found->second(*this, argument);
    Answer(method, argument);
    return {};
  }

  void Answer(std::string_view method, const std::string& argument);
};

void Companion::Impl::Answer(std::string_view method, const std::string& argument) {
  if (method == "CheckPermission") return Post("onPermission", "true");
  if (method == "ReqNetWork") return Post("NetworkResp", "true");
  if (method == "SDKLogin") {
    if (!std::exchange(account.signedIn, true)) SaveAccount(options.dataFolder, account);
    return Post("UserLoginResult", LoginRecord());
  }
  if (method == "WechatLogin") return Post("WechatLoginResult", WechatUser());
  if (method == "WechatSwitchUser") return SwitchTo(argument);
  // The phone would put its form up at the start; ours draws none, so the settings' button verifies.
  if (method == "tryStartRealNameAuth") return;
  if (method == "showRealNameView") return VerifyRealName();
  if (method == "checkUserRealNameAuth") return Post("RealNameState", TextOf(account.realName));
  if (method == "wechatImgShare" || method == "wechatUrlShare") return Post("OnShareComplete", "true");
  if (method == "LaunchMiniProgram") return Post("LaunchMiniProgramResult", "true");
  if (method == "StartPurchase") return Purchase(argument);
  if (method == "GetApk") {
    if (options.install) options.install();
    return;
  }
  if (method == "RestorePurchase") return Post("RestorePurchasesResult", "0,ok");
  // There is no video here; a failure that the game keeps quiet about ends the wait.
  if (method == "PlayRewardAD" || method == "PlayFullAD" || method == "PlayInteractionAD") {
    return Post("OnVideoComplete", "1003");
  }
}

Companion::Companion(CompanionOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->hadRecord = HoldsRecord(options.dataFolder);
  impl_->account = LoadAccount(options.dataFolder, options.seed);
  impl_->options = std::move(options);
}

Companion::~Companion() = default;

std::string Companion::Call(std::string_view method, std::optional<std::string> argument) {
  return impl_->Call(method, std::move(argument).value_or(""));
}

const std::string& Companion::accountId() const { return impl_->account.uniqueId; }

}  // namespace sandbox
