// The account and login servers.
#include "sandbox/features/Accounts.h"

#include <ranges>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Random.h"
#include "data/IdUtil.h"
#include "data/LoginUtil.h"
#include "data/TableConst.h"
#include "messages/Session.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr const char* kChannelId = "sandbox";
constexpr const char* kLinked = "200";
constexpr const char* kLinkRefused = "201";
constexpr const char* kLogInAgain = "203";

// Both ways, a form's only field "Data" holds "key=value&key=value" in Base64.
KeyValues Unwrap(const HttpRequest& request) {
  return LoginUtil::DecodeWebInfo("Data=" + ValueOr(request.Fields, "Data")).value_or(KeyValues());
}

HttpReply Wrap(const KeyValues& pairs) {
  std::vector<std::string> pieces;
  for (const auto& [key, value] : pairs) pieces.push_back(key + "=" + value);
  // The client URL-decodes the reply, which would turn a plus into a blank.
  return {"Data=" + ReplaceAll(LoginUtil::EncodeRequestInfo(velmora::Join(pieces, "&")), "+", "%2B")};
}

std::map<std::string, int64_t>& UserIds(Realm& realm) {
  Accounts& accounts = realm.State<Accounts>();
  return realm.Settings.Veteran ? accounts.VeteranIds : accounts.NewcomerIds;
}

// There is no publisher to ask about the token, so every identity passes.
KeyValues Verify(Realm& realm, KeyValues& asked) {
  realm.State<Accounts>().Verified.insert(asked["sdkUid"]);
  return {
      {"sdkUid", asked["sdkUid"]}, {"username", asked["sdkUid"]}, {"token", asked["Token"]}, {"channelID", kChannelId}};
}

HttpReply VerifyAccount(Realm& realm, const HttpRequest& request) {
  KeyValues asked = Unwrap(request);
  Require(!asked["sdkUid"].empty(), "No sdkUid.");
  KeyValues reply = Verify(realm, asked);
  reply["serverId"] = std::to_string(kServerId);
  reply["gateIp"] = realm.Settings.GateAddress;
  reply["loginIp"] = realm.Settings.HttpAddress;
  return Wrap(reply);
}

// An empty reply is a refusal.
HttpReply LogIn(Realm& realm, const HttpRequest& request) {
  const std::string identity = Unwrap(request)["sdkUid"];
  return {realm.State<Accounts>().Verified.contains(identity) ? Accounts::IssueToken(realm, identity) : ""};
}

// The first platform account without a character takes over the device's. Any other logs in to its own instead.
HttpReply BindAccount(Realm& realm, const HttpRequest& request) {
  KeyValues asked = Unwrap(request);
  auto& userIds = UserIds(realm);
  if (asked["sdkUid"].empty() || asked["DeviceUid"].empty()) return {kLinkRefused};

  const int64_t deviceUser = ValueOr(userIds, asked["DeviceUid"]);
  const auto owners = std::ranges::count(userIds | std::views::values, deviceUser);
  if (deviceUser != 0 && owners == 1) userIds.emplace(asked["sdkUid"], deviceUser);
  KeyValues reply = Verify(realm, asked);
  const bool isLinked = ValueOr(userIds, asked["sdkUid"]) == deviceUser;
  if (isLinked && deviceUser != 0) {
    realm.State<Accounts>().Bound.insert(asked["sdkUid"]);
    realm.State<Accounts>().BoundDevices[asked["sdkUid"]] = {.Ua = asked["Ua"], .PhoneId = asked["PhoneId"]};
  }
  reply["ret"] = isLinked ? kLinked : kLogInAgain;
  return Wrap(reply);
}

// The game server hears of a binding from the client, which it believes only when the account server bound that
// platform account to this very character, from the device that asked, through the channel that verified it, and
// the report names the account that the settings now show the player. The reward comes once for each character.
void RewardBinding(Player& player, const Msg::NcUserBindAccount& request) {
  Accounts& accounts = player.GetRealm().State<Accounts>();
  const auto& userIds = player.IsVeteran ? accounts.VeteranIds : accounts.NewcomerIds;
  Require(accounts.Bound.contains(request.SdkUID) && ValueOr(userIds, request.SdkUID) == player.Id(),
          "That account is not bound to this captain.");
  Require(!request.Account.empty(), "The binding names no account.");
  const auto device = accounts.BoundDevices.find(request.SdkUID);
  Require(device != accounts.BoundDevices.end() && device->second.Ua == request.Ua &&
              device->second.PhoneId == request.PhoneId,
          "The binding is reported from another device than the one that linked it.");
  Require(request.Channel == kChannelId, "The binding comes through a channel that verified nobody.");
  if (!accounts.BindRewarded.insert(player.Id()).second) return;
  AddMoney(player, Msg::EMoneyType::MtDiamond, GetIntConst(TableConst::BindAccountReward));
}

}  // namespace VELMORA_UNITY_ID

std::string Accounts::IssueToken(Realm& realm, const std::string& identity) {
  int64_t& userId = UserIds(realm)[identity];
  if (userId == 0) userId = realm.NewId(EIdType::ItPlayer);
  const std::string token = NewGuid();
  realm.State<Accounts>().Tickets[token] = {userId, realm.Settings.Veteran};
  return token;
}

void RegisterAccounts(Realm& realm) {
  realm.Route("/verifyAccount", VerifyAccount);
  realm.Route("/OnLogin", LogIn);
  realm.Route("/OnBindAccount", BindAccount);
  realm.On(RewardBinding);
}

}  // namespace velmora::sandbox
