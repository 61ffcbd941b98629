/*
 * Shows, copies and exports an alliance's flag through m_Painter, which Init builds on the loaded
 * object and which holds the shapes and their fields. Setup picks a source by the type of the user
 * data, sets the shape first and then fills the fields of that shape, since Icon() gives the one
 * shown at the moment. Before Init, IconType and TypeCount give 0, which the copying methods,
 * GenPb and Random take as nothing to work on.
 */
#include "panels/league/LeagueIcon.h"

#include "base/Log.h"
#include "core/framework/RandomUtility.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "messages/Common.h"

namespace velmora {

void LeagueIcon::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
  LeagueIconBg = m_View.LeagueIconBg.Get<RectTransform>();
  m_Painter.emplace(*Object());
  SetIconType(1);
}

void LeagueIcon::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  if (!userData) {
    SetIconType(1);
  } else if (const auto other = userData.As<Ref<LeagueIcon>>()) {
    Setup(**other);
  } else if (const auto value = userData.As<League::LeagueIcon>()) {
    Setup(*value);
  }
}

int LeagueIcon::IconType() const { return m_Painter ? m_Painter->IconType() : 0; }

void LeagueIcon::SetIconType(int value) {
  if (m_Painter) m_Painter->SetIconType(value);
}

int LeagueIcon::TypeCount() const { return m_Painter ? m_Painter->TypeCount() : 0; }

// Throws std::bad_optional_access before Init, so the methods here check m_Painter or a count
// first.
LeagueIcon::BackGround& LeagueIcon::Icon() { return m_Painter.value().Icon(); }

void LeagueIcon::Setup(const LeagueIcon& other) {
  if (!m_Painter || !other.m_Painter || other.IconType() < 1) return;
  SetIconType(other.IconType());
  std::vector<Area>& areas = Icon().Areas;
  const std::vector<Area>& theirs = other.m_Painter->Icon().Areas;
  // The two flags may differ in their number of fields when SetIconType kept another shape, so the
  // shorter list sets the end.
  for (size_t i = 0; i < areas.size() && i < theirs.size(); ++i) {
    areas[i].SetIcon(theirs[i].Icon());
    areas[i].SetColor(theirs[i].Color());
  }
}

// Fields beyond the value's lists keep what they showed.
void LeagueIcon::Setup(const League::LeagueIcon& value) {
  if (!m_Painter || IconType() < 1) return;
  SetIconType(value.BackGround);
  std::vector<Area>& areas = Icon().Areas;
  for (size_t i = 0; i < areas.size(); ++i) {
    if (i < value.BackColors.size()) areas[i].SetColor(value.BackColors[i]);
    if (i < value.Icons.size()) areas[i].SetIcon(value.Icons[i]);
  }
}

Msg::PbLeagueIcon LeagueIcon::GenPb() const {
  Msg::PbLeagueIcon icon;
  if (!m_Painter || IconType() < 1) return icon;
  icon.BackGround = IconType();
  // Both lists get one entry per field in the same order, as Setup reads them back by index.
  for (const Area& area : m_Painter->Icon().Areas) {
    icon.BackColors.push_back(area.Color());
    icon.Icons.push_back(area.Icon());
  }
  return icon;
}

void LeagueIcon::Random() {
  if (TypeCount() < 1) return Log::Error("LeagueIcon Random: the flag has no shapes");
  SetIconType(Utility::Random::GetRandom(TypeCount()) + 1);
  Icon().Random();
}

void LeagueIcon::HideAreaIcon() {
  if (m_Painter) m_Painter->HideAreaIcon();
}

void LeagueIcon::ToGray() { SetOpacity(0.5f); }

void LeagueIcon::ToNormal() { SetOpacity(1.0f); }

void LeagueIcon::SetOpacity(float alpha) {
  if (!Object()) return;
  for (const auto& image : Object()->GetComponentsInChildren<Image>()) {
    if (!image->Object().ActiveInHierarchy()) continue;
    Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
  }
}

void LeagueIcon::Recycle() {
  // Listeners left on the button would answer for the next user of the flag.
  if (Button()) Button()->OnClick.Clear();
  ToNormal();
  UIEntityBase::Recycle();
}

void LeagueIcon::SetParent(const Handle<SceneObject>& parent) {
  UIEntityBase::SetParent(parent);
  if (!Object() || !LeagueIconBg) return;
  const float reference = LeagueIconBg->Width();
  float scale = 1;
  // A flag 200 wide in a grid with cells 50 wide gets the scale 0.25; without a parent, or with a
  // width of 0, it stays at 1.
  if (parent && reference > 0) {
    if (const auto grid = parent->GetComponent<GridLayout>()) {
      const auto rect = parent->GetComponent<RectTransform>();
      scale = grid->CellSizeAt(rect ? rect->Width() : 0).x / reference;
    } else if (const auto rect = parent->GetComponent<RectTransform>()) {
      scale = rect->Width() / reference;
    }
  }
  Object()->SetLocalScale({scale, scale, 1});
  Object()->SetLocalPosition({0, 0, 0});
}

}  // namespace velmora
