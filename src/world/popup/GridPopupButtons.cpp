/*
 * Runs the pop-up's two kinds of pooled button. Init binds the view and hooks the click once,
 * Setup stores the parameters and shows them, and a click calls the action stored there. Recycle
 * empties the parameters, so a button in the pool holds on to no old action.
 */
#include "world/popup/GridPopupButtons.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

void GridPopupLogicButton::Init() {
  m_View.Bind(RC());
  m_View.GridPopupLogicButton->OnClick.Add(this, &GridPopupLogicButton::OnClick);
}

void GridPopupLogicButton::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  m_Param = SetupWith(userData, Param{});
  m_View.ButtonText->SetText(m_Param.ButtonName);
  // Without data the default parameters only blank the name; the rest is left alone.
  if (!userData) return;
  Utility::SetSprite(m_View.ButtonIcon, AssetUtility::GetANewUiAsset(m_Param.logicButtonBGImg));
  // The distance marker appears only when a distance text was given.
  m_View.NpcCityRecommend.Object()->SetActive(!m_Param.DistanceText.Empty());
  m_View.DistanceText->SetText(m_Param.DistanceText);
  m_View.ArrowImage.Object()->SetLocalRotation(m_Param.ArrowRotate);
}

void GridPopupLogicButton::SetLocalPosition(const Vector3& localPos) {
  m_localPosition = localPos;
  if (Object()) Object()->SetLocalPosition(localPos);
}

void GridPopupLogicButton::SetParent(const Handle<SceneObject>& parent) {
  UIEntityBase::SetParent(parent);
  // Applied after the base call, since a local position counts from the new parent.
  SetLocalPosition(m_localPosition);
}

void GridPopupLogicButton::Recycle() {
  m_Param = {};
  UIEntityBase::Recycle();
}

void GridPopupLogicButton::OnClick() {
  // A copy, since most actions close the pop-up and so recycle this button.
  if (const Action action = m_Param.ClilckAction) action();
}

void GridPopupWidgetsButton::Init() {
  m_View.Bind(RC());
  m_View.GridPopupWidgetsButton->OnClick.Add(this, &GridPopupWidgetsButton::OnClick);
}

void GridPopupWidgetsButton::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  // Unlike the other button, this one treats missing data as an error.
  if (!userData) return Log::Error("GridPopupWidgetsButton data Param == null");
  m_Param = *SetupWith<Param>(userData);
  Utility::SetSprite(m_View.WidgetsIcon, AssetUtility::GetANewUiAsset(m_Param.ButtonIcon));
}

void GridPopupWidgetsButton::Recycle() {
  m_Param = {};
  UIEntityBase::Recycle();
}

void GridPopupWidgetsButton::OnClick() {
  // Copied for the same reason as in the other button: recycling during the call would empty
  // m_Param.
  if (const Action action = m_Param.ClilckAction) action();
}

}  // namespace velmora
