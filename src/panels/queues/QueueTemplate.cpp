/*
 * Switches one queue cell between an idle look and the parts that a subclass turns on. The
 * constructor binds the template and starts idle; Idle runs again when the timer ends or the cell
 * is hidden. The countdown and the static text share one CommonTimer, and Alternate flips it
 * between the two. Destroy stops the timer and ends m_WhileAlive, which holds the alternation
 * task.
 */
#include "panels/queues/QueueTemplate.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SceneObjectExtension.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "engine/motion/Animator.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"

namespace velmora {
namespace {

constexpr float kAlternateSeconds = 3;

}  // namespace

QueueTemplate::QueueTemplate(Handle<SceneObject> go) : gameObject(std::move(go)) {
  const auto rc = gameObject->GetComponent<ReferenceCollector>();
  m_View.Bind(*rc);
  m_Timer = m_View.Timer.Get<CommonTimer>();
  m_Animation = m_View.Animation.Get<Animator>();
  m_View.BtnQueue->OnClick.Set(this, &QueueTemplate::OnClick);
  // The qualified call runs this class's own Idle, as the subclass's part is not constructed yet.
  QueueTemplate::Idle();
  m_Timer->SetTimeFormat("{0}D {1}h");
}

void QueueTemplate::Destroy() {
  if (m_Timer) StopTimer();
  m_WhileAlive.End();
}

void QueueTemplate::Idle() {
  SetFree(false);
  StopTimer();
  AlternateShowTime(false);
  ShowStaticText(true, "");
  m_Animation->SetEnabled(false);
  // The animation may stop halfway through a turn, so the rotation is put back to zero.
  m_Animation->Object().SetLocalEulerAngles({});
  m_View.Working->SetActive(false);
  m_View.CompleteEffect->SetActive(false);
}

void QueueTemplate::Work() { m_View.Working->SetActive(true); }

void QueueTemplate::PlayCompleteEffect() { m_View.CompleteEffect->SetActive(true); }

void QueueTemplate::SetFree(bool free) { m_View.Free->SetActive(free); }

void QueueTemplate::StartTimer(float timeLeft, float totalTime, float tick, Action tickAction) {
  m_Timer->StartTimer(timeLeft, totalTime, tick, std::move(tickAction));
  // Idle is virtual, so a subclass's override runs when the time is up.
  m_Timer->OnFinish = Action(this, &QueueTemplate::Idle);
}

void QueueTemplate::StopTimer() { m_Timer->StopTimer(); }

void QueueTemplate::AlternateShowTime(bool alternate, const ShownText& text) {
  // The task is removed by an Action built from the same object and method as the one added, so
  // both branches use this one.
  const Action step(this, &QueueTemplate::Alternate);
  if (alternate) {
    GameCore::Timer().AddTask(m_WhileAlive, kAlternateSeconds, true, step);
    m_ShowTime = true;
    m_AlternateText = text;
  } else {
    m_AlternateText = {};
    GameCore::Timer().RemoveTask(step);
  }
}

// exchange hands over the old value and stores its opposite: the first step passes true and shows
// the text, the next passes false and shows the time, with 3 seconds between steps.
void QueueTemplate::Alternate() { ShowStaticText(std::exchange(m_ShowTime, !m_ShowTime), m_AlternateText); }

void QueueTemplate::ShowStaticText(bool isStatic, const ShownText& text) { m_Timer->ShowStaticText(isStatic, text); }

void QueueTemplate::SetIcon(const std::string& path) { Utility::SetSprite(m_View.Icon, path); }

void QueueTemplate::SetWorkEffect(const std::string& name, const Vector3& scale) {
  // Ending the scope destroys the former effect and detaches a load still under way, so a late
  // prefab cannot add a second effect.
  m_WorkEffect.End();
  const auto attach = [this, scale](const Ref<Prefab>& prefab) {
    if (!m_View.Working) return;
    const auto effect = prefab->Instantiate(m_View.Working);
    Utility::UI::AttachChild(m_View.Working, effect);
    effect->SetLocalScale(scale);
    m_WorkEffect.Defer([effect] {
      if (effect) effect->Destroy();
    });
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(name), {&m_WorkEffect, attach});
}

void QueueTemplate::PlayAnimation() { m_Animation->SetEnabled(true); }

void QueueTemplate::SetActive(bool active) {
  gameObject->SetActive(active);
  if (!active) Idle();
}

}  // namespace velmora
