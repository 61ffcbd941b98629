/*
 * Turns two typed numbers and their hemispheres into a cell and takes the camera there. Each
 * Coordinate keeps the size of the angle in its input field and the sign in m_IsNegative, which
 * the letters show; they are joined again in Degrees. Closing stores both entries for the whole
 * run of the program, and OnInit prefers them to the player's city.
 */
#include "world/search/MapPosSearchFormController.h"

#include <utility>

#include "base/AppStatic.h"
#include "base/Parse.h"
#include "core/world/grid/WorldGrid.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "panels/helpers/CellFocus.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {

// What was typed last outlives the form, whose closed instance the form manager lets go after a minute.
struct MapPosSearchFormController::LastSearch {
  // Longitude first, then latitude. It is empty until a form has closed.
  std::optional<std::pair<Entry, Entry>> Kept;
};

void MapPosSearchFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const MapPosSearchView& view = m_View;
  // The order of the letters matters: the first stands for positive degrees and the second for
  // negative ones, so east and north are positive.
  m_Longitude.Bind({view.InputLongitude, view.CurLongitudeText, view.AlterLongitudeText, view.AlterLongitude,
                    view.WEImage.Object(), view.BtnSelectLongitude},
                   "EW");
  m_Latitude.Bind({view.InputLatitude, view.CurLatitudeText, view.AlterLatitudeText, view.AlterLatitude,
                   view.NSImage.Object(), view.BtnSelectLatitude},
                  "NS");
  m_View.BtnGoto->OnClick.Add(this, &MapPosSearchFormController::BtnGoClick);

  // Restores the text just as it was typed, even if it is no number.
  if (const auto& kept = AppStatic<LastSearch>().Kept) {
    m_Longitude.Restore(kept->first);
    m_Latitude.Restore(kept->second);
    return;
  }
  const Vector2 home = WorldGrid::PosToLongitudeLatitude(ModelManager::Get<UserCity>().WorldPos);
  m_Longitude.SetDegrees(home.x);
  m_Latitude.SetDegrees(home.y);
}

void MapPosSearchFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Just the drop-downs are folded here; the numbers and hemispheres stay as they were.
  m_Longitude.ShowAlternative(false);
  m_Latitude.ShowAlternative(false);
}

void MapPosSearchFormController::OnClose(const UserData& userData) {
  AppStatic<LastSearch>().Kept.emplace(m_Longitude.Kept(), m_Latitude.Kept());
  UGuiFormController::OnClose(userData);
}

void MapPosSearchFormController::BtnGoClick() {
  const auto longitude = m_Longitude.Degrees();
  const auto latitude = m_Latitude.Degrees();
  // Text that is no number and a cell off the map both end at the message below, and the form
  // stays open so that the player can correct the entry.
  if (longitude && latitude) {
    const Vector2Int cell = WorldGrid::LongitudeLatitudeToGrid({*longitude, *latitude});
    if (WorldGrid::CheckGridPos(cell)) {
      FocusCell(cell, false);
      return Close();
    }
  }
  ErrorCodeManager::ShowLocalizedMessage("TabTips4");
}

void MapPosSearchFormController::Coordinate::Bind(const Elements& elements, std::string letters) {
  m_Input = elements.Input;
  m_CurText = elements.CurText;
  m_AlterText = elements.AlterText;
  m_Alter = elements.Alter->Object();
  m_Arrow = elements.Arrow;
  m_Letters = std::move(letters);

  // The toggle reads the state from the object itself, so no separate flag has to be kept in step.
  elements.Select->OnClick.Add(this, [this] { ShowAlternative(!m_Alter->ActiveSelf()); });
  // There are just two hemispheres, so picking the one on offer means flipping the sign.
  m_Alter->GetComponent<Button>()->OnClick.Add(this, [this] {
    SetNegative(!m_IsNegative);
    ShowAlternative(false);
  });
}

void MapPosSearchFormController::Coordinate::SetDegrees(float degrees) {
  // The sign goes into the letter and not into the text: a longitude of -12.5 is written as 12.5
  // with W.
  m_Input->SetText(StringHelper::FormatDegree(std::abs(degrees)));
  SetNegative(degrees < 0);
}

auto MapPosSearchFormController::Coordinate::Kept() const -> Entry { return {m_Input->GetText(), m_IsNegative}; }

void MapPosSearchFormController::Coordinate::Restore(const Entry& entry) {
  m_Input->SetText(entry.Typed);
  SetNegative(entry.IsNegative);
}

std::optional<float> MapPosSearchFormController::Coordinate::Degrees() const {
  const auto typed = TryParse<float>(m_Input->GetText());
  // With S chosen, a typed 30 gives -30. Text that does not parse passes through as no value,
  // since the test comes before the dereference.
  return typed && m_IsNegative ? -*typed : typed;
}

void MapPosSearchFormController::Coordinate::ShowAlternative(bool show) {
  m_Alter->SetActive(show);
  // A y scale of -1 turns the arrow upside down while the drop-down is folded.
  m_Arrow->SetLocalScale({1, show ? 1 : -1, 1});
}

void MapPosSearchFormController::Coordinate::SetNegative(bool negative) {
  m_IsNegative = negative;
  // The two captions take opposite letters. With "EW" and a negative value, the current one is W
  // and the alternative is E.
  m_CurText->SetText(m_Letters.substr(negative ? 1 : 0, 1));
  m_AlterText->SetText(m_Letters.substr(negative ? 0 : 1, 1));
}

}  // namespace velmora
