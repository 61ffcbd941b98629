#include "core/world/view/LeagueIconClass.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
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
std::vector<Handle<SceneObject>> NumberedChildren(const SceneObject& parent, std::string_view pattern) {
  std::vector<Handle<SceneObject>> children;
  while (const auto child = parent.Find(Format(pattern, children.size() + 1))) children.push_back(child);
  return children;
}

template <class Row>
Ptr<const Row> RowOrFirst(const std::vector<int>& ids, size_t index) {
  const auto row = index < ids.size() ? TableMgr::GetDataRow<Row>(ids[index]) : nullptr;
  return row ? row : TableMgr::GetDataRow<Row>(kFirst);
}

void Paint(SceneObject& area, Ptr<const DRUnionflagcolour> colour, Ptr<const DRUnionflagicon> emblem) {
  const auto field = area.GetComponent<Image>();
  if (!field) return;
  if (colour) field->SetColor(Color::FromHex(colour->Colour).value_or(Color::White()));

  const auto picture = area.Find("Icon/Image");
  if (!picture || !emblem) return;
  picture->Parent()->SetActive(emblem->Id != kNoEmblem);
  Utility::SetSprite(picture->GetComponent<Image>(), AssetUtility::GetLeagueIconAsset(emblem->Icon));
}

}  // namespace

LeagueIconClass::LeagueIconClass(SceneObject& flag)
    : m_BackGrounds(NumberedChildren(*flag.GetComponent<ReferenceCollector>()->Get("LeagueIconBg"), "Back{0}")) {}

void LeagueIconClass::Setup(const ClientCorePbLeagueIcon& leagueIcon) const {
  if (!leagueIcon.BackGround || m_BackGrounds.empty()) return;
  const int wanted = *leagueIcon.BackGround;
  const auto& shown = m_BackGrounds[(wanted >= 1 && wanted <= std::ssize(m_BackGrounds) ? wanted : kFirst) - 1];
  for (const auto& background : m_BackGrounds) background->SetActive(background == shown);

  const auto areas = NumberedChildren(*shown, "Area{0}");
  for (size_t i = 0; i < areas.size(); ++i) {
    Paint(*areas[i], RowOrFirst<DRUnionflagcolour>(leagueIcon.BackColors, i),
          RowOrFirst<DRUnionflagicon>(leagueIcon.Icons, i));
  }
}

}  // namespace velmora
