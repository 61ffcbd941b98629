#include "social/reports/MonsterChargeReportFormController.h"

#include "base/Containers.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/grid/WorldGrid.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSubship.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/CoreRecords.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/mail/MailList.h"
#include "models/player/UserAttr.h"
#include "models/player/UserInfo.h"
#include "models/world/MonsterCharge.h"
#include "social/mail/MailUtils.h"
#include "social/reports/ReportActions.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {
namespace {

constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr float kClearVictoryShare = 0.3f;

int64_t NumberAt(const Msg::PbReportHead& head, int index) {
  const auto text = ElementAt(head.Parameters, index);
  return text ? TryParse<int64_t>(*text).value_or(0) : 0;
}

// Both sides are filled alike, each through its own view.
template <class Side>
void FillSide(const Side& side, const ShownText& name, const std::string& power, const std::string& pos) {
  side.Name_text->SetText(name);
  side.BattlePowerText->SetText(power);
  side.Pos_text->SetText(pos);
}

}  // namespace

MonsterChargeReportFormController::Parameters MonsterChargeReportFormController::Sample() {
  if (const auto heads = ModelManager::Get<MailList>().GetMailHeads(Msg::EMailType::BattleReport)) {
    for (const auto& packet : MailUtils::GetSortedHeads(*heads)) {
      const auto head = packet.As<const Msg::PbReportHead>();
      if (head && head->ReportType == Msg::EReportType::MonsterCharge) return *head;
    }
  }
  // With no raid in the mailbox, the first wave's first pirate is made up against the harbour as it stands: at the
  // captain's city, with the captain's power, a few minutes ago. It is not a mail the server holds, so it comes
  // already read and opening it asks nothing of the server.
  const auto pirates = TableMgr::Rows<DRPirateattack>();
  const Vector2Int city = ModelManager::Get<UserCity>().Pos;
  std::vector<std::string> figures{
      std::to_string(ModelManager::Get<UserAttr>().GetAttr(EStatisticsattr::PA_TotalCombatPower))};
  int tableId = 0;
  if (!pirates.empty()) {
    const DRPirateattack& pirate = pirates.front();
    tableId = pirate.Id;
    // Where the wave under way set it out, or else its distance east of the harbour.
    const auto& starts = ModelManager::Get<MonsterCharge>().ChargeDic;
    const auto start = starts.find(pirate.Id);
    const Vector2Int from = start != starts.end() ? start->second : city + Vector2Int{pirate.Distance, 0};
    figures.push_back(std::to_string(WorldGrid::PosToCellId(from)));
  }
  constexpr int64_t kMinutesAgo = 7;
  return Msg::PbReportHead(
      {.MailHead = Msg::PbMailHead({.MailType = Msg::EMailType::BattleReport,
                                    .Read = Msg::EMailRead::Yes,
                                    .Ticks = TimeHelper::ClientTicks() - kMinutesAgo * kTicksPerMinute}),
       .ReportType = Msg::EReportType::MonsterCharge,
       .Pos = ToWire(city),
       .TableId = tableId,
       .Parameters = std::move(figures)});
}

// A power of 0 against any force is a defeat; with no force either, there is nothing to say.
std::string MonsterChargeReportFormController::ResultKey(int64_t power, int force) {
  const float share = (static_cast<float>(power) - static_cast<float>(force)) / static_cast<float>(power);
  if (share >= kClearVictoryShare) return "Mail_Combat29";
  if (share >= 0) return "Mail_Combat33";
  if (share < 0) return "Mail_Combat31";
  return {};
}

void MonsterChargeReportFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.LockButton->OnClick.Add(this, [this] {
    ReportActions::ToggleLock(m_ReportHead.MailHead.OrDefault().MailType, m_ReportHead.MailHead.OrDefault().Id);
  });
  m_View.DelButton->OnClick.Add(this, [this] {
    ReportActions::Delete(m_ReportHead.MailHead.OrDefault().MailType, m_ReportHead.MailHead.OrDefault().Id);
  });
}

void MonsterChargeReportFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto head = OpenedWith<Parameters>(userData);
  if (!head) {
    m_ReportHead = {};
    return Close();
  }
  m_ReportHead = *head;
  const auto pirate = TableMgr::GetDataRow<DRPirateattack>(m_ReportHead.TableId);
  if (!pirate) return Log::Error("dr == null tableId = {0}.", m_ReportHead.TableId);
  const Msg::PbMailHead mail = m_ReportHead.MailHead.OrDefault();
  const std::string where = StringHelper::FormatLongitudeLatitude(m_ReportHead.Pos.OrDefault());
  m_View.PosText->SetText(where);
  // The time of this report's raid, which an older report does not share with the wave now running.
  m_View.BattleTimeText->SetText(MailUtils::FormatDate(mail.Ticks, kTimePattern));
  const int64_t power = NumberAt(m_ReportHead, 0);
  const std::string result = ResultKey(power, pirate->Force);
  m_View.ResultText->SetText(result.empty() ? Markup() : Localize(result));

  const int64_t fleetCell = NumberAt(m_ReportHead, 1);
  FillSide(m_View.Attacker.Keys, pirate->Name, std::to_string(pirate->Force),
           fleetCell != 0 ? StringHelper::FormatLongitudeLatitude(fleetCell) : std::string());
  if (const auto ship = TableMgr::GetDataRow<DRSubship>(pirate->ModeID))
    Utility::SetSprite(m_View.Attacker.Keys.Icon, AssetUtility::GetSlgShipIconAsset(ship->Icon));
  const UserInfo& user = ModelManager::Get<UserInfo>();
  FillSide(m_View.Deferencer.Keys, user.UserName, std::to_string(power), where);
  if (const auto lord = TableMgr::GetDataRow<DRLordhead>(user.UserIcon))
    Utility::SetSprite(m_View.Deferencer.Keys.Icon, AssetUtility::GetSlgLordHeadAsset(lord->Picture));
  m_View.LetterText->SetText(Localize("PirateAttackSummary"));
  ReportActions::Follow(WhileOpen(), mail.MailType, mail.Id, m_View.LockButtonText, {this, &Self::Close});
  MailUtils::SetMailRead(mail);
}

}  // namespace velmora
