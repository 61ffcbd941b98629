#pragma once

#include <optional>
#include <string>

#include "ui/UIFormController.h"
#include "views/search/MapPosSearch.h"

namespace velmora {

class InputField;
class Text;

// Jumps to a typed longitude and latitude. It starts at the player's city and then keeps what was typed.
class MapPosSearchFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  // What the player typed in one field, and the hemisphere chosen.
  struct Entry {
    std::string Typed;
    bool IsNegative = false;
  };
  struct LastSearch;

  // A number of degrees, and a drop-down for its hemisphere.
  class Coordinate : public Trackable {
   public:
    // `letters` names the positive hemisphere and then the negative one.
    // The elements of one axis, which the template keys by its name.
    struct Elements {
      Handle<InputField> Input;
      Handle<Text> CurText;
      Handle<Text> AlterText;
      Handle<CommonButton> Alter;
      Handle<SceneObject> Arrow;
      Handle<CommonButton> Select;
    };
    void Bind(const Elements& elements, std::string letters);
    void SetDegrees(float degrees);
    // None while the text is no number.
    std::optional<float> Degrees() const;
    void ShowAlternative(bool show);
    Entry Kept() const;
    void Restore(const Entry& entry);

   private:
    void SetNegative(bool negative);

    Handle<InputField> m_Input;
    Handle<Text> m_CurText;
    Handle<Text> m_AlterText;
    Handle<SceneObject> m_Alter;
    Handle<SceneObject> m_Arrow;
    std::string m_Letters;
    bool m_IsNegative = false;
  };

  void BtnGoClick();

  Coordinate m_Longitude;
  Coordinate m_Latitude;
  MapPosSearchView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
