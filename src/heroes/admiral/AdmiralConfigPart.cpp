#include "heroes/admiral/AdmiralConfigPart.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/PartRows.h"
#include "engine/ui/Image.h"
#include "heroes/smithy/SmithyParts.h"

namespace velmora::AdmiralConfigPart {

void SetBG(const Handle<Image>& image, int star) {
  if (image) Utility::SetSprite(image, SmithyParts::QualityBg(SmithyParts::QualityOf(star)));
}

void SetIcon(const Handle<Image>& image, int partTableId) {
  const auto part = TableMgr::FindDataRow<DRPartsown>(partTableId);
  if (image && part) Utility::SetSprite(image, AssetUtility::GetSlgPartsownIcon(part->Icon));
}

}  // namespace velmora::AdmiralConfigPart
