#include "sandbox/Server.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "messages/PBTypeDB.h"
#include "reflect/DynamicSchemas.h"
#include "sandbox/features/Accounts.h"

namespace velmora::sandbox {
namespace {

// A misspelt name would otherwise wait for ever.
const std::string& RequestNameOrNone(const std::string& name) {
  if (!name.empty() && !PBTypeDB::Find(PBUtil::MsgId(name))) throw Refusal("There is no message class '" + name + "'.");
  return name;
}

// The eight bytes that begin a frame, "LENGTH Msg.Name", with no body behind them.
std::string FrameHeader(const std::vector<std::string>& words) {
  Require(words.size() == 2, "A frame header is a length and a message's full name.");
  const std::string& name = RequestNameOrNone(words[1]);
  std::string header;
  for (const int32_t value : {Parse<int32_t>(words[0]), PBUtil::MsgId(name)}) {
    for (int shift = 0; shift < 32; shift += 8) header += static_cast<char>(static_cast<uint32_t>(value) >> shift);
  }
  return header;
}

// A whole frame of "LENGTH Msg.Name" over the frame limit, whose body is zeros: the client steps over it unread.
std::string OversizedFrame(const std::vector<std::string>& words) {
  std::string frame = FrameHeader(words);
  const int32_t length = Parse<int32_t>(words[0]);
  Require(length > PBUtil::MAX_SIZE, "An oversized frame is longer than the frame limit.");
  frame.resize(static_cast<size_t>(length), '\0');
  return frame;
}

}  // namespace

Server::Server(Realm& realm, int httpPort) : m_Realm(realm), m_Gate(realm), m_Http(realm, m_Mutex, httpPort) {
  const std::lock_guard lock(m_Mutex);
  realm.Settings.GateAddress = Format("127.0.0.1:{0}", m_Gate.Port());
  realm.Settings.HttpAddress = Format("127.0.0.1:{0}", m_Http.Port());
}

void Server::Step(int64_t ticks) {
  const std::lock_guard lock(m_Mutex);
  m_Gate.Receive();
  m_Realm.Advance(ticks);
  m_Gate.Flush();
}

std::string Server::Execute(const std::string& line) {
  const std::string command = line.substr(0, line.find(' '));
  const std::string rest(Trim(std::string_view(line).substr(command.size())));
  if (command == "step") {
    Step(Parse<int64_t>(rest));
    return "";
  }

  const std::lock_guard lock(m_Mutex);
  const std::string output = Dispatch(command, rest);
  m_Gate.Flush();
  return output;
}

std::string Server::Dispatch(const std::string& command, const std::string& rest) {
  if (command == "requests") return velmora::Join(m_Gate.TakeRequestLog(), " ");

  if (command == "drop") {
    m_Gate.Drop(RequestNameOrNone(rest));
  } else if (command == "silence") {
    m_Gate.Silence(RequestNameOrNone(rest));
  } else if (command == "struck") {
    Require(!rest.empty(), "Name the request.");
    m_Gate.TakeStrike(RequestNameOrNone(rest));
  } else if (command == "resume") {
    m_Gate.Resume();
  } else if (command == "block") {
    m_Gate.Block();
  } else if (command == "unblock") {
    m_Realm.State<Accounts>().Blocked.clear();
    m_Realm.State<Accounts>().BlockNextLogin = false;
  } else if (command == "push") {
    m_Gate.Push(*reflect::ParsePacketText(rest));
  } else if (command == "frame-header") {
    m_Gate.PushBytes(FrameHeader(Split(rest, ' ')));
  } else if (command == "oversized") {
    m_Gate.PushBytes(OversizedFrame(Split(rest, ' ')));
  } else if (command == "account") {
    Require(rest == "new" || rest == "veteran", "An account is new or veteran.");
    m_Realm.Settings.Veteran = rest == "veteran";
  } else {
    m_Realm.RunCommand(command, rest.empty() ? Realm::Words() : Split(rest, ' '));
  }
  return "";
}

void Server::Save() {
  const std::lock_guard lock(m_Mutex);
  m_Realm.Save();
}

}  // namespace velmora::sandbox
