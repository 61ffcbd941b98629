// Server messages for a player who is logged in. Each is two bytes that choose the class, a byte of length, and a body;
// where that is no such message, it seeds a random one. No handler may throw.
#include "models/support/ModelFixture.h"
#include "models/support/RandomMessage.h"

namespace velmora {
namespace {

class LoggedInPlayer : public ModelFixture {
 public:
  LoggedInPlayer() {
    Console::SetPrintThreshold(Console::Kind::Exception);
    m_AfterCoreUpdate = {};
  }

  void Play(std::string_view input) {
    ModelManager::Clear();
    LogIn();
    while (input.size() >= 3) {
      const auto byte = [input](int index) { return static_cast<uint8_t>(input[index]); };
      const std::string_view body = input.substr(3, byte(2));
      Receive(*Read(*m_Classes[(byte(0) | byte(1) << 8) % m_Classes.size()], body));
      Step();
      input.remove_prefix(3 + body.size());
    }
    m_Log.Clear();
    m_Toasts.clear();
  }

 private:
  static Ref<Msg::Packet> Read(const Msg::PacketClass& type, std::string_view body) {
    try {
      const Ref<Msg::Packet> message = type.Create();
      message->MergeFrom(body);
      return message;
    } catch (const Msg::PacketParseError&) {
      Random random(static_cast<int>(std::hash<std::string_view>()(body)));
      return RandomMessage(type, random);
    }
  }

  void TestBody() override {}

  const std::vector<const Msg::PacketClass*> m_Classes = ServerMessageClasses();
};

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static velmora::LoggedInPlayer player;
  player.Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
