/*
 * Turns a held press into one opening of the hero details screen. The pointer events only mark the
 * press and its start time; Update measures the time held and opens the screen.
 */
#include "panels/heroes/LongTimeClickCard.h"

#include "engine/scene/Time.h"
#include "models/heroes/HeroScreenParams.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {

void LongTimeClickCard::OnPointerDown(const PointerEventData&) {
  m_IsDown = true;
  m_LastIsDownTime = static_cast<float>(Time::Now());
}

void LongTimeClickCard::OnPointerUp(const PointerEventData&) { m_IsDown = false; }

void LongTimeClickCard::OnPointerExit(const PointerEventData&) { m_IsDown = false; }

void LongTimeClickCard::Update() {
  const float now = static_cast<float>(Time::Now());
  if (!m_IsDown || m_HeroId <= 0 || now - m_LastIsDownTime <= m_DownTime) return;
  m_LastIsDownTime = now;
  UIExtension::OpenUIForm(
      UIFormId::HeroDetails,
      HeroDetailOpenParam{
          .HeroId = m_HeroId, .HeroList = {}, .OpenType = OpenHeroDetailType::HeroSelect, .Initialized = false});
  // Ending the press here stops a finger that stays down from opening the screen again.
  m_IsDown = false;
}

VELMORA_DEFINE_COMPONENT(LongTimeClickCard);

}  // namespace velmora
