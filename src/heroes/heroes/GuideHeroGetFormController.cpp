/*
 * Shows the tutorial's hero reveal and leads it through two heroes on one open form. OnInit binds
 * the view and builds the card, OnOpen turns its parameter into a loot result, and ShowHeroInfo
 * plays the entry clip and hands the hero's row to the card. A guide touch either opens the form
 * again with the second hero or closes it.
 */
#include "heroes/heroes/GuideHeroGetFormController.h"

#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainhero.h"
#include "engine/motion/Animator.h"
#include "heroes/heroes/HeroRevealCard.h"

namespace velmora {

GuideHeroGetFormController::GuideHeroGetFormController() = default;
// Defined here, where HeroRevealCard is a complete type, as destroying the card through its owning
// pointer requires.
GuideHeroGetFormController::~GuideHeroGetFormController() = default;

void GuideHeroGetFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  // Both steps point at the one button.
  m_GuideNodeMgr->AddNode("touch_HeroGet_confirm", m_View.BtnOk.Object());
  m_GuideNodeMgr->AddNode("touch_HeroGet_close", m_View.BtnOk.Object());
  // The card is built from the view, so Bind has to come first.
  m_Card = std::make_unique<HeroRevealCard>(m_View, Delegate<int()>(this, &Self::FigureOrder));
  for (const DRMainhero& hero : TableMgr::Rows<DRMainhero>()) {
    // try_emplace keeps the first hero for a fragment; a second hero with the same fragment is
    // only logged.
    const auto [known, added] = m_Fragment2HeroDict.try_emplace(hero.FragmentId, hero.Id);
    if (!added) Log::Error("DrMainhero {0} fragment  exits {1}", hero.Id, known->second);
  }
  m_View.BtnOk->OnClick.Add(this, &Self::Close);
  m_View.Bg->OnClick.Add(this, &Self::Close);
}

void GuideHeroGetFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The staged scene opens it with nothing: it shows the first hero then.
  m_Param = OpenedWith(userData, Param{kFirstHero});
  m_Result = {.ID = m_Param.HeroId, .Num = 1, .ItemType = LootGoodsType::Slghero};
  ShowHeroInfo();
}

void GuideHeroGetFormController::OnClose(const UserData& userData) {
  m_Card->RecycleFigure();
  UGuiFormController::OnClose(userData);
}

void GuideHeroGetFormController::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UGuiFormController::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // Follows the base call, so that the form's new depth is in place when the card is ordered
  // again.
  m_Card->Reorder();
}

void GuideHeroGetFormController::ShowHeroInfo() {
  m_View.Fragment.Object()->SetActive(false);
  if (!m_View.HeroGetAnimation.Get<Animator>()->Play("HeroGet_in")) Log::Error("GuideHeroGet has no clip HeroGet_in");
  const auto hero = TableMgr::FindDataRow<DRMainhero>(m_Result.ID);
  // An unknown hero id leaves m_HeroEntity and the card as they were, though the clip is already
  // playing.
  if (!hero) return;
  m_HeroEntity = hero;
  m_Card->Show(*hero);
}

void GuideHeroGetFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_HeroGet_confirm") {
    // The second hero follows on the same form, and the check lets the next step start over it.
    OnOpen(Param{kSecondHero});
  } else if (evt == "touch_HeroGet_close") {
    Close();
  }
}

}  // namespace velmora
