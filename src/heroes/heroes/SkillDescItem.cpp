#include "heroes/heroes/SkillDescItem.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRSlgskill.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

SkillDescItem::SkillDescItem(const Handle<SceneObject>& go)
    : m_Go(go), m_Rc(go->GetOrAddComponent<ReferenceCollector>()) {}

SkillDescItem::~SkillDescItem() {
  if (m_Go) m_Go->Destroy();
}

void SkillDescItem::RefreshItem(const DRSlgskill& skill) {
  m_Rc->Get<Text>("SkillNameText")->SetText(skill.Skillname.ToString());
  m_Rc->Get<Text>("SkillDescText")->SetText(skill.Skilldis.ToString());
  Utility::SetSprite(m_Rc->Get<Image>("SkillIconImage"), AssetUtility::GetSkillIcon(skill.Icon));
}

}  // namespace velmora
