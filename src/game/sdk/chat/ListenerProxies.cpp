#include "game/sdk/chat/ListenerProxies.h"

#include "base/Log.h"
#include "game/sdk/chat/MsgSdkManager.h"
#include "platform/ChatSdkClasses.h"

namespace velmora {
namespace {

template <class Listener>
class Proxy {
 public:
  Proxy(const char* interfaceName, Ref<Listener> listener)
      : Object(MakeRef<NativeObject>(interfaceName)), m_Listener(std::move(listener)) {}

  // `body` takes the listener and the call's arguments. A call that cannot be read is logged, by `failure` when it is
  // given (it takes the error's message and kind), and answers false.
  template <class Body>
  void Pass(const char* method, Body body, const char* failure = nullptr) {
    Object->Define(method, [method, body, failure, listener = m_Listener](const NativeArgs& args) {
      try {
        if (!listener) return false;
        if constexpr (std::is_void_v<decltype(body(*listener, args))>) {
          body(*listener, args);
          return true;
        } else {
          return body(*listener, args);
        }
      } catch (const std::exception& error) {
        const std::string line = failure
                                     ? Format(failure, error.what(), TypeName(typeid(error)))
                                     : Format("{0} Exception {1} {2}", method, error.what(), TypeName(typeid(error)));
        Console::Write(Console::Kind::Error, "{0}", line);
        return false;
      }
    });
  }

  void Pass(const char* method, void (Listener::*operation)()) {
    Pass(method, [operation](Listener& to, const NativeArgs&) { (to.*operation)(); });
  }

  void Pass(const char* method, void (Listener::*operation)(const std::string&)) {
    Pass(method, [operation](Listener& to, const NativeArgs& args) { (to.*operation)(args[0].Text()); });
  }

  const Ref<NativeObject> Object;

 private:
  Ref<Listener> m_Listener;
};

template <class Read>
auto ReadList(const NativeValue& list, Read read) {
  std::vector<decltype(read(list))> entries;
  const int size = list.Object()->Call("size").Int();
  for (int i = 0; i < size; ++i) entries.push_back(read(list.Object()->Call("get", i)));
  return entries;
}

RetValue ReadResult(const NativeValue& result) {
  return {.retCode = result.Object()->Get("retCode").Int(), .retMsg = result.Object()->Get("retMsg").Text()};
}

// `unknownType` begins the line that tells of a body of an unknown type.
OmMsgBody ReadBody(const NativeObject& body, int type, std::string_view unknownType) {
  const auto text = [&body](const char* getter) { return body.Call(getter).Text(); };
  switch (type) {
    case MsgSdkManager::BODY_TYPE_CUSTOM: return CustomBody{text("getData")};
    case MsgSdkManager::BODY_TYPE_TEXT: return TextBody{text("getText"), text("getContent")};
    case MsgSdkManager::BODY_TYPE_AUDIO:
      return AudioBody{text("getUrl"), body.Call("getLength").Long(), text("getContent")};
    case MsgSdkManager::BODY_TYPE_VIDEO:
      return VideoBody{text("getUrl"), text("getThumbnailUrl"), body.Call("getLength").Int(),
                       body.Call("getSize").Int(), text("getContent")};
    default:
      Console::Write(Console::Kind::Plain, "{0}{1}", unknownType, type);
      return DefaultBody{text("getTips"), text("getContent")};
  }
}

OmMessage ReadMessage(const NativeValue& value, std::string_view unknownType) {
  const NativeObject& native = *value.Object();
  const int type = native.Get("bodyType").Int();
  return {.msgId = native.Get("msgId").Long(),
          .msgSeq = native.Get("msgSeq").Long(),
          .sentTime = native.Get("sendTime").Int(),
          .from = native.Get("from").Text(),
          .to = native.Get("to").Text(),
          .body = ReadBody(*native.Get("body").Object(), type, unknownType),
          .bodyType = type};
}

std::vector<OmMessage> ReadMessages(const NativeValue& list, std::string_view unknownType) {
  return ReadList(list, [unknownType](const NativeValue& message) { return ReadMessage(message, unknownType); });
}

OmEngineCallback::Message ReadVoipMessage(const NativeValue& message) { return {message.Object()->Get("obj").Text()}; }

OmEngineCallback::Speaker ReadSpeaker(const NativeValue& speaker) {
  return {speaker.Object()->Call("getSpeakerUid").Text(), speaker.Object()->Call("getVolume").Long()};
}

}  // namespace

Ref<NativeObject> MsgJavaListener(Ref<IMXMsgCallback> listener) {
  Proxy proxy(ChatSdkClasses::kMessageCallback, std::move(listener));
  proxy.Pass("onInitResult", [](auto& to, const NativeArgs& args) { to.onInitResult(ReadResult(args[0])); });
  proxy.Pass("onConnectionStateChanged",
             [](auto& to, const NativeArgs& args) { to.onConnectionStateChanged(ConnectionStatus{args[0].Int()}); });
  proxy.Pass(
      "onReceiveMessage",
      [](auto& to, const NativeArgs& args) {
        if (!args[1].IsNull()) {
          return to.onReceiveMessage(args[0].Int(),
                                     ReadMessage(args[1], "onReceiveMessage msg can not recognize type="));
        }
        Console::Write(Console::Kind::Error, "onReceiveMessage message is null");
        return false;
      },
      "onReceiveMessage Exception {0} {1}");
  proxy.Pass(
      "onReceiveOldUserMessage",
      [](auto& to, const NativeArgs& args) {
        return to.onReceiveOldUserMessage(ReadMessages(args[0], "onReceiveOldUserMessage msg can not recognize type="));
      },
      "onReceiveOldUserMessage Exception {0} {1}");
  proxy.Pass(
      "onReceiveOldGroupMessage",
      [](auto& to, const NativeArgs& args) {
        return to.onReceiveOldGroupMessage(
            args[0].Text(), ReadMessages(args[1], "onReceiveOldGroupMessage msg can not recognize type="));
      },
      "onReceiveOldGroupMessage Exception {0} {1}");
  proxy.Pass("onDataSendResponse", [](auto& to, const NativeArgs& args) {
    to.onDataSendResponse(args[0].Int(), ReadResult(args[1]),
                          ReadMessage(args[2], "onDataSendResponse msg can not recognize type="));
  });
  return proxy.Object;
}

Ref<NativeObject> AudioJavaListener(Ref<AudioRecordListener> listener) {
  Proxy proxy(ChatSdkClasses::kAudioListener, std::move(listener));
  proxy.Pass("onRecordInitializationFailed", &AudioRecordListener::onRecordInitializationFailed);
  proxy.Pass("onRecordInitializationSucceed", &AudioRecordListener::onRecordInitializationSucceed);
  proxy.Pass("onRecordInitializationCancelled", &AudioRecordListener::onRecordInitializationCancelled);
  proxy.Pass("onRecordFailed", &AudioRecordListener::onRecordFailed);
  proxy.Pass("onRecordStart", &AudioRecordListener::onRecordStart);
  proxy.Pass("onEndingRecord", &AudioRecordListener::onEndingRecord);
  proxy.Pass("onPlayBegin", &AudioRecordListener::onPlayBegin);
  proxy.Pass("onPlayEnd", [](auto& to, const NativeArgs& args) { to.onPlayEnd(args[0].Text(), args[1].Bool()); });
  proxy.Pass("onRmsChanged", [](auto& to, const NativeArgs& args) { to.onRmsChanged(args[0].Int()); });
  proxy.Pass("onRecordFinished", [](auto& to, const NativeArgs& args) {
    if (args[0].IsNull()) return;
    const NativeObject& recording = *args[0].Object();
    to.onRecordFinished(recording.Call("getLocalPath").Text(), recording.Call("getLength").Long());
  });
  return proxy.Object;
}

Ref<NativeObject> VoipJavaCallBack(Ref<OmEngineCallback> callback) {
  Proxy proxy(ChatSdkClasses::kVoipCallback, std::move(callback));
  proxy.Pass("onJoinRes", [](auto& to, const NativeArgs& args) { to.onJoinRes(ReadVoipMessage(args[0])); });
  proxy.Pass("onWriteLog", [](auto& to, const NativeArgs& args) { to.onWriteLog(ReadVoipMessage(args[0])); });
  proxy.Pass("onUserJoin", &OmEngineCallback::onUserJoin);
  proxy.Pass("onUserLeave", &OmEngineCallback::onUserLeave);
  proxy.Pass("onUserMute", [](auto& to, const NativeArgs& args) { to.onUserMute(args[0].Text(), args[1].Bool()); });
  proxy.Pass("onSpeakers", [](auto& to, const NativeArgs& args) {
    Console::Write(Console::Kind::Plain, "onSpeakers called");
    to.onSpeakers(ReadList(args[0], ReadSpeaker));
  });
  proxy.Pass("onJoinConferenceFailed", [](auto& to, const NativeArgs& args) {
    Console::Write(Console::Kind::Plain, "onJoinConferenceFailed");
    to.onJoinConferenceFailed(ReadResult(args[0]));
  });
  return proxy.Object;
}

}  // namespace velmora
