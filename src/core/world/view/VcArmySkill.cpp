/*
 * Plays battles as a timed exchange of blows, with the defender's widget driving both sides.
 * OnAttack and OnMonsterAttack put battles into m_Battle, and a single routine, ShowBattles, works
 * through them from the front. It moves its own portrait, bubble and health bar, and calls the
 * same methods on the widget of the intruder's view. Battles may be queued before the template has
 * arrived; the show then begins in OnLoadResComplete. However a battle ends, by its last round or
 * by Clear, the intruder's widget is hidden and the close event fires under the stored id, unless
 * that is 0.
 */
#include "core/world/view/VcArmySkill.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/RandomUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PrefabPool.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/world/view/HeroPortrait.h"
#include "core/world/view/VcArmyIcon.h"
#include "core/world/view/WorldObjectView.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSlgskill.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

using Skills = std::vector<VcArmySkill::BattleRound::SkillInfo>;

constexpr float kHealthAfterDraw = 0.1f;
constexpr float kHealthSeconds = 0.5f;
constexpr float kBubblePopSeconds = 0.2f;
constexpr float kBubbleHoldSeconds = 0.5f;
constexpr int kPerCent = 100;

// Whoever has run out of skills makes plain attacks.
void PadWithPlainAttacks(Skills& skills, int heroId, int count) {
  if (std::ssize(skills) < count) skills.resize(count, {heroId, 0});
}

// A hero passes with a chance of A + B per cent: with 30 and 20, a roll of 49 passes and one of 50
// does not. Those who pass strike in table order until both rounds are filled. The first hero
// fills the rest with plain attacks, so a wave whose rolls all fail still strikes twice.
Skills DrawPirateSkills(const DRPirateattack& wave) {
  Skills skills;
  int firstHero = 0;
  for (const auto& pirate : wave.piratehero) {
    if (firstHero == 0) firstHero = pirate.PirateHero;
    if (RandomUtil::Range(0, kPerCent) >= pirate.PirateHeroSkillA + pirate.PirateHeroSkillB) continue;
    if (const auto hero = TableMgr::FindDataRow<DRMainhero>(pirate.PirateHero)) {
      skills.push_back({hero->Id, hero->SkillId[0]});
    } else {
      Log::Error("SetupMonsterCharge drHero == null heroSkill.PirateHero = {0}.", pirate.PirateHero);
    }
    if (std::ssize(skills) == VcArmySkill::MAX_BATTLE_ROUND) break;
  }
  PadWithPlainAttacks(skills, firstHero, VcArmySkill::MAX_BATTLE_ROUND);
  return skills;
}

Skills DefenceSkills(const std::vector<int>& heroIds) {
  Skills skills;
  for (const int id : heroIds) {
    if (const auto hero = TableMgr::FindDataRow<DRMainhero>(id)) {
      skills.push_back({hero->Id, hero->SkillId[0]});
    } else {
      Log::Error("SetupMonsterCharge drHero == null defenseHero.HeroList[i] = {0}.", id);
    }
  }
  // One blow more than the pirates have, as the city strikes after them in each round.
  PadWithPlainAttacks(skills, skills.empty() ? 0 : skills.front().HeroId, VcArmySkill::MAX_BATTLE_ROUND + 1);
  return skills;
}

Ptr<const DRMonsterslg> MonsterOf(const Handle<ViewEntity>& view) {
  const auto object = view.As<WorldObjectView>();
  return object ? object->Monster() : nullptr;
}

}  // namespace

bool VcArmySkill::Init(ViewEntity& view) {
  m_DefenderView = view;
  // The base version leaves the portrait alone, which the override would switch. It has to run
  // before LoadWidget, since a template that is there at once takes its visibility from this flag
  // during that call.
  HudViewComponent::OnSetVisible(false);
  LoadWidget("WLArmySkill");
  return true;
}

void VcArmySkill::OnLoadResComplete() {
  m_Widget.Bind(RC());
  Place(m_DefenderView->GetPosInWorld(), {0, 0, 0.5f});
  // Whose face the last user of the widget showed is nothing to this one.
  m_Widget.Avatar.Object()->SetActive(false);
  BeginBattleRound();
}

void VcArmySkill::OnSetVisible(bool visible) {
  // The portrait makes way for the battle.
  if (visible != IsVisible()) {
    if (const auto icon = m_DefenderView->GetComponent<VcArmyIcon>()) icon->SetVisible(!visible);
  }
  HudViewComponent::OnSetVisible(visible);
}

void VcArmySkill::OnClear() {
  for (const Battle& battle : std::exchange(m_Battle, {})) {
    if (const auto intruder = IntruderWidget(battle)) intruder->SetVisible(false);
    if (battle.IntruderId != 0) EABattleEffectClose::Fire(battle.IntruderId);
  }
  // Clear has ended the routine before it could reset this. Left true, it would keep the next user
  // of the component from showing a battle.
  m_IsShowing = false;
  m_DefenderView = nullptr;
}

void VcArmySkill::UpdatePos() { Follow(m_DefenderView->GetPosInWorld()); }

void VcArmySkill::OnAttack(Handle<ViewEntity> intruder, BattleRound battleRound) {
  const int64_t intruderId = intruder ? intruder->Id : 0;
  if (battleRound.RoundCount <= 0) {
    if (intruder) EABattleEffectClose::Fire(intruderId);
    return;
  }
  // The id is stored beside the handle, because the view may be gone by the time the battle
  // closes.
  m_Battle.push_back({std::move(battleRound), std::move(intruder), intruderId});
  BeginBattleRound();
}

bool VcArmySkill::OnMonsterAttack(Handle<ViewEntity> intruder, int tableId, const std::vector<int>& HeroList) {
  const auto wave = TableMgr::FindDataRow<DRPirateattack>(tableId);
  if (!wave) {
    Log::Error("OnMonsterAttack dr == null tableId = {0}.", tableId);
    return false;
  }
  // The pirates win whatever the skills are. They strike at 0 and 1.6 seconds and the city at 0.8;
  // the second pirate blow empties the city's bar, and the widgets close at 2.4.
  OnAttack(std::move(intruder), {.IntruderSkills = DrawPirateSkills(*wave),
                                 .DefenderSkills = DefenceSkills(HeroList),
                                 .Result = FrIntruderWin,
                                 .RoundCount = MAX_BATTLE_ROUND});
  return true;
}

void VcArmySkill::BeginBattleRound() {
  // A running routine takes up new battles by itself, and for a template still on its way
  // OnLoadResComplete calls this again.
  if (m_Battle.empty() || m_IsShowing || !IsViewInitFinish()) return;
  m_IsShowing = true;
  StartRoutine(m_InUse, ShowBattles());
}

Routine VcArmySkill::ShowBattles() {
  while (!m_Battle.empty()) {
    // The entry itself stays queued until CloseFirstBattle, so that CurrentBattle finds it and
    // OnClear can still close it.
    const Battle battle = m_Battle.front();
    Open();
    if (const auto intruder = IntruderWidget(battle)) intruder->Open();

    for (int round = 0; round < battle.RoundCount - 1; ++round) {
      // Both bars sink to the same level: 2/3 in round 0, 1/3 in round 1. The last round is left
      // to ShowLastRound.
      const float health = static_cast<float>(MAX_BATTLE_ROUND - round) / (MAX_BATTLE_ROUND + 1);
      SetHP(health);
      if (const auto intruder = IntruderWidget(battle)) intruder->Strike(battle.IntruderSkills, round);
      co_await Seconds(SHOW_TIME);
      if (!battle.DefenderSkills.empty()) {
        // Looked up anew after the wait, as the intruder's view may have gone meanwhile.
        if (const auto intruder = IntruderWidget(battle)) intruder->SetHP(health);
        Strike(battle.DefenderSkills, round);
      }
      co_await Seconds(SHOW_TIME);
    }
    ShowLastRound(battle);
    co_await Seconds(SHOW_TIME);
    CloseFirstBattle();
  }
  m_IsShowing = false;
}

// Any result but the two wins is shown as a draw: the intruder strikes last, and the defender's
// bar stops at a tenth.
void VcArmySkill::ShowLastRound(const Battle& battle) {
  const int round = battle.RoundCount - 1;
  const auto intruder = IntruderWidget(battle);
  if (battle.Result == FrDefenderWin) {
    if (intruder) intruder->SetHP(0);
    return Strike(battle.DefenderSkills, round);
  }
  SetHP(battle.Result == FrIntruderWin ? 0 : kHealthAfterDraw);
  if (battle.Result == FrIntruderWin && MonsterOf(m_DefenderView)) m_DefenderView.As<WorldObjectView>()->PlayDead();
  if (intruder) intruder->Strike(battle.IntruderSkills, round);
}

void VcArmySkill::CloseFirstBattle() {
  const Battle battle = std::move(m_Battle.front());
  // The battle leaves the queue before its event fires. If a handler queues another, m_IsShowing
  // is still set, and the loop in ShowBattles takes the new one up.
  m_Battle.pop_front();
  SetVisible(false);
  if (const auto intruder = IntruderWidget(battle)) intruder->SetVisible(false);
  if (battle.IntruderId != 0) EABattleEffectClose::Fire(battle.IntruderId);
  Log::Debug("VcArmy Show Complete!");
}

Ref<VcArmySkill> VcArmySkill::IntruderWidget(const Battle& battle) {
  const auto widget = battle.IntruderView ? battle.IntruderView->GetComponent<VcArmySkill>() : nullptr;
  // A widget still loading counts as none, since its elements are not bound yet.
  return widget && widget->IsViewInitFinish() ? widget : nullptr;
}

void VcArmySkill::Open() {
  Reset();
  if (const auto monster = MonsterOf(m_DefenderView)) {
    Utility::SetSprite(m_Widget.Avatar, AssetUtility::GetSlgMonsterIconAsset(monster->Icon));
  }
  SetVisible(true);
}

void VcArmySkill::Reset() {
  Tweens::Kill(*m_Widget.HP.Object());
  m_Widget.HP->SetFillAmount(1);
  m_Widget.DialogTime.Object()->SetLocalScale(0);
}

void VcArmySkill::SetHP(float hp) { Tweens::Fill(m_Widget.HP.Object(), hp, kHealthSeconds).In(m_InUse); }

void VcArmySkill::Strike(const Skills& skills, int round) {
  // A round past the end of the list becomes a plain attack without a portrait.
  const auto blow = round < std::ssize(skills) ? skills[round] : BattleRound::SkillInfo();
  ShowIcon(blow.HeroId);
  ShowSkillDialog(blow.SkillId);
}

// A monster keeps its own picture.
void VcArmySkill::ShowIcon(int id) {
  if (!MonsterOf(m_DefenderView)) ShowHeroIcon(id);
}

void VcArmySkill::ShowHeroIcon(int id) { ShowHeroPortrait(m_Widget.Avatar, id); }

void VcArmySkill::ShowSkillDialog(int id) {
  const auto skill = id > 0 ? TableMgr::GetDataRow<DRSlgskill>(id) : nullptr;
  m_Widget.DialogText->SetText(skill ? Markup::OfGame(skill->Skillname) : Localize("SkillAttackConvention"));
  const auto bubble = m_Widget.DialogTime.Object();
  Tweens::Kill(*bubble);
  Tweens::Sequence(*bubble)
      .Append(Tweens::Scale(bubble, 1, kBubblePopSeconds).SetEase(Ease::InOutBounce))
      .AppendInterval(kBubbleHoldSeconds)
      .Append(Tweens::Scale(bubble, 0, kBubblePopSeconds).SetEase(Ease::InOutBounce))
      .In(m_InUse);
}

}  // namespace velmora
