/*
 * Shared helpers that fill cells, wire buttons to forms and look up head icons.
 */
#include "account/FormParts.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/FormId.h"
#include "ui/UIExtension.h"

namespace velmora {

ReferenceCollector& AddCell(const Handle<SceneObject>& cellTemplate, const Handle<SceneObject>& parent) {
  const auto cell = cellTemplate->Clone(parent);
  cell->SetActive(true);
  // The result is dereferenced unchecked, so the template itself must carry a ReferenceCollector.
  return *cell->GetComponent<ReferenceCollector>();
}

void OpenOnClick(const Handle<Button>& button, FormId form) {
  // The form id is captured by value, as the handler runs long after this call has returned.
  button->OnClick.Add(button.Get(), [form] { UIExtension::OpenUIForm(form); });
}

Ptr<const DRLordhead> FindHeadIcon(int iconId) {
  const auto row = TableMgr::FindDataRow<DRLordhead>(iconId);
  if (!row) Log::Error("dRLordhead == null userInfo.UserIcon = {0}", iconId);
  return row;
}

void ShowHeadIcon(const Handle<Image>& image, int iconId) {
  // FindHeadIcon has already logged a missing row, so nothing more is reported here.
  if (const auto row = FindHeadIcon(iconId)) Utility::SetSprite(image, AssetUtility::GetSlgLordHeadAsset(row->Picture));
}

}  // namespace velmora
