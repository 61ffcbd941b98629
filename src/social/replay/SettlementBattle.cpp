/*
 * Puts the outcome of a replayed battle over the scene and keeps either the win half or the lost
 * half active. Show decides the outcome from the viewer's side, fills that half's counts through
 * Result::Setup, lifts its drawing to the given depth and starts the matching animation. IsShow
 * follows the panel: Show sets it and Hide clears it. Closing hides the panel first and then runs
 * the action handed to the constructor.
 */
#include "social/replay/SettlementBattle.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "engine/motion/Animator.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "messages/Battle.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"

namespace velmora {

// The counts are whole: the widest that a count holds, ten digits, fits its row. One below zero reads 0.
void SettlementBattle::Result::Setup(const ReplayBattleParam& param, const std::string& animation, int depth) {
  const auto whole = [](int count) { return std::to_string(std::max(count, 0)); };
  m_TotalNum->SetText(whole(param.TotalNum));
  m_InjureNum->SetText(whole(param.InjureNum));
  m_DeadNum->SetText(whole(param.DeadNum));
  m_LostNum->SetText(whole(param.LostNum));
  Play(animation, depth);
}

void SettlementBattle::Result::Play(const std::string& /*animation*/, int depth) {
  for (const auto& renderer : m_Anim->GetComponentsInChildren<Renderer>(true)) renderer->SetSortingOrder(depth);
  for (const auto& canvas : m_Anim->GetComponentsInChildren<Canvas>()) canvas->SetSortingOrder(depth);
}

SettlementBattle::SettlementBattle(const Collected<View, SceneObject, RectTransform, Animator>& panel, Action close)
    : ReplayBtn(panel.Keys.ReplayBtn),
      m_Panel(panel.Object()),
      m_Win(panel.Keys.Win.Object()),
      m_Lost(panel.Keys.Lost.Object()),
      m_Winer(panel.Keys.Win.Keys),
      m_Loser(panel.Keys.Lost.Keys),
      m_CloseBtn(panel.Keys.CloseBtn),
      m_SettlementBattle(panel.Get<Animator>()),
      m_Close(std::move(close)) {
  m_CloseBtn->OnClick.Add(this, &SettlementBattle::OnClose);
}

void SettlementBattle::OnClose() {
  // Hidden before the callback, so that m_Close already finds IsShow false.
  Hide();
  m_Close();
}

// A draw, and a battle that could not be fought, are lost by both sides.
void SettlementBattle::Show(const ReplayBattleParam& param, int depth) {
  // Returns before anything is touched, so without a battle the panel and IsShow stay as they
  // were.
  if (!param.BattlePb) return Log::Error("SettlementBattle pbBattle == null.");
  const Msg::PbBattle& battle = *param.BattlePb;
  m_Panel->SetActive(true);
  IsShow = true;
  const int64_t userId = ModelManager::Get<UserInfo>().UserId;
  const int64_t intruderId = battle.Intruder.OrDefault().OwnerId;
  // Traces of the outcome shown, not warnings: every replay ends so.
  Log::Debug("ReplayBattleFormController {0} ,{1} {2}", userId, intruderId, battle.Result);
  m_Win->SetActive(false);
  m_Lost->SetActive(false);
  // A viewer who is not the intruder is judged as the defender. With intruder 7, viewer 7 wins on
  // FrIntruderWin, while viewer 9 wins on FrDefenderWin; any other result takes the lost branch.
  const bool isWin = userId == intruderId ? battle.Result == Msg::EFightResule::FrIntruderWin
                                          : battle.Result == Msg::EFightResule::FrDefenderWin;
  if (!isWin) {
    m_Lost->SetActive(true);
    m_Loser.Setup(param, "", depth);
    m_SettlementBattle->Play("jiesuan_shibai01");
    return;
  }
  m_Win->SetActive(true);
  m_Winer.Setup(param, "", depth);
  PlayWinAinm(param.Start);
}

void SettlementBattle::PlayWinAinm(int stars) {
  // The star count is the last digit of the state's name: 3 stars play "jiesuan_shengli03". Each
  // count that can occur needs a state of that name in the animator.
  const std::string state = Format("jiesuan_shengli0{0}", stars);
  m_SettlementBattle->Play("Idle");
  m_SettlementBattle->Play(state);
  Log::Debug("PlayWinAinm {0} iStar{1}", state, stars);
}

void SettlementBattle::Hide() {
  m_Panel->SetActive(false);
  m_Win->SetActive(false);
  m_Lost->SetActive(false);
  IsShow = false;
}

}  // namespace velmora
