// Playing a battle that is set up: the rounds, the commanders' skills, the groups' shots, a quick finish, and the end.
#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgskill.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "social/replay/ReplayBattleFormController.h"
#include "ui/UIExtension.h"
#include "ui/effects/EffGameObjectHelper.h"
#include "ui/effects/SpineHelper.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/social/Challenges.h"
#include "ui/ids/world/Tradeking.h"

namespace velmora {
namespace {

constexpr float kFigureScale = 80;
// Added to the form's depth for the effects. The heroes' figures and the settlement stand just one
// step above the form.
constexpr int kEffectsAboveForm = 20;
// Delay and fall together take about 0.83 seconds, which fits into the two seconds that PlayBattle
// waits after ReduceHP and the one second at the end of ResultBattle.
constexpr float kBarDelay = 0.5f;
constexpr float kBarSeconds = 1.0f / 3.0f;

// A side's loss, whole, or in its short form where whole it would stand wider than its place.
void ShowLoss(Text& figure, int64_t lost) {
  // The whole number is set first, because its width can be measured only once it is in the text.
  figure.SetText(Format("-{0}", lost));
  if (figure.PreferredWidth() > figure.Transform().Width()) figure.SetText("-" + NumberFormatUtils::FormatCount(lost));
}

}  // namespace

// Serves both to start and to resume. After a pause the old routine is still waiting in Pause(),
// so clearing m_bPause is enough to let it go on. A new routine starts only where none is running
// and no pause was set.
void ReplayBattleFormController::OnPlay() {
  EffGameObjectHelper::SetEffectSortingOrder(Depth() + kEffectsAboveForm);
  m_View.Play.Object()->SetActive(false);
  m_View.Pause.Object()->SetActive(m_ReplayType == EReplayType::MailReplay);
  m_View.Mask.Object()->SetActive(false);
  const bool wasPaused = std::exchange(m_bPause, false);
  if (wasPaused || m_Playback.IsRunning()) return;
  m_Playback = StartRoutine(m_WhileSetUp, PlayBattle());
}

// Only asks for the pause. The playback runs on to its next checkpoint in Pause(), and the buttons
// change there through AfterPause, so a skill's banner under way is still shown to its end.
void ReplayBattleFormController::OnPauseBattle() {
  m_bPause = true;
  AfterPause = {this, [this] {
                  m_View.Pause.Object()->SetActive(false);
                  m_View.Play.Object()->SetActive(true);
                  m_View.ReplayDisable.Object()->SetActive(false);
                  m_View.Mask.Object()->SetActive(true);
                }};
}

// The checkpoint that the playback awaits between its steps; it returns only when no pause is set.
Routine ReplayBattleFormController::Pause() {
  if (m_bPause) {
    // Taken out of the member before it is called, so that one request changes the buttons once.
    if (auto after = std::exchange(AfterPause, {})) after();
    co_await Until([this] { return !m_bPause; });
  }
  // Gives up a frame even when there was no pause.
  co_await NextFrame();
}

// In each round the player's skill precedes the enemy's losses, and the enemy's skill precedes the
// player's. Both bars fall together at the end of the round.
Routine ReplayBattleFormController::PlayBattle() {
  co_await Pause();
  if (m_iTotalRoundCount == 0) m_View.ReplayDisable.Object()->SetActive(false);
  while (m_iCurrectRound < m_iTotalRoundCount) {
    const int round = m_iCurrectRound;
    // 0 means that nothing of the round is taken yet, 1 that the enemy's losses are, 2 that the
    // player's are too, and 3 that the bars have been lowered as well. ResultBattle reads it to
    // continue a round that was cut short.
    m_StepsDone = 0;
    m_View.Round_Num_Txt->SetText(std::to_string(round + 1));
    m_View.Round.Object()->SetActive(true);
    m_View.Round.Object()->GetComponent<Animator>()->Play("Round");
    co_await Seconds(1.0f);
    m_View.Round.Object()->SetActive(false);
    co_await Pause();
    // Rounds count from 0 here, so the button first shows in the fourth round, and only in a
    // mail's replay.
    ShowResultButton(m_ReplayType == EReplayType::MailReplay && round > 2);
    co_await PlayHeroSkill(Player, round);
    co_await PlaySide(Enemy, round);
    co_await PlayHeroSkill(Enemy, round);
    co_await PlaySide(Player, round);
    ReduceHP(Player);
    ReduceHP(Enemy);
    // Marked at once, because the round counter moves on only after the wait below. A quick finish
    // during that wait would otherwise run ReduceHP for this round again.
    m_StepsDone = 3;
    SetRoundText(round + 1);
    co_await Seconds(2.0f);
    m_iCurrectRound = round + 1;
    if (m_iCurrectRound >= m_iTotalRoundCount) m_View.ReplayDisable.Object()->SetActive(false);
    co_await Pause();
  }
  EndPlayback();
}

// A league monster's series plays its battles one after another before its result. A skip has shown that already.
void ReplayBattleFormController::EndPlayback() {
  const bool isSeries = m_ReplayType == EReplayType::LeagueMonster;
  if (m_ReplayType == EReplayType::MailReplay) {
    ShowSettlement();
  } else if (isSeries && m_AdapterParam && m_CurBattleIndex + 1 < CountOf(m_AdapterParam->BattleList)) {
    // RefleshUI picks its battle by this index. In a series of three, the first two battles lead
    // on to the next one, and the third goes on to the result.
    ++m_CurBattleIndex;
    RefleshUI();
  } else if (!isSeries || !m_bPause) {
    ShowChallengeResult();
  }
  m_bPause = false;
}

Routine ReplayBattleFormController::PlayHeroSkill(Side side, int round) {
  const auto entry = ElementAt(m_Sides[side].Rounds, round);
  const bool isMine = side == Player;
  if (entry && entry->Skill) {
    // Copied, because the routine sleeps below and should not depend on an entry of Rounds, which
    // a new set-up replaces.
    const Msg::PbSkill skill = *entry->Skill;
    const auto banner = isMine ? m_View.MyHeroSkillAnim.Object() : m_View.EnemyHeroSkillAnim.Object();
    banner->SetActive(true);
    banner->GetComponent<Animator>()->Play(isMine ? "UIArea_01" : "UIArea_02");
    co_await Seconds(0.5f);
    const auto skillName = isMine ? m_View.MySkillName_Txt : m_View.EnemySkillName_Txt;
    // An id below 1, or one without a row, leaves this null: the banner then shows a general name,
    // and OnSkill gets type 0, while the effects count from 1.
    const auto skillRow = skill.TableId >= 1 ? TableMgr::FindDataRow<DRSlgskill>(skill.TableId) : nullptr;
    if (skillRow) skillName->SetText(skillRow->Skillname);
    const auto hero = TableMgr::FindDataRow<DRMainhero>(skill.HeroTableId);
    if (const auto card = hero ? TableMgr::FindDataRow<DRAvatarcards>(hero->Avatarid) : nullptr) {
      LoadHeroFigure(side, card->SpanDrawTexture);
      (isMine ? m_View.MyHeroName_Txt : m_View.EnemyHeroName_Txt)->SetText(card->Name);
    }
    skillName->SetText(skillRow ? Markup::OfGame(skillRow->Skillname) : Localize("SkillAttackConvention"));
    OnSkill(side, skillRow ? skillRow->Type : 0);
    co_await Seconds(1.0f);
    banner->SetActive(false);
  }
  // Reached without a skill as well, so a figure left in the list does not stay into the next
  // step.
  for (auto& anim : std::exchange(m_HeroAnims, {})) SpineHelper::RecycleSpine(anim);
  co_await Pause();
}

// The hero stands in the banner while the skill's name shows.
void ReplayBattleFormController::LoadHeroFigure(Side side, const std::string& figure) {
  // Handed over as the callback for a successful load, since the figure can be placed and scaled
  // only once it exists.
  const auto place = [this](SkeletonEntity& entity) {
    // A trace, not a warning: every skill with a hero places a figure.
    Log::Debug("ReplayBattle hero figure {0}", entity.SpineParam() ? entity.SpineParam()->AssetName : "");
    entity.SetPosition(Vector3(0));
    entity.SetScale(Vector3(kFigureScale));
    entity.SetOrder(Depth() + 1);
  };
  m_HeroAnims.push_back(SpineHelper::LoadSpine(
      {.AssetName = figure,
       .AniName = SpineEntity::SpineAniName::Idle,
       .AniPath = SpineEntity::SpineAniPath::HeroSpine,
       .ParentObj = side == Player ? m_View.MyHeroParent.Object() : m_View.EnemyHeroParent.Object(),
       .LoadSuccessCallback = {this, place}},
      /*isNeedMask=*/true));
}

void ReplayBattleFormController::OnSkill(Side side, int skillType) {
  const CommanderView& panel = m_Sides[side].Hero.Panel;
  panel.Animation.Object()->SetActive(true);
  panel.Animation.Get<Animator>()->Play("HeroInBattle_buff");
  panel.EFF_xinshouyindao_buf_01.Object()->SetActive(true);
  panel.EFF_xinshouyindao_buf_01->Play();
  // The effects of the skills, by the skill's type from 1.
  if (const auto effect = ElementAt(panel.Eff_huifang_jineng, skillType - 1)) effect->Object()->SetActive(true);
}

// PlaySide calls this for the side that is fired at. A commander's effect therefore lasts through
// the shots that follow his skill, and ends when it is his own side's turn to take losses.
void ReplayBattleFormController::HideSkillEff(Side side) {
  for (const auto& effect : m_Sides[side].Hero.Panel.Eff_huifang_jineng) effect.Object()->SetActive(false);
}

void ReplayBattleFormController::ApplyLosses(Side side, int round) {
  const auto entry = ElementAt(m_Sides[side].Rounds, round);
  if (!entry) return;
  // The losses are only gathered here: the groups hold their part and the commander the sums,
  // until ReduceHP puts them on the panel.
  int64_t pending = 0;
  int64_t soldiers = 0;
  for (const Msg::PbSoldier& soldier : entry->Soldiers) pending += LossOf(side, soldier, true, &soldiers);
  m_Sides[side].Hero.reduceHp += pending;
  m_Sides[side].Hero.pendingSoldiers += soldiers;
}

// The other side's groups fire at each group of this side that loses soldiers, one group after another.
Routine ReplayBattleFormController::PlaySide(Side side, int round) {
  HideSkillEff(side);
  ApplyLosses(side, round);
  // Nothing is awaited between taking the losses and setting this mark, so a quick finish cannot
  // come between the two and take them a second time.
  m_StepsDone = side == Enemy ? 1 : 2;
  if (!ElementAt(m_Sides[side].Rounds, round)) {
    co_await NextFrame();
    co_return;
  }
  // A copy of the handles, as the loop below is spread over many frames.
  const std::vector<Handle<SoldierInBattle>> enemies = *m_Sides[side].EnemySoldiers;
  // Passed into each attack, so that a pause can take hold inside it and not only between groups.
  const SoldierInBattle::PauseFactory checkpoint = [this] { return Pause(); };
  for (const Handle<SoldierInBattle>& soldier : m_Sides[side].Soldiers) {
    // A group that lost nobody this round is not fired at.
    if (soldier->SubNum != 0) co_await soldier->BeAttack(enemies, checkpoint);
  }
  co_await Seconds(1.0f);
}

// The bar falls by the strength lost; the figure beside it counts the soldiers lost so far, as the report does, and
// reads "-0" while nobody is lost.
void ReplayBattleFormController::ReduceHP(Side side) {
  // Expects the round's losses from ApplyLosses and uses them up. With 1000 in all, 800 left and
  // 50 waiting, the bar moves to 0.75.
  HeroInBattle& hero = m_Sides[side].Hero;
  const CommanderView& panel = hero.Panel;
  hero.m_iHP -= hero.reduceHp;
  // A side without any strength has no share to compute, so its bar stays where it is.
  if (hero.m_iTotalHP != 0) {
    const float to = static_cast<float>(hero.m_iHP) / static_cast<float>(hero.m_iTotalHP);
    // Tied to the set-up, so that a fall still under way cannot move the bar of the next battle.
    Tweens::Fill(panel.HP.Object(), to, kBarSeconds).SetDelay(kBarDelay).In(m_WhileSetUp);
  }
  const auto loss = panel.NNumer_A.Object();
  loss->SetActive(true);
  hero.m_LostSoldiers += std::exchange(hero.pendingSoldiers, 0);
  ShowLoss(*panel.Numer, hero.m_LostSoldiers);
  panel.NNumer_A.Get<Animator>()->Play("Numer_A");
  hero.reduceHp = 0;
}

// A side's round at once, without shots. A round cut short has taken its losses already.
void ReplayBattleFormController::PlayQuickly(Side side, int round, bool takeLosses) {
  if (takeLosses) ApplyLosses(side, round);
  // Called for each group even when the losses were taken before, since a round that was cut short
  // may not have shown them all.
  for (const Handle<SoldierInBattle>& soldier : m_Sides[side].Soldiers)
    soldier->BeAttackQuickly(*m_Sides[side].EnemySoldiers);
}

// The round under way keeps what it has shown: its losses are taken once.
void ReplayBattleFormController::OnQuickFinish() {
  m_bPause = true;
  // Stopped before the quick finish starts, so that two routines never work on the same round.
  m_Playback.Stop();
  // A second press while the quick finish runs must not start another.
  if (m_QuickFinish.IsRunning()) return;
  m_QuickFinish = StartRoutine(m_WhileSetUp, ResultBattle());
}

Routine ReplayBattleFormController::ResultBattle() {
  while (m_iCurrectRound < m_iTotalRoundCount) {
    const int round = m_iCurrectRound;
    // If the playback was stopped at step 1, the enemy's losses are already taken: only the
    // player's are added here, then both bars fall. At step 3 just the round counter and its text
    // are left to do.
    PlayQuickly(Enemy, round, m_StepsDone < 1);
    PlayQuickly(Player, round, m_StepsDone < 2);
    if (m_StepsDone < 3) {
      ReduceHP(Player);
      ReduceHP(Enemy);
    }
    // The rounds after the one cut short have shown nothing yet and are taken whole.
    m_StepsDone = 0;
    SetRoundText(round + 1);
    m_iCurrectRound = round + 1;
  }
  // The loop above awaits nothing, so all remaining rounds pass at once; this second gives the
  // last fall of the bars time to finish.
  co_await Seconds(1.0f);
  ShowSettlement();
}

// -- The end

void ReplayBattleFormController::ShowSettlement() {
  if (!m_Param) return Log::Error("SettlementBattle pbBattle == null.");
  // The stars in m_Param were worked out from the record during the set-up, so a quick finish
  // gives the same number as watching to the end.
  m_SettlememtUI->Show(*m_Param, Depth() + 1);
}

// The result forms close the replay as they close.
void ReplayBattleFormController::ShowChallengeResult() {
  if (!m_AdapterParam) return closeUI();
  const AdapaterParam& fight = *m_AdapterParam;
  switch (m_ReplayType) {
    case EReplayType::TradingKing:
      // A lost fight opens no result form: the message is shown and the replay closes itself.
      if (!fight.IsWin) {
        ErrorCodeManager::ShowLocalizedMessage("BattleFail");
        return closeUI();
      }
      UIExtension::OpenUIForm(UIFormId::UITradeKingFightResult,
                              TradeKingFightResultParam{this, fight.LootResultList, fight.SupplyList});
      return;
    case EReplayType::GuideMonster:
      UIExtension::OpenUIForm(UIFormId::UIGuideMonsterFightResult,
                              GuideMonsterFightResultParam{.RelationUI = this,
                                                           .m_LootResultList = fight.LootResultList,
                                                           .m_DeathNum = fight.DeathNum,
                                                           .m_InjuredNum = fight.InjuredNum,
                                                           .m_AddUserExp = fight.AddExp});
      return;
    case EReplayType::LeagueMonster: {
      const int wins = LeagueMonsterWins(fight.BattleList);
      // Happens when the series has no battles, or when its only battle was not won.
      if (wins == 0) {
        ErrorCodeManager::ShowLocalizedMessage("BattleFail");
        return closeUI();
      }
      UIExtension::OpenUIForm(UIFormId::UILeagueMonsterFightResult,
                              LeagueMonsterFightResultParam{
                                  .LeagueMonsterId = fight.LeagueMonsterId, .WinTimes = wins, .RelationUI = this});
      return;
    }
    default: return closeUI();
  }
}

// The bosses fall in turn, and the series ends at the first that holds: every battle but a lost last one is a win.
int ReplayBattleFormController::LeagueMonsterWins(const std::vector<Ref<const Msg::PbBattle>>& battles) {
  // Three battles with the last one lost make 2 wins, and a single lost battle makes 0. A last
  // entry that is null counts as lost.
  if (battles.empty()) return 0;
  const auto& last = battles.back();
  const bool lastWon = last && last->Result == Msg::EFightResule::FrIntruderWin;
  return CountOf(battles) - (lastWon ? 0 : 1);
}

void ReplayBattleFormController::OnSkipButtonClick() {
  if (m_ReplayType != EReplayType::TradingKing && m_ReplayType != EReplayType::LeagueMonster) return;
  // Holds the playback at its next checkpoint while the result form is open, and lets EndPlayback
  // know that the result was already shown.
  m_bPause = true;
  ShowChallengeResult();
}

// A record that was asked for when the replay opened. An exercise's opponent is named by a key, read on a copy.
void ReplayBattleFormController::OnRcvBattleInfo(const MailList::EAGetBattleInfo& event) {
  // A trace: every mail replay's record arrives so.
  Log::Debug("NsRspMailBattleInfo evt.MailId[{0}],evt.BattleId[{1}].", event.MailId, event.BattleId);
  // The event can concern a record that this replay did not ask for, so the kind of replay, the
  // mail and the battle must all match before m_Param is touched.
  if (m_ReplayType != EReplayType::MailReplay || !m_Param)
    return Log::Warning("OnRcvBattleInfo m_RepalyType[{0}].", m_ReplayType);
  if (event.MailId != m_Param->MailId) return Log::Warning("OnRcvBattleInfo m_Param.MailId[{0}].", m_Param->MailId);
  if (event.BattleId != m_Param->BattleId)
    return Log::Warning("OnRcvBattleInfo m_Param.BattleId[{0}].", m_Param->BattleId);
  if (!event.Battle) return;
  Msg::PbBattle battle = *event.Battle;
  if (m_Param->IsArmyExercise && battle.Defender)
    battle.Defender->OwnerName = Localize(battle.Defender->OwnerName).Source();
  m_Param->BattlePb = MakeRef<const Msg::PbBattle>(std::move(battle));
  // With groups still missing this returns early, and the last OnSoldierReady sets the battle up
  // from m_Param. A further answer for the same battle starts the replay from the beginning.
  RefleshUI();
}

}  // namespace velmora
