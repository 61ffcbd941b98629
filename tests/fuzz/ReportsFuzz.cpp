// A report as the server files it from other players' deeds: a byte chooses its kind, a piece is its head and the rest
// its body. The mailbox shows its row on the kind's tab, and the body opens the report's own screen.
#include "ShownToPlayer.h"
#include "messages/Mail.h"
#include "messages/Report.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
namespace {

struct Kind {
  Msg::EMailType MailType;
  const char* Tab;
};

constexpr Kind kKinds[] = {
    {Msg::EMailType::BattleReport, "Mail/BattleBtn"},
    {Msg::EMailType::KillMonsterReport, "Mail/BattleBtn"},
    {Msg::EMailType::CollectionReport, "Mail/CollectionBtn"},
    {Msg::EMailType::TransportReport, "Mail/LeagueBtn"},
    {Msg::EMailType::League, "Mail/LeagueBtn"},
    {Msg::EMailType::SystemNotification, "Mail/SystemBtn"},
};

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  fuzz::ShownToPlayer& client = fuzz::TheClient();
  static int64_t lastId = 900000000;

  fuzz::Pieces input({reinterpret_cast<const char*>(data), size});
  const Kind& kind = kKinds[input.Byte() % std::size(kKinds)];
  auto head = fuzz::Read<Msg::PbReportHead>(input.Next());
  const std::string_view body = input.Rest();
  // Each is a new report, as the server numbers them.
  Msg::PbMailHead& mail = head.MailHead.Mutable();
  mail.Id = ++lastId;
  mail.MailType = kind.MailType;
  mail.Read = Msg::EMailRead::No;

  client.Play([&] {
    client.Open(UIFormId::Mail);
    client.m_Player.Tap(kind.Tab);
    client.m_Player.Advance(0.5f);
    fuzz::ShownToPlayer::Deliver(Msg::NsAddNewMail({.MailType = kind.MailType, .Head = head.ToBytes()}));
    client.m_Player.Advance(0.5f);
    fuzz::ShownToPlayer::Deliver(
        Msg::NsGetMailBody({.MailId = mail.Id, .MailType = kind.MailType, .MailBody = std::string(body)}));
    client.m_Player.Advance(2);
  });
  return 0;
}
