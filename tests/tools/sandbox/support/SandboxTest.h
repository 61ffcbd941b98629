#pragma once

#include <gmock/gmock.h>

#include <list>

#include "base/Files.h"
#include "data/support/TestTables.h"
#include "sandbox/Feature.h"
#include "sandbox/Session.h"

namespace velmora::sandbox {

// A client that talks to a realm without a socket.
class TestClient {
 public:
  // Goes through the handshake.
  TestClient(Realm& realm, const std::string& identity);

  void Send(const Packet& request, int64_t gridId = -1);

  // Removes the earliest message of this class from the inbox. Throws if there is none.
  template <class T>
  T Take() {
    return static_cast<const T&>(*Take(T::kClass));
  }

  template <class T>
  T Ask(const Packet& request) {
    Send(request);
    return Take<T>();
  }

  // The server's side of this client.
  Player& Self() { return *m_Realm.FindPlayer(m_UserId); }

  std::vector<Ref<Packet>> Inbox;
  Session Connection;

 private:
  Ref<Packet> Take(const PacketClass& type);

  Realm& m_Realm;
  int64_t m_UserId = 0;
};

// A realm with every feature, over the sample tables.
class SandboxTest : public testing::Test {
 protected:
  SandboxTest();

  TestClient& LogInVeteran(const std::string& identity = "device");
  TestClient& LogInNewcomer(const std::string& identity = "device");
  // Saves, and starts again from the save. Every client is gone.
  void Restart();

  Realm& TheRealm() { return *m_Realm; }

 private:
  void Start();

  TestTables m_Tables{TestTables::Sample};
  TemporaryFolder m_Data;
  std::optional<Realm> m_Realm;
  std::list<TestClient> m_Clients;
};

}  // namespace velmora::sandbox
