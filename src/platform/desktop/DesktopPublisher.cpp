/*
 * Answers the publisher SDK's calls on the activity's class through one shared object. A call may
 * first put a question through the options, and its outcome goes as a named callback to the
 * listener that initSDK was given, queued on the UI thread. So initSDK has to come before any call
 * that reports. A payment takes a longer way: a yes posts the order to the notify URL, and the
 * bridge's updates then watch that request until it is done.
 */
#include "platform/desktop/DesktopPublisher.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "engine/app/DeviceInfo.h"
#include "engine/net/HttpRequest.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/DesktopAccounts.h"

namespace velmora {
namespace {

constexpr int kPaySucceeded = 10;
constexpr int kPayFailed = 11;
constexpr int kHttpOk = 200;

// The fields go by position, so kOs is the tenth of sixteen. Those not set here are passed on as
// empty strings.
std::string DescribeDevice() {
  const DeviceInfo& device = DeviceInfo::Instance();
  enum Field { kDescription, kModel, kBuild, kPhoneId, kAppId, kChannelId, kOs = 9, kRegion = 14, kCount = 16 };
  std::vector<std::string> fields(kCount);
  fields[kDescription] = "ok";
  fields[kModel] = device.Model;
  fields[kBuild] = device.ProcessorType;
  fields[kPhoneId] = device.UniqueId;
  fields[kAppId] = "velmora";
  fields[kChannelId] = "desktop";
  fields[kOs] = device.OperatingSystem;
  fields[kRegion] = device.Locale;
  // A comma inside a value would shift the fields after it, so a model "A,B" goes out as "AB".
  for (std::string& field : fields) std::erase(field, ',');
  return Join(fields, ",");
}

class DesktopPublisher : public Trackable {
 public:
  DesktopPublisher(const std::filesystem::path& dataFolder, DesktopPublisherOptions options)
      : m_Options(std::move(options)), m_Accounts(dataFolder / "PublisherAccounts.txt") {}

  void Init(const NativeArgs& args) {
    m_Listener = args[0].Object();
    Report("onInitResult", true, DescribeDevice());
  }

  // Nobody checks the token, so any will do.
  void LogIn(const NativeArgs& = NativeArgs({})) {
    const auto& account = m_Accounts.Current();
    Report("onLoginResult", true, account.Uid, account.Name, NewGuid(), account.IsTourist());
  }

  void Bind(const NativeArgs&) {
    m_Accounts.NameCurrent();
    Report("onTouristBindResult", true, m_Accounts.Current().Uid, m_Accounts.Current().Name, NewGuid());
  }

  void OfferOtherAccount(const NativeArgs&) {
    Ask(DesktopTopic::SwitchAccount, m_Accounts.Other().Name, [this](bool yes) {
      if (!yes) return;
      // The switch comes before the login, which reports whichever account is current. A no
      // changes nothing and reports nothing.
      m_Accounts.SwitchToOther();
      LogIn();
    });
  }

  void AskForConsent(const NativeArgs&) {
    Ask(DesktopTopic::Privacy, "", [this](bool yes) { Report("onPrivacyResult", yes, ""); });
  }

  void FetchProduct(const NativeArgs& args) { Describe(args[0].Text()); }

  void FetchProducts(const NativeArgs& args) {
    for (const NativeValue& productId : args[0].Items()) Describe(productId.Text());
  }

  void Pay(const NativeArgs& args) {
    // Positions in the call's arguments. A price of "4.99" and a currency of "USD" make the
    // question's subject "4.99 USD".
    enum Argument { kOrderId = 5, kNotifyUrl = 6, kPrice = 12, kCurrency = 13 };
    const std::string price = args[kPrice].Text() + " " + args[kCurrency].Text();
    Ask(DesktopTopic::Purchase, price, [this, args](bool yes) {
      // A no is reported at once and posts nothing; after a yes the result waits for Update.
      if (!yes) return Report("onPayResult", kPayFailed, "cancelled");
      WWWForm form;
      form.AddField("orderID", args[kOrderId].Text());
      m_Notifications.push_back(HttpRequest::Post(args[kNotifyUrl].Text(), form));
      m_Notifications.back()->Send();
      NativeBridge::Instance().UpdateAt(NativeBridge::kAtOnce);
    });
  }

  // A payment is through once the game's server has heard of it.
  void Update() {
    // A finished request is reported and dropped in the same pass, so each payment gets one
    // result. Status 200 gives code 10; a 404 gives 11, along with the request's error text.
    std::erase_if(m_Notifications, [this](const Ref<HttpRequest>& request) {
      if (!request->IsDone()) return false;
      Report("onPayResult", request->Status() == kHttpOk ? kPaySucceeded : kPayFailed, request->Error());
      return true;
    });
    // Asks for a further update only while requests are still pending.
    if (!m_Notifications.empty()) NativeBridge::Instance().UpdateAt(NativeBridge::kAtOnce);
  }

 private:
  // Reports once for each product, so a list of three with one unknown id gives two onFetchResult
  // and one onFetchFailed, which doesn't say which id it was.
  void Describe(const std::string& productId) {
    const auto product = m_Options.FindProduct(productId);
    if (!product) return Report("onFetchFailed");
    Report("onFetchResult", productId, product->Title, product->Description, product->Currency, product->Price);
  }

  template <class Handler>
  void Ask(DesktopTopic topic, std::string subject, Handler handler) {
    m_Options.Ask({topic, std::move(subject), Delegate<void(bool)>(this, std::move(handler))});
  }

  // Like a real SDK, it never answers from inside the request.
  template <class... Args>
  void Report(const char* callback, Args... args) const {
    // The listener and the arguments are copied into the queued call, so a later Init doesn't
    // redirect it. The callback's name is kept as a bare pointer and must outlive the queue;
    // string literals do.
    NativeBridge::Instance().RunOnUiThread(
        [listener = m_Listener, callback, args...] { listener->Call(callback, args...); });
  }

  const DesktopPublisherOptions m_Options;
  DesktopAccounts m_Accounts;
  Ref<NativeObject> m_Listener;
  std::vector<Ref<HttpRequest>> m_Notifications;
};

}  // namespace

void DefineDesktopPublisher(const std::filesystem::path& dataFolder, DesktopPublisherOptions options) {
  const auto publisher = MakeRef<DesktopPublisher>(dataFolder, std::move(options));
  NativeBridge& bridge = NativeBridge::Instance();
  bridge.OnUpdate.Add(publisher.Get(), &DesktopPublisher::Update);

  NativeObject& activity = bridge.DefineClass(NativeBridge::kActivityClass);
  const auto define = [&](std::string_view name, void (DesktopPublisher::*method)(const NativeArgs&)) {
    // Each closure holds a reference to the publisher, which keeps it alive after this function
    // returns, while OnUpdate is handed a plain pointer.
    activity.Define(name, [publisher, method](const NativeArgs& args) { (publisher.Get()->*method)(args); });
  };
  define("initSDK", &DesktopPublisher::Init);
  define("login", &DesktopPublisher::LogIn);
  define("lastLogin", &DesktopPublisher::LogIn);
  define("loginTourist", &DesktopPublisher::LogIn);
  define("bindAccount", &DesktopPublisher::Bind);
  define("switchAccount", &DesktopPublisher::OfferOtherAccount);
  define("userCenter", &DesktopPublisher::OfferOtherAccount);
  define("openPrivate", &DesktopPublisher::AskForConsent);
  define("openPrivacyDetails", &DesktopPublisher::AskForConsent);
  define("fetchProduct", &DesktopPublisher::FetchProduct);
  define("fetchProducts", &DesktopPublisher::FetchProducts);
  define("pay", &DesktopPublisher::Pay);
}

}  // namespace velmora
