// A letter whose message is near the frame limit or over it. The first two bytes choose how far from the limit
// (within 512 bytes either way), the third the size of the pieces in which the stream arrives, and the rest is the
// letter's text, repeated to fill it. A letter that fits is read and stored cut to its bound; one that does not is
// stepped over; and either way the message after it arrives.
#include <cstdint>
#include <cstdlib>

#include "base/Log.h"
#include "base/Strings.h"
#include "game/network/Frames.h"
#include "messages/Mail.h"
#include "messages/PBTypeDB.h"
#include "messages/Session.h"
#include "models/mail/MailList.h"
#include "models/support/ModelFixture.h"

namespace velmora {
namespace {

class Mailbox : public ModelFixture {
 public:
  Mailbox() {
    Console::SetPrintThreshold(Console::Kind::Exception);
    LogIn();
  }

  void Read(std::string_view input) {
    if (input.size() < 4) return;
    const int offset = (static_cast<uint8_t>(input[0]) << 8 | static_cast<uint8_t>(input[1])) % 1025 - 512;
    const size_t piece = 64 + static_cast<uint8_t>(input[2]) * 257;
    const std::string_view seed = input.substr(3);
    const int64_t id = ++m_LastId;

    // The frame is 8 bytes of header, the push's own fields and the head with its text: fill the text to the size.
    const auto frameOf = [&](const std::string& text) {
      const Msg::PbReportHead head(
          {.MailHead = Msg::PbMailHead({.Id = id, .MailType = Msg::EMailType::MailLetter}), .Parameters = {text}});
      std::string frame;
      AppendServerFrame(Msg::NsAddNewMail({.MailType = Msg::EMailType::MailLetter, .Head = head.ToBytes()}), frame);
      return frame;
    };
    const size_t target = static_cast<size_t>(PBUtil::MAX_SIZE + offset);
    std::string text;
    while (text.size() + 64 < target) text.append(seed);
    text.resize(target - 64, 'w');
    std::string frame = frameOf(text);
    // The lengths of the nested fields take a few bytes that depend on the text's size.
    text.resize(text.size() + target - std::min(target, frame.size()), 'w');
    if (frame.size() > target) text.resize(text.size() - (frame.size() - target));
    frame = frameOf(text);
    const bool fits = static_cast<int64_t>(frame.size()) <= PBUtil::MAX_SIZE;
    AppendServerFrame(Msg::NsHeartBeat({.ServerTicks = 7}), frame);

    FrameReader reader;
    std::vector<Ref<Msg::Packet>> read;
    for (size_t start = 0; start < frame.size(); start += piece) {
      reader.Append(std::string_view(frame).substr(start, piece));
      while (const auto message = reader.Next()) read.push_back(*message);
    }
    if (read.size() != (fits ? 2u : 1u) || read.back()->MessageId() != Msg::NsHeartBeat::kId) std::abort();
    if (reader.Skipped() != (fits ? 0 : 1)) std::abort();
    if (!fits) return;

    // Straight to the mail's handler: the network's log of each message is not what is tried here.
    Get<MailList>().On(static_cast<const Msg::NsAddNewMail&>(*read.front()));
    const auto stored = Get<MailList>().GetMailHead(Msg::EMailType::MailLetter, id).As<Msg::PbReportHead>();
    if (stored && Utf16Length(stored->Parameters.at(0)) > 2048) std::abort();
    Get<MailList>().On(Msg::NsRemoveMail({.MailId = id, .MailType = Msg::EMailType::MailLetter}));
  }

 private:
  void TestBody() override {}
  int64_t m_LastId = 0;
};

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static velmora::Mailbox mailbox;
  mailbox.Read({reinterpret_cast<const char*>(data), size});
  return 0;
}
