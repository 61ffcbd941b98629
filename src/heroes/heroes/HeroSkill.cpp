#include "heroes/heroes/HeroSkill.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

Handle<ReferenceCollector> CollectorOf(const Handle<SceneObject>& go) {
  return go->GetOrAddComponent<ReferenceCollector>();
}

}  // namespace

void HeroSkillTips::SetSkill(const ShownText& name, const ShownText& des, const ShownText& type) {
  m_Rc->Get<Text>("SkillTipsName")->SetText(name);
  m_Rc->Get<Text>("SkillTipsDes")->SetText(des);
  m_Rc->Get<Text>("SkillType")->SetText(type);
}

void HeroSkillTips::SetNextSkill(const ShownText& name, const ShownText& des) {
  const bool shown = !name.Empty();
  for (const char* element : {"NextSkillName", "NextSkillDes", "Split"}) m_Rc->Get(element)->SetActive(shown);
  if (!shown) return;
  m_Rc->Get<Text>("NextSkillName")->SetText(name);
  m_Rc->Get<Text>("NextSkillDes")->SetText(des);
}

void HeroSkillTips::SetActive(bool active) { m_Go->SetActive(active); }

HeroSkill::HeroSkill(const Handle<SceneObject>& go)
    : m_Go(go), m_Rc(CollectorOf(go)), m_Tips(m_Rc->Get("SkillTips"), m_Rc) {
  const auto button = m_Rc->Get<CommonButton>("SkillItem");
  button->onPress.Add(this, &HeroSkill::OnPress);
  button->OnClick.Add(this, &HeroSkill::Tap);
  m_Tips.SetActive(false);
}

void HeroSkill::Tap() {
  m_Kept = !m_Kept;
  m_Tips.SetActive(m_Kept);
  if (m_Kept && OnShown) OnShown(*this);
}

void HeroSkill::HideTips() {
  m_Kept = false;
  m_Tips.SetActive(false);
}

void HeroSkill::SetSkill(const ShownText& name, const ShownText& des, const std::string& icon, const ShownText& type) {
  Utility::SetSprite(m_Rc->Get<Image>("Icon"), AssetUtility::GetSkillIcon(icon));
  m_Tips.SetSkill(name, des, type);
  HideTips();
  SetActive(true);
}

void HeroSkill::SetLock(bool locked) { m_Rc->Get("Lock")->SetActive(locked); }

void HeroSkill::SetActive(bool active) { m_Go->SetActive(active); }

}  // namespace velmora
