// The screen's side of a row start, and the blessings that last as long as the screen's run.
#include "pve/screens/battle/PveBattleVoyage.h"

#include "core/widgets/CommonButton.h"
#include "data/LocalizedString.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/ui/Text.h"
#include "pve/screens/battle/PveBattleRows.h"
#include "pve/screens/battle/PveBattleTaps.h"

namespace velmora {

using namespace pve;

PveBattleVoyage::PveBattleVoyage(Stage stage) : m_Stage(std::move(stage)) {}

bool PveBattleVoyage::HasRun() const { return m_Stage.run && m_Stage.run->pveData; }

void PveBattleVoyage::StartRow(const StartRowClientEventParam& param) {
  if (!HasRun()) return;
  // Read at each use: the run swaps its data when it enters or leaves a dark room.
  const auto data = [this]() -> PveData& { return *m_Stage.run->pveData; };
  const int instance = data().instanceZoneId;
  if (param.newRoom) m_Stage.rows.StartNewRoom(instance);
  m_Stage.rows.ScrollRow();
  m_Stage.runButton->Object().SetActive(!m_Stage.rows.IsScrolling() && data().CanMoveToNextRow());
  Ptr<const DRSlgprop> prop;
  if (EntityHelper::GetEntityAvatarOrSlgProp(instance, prop)) {
    m_Stage.distance->SetText(LocalizedString("PveDistance").GetString(data().currentRow));
  }
  if (const auto hero = m_Stage.run->GetHero())
    m_Stage.taps.UpdateAncientCoins(hero->GetFinalAttribute(AttributeDefine::AncientCoins), 0);
  m_AdditiveDic = &data().AdditiveDic;
  m_Stage.rows.ShowDungeonLook(instance);
}

void PveBattleVoyage::ForgetBlessings() {
  if (m_AdditiveDic) m_AdditiveDic->clear();
  m_AdditiveDic = nullptr;
}

}  // namespace velmora
