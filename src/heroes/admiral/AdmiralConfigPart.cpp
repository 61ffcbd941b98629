/*
 * Draws one ship part: a frame chosen by its stars, its icon, and its level. The static operations
 * look the part up in its table and fill the image or text handed to them, so another screen can
 * draw a part without making a cell. A cell of its own binds its template and its click once in
 * Init, and Setup then fills it from the Param it is given.
 */
#include "heroes/admiral/AdmiralConfigPart.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/PartRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

int AdmiralLevel() { return ModelManager::Get<UserInfo>().UserLevel; }

Ptr<const DRPartsown> RowOf(int tableId) {
  const auto row = TableMgr::FindDataRow<DRPartsown>(tableId);
  if (!row) Log::Error("drPart == null tableId = {0}", tableId);
  return row;
}

}  // namespace

void AdmiralConfigPart::SetBG(const Handle<Image>& image, int star) {
  // The division drops the remainder, so two star counts share a frame: 0 and 1 give number 1, 2
  // and 3 give 2, and 5 gives 3.
  if (image) Utility::SetSprite(image, AssetUtility::GetANewUiAsset(Format("Bg_CommonUI_QualityBg{0}", star / 2 + 1)));
}

void AdmiralConfigPart::SetIcon(const Handle<Image>& image, int partTableId, const Handle<SceneObject>& useLess) {
  if (!image) return;
  const auto row = RowOf(partTableId);
  if (!row) return;
  if (useLess) useLess->SetActive(AdmiralLevel() < row->Level);
  Utility::SetSprite(image, AssetUtility::GetSlgPartsownIcon(row->Icon));
}

void AdmiralConfigPart::SetLevelLimit(int partTableId, const Handle<Text>& text, bool bSelf) {
  const auto row = RowOf(partTableId);
  if (!row || !text) return;
  // The comparison uses this player's own level, so it says nothing about a part that is not
  // theirs, and such a part stays uncoloured.
  text->SetText(
      Format(bSelf && AdmiralLevel() < row->Level ? "Lv.<color=#B2353B><b>{0}</b></color>"_markup : "Lv.{0}"_markup,
             row->Level));
}

void AdmiralConfigPart::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
  m_View.UselessMask.Object()->SetActive(false);
  // The action is read from m_Param at the click, so this one handler serves whichever part Setup
  // stored last.
  m_View.Button->OnClick.Add(this, [this] { m_Param.m_Action(*this); });
}

void AdmiralConfigPart::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  m_Param = SetupWith(userData, Param());
  if (!m_Param.m_Part) return;
  SetBG(m_View.AdmiralConfigPart, m_Param.m_Part->Star);
  SetIcon(m_View.Icon, m_Param.m_Part->TableId(), m_View.UselessMask.Object());
  m_View.Currect.Object()->SetActive(m_Param.m_bCurrect);
  SetLevelLimit(m_Param.m_Part->TableId(), m_View.LevelLimitText, m_Param.Self);
}

}  // namespace velmora
