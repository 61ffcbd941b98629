/*
 * Fills and styles the rows of a building's level table, finding each cell by the name of a child.
 * Init comes before any call that reaches into the scene object, and SetIdx before MarkIfLevel,
 * which compares the stored index.
 */
#include "panels/params/CityMoreInfoParam.h"

#include "core/services/localization/Localize.h"
#include "data/TableConst.h"
#include "engine/ui/Text.h"

namespace velmora {

void CityMoreInfoRow::Init(const Handle<SceneObject>& go) {
  gameObject = go;
  go->SetActive(true);
}

void CityMoreInfoRow::SetAsFirstRow() { Cell("Level")->SetText(Localize("Grade")); }

void CityMoreInfoRow::SetIdx(int index) {
  m_Idx = index;
  gameObject->FindDescendant("Bg")->SetActive(index % 2 == 0);
}

void CityMoreInfoRow::MarkIfLevel(int level) {
  // A template may lack the marker; its rows are then left unmarked.
  if (const auto marker = gameObject->FindDescendant("Currect")) marker->SetActive(m_Idx == level);
}

Handle<Text> CityMoreInfoRow::Cell(std::string_view name) const {
  return gameObject->FindDescendant(name)->GetComponent<Text>();
}

void CityMoreInfoThreeColRow::Setup(const ShownText& text1, const ShownText& text2) {
  Cell("Text1")->SetText(text1);
  Cell("Text2")->SetText(text2);
}

// A highest level of 25, say, gives 26 rows.
int CityMoreInfoRowsForAllLevels() { return GetIntConst(TableConst::MaxBuildingLevel) + 1; }

}  // namespace velmora
