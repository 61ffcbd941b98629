// Taps on cards, the run button and the board's small notices.
#include "pve/screens/battle/PveBattleTaps.h"

#include <algorithm>

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "dungeon/PveDefine.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/ui/Text.h"
#include "panels/effects/PvePopTips.h"
#include "pve/screens/battle/BubbleDriving.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/PveBattleBoard.h"
#include "pve/screens/battle/PveBattlePanels.h"
#include "pve/screens/battle/PveBattleRows.h"
#include "pve/screens/battle/PveBattleSkills.h"
#include "pve/screens/battle/PveBattleTutorial.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"
#include "views/pve/PveBattle.h"

namespace velmora {
namespace {

using namespace pve;
using Reason = AttributeChangeReasonType;

bool FliesWithoutBag(const DistributeItemInfo& item) {
  const EntityType type = EntityHelper::GetEntityType(item.itemTableId);
  return type == EntityType::Scroll || type == EntityType::Missile;
}

// A decoration or a patch of ground that has nothing to do when tapped answers as the tables' obstacles do, so that a
// player does not wait for it to do something.
constexpr const char* kSceneryTip = "PveObstacleTip";
bool IsScenery(const pve::EntityBase& entity) {
  const EntityType type = entity.GetEntityType();
  return (type == EntityType::Decoration || type == EntityType::Surface) &&
         entity.Behaviors().GetBehaviorGroups(BehaviorGroupEvent::Click).empty();
}

}  // namespace

PveBattleTaps::PveBattleTaps(Stage stage) : m_Stage(std::move(stage)) {}

PveBattleTaps::~PveBattleTaps() = default;

void PveBattleTaps::Init(const PveBattleView& view) {
  m_HeroPopTips = std::make_unique<PvePopTips>(view.HeroTipsRoot.Object());
  m_PvePopTips = std::make_unique<PvePopTips>(view.PveTipsRoot.Object());
  // The run's refusals land here, also over the panel of the card that was tapped.
  m_PvePopTips->ShowOnABacking();
  m_PvePopTips->StackUpward();
}

bool PveBattleTaps::HasRun() const { return m_Stage.run && m_Stage.run->pveData; }

void PveBattleTaps::AddEntityEvent(EntityInPve& card) {
  const auto button = card.gameObject->GetOrAddComponent<CommonButton>();
  const int serialId = card.serialId;
  button->OnClick.Set(this, [this, serialId] { OnTap(serialId); });
  button->onLongPress.Set(this, [this, serialId] { OnLongPress(serialId); });
}

void PveBattleTaps::OnTap(int serialId) {
  if (!m_Stage.tutorial.TakesTaps() || !HasRun()) return;
  const auto entity = m_Stage.run->pveData->GetEntity(serialId);
  if (!entity) return;
  // A boss in the last row in sight waits face down until the run wakes it. Its click would let it strike the captain
  // while his blows fall on nothing, so it waits for its turn with the card, and the player is told why.
  if (entity->GetEntityType() == EntityType::Monster && entity->GetEntityState() == EntityState::Prepare) {
    return PopTips(LocalizedString("PveCardFaceDown").Val());
  }
  if (m_Stage.skills.IsTargetSelecting()) {
    m_Stage.run->Inputs().SendUseSkillEventToPve(true, serialId);
    m_Stage.skills.CloseTargetSelect(false);
  } else if (entity->GetEntityType() == EntityType::Hero) {
    m_Stage.panels.OpenPveItemBag();
  } else if (m_Stage.tutorial.SendsClicks()) {
    m_Stage.run->Inputs().SendClickItemEventToPve(serialId, false);
    if (IsScenery(*entity)) PopTips(LocalizedString(kSceneryTip).Val());
  }
  m_Stage.tutorial.AfterTap(*entity);
}

void PveBattleTaps::OnLongPress(int serialId) {
  if (!HasRun()) return;
  const auto entity = m_Stage.run->GetEntity(serialId);
  if (!entity) return;
  const EntityType type = entity->GetEntityType();
  if (type != EntityType::Hero && type != EntityType::Monster && type != EntityType::Attendant) return;
  // A face-down card keeps its face to itself: held, it says what a tap says.
  if (type == EntityType::Monster && entity->GetEntityState() == EntityState::Prepare) {
    return PopTips(LocalizedString("PveCardFaceDown").Val());
  }
  UIExtension::OpenUIForm(UIFormId::PveEntityDetail,
                          OpenEntityDetailParam(entity.Get(), OpenEntityDetailParam::OpenType::Pve));
}

void PveBattleTaps::MoveToNextRow() {
  BubbleDrivingHelper::CancelPlot();
  if (!HasRun() || !m_Stage.tutorial.MayMoveOn() || m_Stage.rows.IsScrolling()) return;
  m_Stage.tutorial.OnMoveOn();
  m_Stage.run->Inputs().SendNextRowToPve();
}

void PveBattleTaps::PropertyChange(const AttributeChangeClientEventParam& param) {
  const auto card = m_Stage.board.GetEntityInPve(param.entitySerialId);
  // The purse stands in the top bar: its figure follows the run even before the hero's card is on the board, which
  // is when the run pays its starting coins.
  if (param.attributeDefine == AttributeDefine::AncientCoins) {
    m_Stage.purse->SetText(std::to_string(param.finalValue));
    const Reason why = param.attributeChangeReason.attributeChangeReasonType;
    if (card && why != Reason::Profession && why != Reason::ProfessionCollege) {
      UpdateAncientCoins(param.finalValue, param.deltaValue);
    }
    return;
  }
  if (!card) return;
  const auto caster = m_Stage.board.GetEntityInPve(param.attributeChangeReason.casterSerialId);
  card->UpdateAttribute(caster.Get(), param.attributeDefine, param.finalValue, param.deltaValue,
                        param.attributeChangeReason);
}

void PveBattleTaps::UpdateAncientCoins(int finalValue, int deltaValue) {
  m_Stage.purse->SetText(std::to_string(finalValue));
  if (deltaValue >= 1) {
    PopTips(LocalizedString("UIPvePopupTips14").GetString(deltaValue),
            AssetUtility::GetANewUiAsset("PveView_01_Texture_28"));
  }
}

void PveBattleTaps::PopTips(const std::string& tips, const std::string& iconPath) {
  if (m_PvePopTips) m_PvePopTips->ShowTips(tips, iconPath);
}

void PveBattleTaps::PopHeroTips(const std::string& tips) {
  if (m_HeroPopTips) m_HeroPopTips->ShowTips(tips);
}

void PveBattleTaps::OnAdditiveAttribute(const EAAdditiveAttributeEvent& e) {
  m_Stage.blessingsMark->SetActive(e.IsAdditive);
}

void PveBattleTaps::OnDistributeItem(const DistributeItemClientEventParam& param) {
  for (const auto& item : param.itemInfos) {
    PopTips(Format("{0} x{1}", EntityHelper::GetEntityName(item.itemTableId), item.itemCount));
  }
  m_Stage.board.DistributeItem(param);
  if (!std::ranges::all_of(param.itemInfos, FliesWithoutBag))
    m_Stage.panels.OpenItemBag(PveItemBagFormOpenType::None, true);
}

void PveBattleTaps::OnAttributeChange(const AttributeChangeClientEventParam& param) {
  if (m_Stage.run && m_Stage.run->GetEntity(param.entitySerialId)) PropertyChange(param);
}

}  // namespace velmora
