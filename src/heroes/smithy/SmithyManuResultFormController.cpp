/*
 * Shows a freshly forged part with its attributes and stars, and compares its battle power with
 * the part now fitted in the same slot. The part is looked up in the player's model by the id the
 * form was opened with, and its table row supplies name, level and icon. Attribute lines and stars
 * are drawn by two lists bound once at init. Either button closes the form and starts the effect
 * of the part being gained, for which the table id is remembered.
 */
#include "heroes/smithy/SmithyManuResultFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/PlayerAttributes.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRPartsown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroes/smithy/SmithyParts.h"
#include "messages/Admiral.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

std::string Hex(const Color& color) {
  // The clamp keeps each channel to two digits: a value of 1.2 would otherwise become 306, written
  // 132, and spoil the tag.
  const auto byte = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
  return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

SmithyManuResultFormController::Parameters SmithyManuResultFormController::Sample() {
  return SmithyParts::SamplePartId();
}

void SmithyManuResultFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto line = m_View.item.Object();
  // The callback reads m_Attrs by index when a line is drawn, so m_Attrs must be filled before the
  // list is shown.
  m_Lines.Bind(line->Parent(), line, {this, [this](ListCell& cell, int index) {
                                        ShowAttribute(m_Attrs.at(index).first, m_Attrs.at(index).second,
                                                      cell.transform());
                                      }});
  const auto star = m_View.Star.Object();
  // A star has nothing to fill in; the number of cells is the whole message.
  m_Stars.Bind(star->Parent(), star, [](ListCell&, int) {});
}

void SmithyManuResultFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto part = OpenedWith<Parameters>(userData);
  if (!part) return Close();
  // Both buttons lead to ReturnClick, so the effect plays whichever is used.
  WhileOpen().Listen(m_View.ConfirmButton->OnClick, this, &Self::ReturnClick);
  WhileOpen().Listen(m_View.CloseButton->OnClick, this, &Self::ReturnClick);
  ShowUI(*part);
}

void SmithyManuResultFormController::ShowUI(int64_t partId) {
  const auto& parts = ModelManager::Get<AdmiralConfig>();
  const auto part = parts.TryGetPart(partId);
  if (!part) return Log::Error("find part error : id = {0}", partId);
  const auto row = part->DRPart;
  // Remembered for ReturnClick, which needs the table row after the form has closed.
  m_TableId = part->TableId();
  if (!row) return;
  m_View.Name->SetText(row->Name);
  m_View.Level->SetText(Localize("Smithy_ResultLevel", row->Level));
  Utility::SetSprite(m_View.itemBg, SmithyParts::QualityBg(SmithyParts::QualityOf(part->Star)));
  Utility::SetSprite(m_View.icon, AssetUtility::GetSlgPartsownIcon(row->Icon));
  // The main attribute comes from the table row and is the same for each part of that kind; the
  // extra ones below belong to this single part.
  ShowAttribute(row->OwnAttributesType, row->OwnAttributesData, m_View.MainAttri.Object());

  m_Attrs.assign(part->Attrs.begin(), part->Attrs.end());
  m_Lines.Show(CountOf(m_Attrs));
  m_Stars.Show(part->Star);

  const auto fitted = parts.GetEquipedPart(part->Position());
  // An empty slot counts as power 0, so the new part's whole power is shown as the gain. New 120
  // against fitted 150 gives -30, with the subtracting colour and the down mark. Equal power gives
  // 0 and is treated as a gain.
  const int difference = part->GetBattlePower() - (fitted ? fitted->GetBattlePower() : 0);
  const Color colour = difference < 0 ? ColorDefine::AttributeSubtract() : ColorDefine::AttributeAdd();
  m_View.PowerLabel->SetText(
      Localize("Smithy_ResultPower", Format("<color=#{0}>{1}</color>"_markup, Hex(colour), difference)));
  m_View.powerDown.Object()->SetActive(difference < 0);
  m_View.powerUp.Object()->SetActive(difference >= 0);
}

void SmithyManuResultFormController::ShowAttribute(int type, int value, const Handle<SceneObject>& line) {
  // An attribute type missing from the library leaves the line's text unchanged.
  if (!TableMgr::GetDataRow<DRPartsattributelibrary>(type)) return;
  line->GetComponent<Text>()->SetText(StringHelper::GetPartAttrDes(static_cast<EPlayerAttr>(type), value));
}

// The new part flies off to the admiral.
void SmithyManuResultFormController::ReturnClick() {
  // The button's screen position is the start of the flight and is read before Close, while the
  // form is still open.
  const Vector2 from = Utility::UI::RectTransform2ScreenP(m_View.ConfirmButton.Object()->GetComponent<RectTransform>());
  Close();
  const auto row = TableMgr::GetDataRow<DRPartsown>(m_TableId);
  // Without a table row there is nothing to fly; the form has closed all the same.
  if (!row) return;
  auto effects = ItemGetEffectHelper::CreateEffectParameters();
  effects.AddPart(*row, from);
  ItemGetEffectHelper::ShowEffect(std::move(effects));
}

}  // namespace velmora
