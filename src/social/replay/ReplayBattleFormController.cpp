/*
 * Sets up a recorded battle on the replay form: both commanders, four soldier groups a side, their
 * strength and the stars. Opening stores the record or the list of battles, while the groups
 * become ready through their own callbacks and a mail's record may arrive later still. Each of
 * these leads to RefleshUI, which returns early until both sides have their groups and a battle is
 * known. It then fills m_Sides, resets the round counters and, after a second, starts the
 * playback. That wait and the routines run in m_WhileSetUp, so a new set-up or closing the form
 * ends them.
 */
#include "social/replay/ReplayBattleFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSoldier.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/city/SoldierHelper.h"
#include "models/player/UserInfo.h"
#include "models/world/UserManor.h"
#include "social/replay/ReplaySoldierDetialFormController.h"
#include "ui/effects/EffectPlacement.h"
#include "ui/effects/SpineHelper.h"

namespace velmora {
namespace {

// Groups on each side. SideData::IsInited tests for the same number, written as more than three,
// so the two must change together.
constexpr int kGroups = 4;

// Gives no value for a missing row, so that callers can leave out a star or a lock instead of
// comparing with zero.
std::optional<float> ConstantOf(TableConst row) {
  const auto constant = TableMgr::FindDataRow<DRConstant>(row);
  return constant ? std::optional<float>(constant->Constant) : std::nullopt;
}

// Copies field by field, so it takes either side's keys. A field added to CommanderView has to be
// added here as well, or it stays at its default on both sides.
template <class View>
ReplayBattleFormController::CommanderView CommanderOf(const View& keys) {
  return {.HeroIcon = keys.HeroIcon,
          .Animation = keys.Animation,
          .EFF_xinshouyindao_buf_01 = keys.EFF_xinshouyindao_buf_01,
          .Eff_huifang_jineng = keys.Eff_huifang_jineng,
          .UserName = keys.UserName,
          .LeagueName = keys.LeagueName,
          .HP = keys.HP,
          .Numer = keys.Numer,
          .NNumer_A = keys.NNumer_A};
}

}  // namespace

ReplayBattleFormController::Parameters ReplayBattleFormController::Sample() {
  // The player's fleet of swordsmen under the first hero sinks the first monster in five rounds.
  constexpr int kRounds = 5;
  constexpr int kSwordsmen = 101;
  // The intruder carries the user's own id, so RefleshUI puts this army on the player's side.
  Msg::PbBattle battle({.Defender = Msg::PbArmy({.HeadIconId = 1, .IsMonster = true}),
                        .Intruder = Msg::PbArmy({.OwnerId = ModelManager::Get<UserInfo>().UserId,
                                                 .Soldiers = {Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})},
                                                 .Heros = {Msg::PbHero({.TableId = 1})},
                                                 .OwnerName = "Marlow"}),
                        .Result = Msg::EFightResule::FrIntruderWin});
  // Each round lists one loss for each of the monster's groups and two swordsmen for the player,
  // so after five rounds 10 of the 100 are gone and CacleStart finds 90 percent kept.
  for (int round = 0; round < kRounds; ++round) {
    Msg::PbRound monster;
    // In a monster's round TableId is the group's number from 1, not a row of DRSoldier.
    for (int group = 1; group <= kGroups; ++group)
      monster.Soldiers.push_back(Msg::PbSoldier({.TableId = group, .Health = 1}));
    battle.DefenderRounds.push_back(monster);
    battle.IntruderRounds.push_back(Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = kSwordsmen, .Health = 2})}}));
  }
  return {.BattlePb = MakeRef<const Msg::PbBattle>(battle),
          .MailId = 1,
          .TotalNum = 100,
          .MailType = Msg::EMailType::KillMonsterReport};
}

void ReplayBattleFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Both sides are filled in before the first group is asked for, since a group's callback needs
  // its side's SoldierContent.
  for (const Side side : {Player, Enemy}) {
    SideData& data = m_Sides[side];
    const bool mine = side == Player;
    data.Hero.Obj = mine ? m_View.PlayerHero.Object() : m_View.EnemyHero.Object();
    data.Hero.Panel = mine ? CommanderOf(m_View.PlayerHero.Keys) : CommanderOf(m_View.EnemyHero.Keys);
    data.SoldierContent = mine ? m_View.PlayerSoldier.Object() : m_View.EnemySoldier.Object();
    // Points at the other side's vector itself, which is part of a member and stays in place, so
    // groups added later are seen through it.
    data.EnemySoldiers = &m_Sides[mine ? Enemy : Player].Soldiers;
    // Its particles draw over the form, wherever the form stands among the others.
    data.Hero.Panel.EFF_xinshouyindao_buf_01.Object()->Parent()->AddComponent<CommonUIDepth>();
    ClearHero(data.Hero);
  }
  for (const Side side : {Player, Enemy}) {
    // m_Groups keeps the reference to every group asked for; the sides get only handles, as the
    // groups report ready.
    for (int i = 0; i < kGroups; ++i) {
      m_Groups.push_back(UIEntityBase::Pop<SoldierInBattle>(
          static_cast<int>(side), {this, [this, side](SoldierInBattle& group) { OnSoldierReady(side, group); }}));
    }
  }
  m_View.ReturnBtn->OnClick.Add(this, &Self::closeUI);
  m_View.Exit->OnClick.Add(this, &Self::closeUI);
  m_View.Play->OnClick.Add(this, &Self::OnPlay);
  m_View.Continue->OnClick.Add(this, &Self::OnPlay);
  m_View.Pause->OnClick.Add(this, &Self::OnPauseBattle);
  m_View.Result->OnClick.Add(this, &Self::OnQuickFinish);
  m_View.ResultDisable->OnClick.Add(this, [] { ErrorCodeManager::ShowLocalizedMessage("ReplayLockTip1"); });
  m_View.SkipBtn->OnClick.Add(this, &Self::OnSkipButtonClick);
  m_SettlememtUI = std::make_unique<SettlementBattle>(m_View.SettlementBattle, Action{this, &Self::closeUI});
  // Replaying runs the whole set-up again from the record the form already holds.
  m_SettlememtUI->ReplayBtn->OnClick.Add(this, [this] {
    m_SettlememtUI->Hide();
    RefleshUI();
  });
  // Nothing of the battle shows until the wait at the end of RefleshUI turns Root on.
  m_View.Root.Object()->SetActive(false);
  m_View.Mask.Object()->SetActive(false);
  m_View.Replay.Object()->SetActive(false);
}

// The groups come in the order they were asked for, and the set-up waits for the last of them.
void ReplayBattleFormController::OnSoldierReady(Side side, SoldierInBattle& soldier) {
  // Of the eight calls, the first seven get no further than RefleshUI's first check. The eighth
  // completes both sides and sets the battle up, provided its record is known by then.
  SideData& data = m_Sides[side];
  soldier.SetParent(data.SoldierContent);
  data.Soldiers.emplace_back(&soldier);
  RefleshSide(side);
  RefleshUI();
}

void ReplayBattleFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Subscribed before the record is asked for below, so that its answer cannot pass unheard.
  WhileOpen().Subscribe<MailList::EAGetBattleInfo>(this, &Self::OnRcvBattleInfo);
  WhileOpen().Subscribe<HotFixNetworkHelper::EAAnswerSkipped>(this, &Self::OnAnswerSkipped);
  // Both are dropped first, because a form opened again still holds the data of its last battle.
  m_Param.reset();
  m_AdapterParam.reset();
  m_CurBattleIndex = 0;
  if (const auto param = OpenedWith<Param>(userData)) {
    m_ReplayType = EReplayType::MailReplay;
    m_Param = *param;
    // A null result here is no error: the form stays empty until OnRcvBattleInfo brings the record
    // and sets it up.
    if (!m_Param->BattlePb)
      m_Param->BattlePb = ModelManager::Get<MailList>().GetPbBattle(param->MailType, param->MailId, param->BattleId);
    // A report's exercise names its opponent by a key; the model's record is left as it is.
    const bool isReport = param->MailId != -1;
    if (m_Param->IsArmyExercise && isReport && m_Param->BattlePb && m_Param->BattlePb->Defender) {
      // The record is held through a reference to const, so the name is changed on a copy, which
      // m_Param then holds instead.
      Msg::PbBattle battle = *m_Param->BattlePb;
      battle.Defender->OwnerName = Localize(battle.Defender->OwnerName).Source();
      m_Param->BattlePb = MakeRef<const Msg::PbBattle>(std::move(battle));
    }
  } else if (const auto adapter = OpenedWith<AdapaterParam>(userData)) {
    m_ReplayType = adapter->ReplayType;
    m_AdapterParam = *adapter;
  } else {
    m_ReplayType = EReplayType::Invalid;
    return Close();
  }
  m_View.BG.Object()->SetActive(false);
  m_SettlememtUI->Hide();
  m_View.SkipBtn.Object()->SetActive(m_ReplayType != EReplayType::MailReplay &&
                                     m_ReplayType != EReplayType::GuideMonster);
  // The tutorial's fight is watched to its end: its result form is what the tutorial waits for, and its sheet keeps
  // every touch from the replay, so a way out would be drawn that could neither be taken nor lead on.
  const bool canLeave = m_ReplayType != EReplayType::GuideMonster;
  for (const auto& way : {m_View.ReturnBtn.Object(), m_View.Exit.Object()}) way->SetActive(canLeave);
  RefleshUI();
  // OnClose leaves the pause set, and RefleshUI returns before clearing it while groups are still
  // missing.
  m_bPause = false;
}

// A battle too long to take would leave the scene blurred and empty, with no way out drawn yet.
void ReplayBattleFormController::OnAnswerSkipped(const HotFixNetworkHelper::EAAnswerSkipped& skipped) {
  // Only a skipped battle record ends the replay; skipped answers to other messages are ignored.
  if (skipped.MessageId == Msg::NsRspMailBattleInfo::kId)
    HotfixMain::NetHelper().TellSkipped(skipped.Length, {this, &Self::closeUI});
}

void ReplayBattleFormController::OnClose(const UserData& userData) {
  // Fired at every close, also when the battle is left before its last round.
  UserManor::EAReplayBattleOver::Fire();
  ClearSide(Player);
  ClearSide(Enemy);
  // Ends the set-up's wait, the playback and a quick finish under way, before the views they write
  // to are hidden.
  m_WhileSetUp.End();
  // The list is emptied before its figures are recycled, so none of them can be recycled twice.
  for (auto& anim : std::exchange(m_HeroAnims, {})) SpineHelper::RecycleSpine(anim);
  OnPauseBattle();
  m_View.Root.Object()->SetActive(false);
  m_View.Mask.Object()->SetActive(false);
  for (const SideData& side : m_Sides) {
    side.SoldierContent->SetActive(false);
    side.Hero.Obj->SetActive(false);
  }
  m_SettlememtUI->Hide();
  UGuiFormController::OnClose(userData);
}

void ReplayBattleFormController::OnRelease() {
  m_WhileSetUp.End();
  OnPauseBattle();
  ClearSide(Player);
  ClearSide(Enemy);
  // The handles go before the groups they point to are recycled below.
  for (SideData& side : m_Sides) side.Soldiers.clear();
  // Goes through m_Groups and not through the sides, so that groups which never reported ready are
  // given back too.
  for (const auto& group : std::exchange(m_Groups, {})) group->Recycle();
  UGuiFormController::OnRelease();
}

void ReplayBattleFormController::ClearSide(Side side) {
  SideData& data = m_Sides[side];
  // From here RefleshSide does nothing for this side, until the next RefleshUI brings it an army.
  data.HasArmy = false;
  data.Army = {};
  data.Rounds.clear();
  for (const auto& soldier : data.Soldiers) {
    if (soldier) soldier->Clear();
  }
  ClearHero(data.Hero);
}

// Can be called repeatedly: it ends the set-up before it, then builds everything anew from m_Param
// or from the current battle of the list. Without all groups or without a battle it returns, and
// whichever arrives last calls it again.
void ReplayBattleFormController::RefleshUI() {
  if (!m_Sides[Player].IsInited() || !m_Sides[Enemy].IsInited()) return;
  m_WhileSetUp.End();
  m_bPause = false;
  // A pause asked for during the last set-up must not change the buttons in this one.
  AfterPause = {};
  for (auto& anim : std::exchange(m_HeroAnims, {})) SpineHelper::RecycleSpine(anim);
  if (m_ReplayType != EReplayType::MailReplay && m_ReplayType != EReplayType::Invalid) {
    // A list of battles is played one at a time. The current one is wrapped in a Param, so that
    // the code below treats it like a mail's record; an index past the end stops the set-up here.
    const auto battle = m_AdapterParam ? ElementAt(m_AdapterParam->BattleList, m_CurBattleIndex) : nullptr;
    if (!battle) return;
    m_Param = Param{.BattlePb = *battle};
  }
  if (!m_Param || !m_Param->BattlePb) return;
  const Msg::PbBattle& battle = *m_Param->BattlePb;
  // The user stands on the player's side whether he attacked or defended. If he did not attack,
  // the defender is put there, even when that is somebody else.
  const bool isIntruder = battle.Intruder.OrDefault().OwnerId == ModelManager::Get<UserInfo>().UserId;
  auto& player = m_Sides[Player];
  auto& enemy = m_Sides[Enemy];
  player.Army = isIntruder ? battle.Intruder.OrDefault() : battle.Defender.OrDefault();
  player.Rounds = isIntruder ? battle.IntruderRounds : battle.DefenderRounds;
  enemy.Army = isIntruder ? battle.Defender.OrDefault() : battle.Intruder.OrDefault();
  enemy.Rounds = isIntruder ? battle.DefenderRounds : battle.IntruderRounds;
  for (SideData& side : m_Sides) {
    // Has to be set before RefleshSide, which skips a side without an army.
    side.HasArmy = true;
    side.m_ForbidShowMonsterDetail = m_ReplayType == EReplayType::GuideMonster;
  }
  // Counted from the intruder's rounds alone. A side whose own list is shorter has no entry for
  // the later rounds and loses nothing in them.
  m_iTotalRoundCount = static_cast<int>(battle.IntruderRounds.size());
  RefleshSide(Player);
  RefleshSide(Enemy);
  // Divides by the total strength that SetupHero sums up, so it must follow RefleshSide.
  m_Param->Start = CacleStart();
  m_iCurrectRound = 0;
  m_StepsDone = 0;

  const bool isMail = m_ReplayType == EReplayType::MailReplay;
  SetRoundText(0);
  m_View.RoundText.Object()->Parent()->SetActive(isMail);
  for (const auto& part :
       {m_View.Play.Object(), m_View.ReplayDisable.Object(), m_View.Info.Object(), m_View.InfoDisable.Object()})
    part->SetActive(isMail);
  m_View.Pause.Object()->SetActive(false);
  m_View.Result->SetEnable(isMail);
  // Stays hidden until PlayBattle brings it up in the fourth round.
  ShowResultButton(false);
  for (const Side side : {Player, Enemy}) {
    m_Sides[side].SoldierContent->SetActive(true);
    m_Sides[side].Hero.Obj->SetActive(true);
  }
  // The wait belongs to this set-up: a new one, or closing, cancels it.
  GameCore::Timer().AddTask(m_WhileSetUp, 1, false, {this, [this] {
                                                       m_View.BG.Object()->SetActive(true);
                                                       m_View.Root.Object()->SetActive(true);
                                                       OnPlay();
                                                     }});
}

void ReplayBattleFormController::RefleshSide(Side side) {
  SideData& data = m_Sides[side];
  if (!data.HasArmy || !data.IsInited()) return;
  // SetupSoldiers adds its numbers entry by entry, so the groups are emptied first; otherwise a
  // replay would count on from the battle before.
  for (const auto& soldier : data.Soldiers) soldier->Clear();
  SetupHero(side);
  SetupSoldiers(side);
}

void ReplayBattleFormController::SetupSoldiers(Side side) {
  SideData& data = m_Sides[side];
  const Msg::PbArmy& army = data.Army;
  const bool forbid = data.m_ForbidShowMonsterDetail;
  // A monster's groups come from its table row by position. A row with fewer than four leaves the
  // remaining groups cleared.
  if (army.IsMonster) {
    const auto monster = TableMgr::GetDataRow<DRMonsterslg>(army.HeadIconId);
    if (!monster)
      return Log::Error("DRMonsterslg drMonster == null m_pbBattle.Defender.HeadIconId = {0}", army.HeadIconId);
    for (int i = 0; i < kGroups && i < static_cast<int>(monster->soldier.size()); ++i)
      data.Soldiers[static_cast<size_t>(i)]->Setup(*monster, i, forbid);
    return;
  }
  // Each group shows the picture and the shot of its highest level.
  std::array<Ptr<const DRSoldier>, kGroups> highest{};
  // Entries of one type add up in one group. If type 2 comes with 50 soldiers at level 3 and 20 at
  // level 5, both numbers go to index 1, and the level 5 row is the one passed to Setup.
  for (const Msg::PbSoldier& entry : army.Soldiers) {
    const auto row = TableMgr::GetDataRow<DRSoldier>(entry.TableId);
    if (!row) {
      Log::Error("SetupPlayerSoldier Setup DRSoldier drSoldier == null soldier.TableId = {0}", entry.TableId);
      continue;
    }
    // Types count from 1 and groups from 0; a type outside 1 to 4 is logged and left out.
    const int index = row->Type - 1;
    if (index < 0 || index >= kGroups) {
      Log::Error("SetupPlayerSoldier drSoldier.Type[{0}] >= soldiers.Count[{1}].", row->Type, kGroups);
      continue;
    }
    data.Soldiers[static_cast<size_t>(index)]->AddNum(row->TypeLevel, entry.Health);
    auto& best = highest[static_cast<size_t>(index)];
    // On equal levels the entry listed first stays.
    if (!best || row->TypeLevel > best->TypeLevel) best = row;
  }
  for (int i = 0; i < kGroups; ++i) {
    // A type that the army lacks has no row here, and its group stays cleared.
    if (const auto& row = highest[static_cast<size_t>(i)]) data.Soldiers[static_cast<size_t>(i)]->Setup(*row, forbid);
  }
}

void ReplayBattleFormController::ClearHero(HeroInBattle& hero) {
  hero.m_IconTableId = 0;
  hero.m_iTotalHP = 0;
  hero.m_iHP = 0;
  hero.reduceHp = 0;
  hero.m_LostSoldiers = 0;
  hero.pendingSoldiers = 0;
  // The counters are reset even without views, but the panel can be touched only once OnInit has
  // set Obj.
  if (!hero.Obj) return;
  const CommanderView& panel = hero.Panel;
  for (const auto& part : {panel.Animation.Object(), panel.NNumer_A.Object(), panel.EFF_xinshouyindao_buf_01.Object()})
    part->SetActive(false);
  for (const auto& effect : panel.Eff_huifang_jineng) effect.Object()->SetActive(false);
}

void ReplayBattleFormController::SetupHero(Side side) {
  SideData& data = m_Sides[side];
  HeroInBattle& hero = data.Hero;
  ClearHero(hero);
  const CommanderView& panel = hero.Panel;
  // A full bar is what a monster starts with, and also what remains for a fleet whose strength
  // sums to zero.
  panel.HP->SetFillAmount(1);
  hero.m_IconTableId = data.Army.HeadIconId;
  const Msg::PbArmy& army = data.Army;
  const auto portrait = panel.HeroIcon;
  if (army.IsMonster) {
    const auto monster = TableMgr::GetDataRow<DRMonsterslg>(army.HeadIconId);
    if (!monster)
      return Log::Error("HeroInBattle Setup DRMonsterslg drMonster == null m_IconTableId = {0}", army.HeadIconId);
    Utility::SetSprite(portrait, AssetUtility::GetSlgMonsterIconAsset(monster->Icon));
    panel.UserName->SetText(monster->Name);
    panel.LeagueName->SetText("");
    // Widened before multiplying: 300000 soldiers of 10000 hit points make 3000000000, more than a
    // signed 32-bit number holds.
    for (const auto& group : monster->soldier)
      hero.m_iTotalHP += static_cast<int64_t>(group.SoldierNum) * group.SoldierHP;
    hero.m_iHP = hero.m_iTotalHP;
    return;
  }
  // Another captain's names, tidied to one row of their panel; a name that draws nothing is the admiral's title.
  // The player's own fleet bears the name he goes by now: until he first chooses one, the record holds the
  // placeholder his character was made with, and he is the admiral.
  const ForeignText owner(army.OwnerName);
  const UserInfo& user = ModelManager::Get<UserInfo>();
  if (army.OwnerId == user.UserId) {
    const bool named = user.RenameTimes > 0 && !user.UserName.empty();
    panel.UserName->SetText(named ? ShownText(user.UserName) : ShownText(Localize("Admir")));
  } else {
    panel.UserName->SetText(owner.IsBlank() ? Localize("Admir") : Shown(owner));
  }
  panel.LeagueName->SetText(Shown(ForeignText(army.LeagueName)));
  // Hidden first, so that a fleet without a hero does not keep the portrait of the battle before.
  portrait->SetActive(false);
  // The first hero listed stands as the commander, and his id takes the place of the head icon's.
  if (!army.Heros.empty()) {
    hero.m_IconTableId = army.Heros.front().TableId;
    const auto main = TableMgr::GetDataRow<DRMainhero>(hero.m_IconTableId);
    if (!main) {
      Log::Error("HeroInBattle Setup DRMainhero drMainHero == null m_IconTableId = {0}", hero.m_IconTableId);
    } else if (const auto card = TableMgr::FindDataRow<DRAvatarcards>(main->Avatarid)) {
      Utility::SetSprite(portrait, AssetUtility::GetHeroCardSD(card->HeroHead));
    }
  }
  for (const Msg::PbSoldier& soldier : army.Soldiers) {
    const auto row = TableMgr::GetDataRow<DRSoldier>(soldier.TableId);
    if (!row) {
      Log::Error("HeroInBattle Setup DRSoldier drSoldier == null soldier.TableId = {0}", soldier.TableId);
      continue;
    }
    // The injured count in the total but not in what is left. With 10 hit points each, 80 healthy
    // and 20 injured soldiers give 800 of 1000, and the bar starts at 0.8.
    hero.m_iTotalHP += row->Hp * (Headcount(soldier.Health) + Headcount(soldier.Injury));
    hero.m_iHP += row->Hp * Headcount(soldier.Health);
  }
  if (hero.m_iTotalHP > 0)
    panel.HP->SetFillAmount(static_cast<float>(hero.m_iHP) / static_cast<float>(hero.m_iTotalHP));
}

// The strength that the entry's losses stand for; with `apply` they also wait on their group to be shown.
int64_t ReplayBattleFormController::LossOf(Side side, const Msg::PbSoldier& soldier, bool apply, int64_t* soldiers) {
  // In a round's entry Health is the number of soldiers lost, not the number left. Without `apply`
  // nothing is changed, so CacleStart can sum the whole battle before it is played.
  SideData& data = m_Sides[side];
  // Applied, a group loses at most what it holds, whatever the record claims, so that its figure, the panel's and the
  // strength agree.
  const auto lose = [&](SoldierInBattle& group) -> int64_t {
    if (!apply) return Headcount(soldier.Health);
    const int taken = group.Take(soldier.Health);
    if (soldiers) *soldiers += taken;
    return taken;
  };
  if (!data.Army.IsMonster) {
    const auto row = TableMgr::GetDataRow<DRSoldier>(soldier.TableId);
    if (!row) {
      Log::Error("PlayerBeAttack Setup DRSoldier drSoldier == null soldier.TableId = {0}", soldier.TableId);
      return 0;
    }
    if (row->Type < 1 || row->Type > kGroups) {
      Log::Error("PlayerBeAttack drSoldier.Type[{0}] >= Soldiers.Count[{1}].", row->Type, kGroups);
      return 0;
    }
    return lose(*data.Soldiers[static_cast<size_t>(row->Type - 1)]) * row->Hp;
  }
  // A monster's entry names its group directly by number, where a fleet's entry names a soldier
  // row whose Type gives the group.
  if (soldier.TableId < 1 || soldier.TableId > kGroups) {
    Log::Error("MonsterBeAttack pbSoldier.TableId[{0}] >= Soldiers.Count[{1}].", soldier.TableId, kGroups);
    return 0;
  }
  const int64_t lost = lose(*data.Soldiers[static_cast<size_t>(soldier.TableId - 1)]);
  const auto monster = TableMgr::GetDataRow<DRMonsterslg>(data.Army.HeadIconId);
  if (!monster) {
    Log::Error("DRMonsterslg drMonster == null m_pbBattle.Defender.HeadIconId = {0}", data.Army.HeadIconId);
    return 0;
  }
  const auto group = ElementAt(monster->soldier, soldier.TableId - 1);
  // A group that the monster's row does not list has no hit points to multiply by, and counts for
  // nothing.
  return group ? lost * group->SoldierHP : 0;
}

// Three stars for a light loss, two for a moderate one; a side that had nothing to lose has one.
int ReplayBattleFormController::CacleStart() {
  // If the limits were 80 and 50, the sample's 90 percent would give three stars, while exactly 80
  // would give two, since a limit has to be exceeded.
  const SideData& data = m_Sides[Player];
  if (data.Rounds.empty() || data.Hero.m_iTotalHP == 0) return 1;
  int64_t lost = 0;
  for (const Msg::PbRound& round : data.Rounds) {
    // Sums the losses as recorded, not limited to what the groups hold, so the share kept can come
    // out below zero.
    for (const Msg::PbSoldier& soldier : round.Soldiers) lost += LossOf(Player, soldier, false);
  }
  const float kept = (1.0f - static_cast<float>(lost) / static_cast<float>(data.Hero.m_iTotalHP)) * 100.0f;
  // A limit missing from the table puts its number of stars out of reach.
  if (const auto three = ConstantOf(TableConst::ReplayThreeStars); three && kept > *three) return 3;
  if (const auto two = ConstantOf(TableConst::ReplayTwoStars); two && kept > *two) return 2;
  return 1;
}

void ReplayBattleFormController::SetRoundText(int played) {
  // Counts finished rounds, so a battle of five starts at 0/5 and reads 1/5 after the first.
  m_View.RoundText->SetText(Format("{0} {1}/{2}"_markup, Localize("Mail_Combat96"), played, m_iTotalRoundCount));
}

// The button is locked below the level that opens it.
void ReplayBattleFormController::ShowResultButton(bool shown) {
  m_View.Result.Object()->SetActive(shown);
  // Without this row there is no lock. With a level of 10, a user at level 9 gets the lock and one
  // at level 10 does not.
  const auto level = ConstantOf(TableConst::ReplayResultLevel);
  m_View.ResultDisable.Object()->SetActive(shown && level &&
                                           *level > static_cast<float>(ModelManager::Get<UserInfo>().UserLevel));
}

}  // namespace velmora
