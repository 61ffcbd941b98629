#include "heroes/heroes/SkillDescItem.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRSlgskill.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

void SkillDescItem::RefreshItem(const DRSlgskill& skill) {
  RC().Get<Text>("SkillNameText")->SetText(skill.Skillname.ToString());
  RC().Get<Text>("SkillDescText")->SetText(skill.Skilldis.ToString());
  Utility::SetSprite(RC().Get<Image>("SkillIconImage"), AssetUtility::GetSkillIcon(skill.Icon));
}

}  // namespace velmora
