#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "models/admiral/AdmiralConfig.h"
#include "panels/cells/ItemDisplay.h"
#include "panels/params/SmithyStrengthenParam.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/SmithyStrengthen.h"

namespace velmora {

// The spare and fitted parts of one slot at a time: strengthened a step, or chosen to be broken up.
class SmithyStrengthenFormController : public UGuiFormController {
 public:
  using UIParam = SmithyStrengthenParam;
  using Parameters = UIParam;
  // The cannon that the flagship carries, to strengthen.
  static Parameters Sample();

  static std::string GetAttributeValueDes(int partTableId, int level) {
    return PartAttributeValueDes(partTableId, level);
  }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  int SelectedTab() const { return m_SelectedIndex; }
  int64_t RememberedPart() const { return m_PartId; }

 private:
  using Self = SmithyStrengthenFormController;

  void ShowUI();
  void ShowInitPart();
  void SelectedButton(int index, bool keepPart = false);
  void ShowTab(int index, bool selected);
  // `reselect`: the remembered part's row is chosen again once listed, and forgotten when it is not.
  void ShowPartList(int index, bool defaultSelect, bool reselect = false);
  void ShowPart(const AdmiralConfig::Part& part, bool defaultSelect, bool reselect);
  void ClearPartDisplay();
  void OnSelectedPart(ItemDisplay* row);
  void UpdateSelectedData(int64_t id);
  void ShowStar(int count);
  void ShowReinforceDetail(int64_t id);
  void ShowNeededMaterial(int64_t id);
  void ShowDecomposeDetail(int64_t id);
  void ClearSelectedData();
  void OnReinforceClick();
  void OnDecomposeClick();
  void GotoSmithy();
  void OnPartListChanged();
  void OnPartDataChanged(const AdmiralConfig::EAUpdatePartData& e);
  void OnStrengthenFinish(const AdmiralConfig::EAStrengthenPartFinish& e);
  void PlayEffect(const std::string& name);
  Ref<AdmiralConfig::Part> FindPart(int64_t id) const;

  bool m_IsStrengthen = true;
  int m_SelectedIndex = -1;
  int64_t m_PartId = 0;
  std::vector<Ref<ItemDisplay>> m_Rows;
  std::optional<ItemDisplay> m_SelectedPart;
  std::optional<ItemDisplay> m_Item;
  std::optional<ItemDisplay> m_Currency;
  ShortList<> m_Stars;
  // The chosen part's extra attributes, as type and value, one line each.
  std::vector<std::pair<int, int>> m_Attrs;
  ShortList<> m_Attributes;
  std::vector<Handle<SceneObject>> m_Effects;
  Scope m_WhileListed;
  // Where the mark of the chosen row stands while no row holds it.
  Handle<SceneObject> m_MarkerHome;
  // The selected look of each tab, in the bar's order.
  std::vector<Handle<SceneObject>> m_TabMarks;
  SmithyStrengthenView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
