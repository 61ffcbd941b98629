/*
 * Carries the exchange with the account and login servers. Post packs the fields into a web form,
 * ReadReply undoes the encoding and turns unreadable text into an empty result, and
 * ConfirmIdentity compares what was read with the SDK.
 */
#include "account/AccountServer.h"

#include "base/Format.h"
#include "core/framework/GameCore.h"
#include "core/framework/TextUtility.h"
#include "core/services/web/WebRequestComponent.h"
#include "game/sdk/PlatformSDK.h"

namespace velmora::AccountServer {

int Post(const std::string& url, std::string_view fields) {
  constexpr int kPriority = 999;
  WWWForm form;
  form.AddField("Data", LoginUtil::EncodeRequestInfo(fields));
  return GameCore::WebRequest().AddWebRequest(url, {.Form = form, .Priority = kPriority});
}

std::optional<KeyValues> ReadReply(std::string_view reply) {
  try {
    auto fields = LoginUtil::DecodeWebInfo(WebUtility::UnescapeString(reply));
    if (fields && fields->contains("sdkUid") && fields->contains("token")) return fields;
    return std::nullopt;
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

bool ConfirmIdentity(const KeyValues& reply, PlatformSDK& sdk) {
  if (reply.at("sdkUid") != sdk.Uid || reply.at("token") != sdk.Token) return false;
  if (sdk.Token == PlatformSDK::DEFAULT_TOKEN) return true;
  // ReadReply checks for sdkUid and token, which is why those are read with at above, but not for
  // this field, so it is tested before use.
  if (!reply.contains("channelID")) return false;
  sdk.OnVerifySuccess(reply.at("channelID"));
  return true;
}

}  // namespace velmora::AccountServer
