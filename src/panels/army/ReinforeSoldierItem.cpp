/*
 * Fills one soldier line with the picture, name, level and count of a kind. The constructor binds
 * the template's elements, after which RefreshWith may be called again and again with other kinds.
 */
#include "panels/army/ReinforeSoldierItem.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {

ReinforeSoldierItem::ReinforeSoldierItem(const Handle<SceneObject>& root) : Root(root) { InitObjectRC(); }

void ReinforeSoldierItem::InitObjectRC() {
  const auto rc = Root->GetOrAddComponent<ReferenceCollector>();
  m_View.Bind(*rc);
  rc->Refresh();
}

void ReinforeSoldierItem::RefreshWith(int soldierTableId, int num) {
  const auto soldier = TableMgr::GetDataRow<DRSoldier>(soldierTableId);
  // Left before anything is written, so the line never mixes the old kind's name with a new count.
  if (!soldier) return;
  if (m_View.SoliderInfoText) {
    // Only the level is coloured; the name keeps the text's own colour.
    m_View.SoliderInfoText->SetText(
        Format("{0} <color=#7B5644>Lv.{1}</color>"_markup, soldier->ArmsName.Val(), soldier->TypeLevel));
  }
  if (m_View.SoliderNumText)
    m_View.SoliderNumText->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(num)));
  Utility::SetSprite(m_View.SoliderImage, AssetUtility::GetCardIconAsset(soldier->ArtResources), true, false);
}

}  // namespace velmora
