/*
 * Runs one realm behind its gate and HTTP server, and carries out text commands on it. Execute
 * splits a line into a name and the rest. `step` moves the clock; any other name goes through
 * Dispatch, first to the server's own table and then to the realm's commands. Step, Execute and
 * Save take one mutex, which the HTTP server shares, and Dispatch and the table's functions count
 * on its being held.
 */
#include "sandbox/Server.h"

#include "base/Format.h"
#include "base/Hex.h"
#include "base/Parse.h"
#include "messages/PBTypeDB.h"
#include "reflect/DynamicSchemas.h"
#include "sandbox/features/Accounts.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// A misspelt name would otherwise wait for ever.
const std::string& RequestNameOrNone(const std::string& name) {
  // An empty name passes, so `drop` and `silence` may come without one.
  if (!name.empty() && !PBTypeDB::Find(PBUtil::MsgId(name))) throw Refusal("There is no message class '" + name + "'.");
  return name;
}

// The eight bytes that begin a frame, "LENGTH Msg.Name", with no body behind them.
std::string FrameHeader(const std::vector<std::string>& words) {
  Require(words.size() == 2, "A frame header is a length and a message's full name.");
  const std::string& name = RequestNameOrNone(words[1]);
  std::string header;
  for (const int32_t value : {Parse<int32_t>(words[0]), PBUtil::MsgId(name)}) {
    // Lowest byte first: a length of 258 becomes 02 01 00 00 in hex.
    for (int shift = 0; shift < 32; shift += 8) header += static_cast<char>(static_cast<uint32_t>(value) >> shift);
  }
  return header;
}

// A whole frame of "LENGTH Msg.Name" over the frame limit, whose body is zeros: the client steps over it unread.
std::string OversizedFrame(const std::vector<std::string>& words) {
  std::string frame = FrameHeader(words);
  const int32_t length = Parse<int32_t>(words[0]);
  Require(length > PBUtil::MAX_SIZE, "An oversized frame is longer than the frame limit.");
  // The length counts the eight header bytes, so the zeros added are eight fewer than it says.
  frame.resize(static_cast<size_t>(length), '\0');
  return frame;
}

}  // namespace VELMORA_UNITY_ID

// What the server answers itself, before the features' commands; `step` is answered even before these.
const Server::OwnCommand Server::kOwnCommands[] = {
    {"requests", [](Server& server, const std::string&) { return velmora::Join(server.m_Gate.TakeRequestLog(), " "); }},
    {"user-info",
     [](Server& server, const std::string&) { return velmora::ToHex(server.m_Gate.LatestUserInfoRequest()); }},
    {"drop", [](Server& server, const std::string& rest) { server.m_Gate.Drop(RequestNameOrNone(rest)); }},
    {"silence", [](Server& server, const std::string& rest) { server.m_Gate.Silence(RequestNameOrNone(rest)); }},
    {"struck",
     [](Server& server, const std::string& rest) {
       Require(!rest.empty(), "Name the request.");
       server.m_Gate.TakeStrike(RequestNameOrNone(rest));
     }},
    {"resume", [](Server& server, const std::string&) { server.m_Gate.Resume(); }},
    {"block", [](Server& server, const std::string&) { server.m_Gate.Block(); }},
    {"unblock",
     [](Server& server, const std::string&) {
       server.m_Realm.State<Accounts>().Blocked.clear();
       // A block may still be waiting for the next login, with no account in Blocked yet. Clearing
       // the set alone would let it strike after the unblock.
       server.m_Realm.State<Accounts>().BlockNextLogin = false;
     }},
    {"push", [](Server& server, const std::string& rest) { server.m_Gate.Push(*reflect::ParsePacketText(rest)); }},
    {"frame-header",
     [](Server& server, const std::string& rest) { server.m_Gate.PushBytes(FrameHeader(Split(rest, ' '))); }},
    {"oversized",
     [](Server& server, const std::string& rest) { server.m_Gate.PushBytes(OversizedFrame(Split(rest, ' '))); }},
    {"account",
     [](Server& server, const std::string& rest) {
       Require(rest == "new" || rest == "veteran", "An account is new or veteran.");
       // Read when a token is issued. A ticket keeps the kind it was issued with, so this changes
       // later logins only.
       server.m_Realm.Settings.Veteran = rest == "veteran";
     }},
};

std::vector<std::string_view> Server::OwnCommandNames() {
  std::vector<std::string_view> names = {kStep};
  for (const OwnCommand& own : kOwnCommands) names.push_back(own.Name);
  return names;
}

// A feature's command named like one of the server's own would never run, so the server does not start with one.
Realm& Server::RefuseShadowedCommands(Realm& realm) {
  for (const std::string_view name : OwnCommandNames()) {
    if (realm.HasCommand(std::string(name)))
      throw ClientCoreException(Format("A feature defines the command {0}, which the server answers itself.", name));
  }
  return realm;
}

// The check sits in the first initializer, so a refused realm throws before the gate and the HTTP
// server are built. The mutex is declared ahead of the HTTP server, which is given it here.
Server::Server(Realm& realm, int httpPort)
    : m_Realm(RefuseShadowedCommands(realm)), m_Gate(realm), m_Http(realm, m_Mutex, httpPort) {
  const std::lock_guard lock(m_Mutex);
  realm.Settings.GateAddress = Format("127.0.0.1:{0}", m_Gate.Port());
  realm.Settings.HttpAddress = Format("127.0.0.1:{0}", m_Http.Port());
}

// Requests are handled at the old time, before the clock moves. Flushing comes last, after both
// the requests and the jobs that fell due have run.
void Server::Step(int64_t ticks) {
  const std::lock_guard lock(m_Mutex);
  m_Gate.Receive();
  m_Realm.Advance(ticks);
  m_Gate.Flush();
}

std::string Server::Execute(const std::string& line) {
  // Without a blank, find gives npos: the whole line is the command and the rest is empty.
  const std::string command = line.substr(0, line.find(' '));
  const std::string rest(Trim(std::string_view(line).substr(command.size())));
  // Must come before the lock below. Step locks the same mutex, which is not recursive, so the
  // thread would wait for itself.
  if (command == kStep) {
    Step(Parse<int64_t>(rest));
    return "";
  }

  const std::lock_guard lock(m_Mutex);
  const std::string output = Dispatch(command, rest);
  m_Gate.Flush();
  return output;
}

std::string Server::Dispatch(const std::string& command, const std::string& rest) {
  for (const OwnCommand& own : kOwnCommands) {
    if (command != own.Name) continue;
    // Each entry has either Run or Act, chosen by what its lambda returns. Only Run yields output.
    if (own.Run) return own.Run(*this, rest);
    own.Act(*this, rest);
    return "";
  }
  // "give 5 7" passes the words "5" and "7". An empty rest is passed as no words at all, without
  // asking Split.
  m_Realm.RunCommand(command, rest.empty() ? Realm::Words() : Split(rest, ' '));
  return "";
}

bool Server::Save() {
  const std::lock_guard lock(m_Mutex);
  return m_Realm.Save();
}

}  // namespace velmora::sandbox
