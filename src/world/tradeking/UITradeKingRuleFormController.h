#pragma once

#include <memory>
#include <vector>

#include "base/Scope.h"
#include "ui/UIFormController.h"
#include "views/world/UITradeKingRule.h"

namespace velmora {

struct DRTradeofkingreward;

// The reward levels of the trade king: the profit that reaches each, and what it brings.
class UITradeKingRuleFormController : public UGuiFormController {
 public:
  // One level's line, with its item cells.
  class RewardItem : public Trackable {
   public:
    RewardItem(Handle<SceneObject> root, const DRTradeofkingreward& row);
    void OnRelease() { m_Cells.End(); }

   private:
    Scope m_Cells;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnRelease() override;

 private:
  std::vector<std::unique_ptr<RewardItem>> m_Rows;
  UITradeKingRuleView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
