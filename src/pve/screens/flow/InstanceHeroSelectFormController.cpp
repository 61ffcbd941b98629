/*
 * Lets the player choose a captain and up to two mates from the cards of his heroes, then asks the
 * server to start the dungeon. A tap on a card goes from HeroItem to ClickSelectCard, flies the
 * hero's icon to the first free place and fills it on landing; a tap on a filled place runs the
 * same way back. IsCanClick and IsOverTween hold off taps and the start during a fly. Arrays
 * indexed by place keep the crew: which places are taken, the chosen ids and the cards they came
 * from. The server's answer arrives in On, which passes the crew on and closes the form.
 */
#include "pve/screens/flow/InstanceHeroSelectFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/SettingComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRHerocards.h"
#include "data/rows/DRInstance.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRProfession.h"
#include "data/rows/DRStartemplate.h"
#include "dungeon/PveLog.h"
#include "dungeon/rules/EntityHelper.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/heroes/HeroData.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserGuide.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/helpers/SoundExtension.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "panels/heroes/LongTimeClickCard.h"
#include "pve/screens/common/EntityClientHelper.h"

namespace velmora {
namespace {

using Self = InstanceHeroSelectFormController;

constexpr int kReturnMusic = 101;
// In the order of the places, since OnOpen pairs prefix and place by index.
constexpr std::array<std::string_view, Self::ElecteeCount> kPreferencePrefixes = {
    "CaptainPveHeroId_", "FirstMatePveHeroId_", "SecondMatePveHeroId_"};

Ptr<const DRMainhero> MainheroOf(const HeroData& hero) {
  const auto row = TableMgr::GetDataRow<DRMainhero>(hero.TableId);
  if (!row) pve::PveLog::Error("Mainhero table no have id {0}", hero.TableId);
  return row;
}

// The card's looks: its grade's frame and bottom with the hero's name on it, its profession and its stars. A place and
// a candidate card hold these under the same keys.
template <class Card>
void ShowCardLooks(const Card& view, const HeroData& hero, const DRMainhero& row) {
  if (const auto story = TableMgr::GetDataRow<DRHerocards>(row.StoryId)) {
    if (const auto profession = TableMgr::GetDataRow<DRProfession>(story->Profession)) {
      Utility::SetSprite(view.Profession, AssetUtility::GetPveProfessionIcon(profession->ProfessionIcon));
    }
  }
  const auto card = TableMgr::GetDataRow<DRAvatarcards>(row.Avatarid);
  view.HeroName->SetText(card ? card->Name.ToString() : std::string());
  if (card) {
    Utility::SetSprite(view.Figure,
                       AssetUtility::GetANewUiAsset(Self::GetIconName(Self::CardType::CardDecorative, card->UR)));
    Utility::SetSprite(view.Frame, AssetUtility::GetANewUiAsset(Self::GetIconName(Self::CardType::CardBg, card->UR)));
  }
  const auto star = TableMgr::GetDataRow<DRStartemplate>(hero.StarTempId);
  // A hero of 3 stars lights Star00 to Star02; without a star row none is lit.
  const int lit = star ? star->Star : 0;
  const std::array<Handle<SceneObject>, Self::MaxStarCount> stars = {
      view.Star00.Object(), view.Star01.Object(), view.Star02.Object(), view.Star03.Object(), view.Star04.Object()};
  for (int index = 0; index < Self::MaxStarCount; ++index) stars[index]->SetActive(index < lit);
}

void SetLongPress(const Handle<SceneObject>& view, int heroId) {
  if (const auto card = view->GetComponent<LongTimeClickCard>()) card->m_HeroId = heroId;
}

}  // namespace

std::string Self::GetIconName(CardType type, int ur) {
  switch (type) {
    case CardType::CardEdge: return Format("CardEdge{0}", AssetUtility::Ur2ImageExt(ur));
    case CardType::CardBg: return Format("CardBg{0}", AssetUtility::Ur2ImageExt(ur));
    case CardType::CardDecorative: return Format("CardDecorative{0}", AssetUtility::Ur2ImageExt(ur));
  }
  return "";
}

// The places

void Self::ElecteeAreaItem::Init(InstanceHeroSelectFormController& form, const Handle<SceneObject>& view) {
  m_Form = &form;
  m_Obj = view;
  m_LongTimeClickCard = view->GetComponent<LongTimeClickCard>();
  // The three places come from one macro of the template, so each holds the captain's keys.
  m_View.Bind(*view->GetComponent<ReferenceCollector>());
  m_View.ElecteeAreaBtn->OnClick.Add(this, &ElecteeAreaItem::OnClickElecteeArea);
}

void Self::ElecteeAreaItem::SetElecteeAreaInfo(int index, const Ref<HeroData>& hero) {
  // Ends the former hero's icon and its pending timer first, so that neither turns up in the newly
  // filled place.
  ReleaseHeroMaskIcon();
  m_IsFilled = true;
  m_HeroData = hero;
  m_Index = index;
  m_View.Bg->SetActive(true);
  m_View.FrameOld->SetActive(false);
  m_View.Frame->Object().SetActive(true);
  const auto row = MainheroOf(*hero);
  if (!row) return;
  if (!TableMgr::GetDataRow<DRAvatarcards>(row->Avatarid)) return;
  ShowCardLooks(m_View, *hero, *row);
  if (m_LongTimeClickCard) m_LongTimeClickCard->m_HeroId = hero->TableId;
  const auto placed = [this](HeroMaskIcon& icon) {
    icon.SetParent(m_View.Avatar.Object());
    // The form is told a moment after the icon is in place, so the flying effect goes only when
    // there is a picture to replace it. Tied to m_WhileFilled, the call lapses if the place is
    // emptied sooner.
    GameCore::Timer().AddTask(m_WhileFilled, 0.01f, false, {m_Form, &Self::AfterSetElecteeAreaInfo});
  };
  UIEntityBase::Pop<HeroMaskIcon>(m_WhileFilled, row->Id, {this, placed});
  m_View.Attribute->Object().SetActive(true);
}

void Self::ElecteeAreaItem::SetNoSelect() {
  m_View.Bg->SetActive(false);
  m_View.FrameOld->SetActive(true);
  m_View.Frame->Object().SetActive(false);
  m_View.Attribute->Object().SetActive(false);
  ReleaseHeroMaskIcon();
}

void Self::ElecteeAreaItem::ReleaseHeroMaskIcon() { m_WhileFilled.End(); }

void Self::ElecteeAreaItem::OnClickElecteeArea() {
  if (!m_Form->IsCanClick) return;
  if (m_IsFilled) {
    // Before the cancel, not after: a place with no card behind it is emptied at once inside
    // ClickCancelSelectCard, which sets this back to true. Clearing it afterwards would leave the
    // taps locked.
    m_Form->IsCanClick = false;
    SetNoSelect();
    // m_HeroData and m_Index are still those of the hero leaving, since SetNoSelect touches only
    // the view and the icon.
    m_Form->ClickCancelSelectCard(m_HeroData, m_Index);
    if (m_LongTimeClickCard) m_LongTimeClickCard->m_HeroId = 0;
  }
  m_IsFilled = false;
}

// The cards

Self::HeroItem::HeroItem(ListCell& cell) : ListRow(cell), m_Obj(Object()) {
  m_View.Bind(RC());
  m_Obj->GetComponent<CommonButton>()->OnClick.Add(this, &HeroItem::OnSelectHero);
}

void Self::HeroItem::SetHeroDataInfo(InstanceHeroSelectFormController& form, const Ref<HeroData>& hero,
                                     const std::array<int, ElecteeCount>& rememberedIds) {
  m_Form = &form;
  m_HeroData = hero;
  m_IsCanUse = true;
  // -1 matches no place, so all the markers go off. This comes before the remembered hero is
  // placed below, which turns one on again.
  ShowMarker(-1);
  const auto row = MainheroOf(*hero);
  if (!row) return;
  const auto placed = [this](HeroMaskIcon& icon) { icon.SetParent(m_View.Avatar.Object()); };
  UIEntityBase::Pop<HeroMaskIcon>(WhileShown(), row->Id, {this, placed});
  SetLongPress(m_Obj, hero->TableId);
  ShowCardLooks(m_View, *hero, *row);
  for (int slot = 0; slot < ElecteeCount; ++slot) {
    // With remembered ids 11, 0, 12 the hero whose EntityId is 12 goes to place 2, the second
    // mate's. He takes one place at most, hence the break.
    if (rememberedIds[slot] != row->EntityId) continue;
    SelectHero(slot);
    break;
  }
}

void Self::HeroItem::OnSelectHero() {
  if (!m_Form || !m_Form->IsOverTween || !m_IsCanUse || !m_Form->IsCanClick) return;
  // In this array true means taken, so the search is for the first false: with the captain's place
  // full and the others free it gives 1, the first mate's.
  const auto free = std::ranges::find(m_Form->m_ElecteeAreaCanUseDic, false);
  if (free == m_Form->m_ElecteeAreaCanUseDic.end()) return;
  SelectHero(static_cast<int>(free - m_Form->m_ElecteeAreaCanUseDic.begin()));
  m_Form->IsCanClick = false;
  m_IsCanUse = false;
}

// Shared by a tap and by the remembered crew. The tap's checks are in OnSelectHero, so a caller
// from elsewhere must know that the place is free.
void Self::HeroItem::SelectHero(int index) {
  m_Form->m_HeroItems.push_back(this);
  ShowMarker(index);
  m_Form->ClickSelectCard(m_HeroData, index, *this);
  m_IsCanUse = false;
}

void Self::HeroItem::ShowMarker(int index) {
  const std::array<Handle<SceneObject>, ElecteeCount> markers = {m_View.Captain.Object(), m_View.FirstMate.Object(),
                                                                 m_View.SecondMate.Object()};
  for (int slot = 0; slot < ElecteeCount; ++slot) markers[slot]->SetActive(slot == index);
  m_View.Hero_PveSelectCard_In->SetActive(index >= 0);
}

// Called when the card's hero has left his place, whichever of the three it was; the card can then
// be chosen again.
void Self::HeroItem::ResetCaptain() {
  ShowMarker(-1);
  m_Form->IsCanClick = true;
  m_IsCanUse = true;
}

void Self::HeroItem::HideUI() {
  // A card never given a hero has no form yet.
  if (m_Form) m_Form->IsCanClick = true;
  m_IsCanUse = true;
}

// Gives the StoryId, not the table id that m_HeroData holds nor the EntityId that the places keep;
// 0 without a hero or a row.
int Self::HeroItem::GetHeroId() const {
  const auto row = m_HeroData ? TableMgr::GetDataRow<DRMainhero>(m_HeroData->TableId) : nullptr;
  return row ? row->StoryId : 0;
}

// The form

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.GoBack->OnClick.Add(this, &Self::OnClickReturnBtn);
  m_View.Confirm->OnClick.Add(this, &Self::Confirm);
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_GuideNodeMgr->AddNode("touch_InstanceHeroSelect_start", m_View.Confirm.Object());
  m_HeroCards.Bind(m_View.CandidateArea.Object(), m_View.CandidateTemplate.Object(), {this, &Self::FillHeroCard});
  m_ElectHeroCardDic = {};
  m_Slots[kCaptain].Init(*this, m_View.Captain.Object());
  m_Slots[kFirstMate].Init(*this, m_View.FirstMate.Object());
  m_Slots[kSecondMate].Init(*this, m_View.SecondMate.Object());
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  m_InstanceHeroSelectParam = *param;
  instance_id_ = m_InstanceHeroSelectParam.instanceId;
  m_IsCanESC = true;
  m_IsStarting = false;
  if (const auto row = pve::EntityHelper::GetEntityDefineTable<DRInstance>(instance_id_)) {
    SoundExtension::PlayBattleBackgroundMusic(row->Id);
  }
  m_ElecteeAreaCanUseDic = {};

  std::vector<Ref<HeroData>> heroes;
  for (const auto& [id, hero] : ModelManager::Get<UserHeros>().HerosDict()) heroes.push_back(hero);
  EntityClientHelper::SortMyHeroCards(heroes);

  const int64_t userId = ModelManager::Get<UserInfo>().UserId;
  for (int slot = 0; slot < ElecteeCount; ++slot) {
    // The user's id ends the key, as in CaptainPveHeroId_42 for user 42, so accounts on one device
    // keep separate crews.
    m_PreferenceKeys[slot] = Format("{0}{1}", kPreferencePrefixes[slot], userId);
  }
  // While this is set, ClickSelectCard fills a place directly with no fly; the cards are filled
  // inside Show below and put the remembered crew in place.
  m_IsInitHeroSelect = true;
  m_HeroIdsDic = {};
  // Until the tutorial is done the ids stay 0, so no hero is put in a place beforehand.
  if (ModelManager::Get<UserGuide>().IsAllGuideFinished()) {
    for (int slot = 0; slot < ElecteeCount; ++slot) {
      m_HeroIdsDic[slot] = GameCore::Setting().GetInt(m_PreferenceKeys[slot]);
    }
  }

  // FillHeroCard reads m_Heroes by index and appends to m_HeroCardItems, so the one is set and the
  // other emptied before Show.
  m_Heroes = std::move(heroes);
  m_HeroCardItems.clear();
  m_HeroCards.Show(static_cast<int>(m_Heroes.size()));
  // The tutorial points at the first two cards of this opening.
  for (size_t card = 0; card < std::min<size_t>(m_HeroCardItems.size(), 2); ++card) {
    m_GuideNodeMgr->SetNode(Format("touch_InstanceHeroSelect_{0:D2}", card + 1), m_HeroCardItems[card]->Obj());
  }
  IsOverTween = true;
  IsCanClick = true;
  m_IsInitHeroSelect = false;
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void Self::FillHeroCard(HeroItem& row, int index) {
  m_HeroCardItems.push_back(&row);
  row.SetHeroDataInfo(*this, m_Heroes.at(index), m_HeroIdsDic);
}

void Self::OnClose(const UserData& userData) {
  // CloseUI may have done this already; a second run finds the arrays empty and changes nothing
  // more.
  RemoveAllHeroObj();
  UGuiFormController::OnClose(userData);
}

void Self::ClickSelectCard(const Ref<HeroData>& hero, int index, HeroItem& card) {
  // The callbacks of the fly are not told the hero or the place, so they read these fields; a
  // second fly begun meanwhile would overwrite them.
  m_MateIndex = index;
  const auto row = MainheroOf(*hero);
  if (!row) return;
  m_CurrentHeroData = hero;
  m_CurrentObj = card.Obj();
  m_CurrentMateObj = GetMateObj(index);
  m_SelectedHeroItemDic[index] = &card;
  // Taken from the tap on, though the hero's id is entered only when the icon lands.
  m_ElecteeAreaCanUseDic[index] = true;
  if (m_IsInitHeroSelect) return SetElecteeAreaInfo();
  UIEntityBase::Pop<HeroMaskIcon>(m_WhileFlown, row->Id, {this, &Self::OnSelectImage});
  IsOverTween = false;
}

void Self::Fly(HeroMaskIcon& icon, const Handle<SceneObject>& from, const Handle<SceneObject>& to, Action landed) {
  m_View.SelectEffect->SetActive(true);
  m_View.SelectEffect->SetPosition(from->Position());
  icon.SetParent(m_View.SelectAvatar.Object());
  // Bound to the time the form is open, so that a fly does not outlast it.
  Tweens::Move(m_View.SelectEffect, to->Position(), m_Time).OnComplete(std::move(landed)).In(WhileOpen());
}

void Self::OnSelectImage(HeroMaskIcon& icon) {
  const auto landed = [this] {
    SetElecteeAreaInfo();
    IsCanClick = true;
  };
  Fly(icon, m_CurrentObj, m_CurrentMateObj, {this, landed});
}

void Self::SetElecteeAreaInfo() {
  if (!m_CurrentHeroData) return;
  const auto row = MainheroOf(*m_CurrentHeroData);
  if (!row || m_MateIndex < 0 || m_MateIndex >= ElecteeCount) return;
  Slot(m_MateIndex).SetElecteeAreaInfo(m_MateIndex, m_CurrentHeroData);
  // Written only when the place is filled; Confirm reads the captain's id from here, and 0 means
  // an empty place.
  m_ElectHeroCardDic[m_MateIndex] = row->EntityId;
}

void Self::AfterSetElecteeAreaInfo() {
  m_View.SelectEffect->SetActive(false);
  IsOverTween = true;
  // The flag is cleared before the call, and IsOverTween is already true, so Confirm goes through
  // instead of postponing itself again.
  if (std::exchange(m_ConfirmWhenLanded, false)) Confirm();
}

void Self::ClickCancelSelectCard(const Ref<HeroData>& hero, int index) {
  m_MateIndex = index;
  const auto row = MainheroOf(*hero);
  if (!row) return;
  m_CurrentHeroData = hero;
  // A place that the tutorial filled has no card behind it: it empties where it stands.
  HeroItem* card = m_SelectedHeroItemDic[index];
  if (!card || !card->Obj()) return OnCancelLanded();
  // The same two fields as for a selection, with the ends swapped: the fly goes from the place
  // back to the card.
  m_CurrentObj = GetMateObj(index);
  m_CurrentMateObj = card->Obj();
  UIEntityBase::Pop<HeroMaskIcon>(m_WhileFlown, row->Id, {this, &Self::OnCancelSelectCard});
  IsOverTween = false;
}

void Self::OnCancelSelectCard(HeroMaskIcon& icon) {
  Fly(icon, m_CurrentObj, m_CurrentMateObj, {this, &Self::OnCancelLanded});
}

void Self::OnCancelLanded() {
  const int index = m_MateIndex;
  // The card is taken out of the array as it is read, so the place no longer points to it; a null,
  // as for a place the tutorial filled, has nothing to reset.
  if (HeroItem* card = std::exchange(m_SelectedHeroItemDic[index], nullptr)) {
    card->ResetCaptain();
    std::erase(m_HeroItems, card);
  }
  m_ElecteeAreaCanUseDic[index] = false;
  m_ElectHeroCardDic[index] = 0;
  IsCanClick = true;
  // Last, since a start held back for this fly goes out from here with the place already empty.
  AfterSetElecteeAreaInfo();
}

Handle<SceneObject> Self::GetMateObj(int index) const {
  if (index == kSecondMate) return m_View.SecondMate.Object();
  if (index == kFirstMate) return m_View.FirstMate.Object();
  return m_View.Captain.Object();
}

// A second tap while the first start is unanswered would spend a second entry of the day.
void Self::Confirm() {
  if (m_IsStarting) return;
  // A hero still flying to or from a place is not in it yet: the start waits for the fly to end, or the run would
  // set out without the hero the player has just chosen.
  if (!IsOverTween) {
    m_ConfirmWhenLanded = true;
    return;
  }
  // The player's own slip, which the toast tells him of.
  if (m_ElectHeroCardDic[kCaptain] < 1) return ErrorCodeManager::ShowMessage(Localize("UIPvePopupTips16"));
  m_IsCanESC = false;
  m_IsStarting = true;
  PveModel::NcPveStart(instance_id_, {m_ElectHeroCardDic[kCaptain], MateId(kFirstMate), MateId(kSecondMate)},
                       instance_id_ == PveModel::kNoviceDungeonId);
}

void Self::On(const Msg::NsPveStart& msg) {
  // Before the error check, so that Confirm can send again after a refused start.
  m_IsStarting = false;
  // The model keeps the player's standing that the answer tells.
  if (!msg.ErrorMsgKey.empty()) return ErrorCodeManager::ShowLocalizedMessage(msg.ErrorMsgKey);
  WorldEvents::InstanceHeroSelectedEvent::Fire(WorldEvents::PveStartParam(
      /*isTem=*/false, /*userInfoId=*/0,
      {-1, instance_id_, m_ElectHeroCardDic[kCaptain], MateId(kFirstMate), MateId(kSecondMate), msg.Blood, msg.Attack,
       msg.Intelligence, msg.Seed, msg.LayerCount, msg.CaptainStar, msg.FirstMateStar, msg.SecondMateStar,
       msg.EnterPveCountPreDay}));
  // Remembered only after the server has accepted the start, and before CloseUI, which empties
  // m_ElectHeroCardDic.
  SetLocalPveHeroSelectIds(m_ElectHeroCardDic[kCaptain], MateId(kFirstMate), MateId(kSecondMate));
  // The opener may give no action. One that is given runs before the form closes.
  if (const Action action = m_InstanceHeroSelectParam.action) action();
  CloseUI();
}

void Self::SetLocalPveHeroSelectIds(int captainId, int firstMateId, int secondMateId) {
  GameCore::Setting().SetInt(m_PreferenceKeys[kCaptain], captainId);
  GameCore::Setting().SetInt(m_PreferenceKeys[kFirstMate], firstMateId);
  GameCore::Setting().SetInt(m_PreferenceKeys[kSecondMate], secondMateId);
}

void Self::OnClickReturnBtn() {
  SoundExtension::PlayMusic(kReturnMusic);
  CloseUI();
}

void Self::OnEscape() {
  // Confirm clears the flag when it sends the start, so the back key cannot close the form under a
  // pending request.
  if (!m_IsCanESC) return;
  UGuiFormController::OnEscape();
  CloseUI();
}

void Self::CloseUI() {
  m_View.SelectEffect->SetActive(false);
  // The form may be closed already; the clearing below runs either way.
  if (IsOpen()) CloseDontTrigerGuide();
  RemoveAllHeroObj();
}

void Self::RemoveAllHeroObj() {
  // A start waiting for a fly must not go out after the form is emptied.
  m_ConfirmWhenLanded = false;
  // The cards come before m_HeroCards.Clear, while these pointers still lead to rows in the list.
  for (HeroItem* card : m_HeroCardItems) card->HideUI();
  m_ElectHeroCardDic = {};
  m_WhileFlown.End();
  m_HeroCards.Clear();
  m_HeroCardItems.clear();
  m_Heroes.clear();
  m_HeroItems.clear();
  m_SelectedHeroItemDic = {};
  m_ElecteeAreaCanUseDic = {};
  m_HeroIdsDic = {};
  for (ElecteeAreaItem& slot : m_Slots) slot.SetNoSelect();
}

// The tutorial

void Self::FillFromGuide(int index, const Ref<HeroData>& hero, const DRMainhero& row) {
  // No card is noted in m_SelectedHeroItemDic, which is how ClickCancelSelectCard knows to empty
  // such a place without a fly.
  Slot(index).SetElecteeAreaInfo(index, hero);
  m_ElectHeroCardDic[index] = row.EntityId;
  // Taken, so that a card tap does not fill it a second time.
  m_ElecteeAreaCanUseDic[index] = true;
}

void Self::OnGuideEnter(const std::string& evt) {
  if (evt.find("selecthero") == std::string::npos) return;
  const std::vector<std::string> parts = Split(evt, '_');
  if (parts.size() < 3) return Log::Warning("The guide's event {0} names no heroes.", evt);
  // An event such as selecthero_12_15 names StoryIds: 12 for the captain and 15 for the first
  // mate. A part that is not a number becomes 0.
  const int captainStory = TryParse<int>(parts[1]).value_or(0);
  const int mateStory = TryParse<int>(parts[2]).value_or(0);
  for (const auto& [id, hero] : ModelManager::Get<UserHeros>().HerosDict()) {
    const auto row = TableMgr::GetDataRow<DRMainhero>(hero->TableId);
    if (!row) continue;
    // A hero that both parts name becomes the captain only.
    if (row->StoryId == captainStory) {
      FillFromGuide(kCaptain, hero, *row);
    } else if (row->StoryId == mateStory) {
      FillFromGuide(kFirstMate, hero, *row);
    }
  }
}

void Self::OnGuideTouch(const std::string& evt) {
  const auto tapCard = [this](size_t index) {
    // Goes through the same checks as a player's tap, and does nothing when there are fewer cards
    // than the event points at.
    if (index < m_HeroCardItems.size()) m_HeroCardItems[index]->OnSelectHero();
  };
  if (evt == "touch_InstanceHeroSelect_01") return tapCard(0);
  if (evt == "touch_InstanceHeroSelect_02") return tapCard(1);
  if (evt == "touch_InstanceHeroSelect_start") return Confirm();
}

}  // namespace velmora
