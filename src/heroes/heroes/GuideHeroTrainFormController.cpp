#include "heroes/heroes/GuideHeroTrainFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Parse.h"

namespace velmora {

int64_t GuideHeroTrainFormController::Available(const HeroExpItem& item) const {
  const auto scripted = m_HeroExpItemCount.find(&item);
  return scripted != m_HeroExpItemCount.end() ? scripted->second : HeroTrainFormController::Available(item);
}

void GuideHeroTrainFormController::OnInit(const UserData& userData, UIForm& form) {
  HeroTrainFormController::OnInit(userData, form);
  m_GuideNodeMgr->AddNode("touch_HeroTrain_confirm", RC().Get("BtnOK"));
  m_GuideNodeMgr->AddNode("touch_HeroTrain_cancel", RC().Get("BtnCancel"));
  for (size_t i = 0; i < m_Items.size(); ++i) {
    m_HeroExpItemCount[m_Items[i].get()] = 0;
    m_GuideNodeMgr->AddNode(Format("touch_HeroTrain_item{0}", i + 1), m_Items[i]->Row());
  }
}

// No request goes out, and no answer is awaited.
void GuideHeroTrainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  Show(userData.GetOr<Parameters>(0));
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
  if (evt == "touch_HeroTrain_confirm") return OnHeroUserExpItem();
  if (evt == "touch_HeroTrain_cancel") return Close();
  bool named = false;
  const auto cell = CellOf(evt, named);
  if (named && !cell) return Log::Error("GuideHeroTrain has no cell for {0}", evt);
  if (cell) cell->AddClick();
}

}  // namespace velmora
