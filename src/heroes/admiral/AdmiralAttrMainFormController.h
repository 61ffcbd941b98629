#pragma once

#include <memory>
#include <vector>

#include "base/Containers.h"
#include "engine/text/Markup.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/AdmiralAttrMain.h"

namespace velmora {

class AdmiralBaseInfo;
class Text;

// Every attribute of the admiral with its value, in the groups of Attributesteam, as they stand when the screen opens.
class AdmiralAttrMainFormController : public UGuiFormController {
 public:
  class Group : public Trackable {
   public:
    explicit Group(const Handle<SceneObject>& root);
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    void Reset();
    // A line for the next filling; Show fills them.
    void Add(const ShownText& label, const ShownText& value);
    void Show() { Properties.Show(CountOf(Lines)); }
    void ShowSplider(bool show) { Splider->SetActive(show); }
    bool IsShown() const { return Root->ActiveSelf(); }

    Handle<SceneObject> Root;
    Handle<Text> Title;
    Handle<SceneObject> Layout;
    Handle<SceneObject> Splider;
    // Each line's name and value.
    std::vector<std::pair<ShownText, ShownText>> Lines;
    ShortList<> Properties;
  };

  AdmiralAttrMainFormController();
  ~AdmiralAttrMainFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void Fill();
  // Null for a group outside the table, which is skipped.
  Group* GroupAt(int teamId);

  std::unique_ptr<AdmiralBaseInfo> m_BaseInfo;
  std::vector<std::unique_ptr<Group>> Groups;
  AdmiralAttrMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
