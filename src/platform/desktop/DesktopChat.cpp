/*
 * Defines the chat SDK's classes on the bridge for the desktop. The game constructs a ChatManager
 * by name, and its methods pass text messages to a ChatConnection, whose answers come back as
 * calls on the listener given to init. Messages, bodies, results and lists cross as NativeObjects
 * with named fields and methods. Voice has no implementation, so requests to record, play or join
 * report failure or an end at once. The manager tells the bridge when its connection next has
 * work, and OnUpdate drives it from there.
 */
#include "platform/desktop/DesktopChat.h"

#include "base/Containers.h"
#include "base/Strings.h"
#include "platform/ChatSdkClasses.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/ChatConnection.h"

namespace velmora {
namespace {

using Messages = std::vector<ChatConnection::Message>;

constexpr int kStateDisconnected = 0;
constexpr int kStateConnecting = 1;
constexpr int kStateLoggedIn = 4;
constexpr int kCustomBodyType = 0;
constexpr int kUnavailable = -3;

// An object with a getter and a setter for each of these properties.
Ref<NativeObject> NewRecord(std::string_view className, const std::vector<std::string>& properties) {
  const auto record = MakeRef<NativeObject>(std::string(className));
  for (const std::string& name : properties) {
    // "Body" gives getBody and setBody over the field "body", the same field that NewMessage sets
    // and Send reads directly. A getter throws NativeError until the field has been set.
    const std::string field = ToLower(name);
    // The methods hold a plain pointer because they belong to the record itself; a Ref here would
    // keep the record alive through its own methods.
    record->Define("get" + name, [self = record.Get(), field](const NativeArgs&) { return self->Get(field); });
    record->Define("set" + name, [self = record.Get(), field](const NativeArgs& args) { self->Set(field, args[0]); });
  }
  return record;
}

void DefineRecordClass(std::string_view className, std::vector<std::string> properties) {
  NativeBridge::Instance().DefineClass(className).Define(
      NativeBridge::kConstructor, [=](const NativeArgs&) { return NewRecord(className, properties); });
}

Ref<NativeObject> NewResult(int code) {
  const auto result = MakeRef<NativeObject>("RetValue");
  result->Set("retCode", code);
  // For example, 0 gives "ok", 403 "refused", -3 "unavailable" and -2 "unreachable".
  result->Set("retMsg", code == 0 ? "ok" : code > 0 ? "refused" : code == kUnavailable ? "unavailable" : "unreachable");
  return result;
}

// Builds the message through the bridge, so the record classes must have been defined before the
// first one arrives. The sequence number serves as both the id and the place in order.
Ref<NativeObject> NewMessage(const ChatConnection::Message& message) {
  const auto body = NativeBridge::Instance().New(ChatSdkClasses::kCustomBody);
  body->Call("setData", message.Data);
  const auto native = NativeBridge::Instance().New(ChatSdkClasses::kMessage);
  native->Set("msgId", message.Sequence);
  native->Set("msgSeq", message.Sequence);
  native->Set("sendTime", message.Time);
  native->Set("from", message.From);
  native->Set("to", message.To);
  native->Set("bodyType", kCustomBodyType);
  native->Set("body", body);
  return native;
}

Ref<NativeObject> NewList(const Messages& messages) {
  const auto list = MakeRef<NativeObject>("List");
  list->Define("size", [size = CountOf(messages)](const NativeArgs&) { return size; });
  // The list owns a copy of the messages, since the connection's own vector is gone after the
  // callback. Each call makes a new object, and an index out of range throws std::out_of_range.
  list->Define("get", [messages](const NativeArgs& args) { return NewMessage(messages.at(args[0].Int())); });
  return list;
}

// Lives as long as the game holds it and has at most one connection at a time. Init makes that
// connection, and a further Init replaces it; without one, Send reports kUnavailable and Pull
// returns false.
class ChatManager : public NativeObject, public Trackable {
 public:
  explicit ChatManager(std::function<std::string()> serviceAddress)
      : NativeObject(std::string(ChatSdkClasses::kManager)), m_ServiceAddress(std::move(serviceAddress)) {
    DefineText();
    DefineVoice();
    NativeBridge::Instance().OnUpdate.Add(this, &ChatManager::Update);
  }

 private:
  void DefineText() {
    Define("init", [this](const NativeArgs& args) { return Init(args); });
    Define("sendMessage", [this](const NativeArgs& args) { Send(args[0].Int(), args[1].Object(), args[2].Int()); });
    Define("pullOldUserMessage", [this](const NativeArgs& args) { return Pull("", args[0].Long(), args[1].Int()); });
    Define("pullOldGroupMessage",
           [this](const NativeArgs& args) { return Pull(args[0].Text(), args[1].Long(), args[2].Int()); });
    // Returns whether there was a connection to drop. The listener is kept, so a later Send can
    // still report its failure.
    Define("destroy", [this](const NativeArgs&) { return static_cast<bool>(std::exchange(m_Connection, nullptr)); });
    Define("getVersion", [](const NativeArgs&) { return "desktop"; });
    // Nothing is cached on the desktop, and it never sleeps.
    for (const char* method : {"syncGroupMessage", "setSyncLimit", "setBackGroud"})
      Define(method, [](const NativeArgs&) { return true; });
  }

  void DefineVoice() {
    Define("audioMsgSdkInit", [this](const NativeArgs& args) {
      m_AudioListener = args[1].Object();
      m_AudioListener->Call("onRecordInitializationFailed");
    });
    Define("startRecord", [this](const NativeArgs&) {
      if (m_AudioListener) m_AudioListener->Call("onRecordFailed");
    });
    Define("playVoiceWithUrl", [this](const NativeArgs& args) {
      if (m_AudioListener) m_AudioListener->Call("onPlayEnd", args[0], false);
    });
    Define("voipMsgSdkInit", [this](const NativeArgs& args) { m_VoipListener = args[0].Object(); });
    Define("enterConference", [this](const NativeArgs&) {
      if (m_VoipListener) m_VoipListener->Call("onJoinConferenceFailed", NewResult(kUnavailable));
    });
    // Since nothing has started, these have nothing to act on.
    for (const char* method :
         {"stopRecord", "stopPlayVoice", "setSpeakerphoneOn", "muteUser", "enableAudioVolumeIndication", "startAudio",
          "stopAudio", "openMic", "closeMic", "exitConference"}) {
      Define(method, [](const NativeArgs&) {});
    }
  }

  // The arguments are the user, a key, the application, the token, a public id and the listener.
  bool Init(const NativeArgs& args) {
    const Ref<NativeObject> listener = m_Listener = args[5].Object();
    m_Connection = MakeRef<ChatConnection>(ChatConnection::Login{
        .Address = m_ServiceAddress(), .AppId = args[2].Text(), .User = args[0].Text(), .Token = args[3].Text()});
    // The callbacks keep their own Ref to the listener, so they go on speaking to the one given
    // with this login. Only the first attempt answers onInitResult, even if it fails; later logins
    // show only as changes of state.
    m_Connection->OnLogin = [listener, isFirst = true](int code) mutable {
      if (std::exchange(isFirst, false)) listener->Call("onInitResult", NewResult(code));
      listener->Call("onConnectionStateChanged", code == 0 ? kStateLoggedIn : kStateDisconnected);
    };
    m_Connection->OnLost = [listener] { listener->Call("onConnectionStateChanged", kStateDisconnected); };
    m_Connection->OnMessage = [listener](const ChatConnection::Message& message) {
      listener->Call("onReceiveMessage", message.Channel, NewMessage(message));
    };
    listener->Call("onConnectionStateChanged", kStateConnecting);
    // A new connection's next poll lies at the default time, which equals kAtOnce, so the login is
    // queued in the next Update.
    AskForUpdate();
    return true;
  }

  void Send(int channel, const Ref<NativeObject>& message, int timeoutMilliseconds) {
    // Holds the message and the present listener until the answer comes, so the game gets back the
    // very object it sent.
    const auto report = [channel, message, listener = m_Listener](int code, const Messages&) {
      if (listener) listener->Call("onDataSendResponse", channel, NewResult(code), message);
    };
    // With no connection or another type of body, the listener hears the failure before Send
    // returns, and nothing is queued.
    if (!m_Connection || message->Get("bodyType").Int() != kCustomBodyType) return report(kUnavailable, {});
    const std::string data = message->Get("body").Object()->Call("getData").Text();
    // The game gives milliseconds and the connection takes seconds: 2500 becomes 2.5.
    m_Connection->Send(channel, message->Get("to").Text(), data, static_cast<float>(timeoutMilliseconds) / 1000,
                       report);
    AskForUpdate();
  }

  bool Pull(const std::string& group, int64_t before, int limit) {
    if (!m_Connection) return false;
    // The code is not passed on: a failed request reaches the listener as an empty list. An empty
    // group stands for the user's private messages and decides which method is called.
    m_Connection->PullHistory(group, before, limit, [group, listener = m_Listener](int, const Messages& messages) {
      if (group.empty()) {
        listener->Call("onReceiveOldUserMessage", NewList(messages));
      } else {
        listener->Call("onReceiveOldGroupMessage", group, NewList(messages));
      }
    });
    AskForUpdate();
    return true;
  }

  void Update() {
    // A listener may log in anew, which replaces the connection.
    if (const Ref<ChatConnection> connection = m_Connection) connection->Update();
    // The bridge forgets the time when it calls OnUpdate, so it must be asked for again after each
    // visit, or the polling would stop.
    AskForUpdate();
  }

  // Between its polls the connection has nothing to do, and the frames do not visit it.
  void AskForUpdate() const {
    // NextUpdate speaks the bridge's terms: its default time is kAtOnce and its largest is kNever.
    // A fresh Send therefore brings the next visit forward from the poll's time to the next frame.
    if (m_Connection) NativeBridge::Instance().UpdateAt(m_Connection->NextUpdate());
  }

  std::function<std::string()> m_ServiceAddress;
  Ref<ChatConnection> m_Connection;
  Ref<NativeObject> m_Listener;
  Ref<NativeObject> m_AudioListener;
  Ref<NativeObject> m_VoipListener;
};

}  // namespace

// Must run before the game constructs any of these classes. The address is asked for in each Init
// and not here, so it may change between logins.
void DefineDesktopChat(std::function<std::string()> serviceAddress) {
  NativeBridge& bridge = NativeBridge::Instance();
  bridge.DefineClass(ChatSdkClasses::kGlobalData).Define("initialize", [](const NativeArgs&) {});
  bridge.DefineClass(ChatSdkClasses::kManager).Define(NativeBridge::kConstructor, [serviceAddress](const NativeArgs&) {
    // Converted explicitly, since NativeValue takes a Ref<NativeObject> and C++ would not chain
    // two user-defined conversions by itself.
    return Ref<NativeObject>(MakeRef<ChatManager>(serviceAddress));
  });
  DefineRecordClass(ChatSdkClasses::kMessage, {"Body"});
  DefineRecordClass(ChatSdkClasses::kCustomBody, {"Data"});
  DefineRecordClass(ChatSdkClasses::kTextBody, {"Text", "Content"});
  DefineRecordClass(ChatSdkClasses::kAudioBody, {"Url", "Length", "Content"});
}

}  // namespace velmora
