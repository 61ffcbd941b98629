/*
 * Shows the captains of one fleet as hero icons. OnOpen stores the hero rows it was opened with
 * and asks the short list for as many cells; FillHero then looks up each cell's hero in that
 * stored list by index. So m_Heroes must be set before Show and stay unchanged while cells are up.
 */
#include "social/alliance/LegionArmyHeroesFormController.h"

#include <algorithm>
#include <map>

#include "base/Containers.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "models/city/SoldierHelper.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "social/alliance/LegionFormController.h"

namespace velmora {

namespace {

// The icon and its callback are both tied to the scope handed in, here the cell's WhileShown, so
// they belong to one showing of the cell and not to the whole window.
void PlaceHero(Scope& scope, const Handle<SceneObject>& mount, int heroId) {
  UIEntityBase::Pop<HeroMaskIcon>(scope, heroId, {&scope, [mount](HeroMaskIcon& icon) { icon.SetParent(mount); }});
}

}  // namespace

// One fleet's captains.

void LegionArmyHeroesFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_Cells.Bind(m_View.Content.Object(), m_View.HeroTemplate.Object(), {this, &Self::FillHero});
}

void LegionArmyHeroesFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto heroes = OpenedWith<Parameters>(userData);
  if (!heroes) return Close();
  m_Heroes = *heroes;
  m_View.NumberOfHeroes->SetText(Localize("FightSet47", CountOf(m_Heroes)));
  m_Cells.Show(CountOf(m_Heroes));
}

void LegionArmyHeroesFormController::OnClose(const UserData& userData) {
  // The cells go before the ids that they index.
  m_Cells.Clear();
  m_Heroes.clear();
  UGuiFormController::OnClose(userData);
}

void LegionArmyHeroesFormController::FillHero(ListCell& cell, int index) {
  LegionArmyHeroesView::HeroTemplateView hero;
  hero.Bind(cell.RC());
  PlaceHero(cell.WhileShown(), hero.Avatar.Object(), m_Heroes.at(static_cast<size_t>(index)));
}

}  // namespace velmora
