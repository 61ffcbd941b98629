/*
 * Shows a fleet's first hero beside its ship and lets it speak a line when asked. SetDialog stores
 * the wish, and ShowDialog uses it up, at once if the widget is loaded or else at the end of
 * OnLoadResComplete. A timer then closes the bubble through OnTimeFinish. Fleets of the monster
 * charge kind show no portrait and take their lines from a fixed hero.
 */
#include "core/world/view/VcArmyIcon.h"

#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/framework/RandomUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PrefabPool.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/HeroPortrait.h"
#include "data/IdUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainhero.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

// Text keys, separated by commas.
const std::string& LinesOf(const DRMainhero& hero, VcArmyIcon::EArmyDialogState state) {
  // Every state but march and speed-up gets the recall lines, so the caller has to rule out
  // Invalid first.
  if (state == VcArmyIcon::EMarch) return hero.Marchoutdialogue;
  return state == VcArmyIcon::ESpeedUp ? hero.Speedupdialogue : hero.Recalldialogue;
}

}  // namespace

bool VcArmyIcon::Init(ArmyView& view) {
  m_View = view;
  m_IsMonsterCharge = IdUtil::IsType(view.Id, EIdType::ItMonsterCharge);
  // On false no widget is loaded, and ArmyView removes the component again.
  if (!m_IsMonsterCharge && FirstHeroId() == 0) return false;
  LoadWidget("WLArmyIcon");
  return true;
}

void VcArmyIcon::OnLoadResComplete() {
  m_Widget.Bind(RC());
  Place(m_View->PosInWorld(), {0, 0, -0.5f});
  m_PrefabInstance->SetAsFirstSibling();
  m_DialogTime = m_Widget.DialogTime;
  // Scale 0 hides the bubble while its object stays active; ShowDialog sets it to 1.
  m_DialogTime->Object().SetLocalScale(0);
  SetAvatar();
  SetDialogBG();
  ShowDialog();
}

void VcArmyIcon::OnClear() {
  if (m_DialogTime) m_DialogTime->StopTimer();
  m_DialogTime = nullptr;
  // Otherwise a line that was never shown would be spoken after the next load.
  m_DialogState = Invalid;
}

void VcArmyIcon::UpdatePos() { Follow(m_View->PosInWorld()); }

// Before the load a later wish replaces an earlier one.
void VcArmyIcon::SetDialog(EArmyDialogState dialogState) {
  m_DialogState = dialogState;
  if (IsViewInitFinish()) ShowDialog();
}

void VcArmyIcon::SetAvatar() {
  const int heroId = m_IsMonsterCharge ? 0 : FirstHeroId();
  m_Widget.AvatarParent.Object()->SetActive(heroId != 0);
  ShowHeroPortrait(m_Widget.Avatar, heroId);
}

void VcArmyIcon::SetDialogBG() {
  const char* name = IsOwnFleet() ? "SlgBuildingView_261_Texture" : "SlgBuildingView_399_Texture";
  Utility::SetSprite(m_Widget.DialogTime.Get<Image>(), AssetUtility::GetANewUiAsset(name));
}

void VcArmyIcon::ShowDialog() {
  const int heroId = m_IsMonsterCharge ? m_MonsterChargeId : FirstHeroId();
  if (m_DialogState == Invalid || heroId == 0) return;
  // OnTimeFinish may have hidden the portrait after the last line.
  if (!m_IsMonsterCharge) m_Widget.AvatarParent.Object()->SetActive(true);
  const auto hero = TableMgr::GetDataRow<DRMainhero>(heroId);
  if (!hero) return;
  // The exchange clears the wish, so each one is spoken once.
  const std::string& column = LinesOf(*hero, std::exchange(m_DialogState, Invalid));
  if (column.empty()) return;

  const auto lines = Split(column, ',');
  // A column "a,b,c" gives three keys, one of which is picked at random and localized.
  m_Widget.DialogText->SetText(Localize(lines[RandomUtil::Range(0, static_cast<int>(lines.size()))]));
  m_DialogTime->Object().SetLocalScale(1);
  m_DialogTime->StartTimer(static_cast<float>(m_ShowDialogTime));
  m_DialogTime->OnFinish = Action(this, &VcArmyIcon::OnTimeFinish);
}

void VcArmyIcon::OnTimeFinish() {
  m_DialogTime->Object().SetLocalScale(0);
  // The portrait of another captain's fleet goes with its line; one's own stays.
  if (!IsOwnFleet()) m_Widget.AvatarParent.Object()->SetActive(false);
}

// Gives 0 if the queue has no army with the view's id or that army has no heroes.
int VcArmyIcon::FirstHeroId() const {
  const auto army = CLientCoreModelManager::Get<UserArmyQueue>()->GetArmyById(m_View->Id);
  return army && !army->Heroes.empty() ? army->Heroes.front() : 0;
}

bool VcArmyIcon::IsOwnFleet() const {
  // The model may have dropped the fleet while its portrait still shows, and it then counts as not
  // one's own.
  return !m_IsMonsterCharge && m_View->McArmy &&
         m_View->McArmy->UserId == CLientCoreModelManager::Get<ClientCoreUserModel>()->UserId;
}

}  // namespace velmora
