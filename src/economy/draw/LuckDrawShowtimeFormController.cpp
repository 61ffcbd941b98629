/*
 * Plays the reveal of a draw as a chain of effects, each one's finish handler starting the next.
 * The opening effects end by enabling the button; a drag followed by a click or by leaving the
 * button starts the second half. That half runs through one to three coloured stages, as decided
 * by m_MaxUr, and ends in OpenResult, which hands the rewards to the HeroGet form. OnOpen resets
 * the effects and flags so that the chain can run again.
 */
#include "economy/draw/LuckDrawShowtimeFormController.h"

#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "engine/motion/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIExtension.h"
#include "ui/effects/TimedEffects.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
namespace {

// Effects are started and hidden through the active state of their scene object.
void Show(const Handle<UIEffectDuration>& effect, bool shown) { effect->Object().SetActive(shown); }

}  // namespace

LuckDrawShowtimeFormController::Parameters LuckDrawShowtimeFormController::Sample() {
  // One hero and one prop: CheckMaxUR rates the first and skips the second. The result form uses
  // the same sample.
  return {LuckDrawReward::FromHero(11),
          LuckDrawReward{.Item = {.ID = 100025, .Num = 1, .ItemType = LootGoodsType::Slgprop}}};
}

EHeroUR LuckDrawShowtimeFormController::CheckMaxUR(const std::vector<LuckDrawReward>& results,
                                                   const std::map<int, int>& fragment2Hero) {
  // N is the lowest rank and so the starting point: a draw with only props returns N. Cards of UR
  // 3, 1 and 2 lower it to 3, then 1, and the last changes nothing, which gives Ssr.
  auto best = EHeroUR::N;
  for (const LuckDrawReward& reward : results) {
    int heroId = 0;
    if (reward.Item.ItemType == LootGoodsType::Slghero) {
      heroId = reward.Item.ID;
    } else if (reward.Item.ItemType == LootGoodsType::SlgheroFragment) {
      // A fragment has an item id of its own, so it must be translated to a hero id before the
      // table lookup. An unknown fragment is logged and left out of the rating, but stays among
      // the rewards.
      const auto hero = fragment2Hero.find(reward.Item.ID);
      if (hero == fragment2Hero.end()) {
        Log::Error("fragment {0} connot found hero", reward.Item.ID);
        continue;
      }
      heroId = hero->second;
    } else {
      continue;
    }
    const auto row = TableMgr::FindDataRow<DRMainhero>(heroId);
    // The rarity is on the avatar card, not on the hero row, hence two lookups. If either row is
    // missing the reward does not count.
    const auto card = row ? TableMgr::FindDataRow<DRAvatarcards>(row->Avatarid) : nullptr;
    if (card && card->UR < static_cast<int>(best)) best = static_cast<EHeroUR>(card->UR);
  }
  return best;
}

void LuckDrawShowtimeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Builds the map from fragment to hero that CheckMaxUR reads in OnOpen.
  for (const DRMainhero& row : TableMgr::Rows<DRMainhero>()) {
    // Zero means that the hero has no fragment; without this skip such heroes would collide on key
    // 0.
    if (row.FragmentId == 0) continue;
    // try_emplace keeps the first hero when two share a fragment, so the log names the rejected
    // row and then the hero already stored.
    const auto [entry, added] = m_Fragment2HeroDict.try_emplace(row.FragmentId, row.Id);
    if (!added) Log::Error("DrMainhero {0} fragment  exits {1}", row.Id, entry->second);
  }
  AddEvents();
}

void LuckDrawShowtimeFormController::AddEvents() {
  m_View.BtnInteractive->onPressDown.Add(this, &Self::BtnInteractivePressDown);
  m_View.BtnInteractive->onDrag.Add(this, &Self::BtnInteractiveDrag);
  // Leaving the button and clicking it both count as the end of the stroke; ShowEffect sorts out
  // whether there was one.
  m_View.BtnInteractive->onExit.Add(this, &Self::ShowEffect);
  m_View.BtnInteractive->OnClick.Add(this, &Self::ShowEffect);
  // From here on each effect's end is tied to the handler that starts the next stage, so changing
  // the order of stages means changing those handlers.
  m_View.EFF_shu_luoxia.Get<UIEffectDuration>()->onFinish = Action(this, &Self::EffLuoxiaFinish);
  m_View.EFF_shu_fankai.Get<UIEffectDuration>()->onFinish = Action(this, &Self::EffFankaiFinish);
  m_View.EFF_chouka_lianjie.Get<UIEffectDuration>()->onFinish = Action(this, &Self::EffLianjieFinish);
  m_View.EFF_chouka_xinqiu.Get<UIEffectDuration>()->onFinish = Action(this, &Self::EffXinqiuFinish);
  m_View.EFF_chouka_shu_lan.Get<UIEffectDuration>()->onFinish = Action(this, &Self::EffDiqiuLanFinish);
  m_View.EFF_chouka_shu_huang.Get<UIEffectDuration>()->onFinish = Action(this, &Self::EffDiqiuHuangFinish);
  m_View.EFF_chouka_shu_caise.Get<UIEffectDuration>()->onFinish = Action(this, &Self::EffDiqiuCaiFinish);
}

void LuckDrawShowtimeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto results = OpenedWith<Parameters>(userData);
  if (!results) return Close();
  m_Results = *results;
  // An earlier showing may have been left at any stage, so all seven effects are hidden before the
  // first is started.
  for (const auto& effect :
       {m_View.EFF_shu_luoxia.Get<UIEffectDuration>(), m_View.EFF_shu_fankai.Get<UIEffectDuration>(),
        m_View.EFF_chouka_lianjie.Get<UIEffectDuration>(), m_View.EFF_chouka_xinqiu.Get<UIEffectDuration>(),
        m_View.EFF_chouka_shu_lan.Get<UIEffectDuration>(), m_View.EFF_chouka_shu_huang.Get<UIEffectDuration>(),
        m_View.EFF_chouka_shu_caise.Get<UIEffectDuration>()}) {
    Show(effect, false);
  }
  m_View.EFF_chouka_beidou.Object()->SetActive(false);
  m_View.Tips.Object()->SetActive(false);
  m_PlayEffect = false;
  m_Draged = false;
  // Input stays off until EffFankaiFinish, so a stroke cannot begin during the opening effects.
  m_View.BtnInteractive->SetEnable(false);
  m_View.Trail.Object()->SetActive(false);
  // Must be set before the effects run, since the finish handlers of the coloured stages branch on
  // it.
  m_MaxUr = CheckMaxUR(m_Results, m_Fragment2HeroDict);
  // EffFankaiFinish switches this object off, so it has to be active again before Start is played.
  m_View.Animator.Object()->SetActive(true);
  if (const auto animator = m_View.Animator.Object()->GetComponent<Animator>()) animator->Play(NameId("Start"));
  Show(m_View.EFF_shu_luoxia.Get<UIEffectDuration>(), true);
}

// Reached from the last stage, from an early end of the coloured stages, from ShowEffect and from
// the back key. It does not close this form itself.
void LuckDrawShowtimeFormController::OpenResult() {
  UIExtension::OpenUIForm(UIFormId::HeroGet, HeroGetParam{.Results = m_Results, .OnlyShow = false});
}

void LuckDrawShowtimeFormController::EffLuoxiaFinish() { Show(m_View.EFF_shu_fankai.Get<UIEffectDuration>(), true); }

void LuckDrawShowtimeFormController::EffFankaiFinish() {
  m_View.EFF_chouka_beidou.Object()->SetActive(true);
  m_View.Tips.Object()->SetActive(true);
  // The opening animation is over; from here the player's stroke drives the scene.
  m_View.Animator.Object()->SetActive(false);
  m_View.BtnInteractive->SetEnable(true);
}

void LuckDrawShowtimeFormController::MoveGesture(Vector2 screenPoint) {
  // SetLocalPosition is relative to the parent, so the screen point is converted into the parent's
  // space and not the gesture's own. If the conversion yields no point, the gesture stays where it
  // was.
  const auto parent = m_View.Gesture.Object()->Parent()->GetComponent<RectTransform>();
  if (const auto local = parent->ScreenToLocal(screenPoint))
    m_View.Gesture.Object()->SetLocalPosition({local->x, local->y, 0});
}

// The trail stays hidden until the first drag event, so a mere press draws nothing.
void LuckDrawShowtimeFormController::BtnInteractivePressDown() { m_View.Trail.Object()->SetActive(false); }

void LuckDrawShowtimeFormController::BtnInteractiveDrag(const PointerEventData& eventData) {
  m_Draged = true;
  m_View.Tips.Object()->SetActive(false);
  m_View.Trail.Object()->SetActive(true);
  MoveGesture(eventData.Position);
}

void LuckDrawShowtimeFormController::ShowEffect() {
  // A tap or an exit without a drag is no stroke and starts nothing.
  if (!m_Draged) return;
  // Once the effects have begun, a further call skips the rest and goes to the heroes.
  if (m_PlayEffect) return OpenResult();
  m_View.BtnInteractive->SetEnable(false);
  Show(m_View.EFF_chouka_lianjie.Get<UIEffectDuration>(), true);
  m_View.Trail.Object()->SetActive(false);
  m_PlayEffect = true;
}

void LuckDrawShowtimeFormController::EffLianjieFinish() {
  m_View.EFF_chouka_beidou.Object()->SetActive(false);
  Show(m_View.EFF_chouka_xinqiu.Get<UIEffectDuration>(), true);
}

void LuckDrawShowtimeFormController::EffXinqiuFinish() {
  Show(m_View.EFF_chouka_shu_lan.Get<UIEffectDuration>(), true);
}

// This stage plays for every draw. R (3) and N (4) are above 2 and stop here; Sr (2) and Ssr (1)
// go on.
void LuckDrawShowtimeFormController::EffDiqiuLanFinish() {
  if (static_cast<int>(m_MaxUr) > 2) return OpenResult();
  Show(m_View.EFF_chouka_shu_huang.Get<UIEffectDuration>(), true);
}

void LuckDrawShowtimeFormController::EffDiqiuHuangFinish() {
  // Sr is 2, above 1, so it ends after two coloured stages; Ssr is 1 and goes on to the third.
  if (static_cast<int>(m_MaxUr) > 1) return OpenResult();
  Show(m_View.EFF_chouka_shu_caise.Get<UIEffectDuration>(), true);
}

void LuckDrawShowtimeFormController::EffDiqiuCaiFinish() { OpenResult(); }

}  // namespace velmora
