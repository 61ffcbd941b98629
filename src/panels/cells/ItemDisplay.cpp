/*
 * Shows a record's quality, icon, name, level, value and count, and passes a tap on to the
 * record's callback. As a pooled entity it collects its elements in Init and receives its record
 * in Setup, which hands it to SetData. The single setters can change one element afterwards, and
 * each skips an element that its template lacks.
 */
#include "panels/cells/ItemDisplay.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "views/panels/SmithyPartPrefab.h"

namespace velmora {

ItemDisplay::ItemDisplay(const Handle<SceneObject>& go) : ItemDisplay(std::string("SmithyPartPrefab")) {
  Go = go;
  m_Refs = Go->GetOrAddComponent<ReferenceCollector>();
  m_Refs->Refresh();
}

void ItemDisplay::Init() {
  UIEntityBase::Init();
  Go = Object();
  m_Refs = Go->GetOrAddComponent<ReferenceCollector>();
  CollectUI();
}

void ItemDisplay::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto param = SetupWith<DisplayParam>(userData);
  // User data without a DisplayParam becomes an empty record, which blanks the row.
  SetData(param ? std::optional(*param) : std::nullopt);
}

void ItemDisplay::CollectUI() {
  SmithyPartPrefabView view;
  view.Bind(*m_Refs);
  Take(view);
}

void ItemDisplay::SetData(const std::optional<DisplayParam>& param) {
  Param = param;
  if (!param) {
    // A grade of 0 leaves the background picture as it is.
    SetQuality(0);
    SetName("");
    SetValue("");
    SetIcon("");
    // Cleared directly, because SetLevel and SetNum would write a number.
    if (m_Level) m_Level->SetText("");
    if (m_Num) m_Num->SetText("");
    if (m_Button) m_Button->OnClick.Clear();
    return;
  }
  SetQuality(param->Quality);
  SetIcon(param->Icon);
  SetName(param->Name);
  SetLevel(param->Level);
  SetValue(param->Value);
  SetNum(param->Num);
  // A record without a callback still takes the tap, so that nothing behind the row gets it.
  if (m_Button) {
    // The row is used again for other records, so the last one's handler has to go before the new
    // one is added.
    m_Button->OnClick.Clear();
    // The handler holds its own copy of the callback, since param belongs to the caller and may be
    // gone when the tap comes.
    const auto callback = param->Callback;
    m_Button->OnClick.Add(this, [this, callback] {
      if (callback) callback(*this);
    });
  }
}

void ItemDisplay::SetName(const ShownText& name) {
  if (m_Name) m_Name->SetText(name);
}

void ItemDisplay::SetLevel(int level) {
  if (m_Level) m_Level->SetText(Localize("SlgBuildingNameGrade", level));
}

void ItemDisplay::SetValue(const ShownText& value) {
  if (m_Value) m_Value->SetText(value);
}

void ItemDisplay::SetNum(int num) {
  if (m_Num) m_Num->SetText(std::to_string(num));
}

// An empty path hides the icon and keeps its picture for the next showing.
void ItemDisplay::SetIcon(const std::string& path) {
  if (!m_Icon) return;
  const bool show = !path.empty();
  // The active state is touched only when it changes.
  if (m_Icon->Object().ActiveSelf() != show) m_Icon->Object().SetActive(show);
  if (show) Utility::SetSprite(m_Icon, path);
}

void ItemDisplay::SetQuality(int grade) {
  if (grade <= 0 || !m_Bg) return;
  // Grade 3 uses the asset Bg_CommonUI_QualityBg3.
  Utility::SetSprite(m_Bg, AssetUtility::GetANewUiAsset(Format("Bg_CommonUI_QualityBg{0}", grade)));
}

// Replaces the handler that SetData installed, so it has to come after SetData, which would clear
// it again. An empty action leaves the button without a handler.
void ItemDisplay::SetCallback(const Delegate<void(ItemDisplay&)>& action) {
  if (!m_Button) return;
  m_Button->OnClick.Clear();
  if (action) m_Button->OnClick.Add(this, [this, action] { action(*this); });
}

}  // namespace velmora
