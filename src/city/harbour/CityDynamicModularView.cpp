/*
 * Turns a row of Researchgroup into the look of one flagship. Update finds the row by level,
 * splits its lists for sails and hull at the commas, and gives each name to the renderer at the
 * same place in the array. The name of a picture also yields the folder that it is loaded from.
 */
#include "city/harbour/CityDynamicModularView.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchgroup.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/SpriteRenderer.h"
#include "views/prefabs/city/City/City.h"

namespace velmora {
namespace {

// "sail_3_a" is a picture of the third stage, and "0" is none. A part that an earlier stage left out is shown again.
void FillSprite(const Handle<SpriteRenderer>& renderer, const std::string& name) {
  // "sail_3_a" gives the words sail, 3 and a, hence the asset "City_Lv3/sail_3_a". A name without
  // an underscore has no stage to load from, so its part is hidden.
  const auto words = Split(name, '_');
  if (words.size() < 2) {
    if (name != "0") Log::Warning("'{0}' is no part of the flagship.", name);
    renderer->Object().SetActive(false);
    return;
  }
  renderer->Object().SetActive(true);
  Utility::SetSprite(renderer, AssetUtility::GetCityViewAsset(Format("City_Lv{0}/{1}", words[1], name)));
}

}  // namespace

CityDynamicModularView::CityDynamicModularView(const Handle<SceneObject>& group) {
  CityView::CityDynamicModularView keys;
  keys.Bind(*group->GetComponent<ReferenceCollector>());
  m_Sails = {keys.Sail[0], keys.Sail[1], keys.Sail[2], keys.Sail[3]};
  m_Hull = {keys.ShipHead, keys.ShipTail, keys.Bracket};
}

// Without a row the ship keeps its present pictures.
void CityDynamicModularView::Update(int level) const {
  const auto row = TableMgr::GetDataRow<DRResearchgroup>(level);
  if (!row) return Log::Warning("Researchgroup has no row {0} for the flagship.", level);
  FillSprites(m_Sails, row->Shipsail);
  FillSprites(m_Hull, row->Shiphull);
}

void CityDynamicModularView::FillSprites(std::span<const Handle<SpriteRenderer>> parts, std::string_view names) {
  const auto pictures = Split(names, ',');
  // The shorter list sets the end. With three names for four sails the fourth sail stays as it
  // was; to hide it, the row has to name it "0".
  for (size_t index = 0; index < std::min(parts.size(), pictures.size()); ++index) {
    FillSprite(parts[index], pictures[index]);
  }
}

}  // namespace velmora
