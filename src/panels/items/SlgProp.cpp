/*
 * Fills one line with an icon, a name and a signed amount from the param handed to Setup, which
 * looks the icon up by the param's type and row.
 */
#include "panels/items/SlgProp.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/helpers/UIHelper.h"

namespace velmora {
namespace {

std::string IconOf(const LoadSlgpropAssetParam& param) {
  if (param.Type == SlgProp::eSlgProp::SP_Resource) {
    return UIHelper::GetCurrencyIconByType(static_cast<Msg::EMoneyType>(param.TableId));
  }
  const auto item = TableMgr::GetDataRow<DRSlgprop>(param.TableId);
  // A missing row gives an empty path, on which Setup clears the sprite, so no earlier icon stays
  // beside the new name.
  return item ? AssetUtility::GetSlgPropIconAsset(item->Texture) : "";
}

}  // namespace

void SlgProp::Init() { m_View.Bind(RC()); }

void SlgProp::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto param = SetupWith<LoadSlgpropAssetParam>(userData);
  if (!param) return;
  const auto icon = m_View.Icon;
  const std::string path = IconOf(*param);
  path.empty() ? Utility::ClearSprite(icon) : Utility::SetSprite(icon, path);
  m_View.Name->SetText(param->name);
  SetCount(param->count);
}

void SlgProp::SetCount(int count) {
  const auto label = m_View.Num;
  label->Object().SetActive(count != 0);
  // With 5 this reads +5, with -5 a bold red -5, whose sign comes with the number itself.
  label->SetText(Format(count < 1 ? "<color=#b52b2e><b>{0}</b></color>"_markup : "+{0}"_markup, count));
}

}  // namespace velmora
