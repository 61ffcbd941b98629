#include "panels/lords/AdmiralIcon.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "engine/ui/Image.h"

namespace velmora {

void AdmiralIcon::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
}

// An unknown head leaves the picture of the last use.
void AdmiralIcon::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  m_IconId = SetupWith(userData, 0);
  const auto head = TableMgr::FindDataRow<DRLordhead>(m_IconId);
  if (!head) {
    Log::Error("AdmiralIcon Setup DRLordhead dRLordhead == null m_IconId = {0}", m_IconId);
    return;
  }
  Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgLordHeadAsset(head->Picture));
}

// Its own part first: the base hands the icon back to its pool, which may let it go at once.
void AdmiralIcon::Recycle() {
  if (m_View.BtnClick) m_View.BtnClick->OnClick.Clear();
  UIEntityBase::Recycle();
}

}  // namespace velmora
