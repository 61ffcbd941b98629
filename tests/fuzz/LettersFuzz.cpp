// A letter from another player: a piece is its head, as the list of letters shows it, and the rest its body. It
// arrives while the letters are open, and is then read in its conversation.
#include "ShownToPlayer.h"
#include "messages/Mail.h"
#include "messages/Report.h"
#include "models/mail/MailScreenParams.h"
#include "ui/ids/social/Mail.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  fuzz::ShownToPlayer& client = fuzz::TheClient();
  static int64_t lastId = 900000000;

  fuzz::Pieces input({reinterpret_cast<const char*>(data), size});
  auto head = fuzz::Read<Msg::PbReportHead>(input.Next());
  const auto body = fuzz::Read<Msg::PbMailLetterBody>(input.Rest());
  Msg::PbMailHead& mail = head.MailHead.Mutable();
  mail.Id = ++lastId;
  mail.MailType = Msg::EMailType::MailLetter;

  client.Play([&] {
    client.Open(UIFormId::Mail);
    client.m_Player.Tap("Mail/PersonalBtn");
    client.m_Player.Advance(0.5f);
    fuzz::ShownToPlayer::Deliver(Msg::NsAddNewMail({.MailType = Msg::EMailType::MailLetter, .Head = head.ToBytes()}));
    fuzz::ShownToPlayer::Deliver(
        Msg::NsGetMailBody({.MailId = mail.Id, .MailType = Msg::EMailType::MailLetter, .MailBody = body.ToBytes()}));
    client.m_Player.Advance(0.5f);
    client.Open(UIFormId::SLGMailLetterDetail,
                MailLetterDetailHead{
                    .MailIds = {mail.Id}, .ToUserId = mail.SenderId, .ToUserName = ForeignText(mail.SenderName)});
    client.m_Player.Advance(1);
  });
  return 0;
}
