/*
 * Keeps the player's mail in one folder per kind, fills it from server messages and tells the
 * screens of changes through events. Heads arrive as raw bytes, are parsed and checked by
 * ParseHead, and are then filed under their id. Opening a mail shows it at once if its body is
 * held; otherwise the body is requested and handled when it arrives. Unread counts start from the
 * server's totals and then move by one as mails are pushed, read or removed. The Nc methods only
 * send: the stored mail changes when a server message comes back.
 */
#include "models/mail/MailList.h"

#include "base/Containers.h"
#include "base/Exception.h"
#include "base/LookAlike.h"
#include "base/Strings.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "game/ErrorCodeManager.h"
#include "messages/Mail.h"
#include "messages/Player.h"
#include "messages/Snapshot.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/league/League.h"
#include "models/mail/MailScreenParams.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

using Kind = MailList::Kind;
using Msg::EMailRead;
using Msg::EReportType;

// The rows of these reports show details, so their bodies are fetched unasked. That does not count as reading them.
bool IsFetchedAhead(EReportType type) { return type == EReportType::BeScouted || type == EReportType::ManorChange; }

// A parse error is logged and turned into false, so that one unreadable mail does not end the loop
// over a whole list. Callers drop the packet after a false.
bool PacketMergeFrom(Msg::Packet& packet, std::string_view bytes) {
  try {
    packet.MergeFrom(bytes);
    return true;
  } catch (const Msg::PacketParseError& error) {
    Log::Error("A mail's {0} cannot be read: {1}", packet.Class().Name(), ForLog(error.what()));
    return false;
  }
}

// What another player writes in a letter is cut to a bound far beyond the 300 characters that a letter may hold, and
// names to one far beyond any name, before it is stored, so that no mail costs more to keep and lay out than a long
// one. A letter keeps its line feeds; a name is one line, and so is each of a head's parameters, which the rows of
// the mail list show on one line each (names, counts, a letter's first words).
constexpr int kMaxMailText = 2048;

std::string BoundText(const std::string& text) { return TidyForeignText(text, kMaxMailText, /*keepLineFeeds=*/true); }
std::string BoundName(const std::string& name) { return TidyForeignName(name); }

// Works in place before the head is filed. A report without a MailHead gets only its parameters
// cut, and ParseHead then drops it.
void Bound(Msg::PbReportHead& report) {
  for (std::string& parameter : report.Parameters) parameter = TidyForeignText(parameter, kMaxMailText);
  if (!report.MailHead) return;
  Msg::PbMailHead& head = report.MailHead.Mutable();
  head.SenderName = BoundName(head.SenderName);
  head.ReceiverName = BoundName(head.ReceiverName);
}

void Bound(Msg::PbMailLetterBody& letter) {
  letter.MainBody = BoundText(letter.MainBody);
  letter.SendName = BoundName(letter.SendName);
  letter.ReceiveName = BoundName(letter.ReceiveName);
}

// Empty when it cannot be read.
Ref<Msg::Packet> ParseHead(Kind kind, std::string_view bytes) {
  // The class must be chosen before parsing, and the kind alone decides it.
  Ref<Msg::Packet> head = MakeRef<Msg::PbReportHead>();
  if (kind == Kind::Normal) head = MakeRef<Msg::PbMailHead>();
  if (!PacketMergeFrom(*head, bytes)) return nullptr;
  const auto report = head.As<Msg::PbReportHead>();
  if (report) Bound(*report);
  // A report head without its MailHead is dropped here, because the handlers dereference
  // ToMailHead(head) for the id without a check. A Normal head is itself that record and passes.
  return !report || HasRecord(*report, report->MailHead) ? head : nullptr;
}

// Empty for a kind that has no body.
Ref<Msg::Packet> NewBody(Kind kind, EReportType type) {
  // The report type matters only within BattleReport, where every type not named here, Invalid
  // included, is read as a battle. The type comes from the stored head, so the head should be
  // filed before its body is parsed.
  switch (kind) {
    case Kind::BattleReport:
      if (type == EReportType::Scout || type == EReportType::BeScouted) return MakeRef<Msg::PbScoutBody>();
      if (type == EReportType::ManorChange) return MakeRef<Msg::PbManorChangeBody>();
      return MakeRef<Msg::PbBattleReportBody>();
    case Kind::CollectionReport: return MakeRef<Msg::PbCollectionReportBody>();
    case Kind::KillMonsterReport: return MakeRef<Msg::PbKillMonsterReportBody>();
    case Kind::SystemNotification:
    case Kind::League: return MakeRef<Msg::PbSystemNotificationReportBody>();
    case Kind::MailLetter: return MakeRef<Msg::PbMailLetterBody>();
    default: return nullptr;
  }
}

// A null head counts as not unread, so the result of a failed lookup can be passed straight in.
bool IsUnread(const Ref<Msg::Packet>& head) { return head && MailList::ToMailHead(head)->Read != EMailRead::Yes; }

// Shows the reason if it did.
bool WasRefused(int errorCode) {
  if (errorCode != 0) ErrorCodeManager::ShowMessage(errorCode);
  return errorCode != 0;
}

}  // namespace

void MailList::OnClear() {
  // The captains' directory lives outside this model, so the names that AddHead put there have to
  // be withdrawn separately; resetting the members does not reach them.
  Captains::Instance().ForgetAll(Captains::LetterSender);
  *this = {};
}

void MailList::OnInit() {
  ServerModel::OnInit();
  WhileAlive().Subscribe<EAOpenMail>(this, &MailList::OnEventOpenMail);
}

// The result points into the head that was passed, so setting Read or Lock through it changes the
// stored mail.
Ptr<Msg::PbMailHead> MailList::ToMailHead(const Ref<Msg::Packet>& head) {
  const auto report = head.As<Msg::PbReportHead>();
  if (report && report->MailHead) return &report->MailHead.Mutable();
  return head.As<Msg::PbMailHead>();
}

// A letter's head carries, by position, its first words, the sender's alliance tag and the two portraits.
constexpr int kFirstWordsAt = 0;
// NcAddMailLetter writes the parameters in this same order, so a change of position has to be made
// in both places.
constexpr int kSenderTagAt = 1;

MailList::HeadWords MailList::WordsOf(const Msg::PbReportHead& head) {
  HeadWords words;
  if (const auto firstWords = ElementAt(head.Parameters, kFirstWordsAt))
    words.FirstWords = ForeignText(*firstWords, kMaxMailText);
  if (const auto tag = ElementAt(head.Parameters, kSenderTagAt)) words.SenderTag = ForeignText(*tag);
  if (head.MailHead) {
    words.SenderName = ForeignText(head.MailHead->SenderName);
    words.ReceiverName = ForeignText(head.MailHead->ReceiverName);
  }
  return words;
}

// The values follow the field order of BodyWords. Only the letter's text keeps its line feeds.
MailList::BodyWords MailList::WordsOf(const Msg::PbMailLetterBody& body) {
  return {ForeignText(body.SendName), ForeignText(body.ReceiveName),
          ForeignText(body.MainBody, kMaxMailText, /*keepLineFeeds=*/true)};
}

// For a head with two parameters, index 1 gives the second and index 2 throws, whereas WordsOf
// leaves the words of a missing parameter empty.
ForeignText MailList::ParameterWords(const Msg::PbReportHead& head, int index) {
  const auto value = ElementAt(head.Parameters, index);
  if (!value) throw std::out_of_range(Format("parameter {0} is missing", index));
  return ForeignText(*value, kMaxMailText);
}

// Only letter bodies pass through Bound on arrival; a notice gets its bound here, when its words
// are read.
MailList::NoticeWords MailList::WordsOf(const Msg::PbSystemNotificationReportBody& body) {
  return {ForeignText(body.Title, kMaxMailText), ForeignText(body.MainBody, kMaxMailText, /*keepLineFeeds=*/true)};
}

// The kind's number is the index into an array of Kind::Num folders, so Num itself is already past
// the end. Kinds also come straight from server messages, which is why callers test the result.
Ptr<MailList::Folder> MailList::FolderOf(Kind kind) { return ElementAt(m_Folders, static_cast<int>(kind)); }

Ptr<const MailList::Folder> MailList::FolderOf(Kind kind) const { return ElementAt(m_Folders, static_cast<int>(kind)); }

// Turns true with the first list of the kind, even one without heads, so an empty folder can be
// told from one that was not fetched yet.
bool MailList::GetIsInit(Kind kind) const { return FolderOf(kind) && FolderOf(kind)->IsInit; }

// Leads to the folder's own heads, not to a copy, so later messages change what the caller sees.
Ptr<const MailList::Heads> MailList::GetMailHeads(Kind kind) const {
  return FolderOf(kind) ? &FolderOf(kind)->MailHeads : nullptr;
}

// Counts the heads held now. A pushed mail is filed even before its list has arrived, so this can
// be above 0 while GetIsInit is false.
int MailList::GetMailCount(Kind kind) const { return FolderOf(kind) ? CountOf(FolderOf(kind)->MailHeads) : 0; }

// Can exceed GetMailCount: the server's total may say 5 while no head of the kind has been
// fetched.
int MailList::GetUnreadMailCount(Kind kind) const { return FolderOf(kind) ? FolderOf(kind)->Unread : 0; }

Ref<Msg::Packet> MailList::GetMailHead(Kind kind, int64_t id) const {
  return FolderOf(kind) ? ValueOr(FolderOf(kind)->MailHeads, id) : nullptr;
}

// Null for the kind Normal too, whose heads are of the other class.
Ref<Msg::PbReportHead> MailList::GetReportHead(Kind kind, int64_t id) const {
  return GetMailHead(kind, id).As<Msg::PbReportHead>();
}

EReportType MailList::GetReportType(Kind kind, int64_t id) const {
  const auto head = GetReportHead(kind, id);
  return head ? head->ReportType : EReportType::Invalid;
}

Ref<Msg::Packet> MailList::GetMailBody(Kind kind, int64_t id) const {
  return FolderOf(kind) ? ValueOr(FolderOf(kind)->Bodies, id) : nullptr;
}

// Null while the body has not arrived, and also when the report has a body of another class, such
// as a PbScoutBody.
Ref<Msg::PbBattleReportBody> MailList::GetBattleReportBody(Kind kind, int64_t id) const {
  return GetMailBody(kind, id).As<Msg::PbBattleReportBody>();
}

Ref<Msg::PbKillMonsterReportBody> MailList::GetKillMonsterReportBody(Kind kind, int64_t id) const {
  return GetMailBody(kind, id).As<Msg::PbKillMonsterReportBody>();
}

// Null until NsRspMailBattleInfo has brought the battle.
Ref<const Msg::PbBattle> MailList::GetPbBattle(Kind kind, int64_t mailId, int battleId) const {
  return ValueOr(m_Battles, std::tuple(kind, mailId, battleId));
}

void MailList::SetUnread(Kind kind, int count) {
  // Clamped at 0, so a decrease that comes before the server's total is absorbed: 0 and -1 stay 0.
  if (const auto folder = FolderOf(kind)) folder->Unread = std::max(0, count);
}

// A letter's other party is met in the captains' directory, so that a letter from a look-alike of a partner, a member
// or another writer shows his id.
void MailList::AddHead(Kind kind, int64_t id, const Ref<Msg::Packet>& head) {
  const auto folder = FolderOf(kind);
  if (!folder) return;
  // The unread count is left alone here. It comes from NsUnreadMailCount, and only a newly pushed
  // mail raises it.
  folder->MailHeads[id] = head;
  const auto report = head.As<Msg::PbReportHead>();
  if (kind != Kind::MailLetter || !report || !report->MailHead) return;
  const Msg::PbMailHead& mail = *report->MailHead;
  // For player 7, a letter from 9 to 7 meets captain 9 as its sender, and the copy of a letter
  // from 7 to 9 meets 9 as its receiver.
  const bool fromOther = mail.SenderId != ModelManager::Get<UserInfo>().UserId;
  const HeadWords words = WordsOf(*report);
  Captains::Instance().Meet(Captains::LetterSender, fromOther ? mail.SenderId : mail.ReceiverId,
                            fromOther ? words.SenderName : words.ReceiverName);
}

void MailList::AddBody(Kind kind, int64_t id, const Ref<Msg::Packet>& body) {
  if (const auto folder = FolderOf(kind)) folder->Bodies[id] = body;
}

void MailList::RequestBody(Kind kind, int64_t id) { SendRequest(Msg::NcGetMailBody({.MailType = kind, .MailId = id})); }

// Gathers the unread ids into one request: with mail 4 read and 5 and 6 unread it sends 5 and 6,
// and with none unread it sends nothing.
void MailList::SetAllTransMailRead() const {
  Msg::NcChangeMailRead request({.MailType = Kind::TransportReport});
  for (const auto& [id, head] : *GetMailHeads(Kind::TransportReport)) {
    if (IsUnread(head)) request.MailIdList.push_back(id);
  }
  if (!request.MailIdList.empty()) SendRequest(request);
}

void MailList::MailChangeRead(const Ref<Msg::Packet>& head) {
  // A mail may be marked both by its body's arrival and by NsChangeMailRead. This check lets the
  // count fall and the event fire only the first time.
  if (!IsUnread(head)) return;
  Msg::PbMailHead& mail = *ToMailHead(head);
  mail.Read = EMailRead::Yes;
  IncreaseBy(mail.MailType, -1);
  EAChangeRead::Fire(mail.MailType, mail.Id, EMailRead::Yes);
}

void MailList::RemoveMail(Kind kind, int64_t id) {
  const auto folder = FolderOf(kind);
  if (!folder) return;
  // Has to come before the erasing, since the stored head tells whether the mail still counts as
  // unread.
  if (const auto head = GetMailHead(kind, id); IsUnread(head)) IncreaseBy(ToMailHead(head)->MailType, -1);
  folder->MailHeads.erase(id);
  folder->Bodies.erase(id);
}

void MailList::OnEventOpenMail(const EAOpenMail& request) {
  const auto head = GetMailHead(request.MailType, request.MailId);
  // A screen can only open a mail whose head is held, so a missing head is thrown as an error and
  // not requested.
  if (!head)
    throw ClientCoreException(
        Format("can not find mail head, impossible, mailType = {0}, mailId = {1}", request.MailType, request.MailId));
  // A body that is held is shown without another request, and this path does not change the read
  // mark.
  if (const auto body = GetMailBody(request.MailType, request.MailId)) {
    EAShowMail::FireNow(head, body, request.IsShare);
  } else {
    // The handler of NsGetMailBody carries on from here: it fires EAGetBody for a letter and
    // EAShowMail for other mail that is being read.
    RequestBody(request.MailType, request.MailId);
  }
}

void MailList::On(const Msg::NsRespondUserInfo&) { SendRequest(Msg::NcUnreadMailCount()); }

void MailList::On(const Msg::NsUnreadMailCount& message) {
  // Each entry replaces its kind's count; kinds that the message leaves out keep theirs.
  for (const Msg::PbMailUnread& unread : message.MailUnread) SetUnread(unread.MailType, unread.MailCount);
}

void MailList::On(const Msg::NsGetMailList& message) {
  const Kind kind = message.MailType;
  const auto folder = FolderOf(kind);
  if (!folder) return;

  // Heads are merged into the folder: one with a known id is replaced, and one that the message
  // lacks stays.
  for (const std::string& bytes : message.Heads) {
    const auto head = ParseHead(kind, bytes);
    if (!head) continue;
    const int64_t id = ToMailHead(head)->Id;
    // Filing comes first, because GetReportType on the next line looks the head up in the folder.
    AddHead(kind, id, head);
    if (IsFetchedAhead(GetReportType(kind, id))) RequestBody(kind, id);
  }
  // Set before the events, so that a listener that asks GetIsInit finds it true.
  folder->IsInit = true;
  if (kind == Kind::TransportReport) EAStartNextNC::Fire(kind);
  EAListArrived::FireNow(kind);
}

void MailList::On(const Msg::NsAddNewMail& message) {
  const Kind kind = message.MailType;
  const auto folder = FolderOf(kind);
  const auto head = ParseHead(kind, message.Head);
  if (!folder || !head) return;

  // Refers to the same head that is filed below, so setting Read on it later also marks the stored
  // mail.
  Msg::PbMailHead& mail = *ToMailHead(head);
  // A push that is repeated has been counted and announced, and the mail may have been read since.
  if (!folder->MailHeads.try_emplace(mail.Id, head).second) return;

  // Before the list has arrived nothing is requested, since the list's handler asks for such
  // bodies itself.
  if (kind == Kind::BattleReport && folder->IsInit && IsFetchedAhead(GetReportType(kind, mail.Id)))
    RequestBody(kind, mail.Id);
  // The player's own letter counts as read from the start: with 3 unread the count stays 3, while
  // a letter from someone else makes it 4.
  const bool isOwnLetter = kind == Kind::MailLetter && mail.SenderId == ModelManager::Get<UserInfo>().UserId;
  if (isOwnLetter) {
    mail.Read = EMailRead::Yes;
  } else {
    IncreaseBy(kind, 1);
  }
  EAAddMail::Fire(kind, mail.Id, isOwnLetter);
}

void MailList::On(const Msg::NsGetMailBody& message) {
  const Kind kind = message.MailType;
  // The refusal is tested first, so its reason is shown whatever the kind. Normal and Num then end
  // quietly, while other kinds without a body are logged below.
  if (WasRefused(message.ErrorCode) || kind == Kind::Normal || kind == Kind::Num) return;

  const EReportType type = GetReportType(kind, message.MailId);
  const auto body = NewBody(kind, type);
  if (!body) return Log::Error("Mail of kind {0} has no body.", kind);
  if (!PacketMergeFrom(*body, message.MailBody)) return;
  if (const auto letter = body.As<Msg::PbMailLetterBody>()) Bound(*letter);
  // Stored before the events, so that a listener can already find it through GetMailBody.
  AddBody(kind, message.MailId, body);

  const auto head = GetMailHead(kind, message.MailId);
  // A body fetched ahead is only stored: a BeScouted report stays unread and opens no screen when
  // its body comes.
  const bool isBeingRead = head && !IsFetchedAhead(type);
  if (isBeingRead) MailChangeRead(head);
  // A letter's body is announced even when its head is not held; other mail needs the head to be
  // shown.
  if (kind == Kind::MailLetter) {
    EAGetBody::Fire({.MailId = message.MailId, .MailBody = body.As<Msg::PbMailLetterBody>()});
  } else if (isBeingRead) {
    EAShowMail::FireNow(head, body, false);
  }
}

void MailList::On(const Msg::NsRspMailBattleInfo& message) {
  if (!HasRecord(message, message.Battle)) return;
  // The first battle filed under the three ids stays. A repeated answer changes nothing and is
  // logged without an event.
  const auto [filed, isNew] = m_Battles.try_emplace({message.MailType, message.MailId, message.BattleId},
                                                    MakeRef<Msg::PbBattle>(*message.Battle));
  if (!isNew) return Log::Error("duplicate key [{0}];", message.BattleId);
  EAGetBattleInfo::Fire(message.MailId, message.BattleId, filed->second);
}

void MailList::On(const Msg::NsRemoveMail& message) {
  if (WasRefused(message.ErrorCode)) return;
  // The mail goes only once the server has agreed, and before the event, so that listeners find
  // the list and the count already changed.
  RemoveMail(message.MailType, message.MailId);
  EADeleteMail::Fire(message.MailType, message.MailId);
}

void MailList::On(const Msg::NsChangeMailLock& message) {
  const auto mail = ToMailHead(GetMailHead(message.MailType, message.MailId));
  // The refusal comes first in the test, so its reason is shown even when the mail is not held.
  if (WasRefused(message.ErrorCode) || !mail) return;
  mail->Lock = message.MailLock;
  EAChangeLock::Fire(message.MailLock, message.MailId);
  ErrorCodeManager::ShowLocalizedMessage(message.MailLock == Msg::EMailLock::On ? "message1102" : "message1103");
}

void MailList::On(const Msg::NsChangeMailRead& message) {
  // Ids that are not held give a null head, which MailChangeRead ignores, as it does mails already
  // read.
  for (const int64_t id : message.MailIdList) MailChangeRead(GetMailHead(message.MailType, id));
}

void MailList::NcGetMailList(Msg::EMailType mailType) { SendRequest(Msg::NcGetMailList({.MailType = mailType})); }

void MailList::NcChangeMailRead(Msg::EMailType mailType, std::vector<int64_t> mailIdList) {
  SendRequest(Msg::NcChangeMailRead({.MailType = mailType, .MailIdList = std::move(mailIdList)}));
}

void MailList::NcRemoveMail(Msg::EMailType mailType, int64_t mailId) {
  SendRequest(Msg::NcRemoveMail({.MailType = mailType, .MailId = mailId}));
}

void MailList::NcAddMailLetter(int64_t receiverId, const ForeignText& receiverName, const std::string& text,
                               int receiverHeadId) {
  const UserInfo& user = ModelManager::Get<UserInfo>();
  // Taken once, so that head and body carry the same time.
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  const Msg::PbMailHead mail({.MailType = Msg::EMailType::MailLetter,
                              .Read = Msg::EMailRead::No,
                              .ReceiverId = receiverId,
                              .SenderId = user.UserId,
                              .ReceiverName = receiverName.Raw(),
                              .SenderName = user.UserName,
                              .Lock = Msg::EMailLock::Off,
                              .Ticks = now});
  // The order is fixed by position: the text, the alliance tag, the sender's portrait, then the
  // receiver's. The numbers travel as decimal text.
  const std::vector<std::string> parameters = {text, ModelManager::Get<League>().ShortName().Raw(),
                                               std::to_string(user.UserIcon), std::to_string(receiverHeadId)};
  const Msg::PbMailLetterBody body({.MainBody = text,
                                    .SendName = user.UserName,
                                    .ReceiveName = receiverName.Raw(),
                                    .Ticks = now,
                                    .SendId = user.UserId,
                                    .ReceiveId = receiverId});
  const Msg::PbMailLetterReport report(
      {.Head = Msg::PbReportHead({.MailHead = mail, .Parameters = parameters}), .Body = body});
  // Nothing is filed here. The player's copy is filed when NsAddNewMail brings it, recognised
  // there by its SenderId.
  SendRequest(Msg::NcAddMailLetter({.Report = report}));
}

void MailList::NcCheckName(std::string name) { SendRequest(Msg::NcCheckName({.Name = std::move(name)})); }

void MailList::NcChangeMailLock(Msg::EMailType mailType, int64_t mailId, Msg::EMailLock mailLock) {
  SendRequest(Msg::NcChangeMailLock({.MailType = mailType, .MailId = mailId, .MailLock = mailLock}));
}

// A second answer for the same three ids is logged as an error, so look with GetPbBattle before
// asking.
void MailList::NcReqMailBattleInfo(Msg::EMailType mailType, int64_t mailId, int32_t battleId) {
  SendRequest(Msg::NcReqMailBattleInfo({.MailType = mailType, .MailId = mailId, .BattleId = battleId}));
}

}  // namespace velmora
