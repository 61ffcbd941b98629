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

void Show(const Handle<UIEffectDuration>& effect, bool shown) { effect->Object().SetActive(shown); }

}  // namespace

LuckDrawShowtimeFormController::Parameters LuckDrawShowtimeFormController::Sample() {
  return {LuckDrawReward::FromHero(11),
          LuckDrawReward{.Item = {.ID = 100025, .Num = 1, .ItemType = LootGoodsType::Slgprop}}};
}

EHeroUR LuckDrawShowtimeFormController::CheckMaxUR(const std::vector<LuckDrawReward>& results,
                                                   const std::map<int, int>& fragment2Hero) {
  auto best = EHeroUR::N;
  for (const LuckDrawReward& reward : results) {
    int heroId = 0;
    if (reward.Item.ItemType == LootGoodsType::Slghero) {
      heroId = reward.Item.ID;
    } else if (reward.Item.ItemType == LootGoodsType::SlgheroFragment) {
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
    const auto card = row ? TableMgr::FindDataRow<DRAvatarcards>(row->Avatarid) : nullptr;
    if (card && card->UR < static_cast<int>(best)) best = static_cast<EHeroUR>(card->UR);
  }
  return best;
}

void LuckDrawShowtimeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_BtnInteractive = m_View.BtnInteractive;
  m_Animator = m_View.Animator.Object();
  m_EFF_chouka_shu_lan = m_View.EFF_chouka_shu_lan.Get<UIEffectDuration>();
  m_EFF_chouka_shu_huang = m_View.EFF_chouka_shu_huang.Get<UIEffectDuration>();
  m_EFF_chouka_shu_caise = m_View.EFF_chouka_shu_caise.Get<UIEffectDuration>();
  m_Gesture = m_View.Gesture.Object();
  m_Tips = m_View.Tips.Object();
  m_Trail = m_View.Trail.Object();
  m_EFF_shu_luoxia = m_View.EFF_shu_luoxia.Get<UIEffectDuration>();
  m_EFF_shu_fankai = m_View.EFF_shu_fankai.Get<UIEffectDuration>();
  m_EFF_chouka_beidou = m_View.EFF_chouka_beidou.Object();
  m_EFF_chouka_lianjie = m_View.EFF_chouka_lianjie.Get<UIEffectDuration>();
  m_EFF_chouka_xinqiu = m_View.EFF_chouka_xinqiu.Get<UIEffectDuration>();
  for (const DRMainhero& row : TableMgr::Rows<DRMainhero>()) {
    if (row.FragmentId == 0) continue;
    const auto [entry, added] = m_Fragment2HeroDict.try_emplace(row.FragmentId, row.Id);
    if (!added) Log::Error("DrMainhero {0} fragment  exits {1}", row.Id, entry->second);
  }
  AddEvents();
}

void LuckDrawShowtimeFormController::AddEvents() {
  m_BtnInteractive->onPressDown.Add(this, &Self::BtnInteractivePressDown);
  m_BtnInteractive->onDrag.Add(this, &Self::BtnInteractiveDrag);
  m_BtnInteractive->onExit.Add(this, &Self::ShowEffect);
  m_BtnInteractive->OnClick.Add(this, &Self::ShowEffect);
  m_EFF_shu_luoxia->onFinish = Action(this, &Self::EffLuoxiaFinish);
  m_EFF_shu_fankai->onFinish = Action(this, &Self::EffFankaiFinish);
  m_EFF_chouka_lianjie->onFinish = Action(this, &Self::EffLianjieFinish);
  m_EFF_chouka_xinqiu->onFinish = Action(this, &Self::EffXinqiuFinish);
  m_EFF_chouka_shu_lan->onFinish = Action(this, &Self::EffDiqiuLanFinish);
  m_EFF_chouka_shu_huang->onFinish = Action(this, &Self::EffDiqiuHuangFinish);
  m_EFF_chouka_shu_caise->onFinish = Action(this, &Self::EffDiqiuCaiFinish);
}

void LuckDrawShowtimeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto results = OpenedWith<Parameters>(userData);
  if (!results) return Close();
  m_Results = *results;
  for (const auto& effect : {m_EFF_shu_luoxia, m_EFF_shu_fankai, m_EFF_chouka_lianjie, m_EFF_chouka_xinqiu,
                             m_EFF_chouka_shu_lan, m_EFF_chouka_shu_huang, m_EFF_chouka_shu_caise}) {
    Show(effect, false);
  }
  m_EFF_chouka_beidou->SetActive(false);
  m_Tips->SetActive(false);
  m_PlayEffect = false;
  m_Draged = false;
  m_BtnInteractive->SetEnable(false);
  m_Trail->SetActive(false);
  m_MaxUr = CheckMaxUR(m_Results, m_Fragment2HeroDict);
  m_Animator->SetActive(true);
  if (const auto animator = m_Animator->GetComponent<Animator>()) animator->Play(NameId("Start"));
  Show(m_EFF_shu_luoxia, true);
}

void LuckDrawShowtimeFormController::OpenResult() {
  UIExtension::OpenUIForm(UIFormId::HeroGet, HeroGetParam{.Results = m_Results, .OnlyShow = false});
}

void LuckDrawShowtimeFormController::EffLuoxiaFinish() { Show(m_EFF_shu_fankai, true); }

void LuckDrawShowtimeFormController::EffFankaiFinish() {
  m_EFF_chouka_beidou->SetActive(true);
  m_Tips->SetActive(true);
  m_Animator->SetActive(false);
  m_BtnInteractive->SetEnable(true);
}

void LuckDrawShowtimeFormController::MoveGesture(Vector2 screenPoint) {
  const auto parent = m_Gesture->Parent()->GetComponent<RectTransform>();
  if (const auto local = parent->ScreenToLocal(screenPoint)) m_Gesture->SetLocalPosition({local->x, local->y, 0});
}

void LuckDrawShowtimeFormController::BtnInteractivePressDown() { m_Trail->SetActive(false); }

void LuckDrawShowtimeFormController::BtnInteractiveDrag(const PointerEventData& eventData) {
  m_Draged = true;
  m_Tips->SetActive(false);
  m_Trail->SetActive(true);
  MoveGesture(eventData.Position);
}

void LuckDrawShowtimeFormController::ShowEffect() {
  if (!m_Draged) return;
  if (m_PlayEffect) return OpenResult();
  m_BtnInteractive->SetEnable(false);
  Show(m_EFF_chouka_lianjie, true);
  m_Trail->SetActive(false);
  m_PlayEffect = true;
}

void LuckDrawShowtimeFormController::EffLianjieFinish() {
  m_EFF_chouka_beidou->SetActive(false);
  Show(m_EFF_chouka_xinqiu, true);
}

void LuckDrawShowtimeFormController::EffXinqiuFinish() { Show(m_EFF_chouka_shu_lan, true); }

void LuckDrawShowtimeFormController::EffDiqiuLanFinish() {
  if (static_cast<int>(m_MaxUr) > 2) return OpenResult();
  Show(m_EFF_chouka_shu_huang, true);
}

void LuckDrawShowtimeFormController::EffDiqiuHuangFinish() {
  if (static_cast<int>(m_MaxUr) > 1) return OpenResult();
  Show(m_EFF_chouka_shu_caise, true);
}

void LuckDrawShowtimeFormController::EffDiqiuCaiFinish() { OpenResult(); }

}  // namespace velmora
