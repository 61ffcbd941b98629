/*
 * Fills one row of the strengthening list with an effect group's icon, name and description, and
 * makes its button open the form KingCityStrengthenList for that group.
 */
#include "panels/cells/Prop.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRKingcityeffectgroup.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Kingcity.h"
#include "views/world/KingCityStrengthen.h"

namespace velmora {

Prop::Prop(const Handle<SceneObject>& go, const DRKingcityeffectgroup& group) {
  // A copy of the strengthening list's row pattern, with its keys.
  KingCityStrengthenView::PropItemView view;
  view.Bind(*go->GetComponent<ReferenceCollector>());
  Utility::SetSprite(view.HeadIcon, AssetUtility::GetSkillIcon(group.EffectGroupIcon));
  view.Name->SetText(group.EffectGroupName);
  view.Des->SetText(group.EffectGroupDesc);
  // The handler keeps a copy of the id alone, because a tap comes long after the constructor's
  // reference to `group` has ended.
  view.ClickBtn->OnClick.Set(this, [id = group.Id] {
    UIExtension::OpenUIForm(UIFormId::KingCityStrengthenList, KingCityStrengthenListParam{id});
  });
}

}  // namespace velmora
