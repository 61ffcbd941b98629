// The records and callbacks of the chat and voice SDK, as the game sees them. Bytes are held as text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

struct CustomBody {
  std::string byteData;
};

struct TextBody {
  std::string text;
  std::string content;
};

struct AudioBody {
  std::string url;
  int64_t length = 0;
  std::string content;
};

struct VideoBody {
  std::string mUrl;
  std::string thumbnailUrl;
  int mLength = 0;
  int mSize = 0;
  std::string content;
};

// Stands in for a body of an unknown type.
struct DefaultBody {
  std::string tips;
  std::string content;
};

using OmMsgBody = std::variant<std::monostate, CustomBody, TextBody, AudioBody, VideoBody, DefaultBody>;

struct OmMessage {
  // The sender chooses the id, and the service the sequence number.
  int64_t msgId = 0;
  int64_t msgSeq = 0;
  // Unix seconds.
  int sentTime = 0;
  std::string from;
  std::string to;
  OmMsgBody body;
  int bodyType = 0;
};

struct RetValue {
  // 0 for success.
  int retCode = 0;
  std::string retMsg;
};

enum class ConnectionStatus { Disconnected, Connecting, Connected, Logining, Logined };

class IMXMsgCallback {
 public:
  virtual ~IMXMsgCallback() = default;

  virtual void onInitResult(const RetValue& result) = 0;
  virtual bool onReceiveMessage(int channel, const OmMessage& message) = 0;
  virtual void onConnectionStateChanged(ConnectionStatus state) = 0;
  virtual bool onReceiveOldUserMessage(const std::vector<OmMessage>& messages) = 0;
  virtual bool onReceiveOldGroupMessage(const std::string& groupId, const std::vector<OmMessage>& messages) = 0;
  virtual void onDataSendResponse(int channel, const RetValue& result, const OmMessage& message) = 0;
  virtual void onUploadVideoResponse(const RetValue&, const VideoBody&) {}
  virtual void onDownloadMediaFileResponse(int /*messageType*/, const RetValue&) {}
};

class AudioRecordListener {
 public:
  virtual ~AudioRecordListener() = default;

  virtual void onRecordInitializationFailed() {}
  virtual void onRecordInitializationSucceed() {}
  virtual void onRecordInitializationCancelled() {}
  virtual void onRecordFailed() {}
  virtual void onRecordStart() {}
  virtual void onRecordFinished(const std::string& /*localPath*/, int64_t /*length*/) {}
  virtual void onEndingRecord() {}
  virtual void onPlayBegin(const std::string& /*localPath*/) {}
  virtual void onPlayEnd(const std::string& /*localPath*/, bool /*isSuccess*/) {}
  virtual void onRmsChanged(int /*rms*/) {}
};

// A voice conference.
class OmEngineCallback {
 public:
  struct Message {
    std::string obj;
  };
  struct Speaker {
    std::string speakerGuid;
    int64_t speakerVolume = 0;
  };

  virtual ~OmEngineCallback() = default;

  virtual void onJoinRes(const Message&) {}
  virtual void onWriteLog(const Message&) {}
  virtual void onUserJoin(const std::string& /*gUid*/) {}
  virtual void onUserLeave(const std::string& /*gUid*/) {}
  virtual void onSpeakers(const std::vector<Speaker>&) {}
  virtual void onUserMute(const std::string& /*gUid*/, bool /*isMute*/) {}
  virtual void onJoinConferenceFailed(const RetValue&) {}
};

}  // namespace velmora
