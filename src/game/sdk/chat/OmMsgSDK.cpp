/*
 * Connects the game to the chat service: requests go out through MsgSdkManager, and the SDK's
 * reports come back through OmMsgListener. The listener copies what a report holds into a task for
 * the main thread, and there the task changes the owner's state or calls its handlers. BindAccount
 * logs in, and SetChannelId must have supplied the room or group id before anything is sent to
 * that room or group or pulled from the group's history. Exceptions in setup, login and the queued
 * tasks are logged and go no further.
 */
#include "game/sdk/chat/OmMsgSDK.h"

#include <chrono>

#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/CustomComponent.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "game/sdk/chat/MsgSdkManager.h"
#include "platform/NativeBridge.h"

namespace velmora {
namespace {

// Chat is a side matter: whatever goes wrong in it, the game goes on. `failure` names the operation and takes the
// error's message and kind.
void Guarded(LogPattern failure, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Error(failure, error.what(), TypeName(typeid(error)));
  }
}

// `channel` is the one that carried the message, as the SDK reports it.
void Deliver(const OmMessage& message, int channel, const OmMsgSDK::MessageHandler& handler) {
  // Only custom bodies are delivered, the one kind that Send produces. Text, audio and other
  // bodies are dropped without a log.
  const auto* body = std::get_if<CustomBody>(&message.body);
  if (!body) return;
  // The sender's id arrives as text. A `from` of "10025" gives FromId 10025, while text that is
  // not a number gives 0, so 0 means that the sender is not known by number.
  handler({.Content = body->byteData,
           .Sequence = message.msgSeq,
           .FromId = TryParse<int64_t>(message.from).value_or(0),
           .Channel = channel,
           .To = message.to,
           .Time = message.sentTime});
}

}  // namespace

// Takes the SDK's reports on whichever thread they come and passes them to the owner on the main
// thread. The SDK is given a reference to this listener too, so it can outlive the owner;
// m_OwnerLife is there to tell.
class OmMsgSDK::OmMsgListener final : public IMXMsgCallback {
 public:
  explicit OmMsgListener(OmMsgSDK& owner) : m_Owner(owner), m_OwnerLife(owner.Life()) {}

  void onInitResult(const RetValue& result) override {
    Post("ommsg error OnInited {0} {1} ", [result](OmMsgSDK& sdk) {
      // A chat service that is away is expected play: the link tries again on its own.
      if (result.retCode != 0) Log::Warning("OmMsg SDK init result failed : {0}  {1}", result.retCode, result.retMsg);
      // Emptied after the call, so a later init report does not run the same callback again.
      sdk.m_InitCallback(result.retCode == 0);
      sdk.m_InitCallback = {};
    });
  }

  void onConnectionStateChanged(ConnectionStatus state) override {
    Post("ommsg error StateChanged {0} {1} ", [state](OmMsgSDK& sdk) {
      // Every state but Logined clears the flag, so a drop to Connecting and back runs OnLogined a
      // second time. The flag is set first, so that the handlers of OnLogined already see it as
      // true.
      sdk.IsLogined = state == ConnectionStatus::Logined;
      if (sdk.IsLogined) sdk.OnLogined();
    });
  }

  bool onReceiveMessage(int channel, const OmMessage& message) override {
    Post("ommsg error ReceiveMessage {0} {1} ",
         [channel, message](OmMsgSDK& sdk) { Deliver(message, channel, sdk.OnReceiveMessage); });
    // Returned before the handler has run, so it says nothing about what the game made of the
    // message.
    return true;
  }

  bool onReceiveOldUserMessage(const std::vector<OmMessage>& messages) override {
    return ReceiveOld(MsgSdkManager::CHANNEL_USER, messages);
  }

  // The group id is not passed on: a handler finds the addressee of each message in
  // OmDelivery::To.
  bool onReceiveOldGroupMessage(const std::string&, const std::vector<OmMessage>& messages) override {
    return ReceiveOld(MsgSdkManager::CHANNEL_GROUP, messages);
  }

  void onDataSendResponse(int, const RetValue& result, const OmMessage&) override {
    Post("ommsg error SendResponsed {0} {1} ", [result](OmMsgSDK&) {
      if (result.retCode != 0) Log::Error("send OmMsg failed :  {0}   {1}", result.retCode, result.retMsg);
    });
  }

 private:
  // The whole batch travels as one task, so its messages reach the handler in the order of the
  // list, with no other queued task between them.
  bool ReceiveOld(int channel, const std::vector<OmMessage>& messages) {
    Post("ommsg error ReceiveOldMessages {0} {1} ", [channel, messages](OmMsgSDK& sdk) {
      for (const OmMessage& message : messages) Deliver(message, channel, sdk.OnReceiveOldMessage);
    });
    return true;
  }

  // The owner's life is checked when the task runs and not when it is queued, because the owner
  // may go in between. The task captures the owner's pointer and the lifetime instead of `this`,
  // since the listener may be gone by then as well.
  void Post(LogPattern failure, std::function<void(OmMsgSDK&)> work) const {
    GameCore::Custom().DispatchMain().Enqueue([failure, work, owner = &m_Owner, life = m_OwnerLife] {
      if (life.IsAlive()) Guarded(failure, [&] { work(*owner); });
    });
  }

  OmMsgSDK& m_Owner;
  const Lifetime m_OwnerLife;
};

OmMsgSDK::OmMsgSDK(const Ref<NativeObject>& activity)
    : AppId(GameCore::BuiltinData().GameConfig.ChatAppId),
      AppKey(GameCore::BuiltinData().GameConfig.ChatAppKey),
      IsInted(true),
      m_Listener(MakeRef<OmMsgListener>(*this)) {
  Guarded("ommsg error OmMsgSDK {0} {1} ", [&] {
    m_IMsgClient = MakeRef<MsgSdkManager>(activity);
    // Without an activity the client still exists, but the SDK's global setup is skipped.
    if (!activity) return;
    // AppId is parsed while the task is being built, so an exception from the parse falls inside
    // Guarded. The task carries the number and its own reference to the activity, and does not
    // depend on this object when the UI thread runs it.
    NativeBridge::Instance().RunOnUiThread(
        [activity, appId = Parse<int>(AppId)] { GlobalData::initialize(activity, appId); });
  });
}

void OmMsgSDK::Destory() {
  // The client is empty if its creation failed in the constructor, where Guarded logs the
  // exception and lets construction finish.
  if (m_IMsgClient) m_IMsgClient->destroy();
}

void OmMsgSDK::BindAccount(const std::string& guid, const std::string& pubKey, const std::string& b2Token,
                           const std::string& pId, Delegate<void(bool)> callback) {
  Userid = guid;
  // Stored before init, which can report before it returns. With an empty guid it calls
  // onInitResult with -1 at once; the queued task then finds this callback and passes it false.
  m_InitCallback = std::move(callback);
  Guarded("ommsg error BindAccount {0} {1} ",
          [&] { m_IMsgClient->init(guid, pubKey, AppId, b2Token, pId, m_Listener); });
}

void OmMsgSDK::SendRoomMessage(const std::string& fromId, std::string content) {
  Send(MsgSdkManager::CHANNEL_ROOM, fromId, RoomId, std::move(content));
}

void OmMsgSDK::SendGroupMessage(const std::string& fromId, std::string content) {
  Send(MsgSdkManager::CHANNEL_GROUP, fromId, GroupId, std::move(content));
}

void OmMsgSDK::SendUserMessage(const std::string& fromId, const std::string& toId, std::string content) {
  Send(MsgSdkManager::CHANNEL_USER, fromId, toId, std::move(content));
}

void OmMsgSDK::Send(int channel, const std::string& fromId, const std::string& toId, std::string content) {
  // The id is the tick count of the monotonic clock: it does not decrease within a run, but it is
  // no time of day. msgSeq and sentTime keep their default of 0.
  const OmMessage message{.msgId = std::chrono::steady_clock::now().time_since_epoch().count(),
                          .from = fromId,
                          .to = toId,
                          .body = CustomBody{std::move(content)},
                          .bodyType = MsgSdkManager::BODY_TYPE_CUSTOM};
  m_IMsgClient->sendMessage(channel, message, TimeOut);
}

// Asks from sequence 0 for up to SyncLimit messages. The answer comes through
// onReceiveOldUserMessage and ends in OnReceiveOldMessage, marked CHANNEL_USER.
void OmMsgSDK::PullOldUserMessage() {
  m_IMsgClient->setSyncLimit(SyncLimit);
  m_IMsgClient->pullOldUserMessage(0, SyncLimit);
}

// Works on the GroupId that SetChannelId stored for kind 1, so that call must come first.
void OmMsgSDK::PullOldGroupMessage() {
  m_IMsgClient->syncGroupMessage(GroupId);
  m_IMsgClient->pullOldGroupMessage(GroupId, 0, SyncLimit);
}

// Only stores the ids for later sends and pulls; the SDK is not told. The type is kept for kind 0
// alone, and any other kind than 0 or 1 changes nothing.
void OmMsgSDK::SetChannelId(int kind, const std::string& id, const std::string& type) {
  if (kind == 0) {
    RoomId = id;
    RoomType = type;
  } else if (kind == 1) {
    GroupId = id;
  }
}

void OmMsgSDK::SetBackGround(bool background) {
  if (m_IMsgClient) m_IMsgClient->setBackGround(background);
}

}  // namespace velmora
