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

namespace velmora {

Prop::Prop(const Handle<SceneObject>& go, const DRKingcityeffectgroup& group) {
  const auto rc = go->GetComponent<ReferenceCollector>();
  Utility::SetSprite(rc->Get<Image>("HeadIcon"), AssetUtility::GetSkillIcon(group.EffectGroupIcon));
  rc->Get<Text>("Name")->SetText(group.EffectGroupName);
  rc->Get<Text>("Des")->SetText(group.EffectGroupDesc);
  rc->Get<Button>("ClickBtn")->OnClick.Set(this, [id = group.Id] {
    UIExtension::OpenUIForm(UIFormId::KingCityStrengthenList, KingCityStrengthenListParam{id});
  });
}

}  // namespace velmora
