/*
 * Fills a skill slot and its tips, and works out when the tips are visible. They show while the
 * slot is pressed or while m_Kept is set; Tap flips m_Kept, and OnShown lets the owner hide the
 * tips of other slots.
 */
#include "heroes/heroes/HeroSkill.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
void HeroSkillTips::SetSkill(const ShownText& name, const ShownText& des, const ShownText& type) {
  m_Name->SetText(name);
  m_Des->SetText(des);
  m_Type->SetText(type);
}

void HeroSkillTips::SetNextSkill(const ShownText& name, const ShownText& des) {
  const bool shown = !name.Empty();
  m_NextName->Object().SetActive(shown);
  m_NextDes->Object().SetActive(shown);
  m_Split->SetActive(shown);
  if (!shown) return;
  m_NextName->SetText(name);
  m_NextDes->SetText(des);
}

void HeroSkillTips::SetActive(bool active) { m_Go->SetActive(active); }

void HeroSkill::Wire(const Handle<CommonButton>& button) {
  button->onPress.Add(this, &HeroSkill::OnPress);
  button->OnClick.Add(this, &HeroSkill::Tap);
  m_Tips.SetActive(false);
}

void HeroSkill::Tap() {
  // The first tap sets m_Kept and leaves the tips up; the second clears it and hides them, without
  // a call to OnShown.
  m_Kept = !m_Kept;
  m_Tips.SetActive(m_Kept);
  if (m_Kept && OnShown) OnShown(*this);
}

void HeroSkill::HideTips() {
  m_Kept = false;
  m_Tips.SetActive(false);
}

void HeroSkill::SetSkill(const ShownText& name, const ShownText& des, const std::string& icon, const ShownText& type) {
  Utility::SetSprite(m_Icon, AssetUtility::GetSkillIcon(icon));
  m_Tips.SetSkill(name, des, type);
  // A slot given a new skill starts with its tips hidden, even if a tap had kept the old ones up.
  HideTips();
  SetActive(true);
}

void HeroSkill::SetLock(bool locked) { m_Lock->SetActive(locked); }

void HeroSkill::SetActive(bool active) { m_Go->SetActive(active); }

}  // namespace velmora
