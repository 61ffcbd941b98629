/*
 * Carries out the client and the fixture behind the sandbox tests. Requests go straight into a
 * session, whose answers are copied into the client's inbox until a test takes them.
 */
#include "tools/sandbox/support/SandboxTest.h"

#include "sandbox/Features.h"

namespace velmora::sandbox {

// The session's callback holds this client's address, so a client must not move; the fixture keeps
// its clients in a list for that.
TestClient::TestClient(Realm& realm, const std::string& identity)
    : Connection(realm, [this](const Packet& message) { Inbox.push_back(message.Clone()); }), m_Realm(realm) {
  m_UserId = Ask<NsLogin>(NcLogin({.Token = Accounts::IssueToken(realm, identity)})).UserId;
  Send(NcRequestUserInfo());
  if (Inbox.back().As<NsNeedCreateChar>()) Send(NcCreateChar({.Name = identity}));
}

void TestClient::Send(const Packet& request, int64_t gridId) {
  Connection.Receive(Context({.GridId = gridId}), request);
}

Ref<Packet> TestClient::Take(const PacketClass& type) {
  std::string others;
  // The message is held by value, so it outlives its removal, and the loop is left before the
  // changed inbox is walked further.
  for (Ref<Packet> message : Inbox) {
    if (&message->Class() == &type) {
      RemoveFirst(Inbox, message);
      return message;
    }
    others += Format(" {0}", message->Class().Name());
  }
  throw ClientCoreException(Format("No {0} has come, only:{1}", type.Name(), others));
}

SandboxTest::SandboxTest() {
  // The server's clock, which stands still between its moves.
  Clock::Freeze(DateTime(2026, 1, 5, 12), Clock::Reading::StandsStill);
  Start();
}

void SandboxTest::Start() {
  m_Realm.emplace(RealmSettings{.DataFolder = m_Data.Path()}, Clock::UtcNow().Ticks());
  RegisterFeatures(*m_Realm);
}

TestClient& SandboxTest::LogInVeteran(const std::string& identity) {
  // Set before the client is built, because its constructor already logs in.
  m_Realm->Settings.Veteran = true;
  return m_Clients.emplace_back(*m_Realm, identity);
}

TestClient& SandboxTest::LogInNewcomer(const std::string& identity) {
  m_Realm->Settings.Veteran = false;
  return m_Clients.emplace_back(*m_Realm, identity);
}

void SandboxTest::Restart() {
  // The clients refer to the realm that Start replaces, so they go first.
  m_Clients.clear();
  m_Realm->Save();
  Start();
}

}  // namespace velmora::sandbox
