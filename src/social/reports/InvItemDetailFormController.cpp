/*
 * Shows what is known of one approaching fleet: its owner, march, arrival, captains and troops.
 * The opening data is kept in m_Data for as long as the form is open, while the warning is looked
 * up again by army id, at opening and at each update of the model. Fill writes the header, then
 * the captains, then sorts the troops into m_Kinds, from which the group rows are filled by index.
 * Captains and groups start folded. The buttons that move the camera or return to the list also
 * close the form.
 */
#include "social/reports/InvItemDetailFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMarchinfo.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRSubship.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Investigation.h"
#include "models/ModelManager.h"
#include "models/city/SoldierHelper.h"
#include "models/player/UserInfo.h"
#include "models/world/MonsterCharge.h"
#include "panels/helpers/CellFocus.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "panels/params/CityMoreInfoParam.h"
#include "panels/params/InvestigationDialogType.h"
#include "social/mail/MailUtils.h"
#include "social/reports/FleetWarnings.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/social/Reports.h"

namespace velmora {

namespace {

// A fleet's captains show as small cards, smaller than the troops' rows below them.
constexpr float kHeroRowScale = 0.6f;

}  // namespace

// -- The detail of one fleet

InvItemDetailFormController::SoliderGroup::SoliderGroup(ListCell& cell) : ListRow(cell) {
  m_Keys.Bind(RC());
  m_Lines.Bind(m_Keys.SoliderRows.Object(), m_Keys.SoliderItem.Object(), {this, &SoliderGroup::FillLine});
  // The handler reads m_Active at the click, so it flips whatever ShowSoliders last set, including
  // the fold that FillGroup applies.
  m_Keys.SoliderShowButton->OnClick.Add(this, [this] { ShowSoliders(!m_Active); });
}

// The total counts every line of the kind.
void InvItemDetailFormController::SoliderGroup::Show(int type, const std::vector<InvSoliderData>& lines) {
  // FillLine reads this copy by index, so it has to be in place before m_Lines.Show. Being the
  // row's own, it doesn't depend on m_Kinds, which the next Fill rebuilds.
  m_Shown = lines;
  int total = 0;
  for (const InvSoliderData& line : lines) total += line.SoliderCount;
  m_Keys.SoliderText->SetText(SoldierHelper::GetSoldierName(static_cast<Msg::ESoldierType>(type)));
  m_Keys.SoliderTotalNumText->SetText(std::to_string(total));
  m_Lines.Show(static_cast<int>(lines.size()));
}

void InvItemDetailFormController::SoliderGroup::FillLine(ListCell& line, int index) {
  const InvSoliderData& soldier = m_Shown.at(static_cast<size_t>(index));
  const auto row = TableMgr::GetDataRow<DRSoldier>(soldier.TableId);
  // Fill has already left out soldiers without a row, so this is a second guard; the line would
  // keep its earlier contents.
  if (!row) return;
  InvItemDetailView::SoliderItemAreaView::SoliderItemView cells;  // the keys of its collector
  cells.Bind(line.RC());
  Utility::SetSprite(cells.SoliderIcon, AssetUtility::GetCardIconAsset(row->ArtResources));
  cells.SoliderType->SetText(row->ArmsName);
  cells.SoliderLevel->SetText(Format("Lv.{0}", row->TypeLevel));
  cells.SoliderNumText->SetText(std::to_string(soldier.SoliderCount));
}

void InvItemDetailFormController::SoliderGroup::ShowSoliders(bool shown) {
  m_Active = shown;
  m_Keys.SoliderRows.Object()->SetActive(shown);
  m_Keys.SoliderShowArrow.Object()->SetLocalEulerAngles({0, 0, shown ? kUnfoldedAngle : kFoldedAngle});
}

InvItemDetailFormController::Parameters InvItemDetailFormController::Sample() {
  Parameters sample;
  sample.AdmiralLevel = 12;
  sample.ArmyLevel = 3;
  sample.HeroQueue = {1};
  sample.SoliderQueue = {{101, 300}, {102, 50}, {201, 120}};
  return sample;
}

void InvItemDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The captains' container is the parent of their template item. Fill and ChangeHerosState fold
  // the list by switching that same parent.
  m_Heroes.Bind(m_View.HeroItem.Object()->Parent(), m_View.HeroItem.Object(), {this, &Self::FillHero});
  m_Groups.Bind(m_View.Content.Object(), m_View.SoliderItemArea.Object(), {this, &Self::FillGroup});
  m_View.StartPosBtn->OnClick.Add(this, &Self::OnClickStartPos);
  m_View.LocationButton->OnClick.Add(this, &Self::GoJump);
  m_View.HeroShowButton->OnClick.Add(this, &Self::ChangeHerosState);
  m_View.Return_Btn->OnClick.Add(this, &Self::OnClickReturnBtn);
}

void InvItemDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto data = OpenedWith<Parameters>(userData);
  if (!data) return Close();
  m_Data = *data;
  // The sender's name, the kind of march and the times come from the warning, not from the opening
  // data. A fleet that is no longer in the queue therefore has nothing to show, and the form
  // closes before it subscribes.
  const auto warning = ModelManager::Get<InvestigationReportModel>().GetInvQueue(m_Data.ArmyId);
  if (!warning) return Close();
  WhileOpen().Subscribe<InvestigationReportModel::UpdateModel>(this, &Self::Update);
  Fill(*warning);
}

void InvItemDetailFormController::OnClose(const UserData& userData) {
  // The rows go, but m_Data and m_Kinds stay until the next opening overwrites them.
  m_Heroes.Clear();
  m_Groups.Clear();
  UGuiFormController::OnClose(userData);
}

void InvItemDetailFormController::Fill(const InvItemReportData& warning) {
  if (const auto lord = TableMgr::FindDataRow<DRLordhead>(m_Data.UserIcon)) {
    Utility::SetSprite(m_View.UserHead, AssetUtility::GetSlgLordHeadAsset(lord->Picture));
  } else {
    // An unknown portrait is logged and the picture stays as it was; the rest of the form is still
    // filled.
    Log::Error("dRLordhead == null userInfo.UserIcon = {0}", m_Data.UserIcon);
  }
  m_View.UserName->SetText(Shown(ForeignText(warning.UserName)));
  m_View.LeagueName->SetText(Shown(ForeignText(m_Data.LeagueShortName)));
  m_View.AdmiralLevel->SetText(std::to_string(m_Data.AdmiralLevel));
  m_View.ArmyLevel->SetText(std::to_string(m_Data.ArmyLevel));
  m_View.StartPos->SetText(StringHelper::FormatLongitudeLatitude(m_Data.StartPos));
  ShowMarchKind(RC(), warning, "ActionIcon", "ActionTypeText", "ActionExplainText");
  StartCountDown(warning);

  m_Heroes.Show(static_cast<int>(m_Data.HeroQueue.size()));
  m_View.HeroTotalNumText->SetText(std::to_string(m_Data.HeroQueue.size()));
  // The form may have been closed with the captains unfolded, so each opening folds them again and
  // turns the arrow to match. The total above stays readable either way.
  m_View.HeroItem.Object()->Parent()->SetActive(false);
  m_View.HeroShowArrow.Object()->SetLocalEulerAngles({0, 0, kFoldedAngle});

  // The soldiers gather by kind, each kind where it first comes; a soldier without its row is left out.
  m_Kinds.clear();
  for (const InvSoliderData& soldier : m_Data.SoliderQueue) {
    const auto row = TableMgr::GetDataRow<DRSoldier>(soldier.TableId);
    if (!row) continue;
    // A linear search keeps the kinds in order of arrival. Soldiers of kinds 2, 1, 2 give two
    // groups: kind 2 with two lines, then kind 1 with one.
    auto kind = std::ranges::find_if(m_Kinds, [&](const SoliderKind& each) { return each.Type == row->Type; });
    // Growing the vector can invalidate iterators, so kind takes the one that insert returns for
    // the new group.
    if (kind == m_Kinds.end()) kind = m_Kinds.insert(m_Kinds.end(), SoliderKind{.Type = row->Type});
    kind->Lines.push_back(soldier);
  }
  // FillGroup indexes m_Kinds, so the groups are shown once the gathering is complete.
  m_Groups.Show(static_cast<int>(m_Kinds.size()));
}

void InvItemDetailFormController::FillHero(ListCell& row, int index) {
  const int heroId = m_Data.HeroQueue.at(static_cast<size_t>(index));
  row.transform()->SetLocalScale(Vector3(kHeroRowScale));
  const auto avatar = TableMgr::FindDataRow<DRAvatarcards>(heroId);
  InvItemDetailView::HeroItemView rowView;  // the keys of its collector
  rowView.Bind(row.RC());
  // A captain without a table row gets an empty name, and the icon is still asked for by id.
  rowView.HeroNameText->SetText(avatar ? avatar->Name.Val() : "");
  // The icon is tied to the time the row is shown. Its callback captures the place by value,
  // because rowView ends with this call, and tests it in case the object is gone by then.
  UIEntityBase::Pop<HeroMaskIcon>(row.WhileShown(), heroId,
                                  {this, [place = rowView.HeroIcon.Object()](HeroMaskIcon& icon) {
                                     if (place) icon.SetParent(place);
                                   }});
}

// Each kind comes folded.
void InvItemDetailFormController::FillGroup(SoliderGroup& group, int index) {
  const SoliderKind& kind = m_Kinds.at(static_cast<size_t>(index));
  group.Show(kind.Type, kind.Lines);
  // This also resets m_Active, which a reused row would otherwise carry over from an earlier fill.
  group.ShowSoliders(false);
}

void InvItemDetailFormController::StartCountDown(const InvItemReportData& warning) {
  // The qualification is needed: inside the class, the member of the same name hides the free
  // function.
  velmora::StartCountDown(*m_View.CountDown_Txt.Get<CommonTimer>(), warning);
}

// A speed-up moves the arrival; a fleet that has arrived or turned back is no longer a warning.
void InvItemDetailFormController::Update() {
  const auto warning = ModelManager::Get<InvestigationReportModel>().GetInvQueue(m_Data.ArmyId);
  if (!warning) return Close();
  // The count-down is the one thing renewed here; captains, troops and levels stay as they were at
  // opening.
  StartCountDown(*warning);
}

void InvItemDetailFormController::GoJump() {
  // Leaving the harbour can outlast this form, which closes on the next line. The action therefore
  // has no owner and carries its own copy of the id instead of reading m_Data later.
  FromTheSea({kUnowned, [armyId = m_Data.ArmyId] { SceneManager::World().Camera().FollowArmy(armyId); }});
  Close();
}

void InvItemDetailFormController::OnClickStartPos() {
  // Unlike GoJump, this looks at the fixed cell the fleet set out from, copied for the same
  // reason.
  FromTheSea({kUnowned, [cell = m_Data.StartPos] { SceneManager::World().Camera().SetLookAtCell(cell, false); }});
  Close();
}

void InvItemDetailFormController::OnClickReturnBtn() {
  // The value opens the list as the HUD does; opened with nothing, it would be the watchtower's
  // view.
  UIExtension::OpenUIForm(UIFormId::InvestigationReport, InvestigationDialogType::Warninig);
  Close();
}

void InvItemDetailFormController::ChangeHerosState() {
  const auto heroParent = m_View.HeroItem.Object()->Parent();
  // The container's own active state serves as the flag, so there is no separate one to keep in
  // step with Fill.
  const bool shown = !heroParent->ActiveSelf();
  heroParent->SetActive(shown);
  m_View.HeroShowArrow.Object()->SetLocalEulerAngles({0, 0, shown ? kUnfoldedAngle : kFoldedAngle});
}

}  // namespace velmora
