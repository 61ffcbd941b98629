/*
 * Bridges the game and the Android SDK in both directions. Calls go out by method name on the
 * activity object, and most return nothing of use: results come back later through the listener
 * object that `InitSDK` hands over. Its callbacks are queued for the main thread, where small
 * handlers unpack the positional arguments and pass them to `PlatformSDK`. `InitSDK` must
 * therefore come before any call whose result matters.
 */
#include "game/sdk/AndroidController.h"

#include <iterator>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/CustomComponent.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "game/PlayerIdentity.h"
#include "game/sdk/PlatformSDK.h"
#include "platform/NativeObject.h"

namespace velmora {
namespace {

constexpr int kPaySucceeded = 10;

// Ties a label in the log to a member of `SdkDeviceInfo`, so that one loop both fills the
// structure and writes the report. A new field needs only a row in the table, at the position the
// SDK gives it.
struct DeviceField {
  const char* label;
  std::string SdkDeviceInfo::*member;
  // The ids of the device and of its owner stay out of the log: they outlive any account and tell the player apart.
  bool isId = false;
};

// In the order in which they follow the description in the SDK's report.
constexpr DeviceField kDeviceFields[] = {{"model", &SdkDeviceInfo::Model},
                                         {"build", &SdkDeviceInfo::Build},
                                         {"phoneId", &SdkDeviceInfo::PhoneId, true},
                                         {"appId", &SdkDeviceInfo::AppId},
                                         {"channelId", &SdkDeviceInfo::SDKChannelId},
                                         {"subChannel", &SdkDeviceInfo::SubChannel},
                                         {"androidId", &SdkDeviceInfo::AndroidId, true},
                                         {"strMac", &SdkDeviceInfo::Mac, true},
                                         {"os", &SdkDeviceInfo::OS},
                                         {"sn", &SdkDeviceInfo::SN, true},
                                         {"netWork", &SdkDeviceInfo::NetWork},
                                         {"oaid", &SdkDeviceInfo::OAID, true},
                                         {"gaid", &SdkDeviceInfo::GAID, true},
                                         {"region", &SdkDeviceInfo::Region},
                                         {"display", &SdkDeviceInfo::Display}};

// The second argument is one comma-separated text: a description, then the device fields in table
// order. From "ok,M1,b7" come the description "ok", the model "M1" and the build "b7", and the
// other fields stay empty.
void OnInitResult(PlatformSDK& sdk, const NativeArgs& args) {
  const bool result = args[0].Bool();
  std::vector<std::string> fields = Split(args[1].Text(), ',');
  // Makes the count exactly one description plus the 15 fields of the table. A short report is
  // filled up with empty texts, so the loop cannot run past the end, and surplus parts are
  // dropped.
  fields.resize(1 + std::size(kDeviceFields));

  SdkDeviceInfo device;
  std::string report = Format("sdk init result  {0} {1} ", result, fields[0]);
  auto field = fields.begin();
  for (const auto& [label, member, isId] : kDeviceFields) {
    // The increment comes first because the iterator starts on the description.
    device.*member = *++field;
    report += Format("\n{0}[{1}]", label, isId ? std::string_view("***") : std::string_view(device.*member));
  }
  Log::Warning("{0}.", report);
  sdk.OnInit(result, fields[0], device);
}

// The fourth argument is handed on but kept out of the log line, so the log jumps from `args[2]`
// to `args[4]`.
void OnLoginResult(PlatformSDK& sdk, const NativeArgs& args) {
  Log::Warning("sdk login result {0} uid[{1}] name[{2}] tourist[{3}]", args[0].Bool(), args[1].Text(), args[2].Text(),
               args[4].Bool());
  sdk.OnLogin(args[0].Bool(), args[1].Text(), args[2].Text(), args[3].Text(), args[4].Bool());
}

void OnTouristBindResult(PlatformSDK& sdk, const NativeArgs& args) {
  Log::Warning("sdk bind result {0} uid[{1}] name[{2}]", args[0].Bool(), args[1].Text(), args[2].Text());
  sdk.OnBindAccount(args[0].Bool(), args[1].Text(), args[2].Text(), args[3].Text());
}

void OnFetchResult(PlatformSDK& sdk, const NativeArgs& args) {
  // The first member of the product is left empty, as the SDK's five texts belong to the members
  // after it.
  sdk.OnFetchProduct({{}, args[0].Text(), args[1].Text(), args[2].Text(), args[3].Text(), args[4].Text()});
}

// Any code other than `kPaySucceeded` counts as not paid; the code itself is not passed on.
void OnPayResult(PlatformSDK& sdk, const NativeArgs& args) { sdk.OnPayResult(args[0].Int() == kPaySucceeded); }
void OnPrivacyResult(PlatformSDK& sdk, const NativeArgs& args) { sdk.OnPrivateResult(args[0].Bool(), args[1].Text()); }
void Ignore(PlatformSDK&, const NativeArgs&) {}

// The last four characters, enough to tell two accounts apart in one log.
std::string MaskedId(const std::string& id) {
  constexpr std::size_t kShown = 4;
  // "123456789" becomes "***6789", whatever its length. An id of four characters or fewer is
  // starred completely, since its tail would be the whole id.
  return id.size() <= kShown ? std::string(id.size(), '*') : "***" + id.substr(id.size() - kShown);
}

// Builds the object whose methods the SDK calls by name. The names and the order of arguments are
// a contract with the Java side, so changing either here alone breaks the callback.
Ref<NativeObject> CreateListener(PlatformSDK& sdk) {
  const auto listener = MakeRef<NativeObject>("PlatformListener");
  // The callbacks keep a reference to this queue, so it has to outlive the listener.
  DispatchMain& mainThread = GameCore::Custom().DispatchMain();
  // Takes a plain function pointer, so a lambda passed as handler must not capture anything; it
  // gets the SDK object as its first argument.
  const auto define = [&](std::string_view method, void (*handler)(PlatformSDK&, const NativeArgs&)) {
    const Delegate<void(const NativeArgs&)> handle{&sdk,
                                                   [&sdk, handler](const NativeArgs& args) { handler(sdk, args); }};
    listener->Define(method, [&mainThread, handle](const NativeArgs& args) {
      // The arguments are captured by value because the handler runs after the native call has
      // returned.
      mainThread.Enqueue([handle, args] { handle(args); });
    });
  };
  define("onInitResult", OnInitResult);
  define("onLoginResult", OnLoginResult);
  define("onTouristBindResult", OnTouristBindResult);
  define("onPrivacyResult", OnPrivacyResult);
  define("onFetchResult", OnFetchResult);
  define("onFetchFailed", [](PlatformSDK& wrapper, const NativeArgs&) { wrapper.OnFetchFailed(); });
  define("onPayResult", OnPayResult);
  define("onExit", [](PlatformSDK& wrapper, const NativeArgs&) { wrapper.OnExit(); });
  // A switch of accounts also arrives as a login result.
  define("onSwitchResult", Ignore);
  define("onDestroy", Ignore);
  return listener;
}

}  // namespace

// Despite its name, `sdkListener` is the game's `PlatformSDK`, not the native listener object that
// `CreateListener` makes.
AndroidController::AndroidController(PlatformSDK& platformSDK, Ref<NativeObject> activityObj)
    : Activity(std::move(activityObj)), sdkListener(platformSDK) {}

// Defined in this source file, so only code here can instantiate it. It writes the method's name
// but not the arguments, among which are account and order ids.
template <class... Args>
void AndroidController::Call(std::string_view method, const Args&... args) const {
  Console::Write(Console::Kind::Plain, "AndroidController {0}", method);
  Activity->Call(method, args...);
}

// The way for code elsewhere to call an activity method that takes no arguments.
void AndroidController::Request(std::string_view method) const { Call(method); }

void AndroidController::InitSDK() {
  // Each call creates a new listener. The outcome arrives later as onInitResult, so returning from
  // here does not mean that the SDK is ready.
  Call("initSDK", CreateListener(sdkListener), GameCore::BuiltinData().GameConfig.SdkType);
}

void AndroidController::TouristBind() { Call("bindAccount", sdkListener.Uid); }

void AndroidController::GetProductsInfo(const std::vector<std::string>& products) {
  try {
    // The ids travel as one array argument, not as one argument each.
    Call("fetchProducts", NativeValue::Array(NativeValue::List(products.begin(), products.end())));
  } catch (const NativeError& error) {
    // A failed call ends in the log and the caller is not told, whereas `GetProductInfo` lets the
    // exception through.
    Log::Error("fetcProducts error:{0}.", error.what());
  }
}

void AndroidController::GetProductInfo(const std::string& productId) { Call("fetchProduct", productId); }

void AndroidController::Pay(const std::string& productID, int productNum, const std::string& productName,
                            const std::string& productDesc, const std::string& orderID, const std::string& price,
                            const std::string& currency) {
  // Without a current player the purchase still goes out, with the values of a default identity.
  const PlayerIdentity player = PlayerIdentity::Current().value_or(PlayerIdentity());
  const std::string userId = std::to_string(player.UserId);
  const std::string serverName;
  const std::string vipLevel = "0";
  // Arguments are matched by position, so the fixed server name and VIP level must be sent too, or
  // price and currency would shift. The user and server ids go as text, the product count as a
  // number.
  Call("pay", productID, sdkListener.Uid, productNum, productName, productDesc, orderID, sdkListener.PayNotifyUrl,
       userId, player.UserName, std::to_string(player.ServerId), serverName, vipLevel, price, currency);
  // A trace for whoever debugs a purchase, kept out of the player's terminal; the two ids are shortened so that a
  // shared log does not name the account.
  Log::Debug(
      "AndroidPay:productID={0},Uid={1},productNum={2},productName={3},productDesc={4},orderID={5},notifyUrl={6},"
      "strExtension={7},roleName={8},serverId={9},serverName={10},strVipLevel={11},price={12},currency={13}",
      productID, MaskedId(sdkListener.Uid), productNum, productName, productDesc, orderID, sdkListener.PayNotifyUrl,
      MaskedId(userId), player.UserName, std::to_string(player.ServerId), serverName, vipLevel, price, currency);
}

}  // namespace velmora
