#pragma once

#include <vector>

#include "engine/prefab/Prefab.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"

namespace velmora {

class Text;

// A building's table of levels. The opener chooses the rows' template and class, and fills their cells.
class CityMoreInfoFormController : public UGuiFormController {
 public:
  // Row 0 is the header, and every other one a level.
  class Row {
   public:
    virtual ~Row() = default;
    virtual void Init(const Handle<SceneObject>& go);
    virtual void SetAsFirstRow();
    virtual void OnRelease() { gameObject->Destroy(); }

    int Idx() const { return m_Idx; }
    void SetIdx(int index);
    void MarkIfLevel(int level);
    // By the name of a child.
    Handle<Text> Cell(std::string_view name) const;

    Handle<SceneObject> gameObject;

   private:
    int m_Idx = 0;
  };

  class ThreeColRow : public Row {
   public:
    void Setup(const std::string& text1, const std::string& text2);
  };

  template <std::derived_from<Row> T>
  static Ref<Row> RowType() {
    return MakeRef<T>();
  }

  struct Param {
    // With the header.
    int m_Count = RowsForAllLevels();
    Ref<Prefab> m_temp;
    Msg::EBuildingType m_type{};
    Ref<Row> (*m_RowType)() = &RowType<Row>;
    int CanProduceBuildingsPos = -1;
    Delegate<void(Row&, int)> m_SetupAction;
    bool m_bShowMask = false;
  };
  using Parameters = Param;
  static int RowsForAllLevels();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void FillRows(const Param& param);
  void ClearRows();
  void RefleshLevel();

  Msg::EBuildingType m_Building{};
  std::vector<Ref<Row>> m_Rows;
};

}  // namespace velmora
