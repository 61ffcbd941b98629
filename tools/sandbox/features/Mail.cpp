// Mailboxes, and letters between players.
#include "sandbox/features/Mail.h"

#include "messages/Mail.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
namespace {

struct Mail {
  PbMailHead& Common() { return Head.MailHead.Mutable(); }

  PbReportHead Head;
  // Encoded, and kept as a list of bytes since a save file holds only text.
  std::vector<uint8_t> Body;
  VELMORA_SAVED(Head, Body)
};

struct Mailbox {
  int64_t LastId = 0;
  std::map<int64_t, Mail> Mails;
  VELMORA_SAVED(LastId, Mails)
};

std::string Encoded(const Packet& packet) {
  std::string bytes;
  packet.WriteTo(bytes);
  return bytes;
}

Mail& MailWithId(Player& player, int64_t id) {
  auto& mails = player.State<Mailbox>().Mails;
  Require(mails.contains(id), "There is no such mail.");
  return mails[id];
}

NsUnreadMailCount CountUnread(Player& player, const NcUnreadMailCount&) {
  std::map<EMailType, int> counts;
  for (auto& [id, mail] : player.State<Mailbox>().Mails)
    counts[mail.Common().MailType] += mail.Common().Read == EMailRead::No;
  NsUnreadMailCount answer;
  for (const auto& [kind, count] : counts)
    answer.MailUnread.push_back(PbMailUnread({.MailType = kind, .MailCount = count}));
  return answer;
}

NsGetMailList List(Player& player, const NcGetMailList& request) {
  NsGetMailList answer({.MailType = request.MailType});
  for (auto& [id, mail] : player.State<Mailbox>().Mails) {
    if (mail.Common().MailType == request.MailType) answer.Heads.push_back(Encoded(mail.Head));
  }
  return answer;
}

NsGetMailBody Open(Player& player, const NcGetMailBody& request) {
  Mail& mail = MailWithId(player, request.MailId);
  // The client fetches these unasked.
  const bool isAhead =
      mail.Head.ReportType == EReportType::BeScouted || mail.Head.ReportType == EReportType::ManorChange;
  if (!isAhead) mail.Common().Read = EMailRead::Yes;
  return NsGetMailBody(
      {.MailId = request.MailId, .MailType = request.MailType, .MailBody = {mail.Body.begin(), mail.Body.end()}});
}

NsRemoveMail Remove(Player& player, const NcRemoveMail& request) {
  Require(MailWithId(player, request.MailId).Common().Lock == EMailLock::Off, "The mail is locked.");
  player.State<Mailbox>().Mails.erase(request.MailId);
  return NsRemoveMail({.MailId = request.MailId, .MailType = request.MailType});
}

NsChangeMailLock Lock(Player& player, const NcChangeMailLock& request) {
  MailWithId(player, request.MailId).Common().Lock = request.MailLock;
  return NsChangeMailLock({.MailType = request.MailType, .MailId = request.MailId, .MailLock = request.MailLock});
}

NsChangeMailRead MarkRead(Player& player, const NcChangeMailRead& request) {
  for (const int64_t id : request.MailIdList) MailWithId(player, id).Common().Read = EMailRead::Yes;
  return NsChangeMailRead({.MailType = request.MailType, .MailIdList = request.MailIdList});
}

// The sender gets a copy.
void SendLetter(Player& player, const NcAddMailLetter& request) {
  PbMailLetterBody letter = request.Report.OrDefault().Body.OrDefault();
  const auto receiver = player.GetRealm().FindPlayer(letter.ReceiveId);
  Require(static_cast<bool>(receiver), "There is no such player.");
  letter.SendId = player.Id();
  letter.SendName = player.Info.UserName;
  letter.Ticks = player.Now();

  PbMailHead head({.MailType = EMailType::MailLetter,
                   .ReceiverId = receiver->Id(),
                   .SenderId = player.Id(),
                   .ReceiverName = receiver->Info.UserName,
                   .SenderName = player.Info.UserName});
  DeliverMail(*receiver, PbReportHead({.MailHead = head}), letter);
  head.Read = EMailRead::Yes;
  DeliverMail(player, PbReportHead({.MailHead = head}), letter);
}

}  // namespace

void DeliverMail(Player& player, PbReportHead head, const Packet& body) {
  Mailbox& mailbox = player.State<Mailbox>();
  Mail& mail = mailbox.Mails[++mailbox.LastId];
  mail.Head = std::move(head);
  mail.Common().Id = mailbox.LastId;
  mail.Common().Ticks = player.Now();
  body.WriteTo(mail.Body);
  player.Push(NsAddNewMail({.MailType = mail.Common().MailType, .Head = Encoded(mail.Head)}));
}

void RegisterMail(Realm& realm) {
  realm.On(CountUnread);
  realm.On(List);
  realm.On(Open);
  realm.On(Remove);
  realm.On(Lock);
  realm.On(MarkRead);
  realm.On(SendLetter);
}

}  // namespace velmora::sandbox
