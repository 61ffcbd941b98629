/*
 * Turns, fades and pulses one board card with tweens, and tells the board through the callbacks in
 * Stage when the card turns up. Rotate chooses the path: a card that needs no turn fades in, a
 * boss met with justRow set stays at 180 degrees, and the rest go through Flip. The waiting boss
 * is remembered only in rotateNextRow, which OnNextRow clears before it sends the card through
 * Rotate again. The fades return their tween, so a caller can add a delay or a completion step.
 */
#include "pve/screens/battle/EntityInPveMotion.h"

#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DREntity.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "pve/screens/battle/EntityInPveFaces.h"
#include "pve/screens/common/EntityClientHelper.h"

namespace velmora {
namespace {

using namespace pve;

constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 1.0f / 3;
// Dead waits this long before the fade, so a death takes 0.5 + 0.33, about 0.83 s in all.
constexpr float kDeathDelay = 0.5f;

}  // namespace

EntityInPveMotion::EntityInPveMotion(Stage stage) : m_Stage(std::move(stage)) {}

void EntityInPveMotion::Rotate(bool justRow) {
  if (!m_Stage.faces.NeedRotate()) {
    FadeIn();
    return;
  }
  ShowImidiately();
  const CardDefine kind = m_Stage.faces.Kind();
  const bool boss = kind == CardDefine::Boss;
  // The return comes before the callbacks, so a waiting boss is not announced until OnNextRow
  // calls Rotate(false) and it turns.
  if (boss && justRow) {
    if (const auto back = m_Stage.faces.Shown().cardBack) back->SetActive(true);
    m_Stage.card->SetLocalEulerAngles(Vector3(0, 180, 0));
    rotateNextRow = true;
    return;
  }
  if (!boss) m_Stage.appeared();
  if (boss) m_Stage.bossRevealed();
  if (boss || kind == CardDefine::Monster) {
    if (const auto row = TableMgr::GetDataRow<DREntity>(m_Stage.tableId)) {
      EntityClientHelper::PlayMusicByEntityState(row->AppearAudio);
    }
    const auto guide = TableMgr::GetDataRow<DRConstant>(TableConst::GuidedTurnBackMonster);
    if (guide && static_cast<int>(guide->Constant) == m_Stage.tableId) m_Stage.turnBackRevealed();
  }
  Flip();
  m_Stage.showFigures();
}

// Half a turn with the back showing, the rest with the front's flash fading, and a pulse meanwhile.
void EntityInPveMotion::Flip() {
  const auto& card = m_Stage.card;
  const auto back = m_Stage.faces.Shown().cardBack;
  const auto front = m_Stage.faces.Shown().cardFront;
  // Starts at 180 degrees, where a waiting boss already stands, so its turn begins without a jump.
  card->SetLocalEulerAngles(Vector3(0, 180, 0));
  const Sequence turn = Tweens::Sequence(*card);
  turn.Append(Tweens::LocalRotate(card, Vector3(0, 90, 0), 0.5f).OnStart({this, [back, front] {
                                                                            if (back) back->SetActive(true);
                                                                            if (!front) return;
                                                                            front->SetActive(true);
                                                                            if (const auto flash =
                                                                                    front->GetComponent<Image>()) {
                                                                              Color color = flash->GetColor();
                                                                              // The fade below leaves the flash at alpha 0, so
                                                                              // each turn has to make it opaque again.
                                                                              color.a = 1;
                                                                              flash->SetColor(color);
                                                                            }
                                                                          }}));
  // At 90 degrees the card is edge-on, so the back can vanish unseen; the pulse peaks at the same
  // 0.5 s.
  turn.AppendCallback({this, [back] {
                         if (back) back->SetActive(false);
                       }});
  turn.Append(Tweens::LocalRotate(card, Vector3(0, 0, 0), 0.3f));
  if (front) turn.Append(Tweens::Fade(front, 0, 0.2f));
  const Sequence pulse = Tweens::Sequence(*card);
  pulse.Append(Tweens::Scale(card, 1.1f, 0.5f)).Append(Tweens::Scale(card, 1, 0.3f));
}

void EntityInPveMotion::OnNextRow(int /*currentRow*/) {
  if (!rotateNextRow) return;
  rotateNextRow = false;
  Rotate(false);
}

Tween EntityInPveMotion::FadeIn() {
  // Alpha drops to 0 at once, not when the tween starts, so a delayed fade keeps the card hidden
  // while it waits.
  m_Stage.faces.SetAlpha(0);
  return Tweens::Fade(m_Stage.card, 1, kFadeInSeconds);
}

Tween EntityInPveMotion::FadeOut() { return Tweens::Fade(m_Stage.card, 0, kFadeOutSeconds); }

Tween EntityInPveMotion::Dead() { return FadeOut().SetDelay(kDeathDelay); }

void EntityInPveMotion::ShowImidiately() { m_Stage.faces.SetAlpha(1); }

// The card's template holds both tweens; they play only when asked for by id.
void EntityInPveMotion::InternalDefend() { TweenAnimation::RestartById(*m_Stage.card, "defend"); }

void EntityInPveMotion::InternalAttack() { TweenAnimation::RestartById(*m_Stage.card, "attack"); }

}  // namespace velmora
