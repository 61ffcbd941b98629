#pragma once

#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "game/sdk/SDKBase.h"

namespace velmora {

class MsgSdkManager;
class NativeObject;
struct OmMessage;

// A custom message as the service delivers it. Only the content is the sender's to write: the rest, which says who
// sent it and which channel carried it to whom, is the service's.
struct OmDelivery {
  std::string Content;
  // The service's sequence number.
  int64_t Sequence = 0;
  int64_t FromId = 0;
  // MsgSdkManager::CHANNEL_USER, CHANNEL_ROOM or CHANNEL_GROUP.
  int Channel = 0;
  // The user, room or group it was sent to, as the service names them.
  std::string To;
  // Unix seconds.
  int Time = 0;
};

// The way to the chat service. A message's content means nothing to it. Its handlers run on the main thread, in the
// order in which the SDK reported.
class OmMsgSDK : public SDKBase {
 public:
  static constexpr int TimeOut = 3000;
  // The most messages that one look at the history brings.
  static constexpr int SyncLimit = 100;

  using MessageHandler = Delegate<void(const OmDelivery&)>;

  explicit OmMsgSDK(const Ref<NativeObject>& activity);
  void Destory() override;

  // Logs in with the credentials that the game's server has handed out.
  void BindAccount(const std::string& guid, const std::string& pubKey, const std::string& b2Token,
                   const std::string& pId, Delegate<void(bool)> callback = {});

  void SendRoomMessage(const std::string& fromId, std::string content);
  void SendGroupMessage(const std::string& fromId, std::string content);
  void SendUserMessage(const std::string& fromId, const std::string& toId, std::string content);
  void PullOldUserMessage();
  void PullOldGroupMessage();

  // Kind 0 is the world's room and kind 1 the alliance's group.
  void SetChannelId(int kind, const std::string& id, const std::string& type);
  void SetBackGround(bool background);

  std::string AppId;
  // A secret: never log it, or an address that holds it.
  std::string AppKey;
  std::string Userid;
  std::string RoomId;
  std::string RoomType;
  std::string GroupId;
  bool IsInted = false;
  bool IsLogined = false;

  MessageHandler OnReceiveMessage;
  MessageHandler OnReceiveOldMessage;
  // Also after every reconnection.
  Action OnLogined;

 private:
  class OmMsgListener;

  void Send(int channel, const std::string& fromId, const std::string& toId, std::string content);

  Ref<MsgSdkManager> m_IMsgClient;
  Ref<OmMsgListener> m_Listener;
  Delegate<void(bool)> m_InitCallback;
};

}  // namespace velmora
