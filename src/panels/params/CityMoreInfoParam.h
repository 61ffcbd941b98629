#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/prefab/Prefab.h"
#include "engine/text/Markup.h"
#include "messages/Forward.h"

namespace velmora {

class Text;

// A row of the form CityMoreInfo, a building's table of levels. Row 0 is the header, and every other one a level.
class CityMoreInfoRow {
 public:
  virtual ~CityMoreInfoRow() = default;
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

class CityMoreInfoThreeColRow : public CityMoreInfoRow {
 public:
  void Setup(const ShownText& text1, const ShownText& text2);
};

template <std::derived_from<CityMoreInfoRow> T>
Ref<CityMoreInfoRow> MakeCityMoreInfoRow() {
  return MakeRef<T>();
}

// A header and a row for each level a building can reach.
int CityMoreInfoRowsForAllLevels();

// The user data of the form CityMoreInfo. The opener chooses the rows' template and class, and fills their cells.
struct CityMoreInfoParam {
  // With the header.
  int m_Count = CityMoreInfoRowsForAllLevels();
  Ref<Prefab> m_temp;
  Msg::EBuildingType m_type{};
  Ref<CityMoreInfoRow> (*m_RowType)() = &MakeCityMoreInfoRow<CityMoreInfoRow>;
  int CanProduceBuildingsPos = -1;
  Delegate<void(CityMoreInfoRow&, int)> m_SetupAction;
  bool m_bShowMask = false;
};

}  // namespace velmora
