/*
 * Takes the token and the gate's address that ProcedureLogin left in the machine's data, connects,
 * and goes through the login exchange: the token, then the user and device details, then a new
 * character if the server asks for one. UserInfo::EAInit ends it and leads to ProcedureLoadScene,
 * while an unusable address or a closed connection leads back to ProcedureLogin. Message handlers
 * are registered once in OnInit, but the network events are subscribed anew at each entry.
 */
#include "app/procedures/ProcedureConnect.h"

#include <arpa/inet.h>

#include "app/procedures/ProcedureLoadScene.h"
#include "app/procedures/ProcedureLogin.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/network/NetworkChannel.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/SDKComponent.h"
#include "messages/Session.h"
#include "models/player/UserInfo.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

// AF_INET accepts only dotted IPv4 text, so host names and IPv6 addresses are refused. The parsed
// address is dropped; only the verdict counts.
bool IsIpAddress(const std::string& text) {
  in_addr address;
  return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

void DescribeDevice(const PlatformSDK& sdk, Msg::NcRequestUserInfo& request) {
  const std::string& sdkType = GameCore::BuiltinData().GameConfig.SdkType;
  request.PhoneId = sdk.PhoneId;
  request.Ua = sdk.Ua;
  request.Channel = sdk.ChannelId;
  request.IsTourist = sdk.IsTourist;
  request.Model = sdk.Model;
  request.AppId = sdk.AppId;
  request.SDKChannelId = sdk.SDKChannelId;
  request.SubChannel = sdk.SubChannel;
  request.AndroidId = sdk.AndroidId;
  request.Mac = sdk.Mac;
  request.OS = sdk.OS;
  request.Build = sdk.Build;
  request.NetWork = sdk.NetWork;
  // The SDK type decides both this and the platform below: "0" sends the OAID and "1" the GAID,
  // each with "Android", while any other type sends "undefine" with "iOS".
  request.UDID = sdkType == "0" ? sdk.OAID : sdkType == "1" ? sdk.GAID : "undefine";
  request.SN = sdk.SN;
  request.Platform = sdkType == "0" || sdkType == "1" ? "Android" : "iOS";
  request.Display = sdk.Display;
}

Msg::NcRequestUserInfo UserInfoRequest() {
  const PlatformSDK& sdk = *HotfixMain::SDK().Get<PlatformSDK>();
  Msg::NcRequestUserInfo request;
  request.Account = sdk.AccountName;
  request.SDKUID = sdk.Uid;
  request.IP = HotfixMain::NetworkChannel().LocalIPAddress();
  if (sdk.IsInited) {
    DescribeDevice(sdk, request);
  } else {
    // Without an initialised SDK there is nothing to describe, so these three get a placeholder
    // and the player counts as a tourist. The other device fields keep their defaults.
    request.PhoneId = request.Ua = request.Channel = "Undefine";
    request.IsTourist = true;
  }
  return request;
}

}  // namespace

void ProcedureConnect::OnInit(ProcedureOwner& fsm) {
  GameProcedure::OnInit(fsm);
  HotfixMain::NetHelper().AddHandler(this);
}

void ProcedureConnect::OnEnter(ProcedureOwner& fsm) {
  GameProcedure::OnEnter(fsm);
  Analytics::SendEventWithReachability("custom_procedureconnect");
  // The events are subscribed before Connect is called below, so that its outcome cannot arrive
  // unheard.
  OnGameChannel<NetworkConnectedEventArgs>({this, &ProcedureConnect::OnNetworkConnected});
  OnGameChannel<NetworkErrorEventArgs>({this, &ProcedureConnect::OnNetworkError});
  OnGameChannel<NetworkClosedEventArgs>({this, &ProcedureConnect::OnNetworkClose});
  WhileCurrent().Subscribe<UserInfo::EAInit>(this, [this] { GoTo<ProcedureLoadScene>(); });

  m_LoginToken = fsm.GetData<VarString>(ProcedureLogin::kLoginToken)->Value;
  m_GateServerIp = fsm.GetData<VarString>(ProcedureLogin::kGateServerIp)->Value;
  Connect();
}

void ProcedureConnect::Connect() {
  const std::vector<std::string> parts = Split(m_GateServerIp, ':');
  // A text such as "HOST:9000" gives two parts and the port 9000. With no colon or no number there
  // is no port, and the test below then stops before it looks at the host.
  const auto port = parts.size() >= 2 ? TryParse<int>(parts[1]) : std::nullopt;
  if (!port || !IsIpAddress(parts[0])) {
    Log::Error("Can't connect to {0}.", m_GateServerIp);
    return GoTo<ProcedureLogin>();
  }
  HotfixMain::NetworkChannel().Connect(parts[0], *port);
}

void ProcedureConnect::OnNetworkConnected() {
  // The token is moved out when it is sent, so a connection made by a retry after that arrives
  // here without one and is closed instead of logging in again.
  if (m_LoginToken.empty()) {
    Log::Warning("m_LoginToken is empty.");
    return HotfixMain::NetworkChannel().Close();
  }
  Log::Info("Sending the login request.");
  HotfixMain::NetHelper().IsMsgInitFinish = false;
  // The exchange leaves m_LoginToken empty, which is what the check above relies on.
  HotfixMain::NetHelper().Send(Msg::NcLogin({.Token = std::exchange(m_LoginToken, {})}));
}

void ProcedureConnect::OnNetworkError() {
  Log::Warning("ProcedureConnect OnNetworkError");
  // Tries the same address again. If the token had not been sent yet, the new connection can still
  // log in with it.
  Connect();
}

void ProcedureConnect::OnNetworkClose() {
  Log::Warning("ProcedureConnect OnNetworkClose");
  // A retry may have opened another socket, whose closing the next login would take for its own failure.
  HotfixMain::NetworkChannel().Close();
  GoTo<ProcedureLogin>();
}

void ProcedureConnect::On(const Msg::NsLogin& login) {
  // Kept because NsNeedCreateChar, which carries no id that is read here, builds the character's
  // name from it.
  m_UserId = login.UserId;
  HotfixMain::NetHelper().FreeSend();
  HotfixMain::NetHelper().Send(UserInfoRequest());
}

void ProcedureConnect::On(const Msg::NsNeedCreateChar&) {
  // The user id makes the default name: user 42 becomes "OM-SLG-42".
  HotfixMain::NetHelper().Send(Msg::NcCreateChar({.Name = Format("OM-SLG-{0}", m_UserId), .InitCity = "NewCity"}));
}

}  // namespace velmora
