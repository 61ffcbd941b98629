/*
 * Paints an alliance's flag by choosing one of the template's shapes and giving each of its fields
 * a colour and an emblem. The constructors collect shapes and fields by their numbered names and
 * show the first of each. Setup then picks the shape before it paints, since the fields belong to
 * the shape shown. Setters ignore ids they cannot find, so the stored ids tell what was last
 * applied.
 */
#include "core/world/view/LeagueIconClass.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/RandomUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonText.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionflagcolour.h"
#include "data/rows/DRUnionflagicon.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"

namespace velmora {
namespace {

constexpr int kFirst = 1;
constexpr int kNoEmblem = 1;

// The children that are numbered from 1 without a gap.
template <class Part>
std::vector<Part> NumberedChildren(const SceneObject& parent, std::string_view pattern) {
  // The count found so far gives the next number, so the search ends at the first gap: with Area1,
  // Area2 and Area4 the result holds two.
  std::vector<Part> children;
  while (const auto child = parent.Find(Format(pattern, children.size() + 1))) children.emplace_back(*child);
  return children;
}

// Treats row ids as running from 1 up to the number of rows. An empty table gives 1, and an id
// without a row is ignored by the setters.
template <class Row>
int AnyRowId() {
  const int count = static_cast<int>(TableMgr::Rows<Row>().size());
  return count > 0 ? Utility::Random::GetRandom(count) + 1 : kFirst;
}

}  // namespace

LeagueIconClass::Area::Area(SceneObject& node) : m_Color(node.GetComponent<Image>()) {
  // Without a picture all handles stay empty, which makes every later setter on this field do
  // nothing.
  if (!m_Color) return;
  SetColor(kFirst);
  if (const auto text = node.Find("Text")) {
    m_Text = text->GetComponent<CommonText>();
    ShowText(false);
  }
  if (const auto emblem = node.Find("Icon/Image")) {
    m_Icon = emblem->GetComponent<Image>();
    SetIcon(kFirst);
  }
}

void LeagueIconClass::Area::SetColor(int colorId) {
  const auto row = m_Color ? TableMgr::FindDataRow<DRUnionflagcolour>(colorId) : nullptr;
  if (!row) return;
  // A colour that cannot be read as hex becomes white, yet its id is still stored.
  m_Color->SetColor(velmora::Color::FromHex(row->Colour).value_or(velmora::Color::White()));
  m_iColor = colorId;
}

void LeagueIconClass::Area::SetIcon(int iconId) {
  const auto row = m_Icon ? TableMgr::FindDataRow<DRUnionflagicon>(iconId) : nullptr;
  if (!row) return;
  Utility::SetSprite(m_Icon, AssetUtility::GetLeagueIconAsset(row->Icon));
  m_iIcon = iconId;
  // The emblem's parent is hidden for emblem 1, which has a row and a stored id like the others.
  m_Icon->Object().Parent()->SetActive(iconId != kNoEmblem);
}

void LeagueIconClass::Area::ShowText(bool show) const {
  if (m_Text) m_Text->Object().SetActive(show);
}

LeagueIconClass::BackGround::BackGround(Handle<SceneObject> node)
    : Areas(NumberedChildren<Area>(*node, "Area{0}")), gameObject(std::move(node)) {}

void LeagueIconClass::BackGround::OnSelect() {
  for (Area& area : Areas) {
    area.SetIcon(kNoEmblem);
    area.SetColor(kFirst);
  }
}

void LeagueIconClass::BackGround::HideIcon() {
  for (Area& area : Areas) area.SetIcon(-1);
}

void LeagueIconClass::BackGround::Random() {
  for (Area& area : Areas) {
    area.SetIcon(AnyRowId<DRUnionflagicon>());
    area.SetColor(AnyRowId<DRUnionflagcolour>());
  }
}

LeagueIconClass::LeagueIconClass(SceneObject& flag)
    : LeagueIconBg(flag.GetComponent<ReferenceCollector>()->Get("LeagueIconBg")) {
  for (int i = 1; const auto child = LeagueIconBg->Find(Format("Back{0}", i)); ++i) m_BackGrounds.emplace_back(child);
  SetIconType(kFirst);
}

void LeagueIconClass::SetIconType(int backGround) {
  // With three shapes, 0 and 4 are refused. This keeps m_iBackGround a valid index for Icon once a
  // shape has been shown.
  if (backGround < 1 || backGround > std::ssize(m_BackGrounds)) return;
  for (const BackGround& shape : m_BackGrounds) shape.gameObject->SetActive(false);
  m_iBackGround = backGround;
  Icon().gameObject->SetActive(true);
}

void LeagueIconClass::Setup(const ClientCorePbLeagueIcon& leagueIcon) {
  if (!leagueIcon.BackGround) return;
  SetIconType(*leagueIcon.BackGround);
  // Still 0 only if the template has no shapes, and Icon would then read before the start of the
  // list.
  if (m_iBackGround == 0) return;
  std::vector<Area>& areas = Icon().Areas;
  for (size_t i = 0; i < areas.size(); ++i) {
    if (i < leagueIcon.BackColors.size()) areas[i].SetColor(leagueIcon.BackColors[i]);
    if (i < leagueIcon.Icons.size()) areas[i].SetIcon(leagueIcon.Icons[i]);
  }
}

// Shows the fields' texts in place of emblems, on colours that alternate: fields 0, 1 and 2 get
// colours 1, 2 and 1.
void LeagueIconClass::HideAreaIcon() {
  if (m_iBackGround == 0) return;
  std::vector<Area>& areas = Icon().Areas;
  for (size_t i = 0; i < areas.size(); ++i) {
    areas[i].SetIcon(kNoEmblem);
    areas[i].SetColor(static_cast<int>(i % 2) + 1);
    areas[i].ShowText(true);
  }
}

}  // namespace velmora
