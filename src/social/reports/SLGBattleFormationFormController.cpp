/*
 * Shows the heroes and attributes of the army given at opening: the first hero as leader, and all
 * of them in a strip that the arrows page through. Cards are loaded asynchronously by LoadLord,
 * which hands each finished one to OnAddLeader or OnAddHero. Those keep the card in a member, and
 * ClearAll uses the members on closing to give the cards back to their pool. The step computed
 * when the heroes are filled in is what Page later moves by.
 */
#include "social/reports/SLGBattleFormationFormController.h"

#include <cmath>

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "panels/lords/LordInfo.h"
#include "social/mail/MailUtils.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

constexpr float kPageSeconds = 0.3f;
constexpr int kHeroesInView = 8;
constexpr float kExpandedHeight = 960;
constexpr float kCompactHeight = 450;

// Moves the children under the pool's root, so that pooled cards do not stay attached to this
// form.
void Detach(const Handle<SceneObject>& parent) {
  for (const auto& child : parent->Children()) child->SetParent(HotfixMain::HotfixObjectPool().PoolRoot(), false);
}

}  // namespace

// Takes the first attacking army of the first sorted battle report that has one. Mails without a
// battle body are passed over, and with no match the army is empty.
SLGBattleFormationFormController::Parameters SLGBattleFormationFormController::Sample() {
  const MailList& mails = ModelManager::Get<MailList>();
  if (const auto heads = mails.GetMailHeads(Msg::EMailType::BattleReport)) {
    for (const auto& packet : MailUtils::GetSortedHeads(*heads)) {
      const auto mail = MailList::ToMailHead(packet);
      const auto body = mails.GetMailBody(Msg::EMailType::BattleReport, mail->Id).As<const Msg::PbBattleReportBody>();
      const auto armies = body ? body->AttackTeam.OrDefault().Armies : std::vector<Msg::PbReportArmy>();
      if (!armies.empty()) return armies.front().Before.OrDefault();
    }
  }
  return {};
}

// The share of the strip's scroll range that one page covers, at two heroes a step. Thirteen
// heroes leave 5 out of view, 2.5 rounds up to 3, and the step is 1/3. Eight give an infinite step
// and six give -1, both of which PageTarget turns away.
float SLGBattleFormationFormController::PageStep(int heroes) {
  return 1 / std::ceil(static_cast<float>(heroes - kHeroesInView) * 0.5f);
}

// A step that is no fraction of the strip, with eight heroes or fewer, leaves it where it is.
float SLGBattleFormationFormController::PageTarget(float position, float step, bool toTheRight) {
  if (!(step > 0) || !std::isfinite(step)) return std::clamp(position, 0.0f, 1.0f);
  // With a step of 0.25, a position of 0.25 goes to 0.5 on the right and to 0 on the left. From
  // 0.3, between two steps, 1.2 rounds up to 2 and the right target is 0.75; to the left it rounds
  // down to 1 and the target is 0. The ends are held at 1 and 0.
  if (toTheRight) return std::min(step * static_cast<float>(static_cast<int>(std::ceil(position / step)) + 1), 1.0f);
  return std::max(step * static_cast<float>(static_cast<int>(std::floor(position / step)) - 1), 0.0f);
}

// The line's template must have an Att child with AttName and AttNum directly beneath it.
SLGBattleFormationFormController::AttrLine::AttrLine(ListCell& cell) {
  const auto att = cell.transform()->Find("Att");
  AttName = att->Find("AttName")->GetComponent<Text>();
  AttNum = att->Find("AttNum")->GetComponent<Text>();
}

void SLGBattleFormationFormController::FillAttr(AttrLine& line, int index) {
  const Msg::PbUserAttr& attr = m_Attrs.at(static_cast<size_t>(index));
  const auto type = static_cast<EPlayerAttr>(attr.Type);
  line.AttName->SetText(StringHelper::GetAttrName(type));
  line.AttNum->SetText(StringHelper::GetFormatAttr(type, attr.Num));
}

void SLGBattleFormationFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_AttrLines.Bind(m_View.ScrollAttrRoot.Object(), m_View.SoldierInfo.Object(), {this, &Self::FillAttr});
  m_View.TitleText->SetText(Localize("BattleFormation"));
  m_View.ArmyInfoText->SetText(Localize("ArmyAttr"));
  m_View.LeftArrow->OnClick.Add(this, [this] { Page(false); });
  m_View.RightArrow->OnClick.Add(this, [this] { Page(true); });
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.StaffBtn->OnClick.Add(this, &Self::OnClickStaff);
}

void SLGBattleFormationFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto army = OpenedWith<Parameters>(userData);
  if (!army) return Close();
  // FillHeroInfo reads the first hero, so it must not be called with an empty list.
  if (!army->Heros.empty()) FillHeroInfo(army->Heros);
  // Set before the lines are shown, since FillAttr reads this member by index.
  m_Attrs = army->Attrs;
  m_AttrLines.Show(static_cast<int>(m_Attrs.size()));
  // The flag tells what the next call of OnClickStaff will do. Set to false, the call below folds
  // the detail and leaves the flag true, so the form opens compact and the player's first click
  // expands it.
  bShowDefault = false;
  OnClickStaff();
}

void SLGBattleFormationFormController::OnClose(const UserData& userData) {
  ClearAll();
  UGuiFormController::OnClose(userData);
}

void SLGBattleFormationFormController::FillHeroInfo(const std::vector<Msg::PbHero>& heroes) {
  // The first hero is loaded twice, once for the leader's place and once for the strip, giving two
  // separate cards.
  LoadLord(heroes.front().TableId, &Self::OnAddLeader);
  for (const Msg::PbHero& hero : heroes) LoadLord(hero.TableId, &Self::OnAddHero);
  heroScollPos = PageStep(static_cast<int>(heroes.size()));
}

// The card's template and the hero's picture come as one load; one that arrives after the closing is not shown. The
// cards keep their own size, which the strip's layout needs.
void SLGBattleFormationFormController::LoadLord(int heroId, void (Self::*added)(const Ref<LordInfo>&)) {
  // A hero with no table row, or whose avatar has none, gets no card.
  const auto hero = TableMgr::GetDataRow<DRMainhero>(heroId);
  const auto card = hero ? TableMgr::GetDataRow<DRAvatarcards>(hero->Avatarid) : nullptr;
  if (!card) return;
  // The member function passed in decides where the card goes. The request is copied into the
  // load's callback, because this local is gone when the assets arrive.
  const LoadLordAssetParam request{
      .lordType = eLordType::LT_Hero,
      .action = {&WhileOpen(), [this, added](const Ref<LordInfo>& lord) { (this->*added)(lord); }}};
  GameCore::Resource().LoadAssets({{AssetUtility::GetUIEntityAsset("SLGLordInfo"), AssetType::Of<Prefab>()},
                                   {AssetUtility::GetHeroCardSD(card->Texture), AssetType::Of<Sprite>()}},
                                  {&WhileOpen(), [request](const std::vector<LoadAssetsOutputInfo>& assets) {
                                     LordInfo::OnLordAssetsLoadSuccess(assets, request);
                                   }});
}

void SLGBattleFormationFormController::OnAddLeader(const Ref<LordInfo>& lord) {
  m_Leader = lord;
  lord->Target->SetParent(m_View.StaffLeader.Object(), false);
  lord->Target->SetLocalPosition({0, 0, 0});
}

void SLGBattleFormationFormController::OnAddHero(const Ref<LordInfo>& lord) {
  // Remembered so that ClearAll can return it to the pool.
  m_Heroes.push_back(lord);
  lord->Target->SetParent(m_View.ScrollItemRoot.Object(), false);
}

void SLGBattleFormationFormController::OnClickStaff() {
  const bool expand = std::exchange(bShowDefault, !bShowDefault);
  m_View.StaffDetail.Object()->SetActive(expand);
  m_View.StaffBtnText->SetText(Localize(expand ? "ShouQi" : "ShowMore"));
  const auto heroInfo = m_View.HeroInfo.Object()->GetComponent<RectTransform>();
  // Only the height changes, between 960 and 450; the width stays as the layout has it.
  heroInfo->SetSize({heroInfo->Size().x, expand ? kExpandedHeight : kCompactHeight});
}

void SLGBattleFormationFormController::Page(bool toTheRight) {
  const auto scroll = m_View.ScrollView.Object()->GetComponent<ScrollView>();
  // Stops the strip's own glide first, which would otherwise pull against the animation.
  scroll->StopMovement();
  const float target = PageTarget(scroll->HorizontalNormalizedPosition(), heroScollPos, toTheRight);
  Tweens::Value(WhileOpen(), scroll->HorizontalNormalizedPosition(), target, kPageSeconds, [scroll](float position) {
    if (scroll) scroll->SetHorizontalNormalizedPosition(position);
  }).SetEase(Ease::InOutQuart);
}

// Cards are moved out of the form before they are returned to the pool. The leader is tested
// because its load may not have finished, or the army may have had no heroes.
void SLGBattleFormationFormController::ClearAll() {
  Detach(m_View.StaffLeader.Object());
  if (m_Leader) LordInfo::Pool()->Unspawn(m_Leader.Get());
  m_Leader = nullptr;
  Detach(m_View.ScrollItemRoot.Object());
  for (const auto& hero : m_Heroes) LordInfo::Pool()->Unspawn(hero.Get());
  m_Heroes.clear();
  m_Attrs.clear();
  m_AttrLines.Clear();
}

}  // namespace velmora
