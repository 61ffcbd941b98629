#pragma once

#include "engine/text/Markup.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"

namespace velmora {

class BuildingLevelUpButton;
class Prefab;
enum class CloseOnQueue;

// The base of the forms that show one building with its upgrade button.
class BuildingFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;

 protected:
  // Shows the building and follows it until the form closes.
  void ShowBuilding(Msg::EBuildingType type, CloseOnQueue closeOn);
  virtual void RefleshUI() = 0;

  Msg::EBuildingType Building() const { return m_Building; }
  int Level() const;
  BuildingLevelUpButton& LevelUpButton() const { return *m_LevelUp_Btn; }
  void LoadRowTemplate(const std::string& name, const Delegate<void(const Ref<Prefab>&)>& onLoaded);
  void Show(std::string_view element, const ShownText& text);

 private:
  Msg::EBuildingType m_Building{};
  Ref<BuildingLevelUpButton> m_LevelUp_Btn;
};

}  // namespace velmora
