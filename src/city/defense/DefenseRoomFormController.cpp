/*
 * Shows the wall's room with two entries, one for the defending heroes and one for the wall's
 * durability, each with a bar, a count and a click that opens its own form. OnInit wraps each
 * entry's view in an EntranceItem and stores it by type, and the refresh methods find it there.
 * Opening subscribes to the building's events and to both models, then draws once. The guide
 * reaches the room's elements through the node manager built on init.
 */
#include "city/defense/DefenseRoomFormController.h"

#include "city/forms/BuildingWatch.h"
#include "city/forms/CityFormHelper.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/ProgressBar.h"
#include "engine/ui/Text.h"
#include "messages/Building.h"
#include "models/ModelManager.h"
#include "models/city/DefenseModels.h"
#include "panels/params/StaffTeamParameters.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/city/Defense.h"
#include "ui/ids/heroes/Staff.h"

namespace velmora {

namespace {

// Both entries have a button, a bar and a count, each in a view of its own.
template <class Keys>
DefenseRoomFormController::EntranceItem::Parts PartsOf(const Keys& keys) {
  // The word `template` is needed because the type of `keys` depends on the parameter; without it
  // the `<` would be read as less-than.
  return {keys.itemButton, keys.ProgressImage_Img.template Get<ProgressBar>(), keys.Progress_Txt};
}

}  // namespace

DefenseRoomFormController::EntranceItem::EntranceItem(Parts parts, EntranceType type)
    : m_Parts(std::move(parts)), m_EntranceType(type) {
  m_Parts.Button->OnClick.Add(this, &EntranceItem::OnItemButtonClick);
}

void DefenseRoomFormController::EntranceItem::SetProgress(int current, int most) {
  // A maximum of 0 gives an empty bar rather than a division by zero; 2 of 5 gives 0.4.
  const float share = most > 0 ? static_cast<float>(current) / static_cast<float>(most) : 0;
  m_Parts.Bar->SetProgress(share);
  // The current number turns red at exactly 0: for 0 of 5 the 0 is red and "/5" stays plain, while
  // 2 of 5 has no colour at all.
  m_Parts.Count->SetText(Format(current != 0 ? "{0}/{1}"_markup : "<color=#B52B2E>{0}</color>/{1}"_markup,
                                NumberFormatUtils::FormatNum2String(current),
                                NumberFormatUtils::FormatNum2String(most)));
}

void DefenseRoomFormController::EntranceItem::OnItemButtonClick() {
  switch (m_EntranceType) {
    case EntranceType::ET_DefenseHero:
      UIExtension::OpenUIForm(UIFormId::StaffTeam, StaffTeamParameters{StaffTeamParameters::OperateType::Defense});
      break;
    case EntranceType::ET_Durable: UIExtension::OpenUIForm(UIFormId::DefenseDurable); break;
    // The trap types have no form to open, so a click on an entry of such a type does nothing.
    default: break;
  }
}

void DefenseRoomFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  // Steps point at the two entries and the way out by their own names.
  m_GuideNodeMgr->AddNode("EntranceItem_Hero", m_View.EntranceItem_Hero.Object());
  m_GuideNodeMgr->AddNode("EntranceItem_Durable", m_View.EntranceItem_Durable.Object());
  m_GuideNodeMgr->AddNode("CloseBtn", m_View.CloseBtn.Object());
  // RefreshHero and RefreshDurable use `at`, which throws for a missing key, so both entries have
  // to be stored before the first refresh.
  m_EntranceDic[EntranceType::ET_DefenseHero] =
      MakeRef<EntranceItem>(PartsOf(m_View.EntranceItem_Hero.Keys), EntranceType::ET_DefenseHero);
  m_EntranceDic[EntranceType::ET_Durable] =
      MakeRef<EntranceItem>(PartsOf(m_View.EntranceItem_Durable.Keys), EntranceType::ET_Durable);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
}

void DefenseRoomFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // With AnyBuilding the room closes when the queue event comes for a building other than the
  // wall, too. The refresh is for a wall upgrade that ran its full time.
  WatchBuilding(*this, Msg::EBuildingType::BtWall, CloseOnQueue::AnyBuilding, {this, &Self::Refresh});
  WhileOpen().Subscribe<UserDefenseHero::EAUserDefenseHeroChange>(this, &Self::RefreshHero);
  WhileOpen().Subscribe<UserDurable::EAUserDurableChange>(this, &Self::RefreshDurable);
  // The events report later changes, so the state at opening has to be drawn here.
  Refresh();
}

Handle<GuideNodeMgr> DefenseRoomFormController::GetGuideNodeMgr() { return m_GuideNodeMgr.Get(); }

void DefenseRoomFormController::Refresh() {
  RefreshHero();
  RefreshDurable();
}

void DefenseRoomFormController::RefreshHero() {
  const auto& defenders = ModelManager::Get<UserDefenseHero>();
  const int count = static_cast<int>(defenders.HeroList().size());
  EntranceItem& entrance = *m_EntranceDic.at(EntranceType::ET_DefenseHero);
  entrance.SetProgress(count, defenders.HeroCapacity());
  const auto& hero = m_View.EntranceItem_Hero.Keys;
  // This mark stays until the model reports the defence as full, whereas the add sign and the hero
  // icon exclude each other. With 2 heroes and a free slot, the mark and the icon show together.
  hero.HeroRedImage.Object()->SetActive(!defenders.IsFull());
  hero.HeroAddImage.Object()->SetActive(count == 0);
  hero.HeroIconImg.Object()->SetActive(count > 0);
}

void DefenseRoomFormController::RefreshDurable() {
  const auto& wall = ModelManager::Get<UserDurable>();
  m_EntranceDic.at(EntranceType::ET_Durable)->SetProgress(wall.CurValue, wall.MaxValue);
}

}  // namespace velmora
