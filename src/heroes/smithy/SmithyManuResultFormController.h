#pragma once

#include <utility>
#include <vector>

#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/SmithyManuResult.h"

namespace velmora {

class Image;

// The part that was just forged, against the one fitted in its slot.
class SmithyManuResultFormController : public UGuiFormController {
 public:
  // The new part's id.
  using Parameters = int64_t;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = SmithyManuResultFormController;

  void ShowUI(int64_t partId);
  void ShowAttribute(int type, int value, const Handle<SceneObject>& line);
  void ReturnClick();

  int m_TableId = 0;
  // The new part's extra attributes, as type and value, one line each.
  std::vector<std::pair<int, int>> m_Attrs;
  ShortList<> m_Lines;
  ShortList<> m_Stars;
  SmithyManuResultView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
