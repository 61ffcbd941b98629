/*
 * Fills one list row with a skill's name, description and icon from its table row, overwriting all
 * three on each call, so a reused row keeps nothing of the skill it showed before.
 */
#include "heroes/heroes/SkillDescItem.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRSlgskill.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

void SkillDescItem::RefreshItem(const DRSlgskill& skill) {
  m_View.SkillNameText->SetText(skill.Skillname.ToString());
  m_View.SkillDescText->SetText(skill.Skilldis.ToString());
  Utility::SetSprite(m_View.SkillIconImage, AssetUtility::GetSkillIcon(skill.Icon));
}

}  // namespace velmora
