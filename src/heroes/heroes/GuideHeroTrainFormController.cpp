#include "heroes/heroes/GuideHeroTrainFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "models/heroes/UserHeros.h"

namespace velmora {

int64_t GuideHeroTrainFormController::Available(const HeroExpItem& item) const {
  const auto scripted = m_HeroExpItemCount.find(&item);
  return scripted != m_HeroExpItemCount.end() ? scripted->second : HeroTrainFormController::Available(item);
}

void GuideHeroTrainFormController::OnInit(const UserData& userData, UIForm& form) {
  HeroTrainFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr->AddNode("touch_HeroTrain_confirm", m_View.BtnOK.Object());
  m_GuideNodeMgr->AddNode("touch_HeroTrain_cancel", m_View.BtnCancel.Object());
  for (size_t i = 0; i < m_Items.size(); ++i) {
    m_HeroExpItemCount[m_Items[i].get()] = 0;
    m_GuideNodeMgr->AddNode(Format("touch_HeroTrain_item{0}", i + 1), m_Items[i]->AddControl());
  }
}

void GuideHeroTrainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto hero = OpenedWith<Parameters>(userData);
  if (!hero) return Close();
  m_Trained = false;
  Show(*hero);
  WhileOpen().Subscribe<UserHeros::EAHeroUseExpItem>(this, &GuideHeroTrainFormController::OnHeroUserExpItem);
}

// What the steps let the player pick is fed to the hero when the bag holds all of it; a step that offers more than
// the bag holds only shows the bar moving, and nothing goes out.
void GuideHeroTrainFormController::Confirm() {
  const bool picked = std::ranges::any_of(m_Items, [](const auto& item) { return item->Count > 0; });
  const bool held = std::ranges::all_of(
      m_Items, [this](const auto& item) { return item->Count <= HeroTrainFormController::Available(*item); });
  if (!picked || !held) return OnHeroUserExpItem();
  m_Trained = true;
  // What goes out is spent: the view filled again after the answer offers only what the step has left, so that no
  // "+" stands beside items that are gone.
  for (const auto& item : m_Items) {
    int& offered = m_HeroExpItemCount[item.get()];
    offered = static_cast<int>(std::max<int64_t>(offered - item->Count, 0));
  }
  UseItem();
}

void GuideHeroTrainFormController::OnClose(const UserData& userData) {
  m_HeroExpItemCount.clear();
  HeroTrainFormController::OnClose(userData);
}

// "level_cell_count": the hero stands at that level, and the cell (counted from 1) may take that many items.
void GuideHeroTrainFormController::OnGuideEnter(const std::string& evt) {
  const auto pieces = Split(evt, '_');
  if (pieces.size() != 3) return;
  const auto level = TryParse<int>(pieces[0]);
  const auto cell = TryParse<int>(pieces[1]);
  const auto count = TryParse<int>(pieces[2]);
  if (!level || !cell || !count) return;
  HeroLevel = *level;
  if (*cell < 1 || *cell > CountOf(m_Items)) return Log::Error("GuideHeroTrain has no cell {0}", *cell);
  m_HeroExpItemCount[m_Items[*cell - 1].get()] = *count;
}

void GuideHeroTrainFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_HeroTrain_confirm") return Confirm();
  if (evt == "touch_HeroTrain_cancel") return Close();
  bool named = false;
  const auto cell = CellOf(evt, named);
  if (named && !cell) return Log::Error("GuideHeroTrain has no cell for {0}", evt);
  if (cell) cell->AddClick();
}

}  // namespace velmora
