/*
 * Draws one monster card from two tables and the alliance's unlock state. SetMonster stores the
 * id, then ShowPicture picks the sprites and RefreshState tints them, so RefreshState can also be
 * called alone when only the unlocking has changed. A tap is passed to the owner's delegate
 * together with the card.
 */
#include "social/challenges/LeagueMonsterItem.h"

#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRUnionmonster.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "models/ModelManager.h"
#include "models/league/League.h"

namespace velmora {
namespace {

const char* FrameOf(int quality) {
  switch (quality) {
    case 2: return "CardEdge_Common_R";
    case 3: return "CardEdge_Common_SR";
    case 4: return "CardEdge_Common_SSR";
    // Takes in each quality outside 2 to 4, so a frame name is always returned.
    default: return "CardEdge_Common_N";
  }
}

// A monster shows the last of the beasts it is made of.
Ptr<const DRMonsterslg> PictureOf(int leagueMonsterId) {
  const auto monster = TableMgr::FindDataRow<DRUnionmonster>(leagueMonsterId);
  if (!monster) return nullptr;
  // A MonsterID of "11,12,15" gives the row of beast 15. A missing row, an empty list or a last
  // part that is not a number gives null.
  const auto parts = SplitViews(monster->MonsterID, ',');
  if (parts.empty()) return nullptr;
  const auto beast = TryParse<int>(parts.back());
  return beast ? TableMgr::FindDataRow<DRMonsterslg>(*beast) : nullptr;
}

}  // namespace

LeagueMonsterItem::LeagueMonsterItem(const Handle<SceneObject>& root) : gameObject(root) {
  m_View.Bind(*root->GetComponent<ReferenceCollector>());
  m_View.ItemButton->OnClick.Add(this, &LeagueMonsterItem::OnClick);
  SetSelected(false);
}

void LeagueMonsterItem::SetMonster(int leagueMonsterId, Clicked onClick) {
  // An empty delegate leaves the stored one in place, so a click cannot be removed by passing
  // nothing.
  if (onClick) m_OnClick = std::move(onClick);
  LeagueMonsterId = leagueMonsterId;
  ShowPicture();
  RefreshState();
}

void LeagueMonsterItem::ShowPicture() {
  const auto beast = PictureOf(LeagueMonsterId);
  if (!beast) {
    // A reused card would otherwise keep the picture of the monster it showed before.
    Utility::ClearSprite(m_View.MonsterImage);
    Utility::ClearSprite(m_View.MonsterFrameImage);
    return;
  }
  Utility::SetSprite(m_View.MonsterImage, AssetUtility::GetSlgMonsterIconAsset(beast->Icon));
  Utility::SetSprite(m_View.MonsterFrameImage, AssetUtility::GetANewUiAsset(FrameOf(beast->Quality)));
}

void LeagueMonsterItem::RefreshState() {
  const bool unlocked = ModelManager::Get<League>().IsLeagueMonsterUnlock(LeagueMonsterId);
  for (const auto& image : {m_View.MonsterImage, m_View.MonsterFrameImage}) {
    if (unlocked) {
      Utility::ToNormal(image);
    } else {
      Utility::ToGray(image);
    }
  }
}

void LeagueMonsterItem::SetSelected(bool selected) { m_View.SelectImage.Object()->SetActive(selected); }

void LeagueMonsterItem::OnClick() {
  // The delegate stays empty on a card that was never given a click.
  if (m_OnClick) m_OnClick(*this);
}

}  // namespace velmora
