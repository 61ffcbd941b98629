#pragma once

#include <utility>
#include <vector>

#include "panels/cells/ItemDisplay.h"
#include "ui/UIFormController.h"
#include "views/heroes/SmithyDecomposeDetail.h"

namespace velmora {

// What breaking up one spare part gives back, and the confirmation.
class SmithyDecomposeDetailFormController : public UGuiFormController {
 public:
  // The part's id.
  using Parameters = int64_t;
  static Parameters Sample();

  // The chips, and the first material after them.
  static constexpr int kChipItem = 130110;

  // Item and count, in the order they are listed.
  using Yields = std::vector<std::pair<int, int>>;
  static Yields YieldOf(int64_t partId);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = SmithyDecomposeDetailFormController;

  void ShowUI(int64_t partId);
  void ShowItemList(const Yields& yields);
  void ClearItemList();
  void DecomposeClick();

  int64_t m_partId = 0;
  std::vector<Ref<ItemDisplay>> m_rcList;
  std::vector<Ref<ItemDisplay>> m_Popped;
  Handle<SceneObject> m_ItemRoot;
  Scope m_WhileListed;
  SmithyDecomposeDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
