// What the activities that list their tasks in one scrolled list share.
#pragma once

#include <optional>
#include <vector>

#include "base/Containers.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "messages/Activity.h"
#include "models/activities/ActivityDataModel.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/widgets/LoopList.h"

namespace velmora {

// A form of one activity's tasks, opened with the activity: its return button closes it, its info button shows the
// activity's rules under the text `RulesKey`, and the list is drawn again whenever the server tells of the activity,
// keeping its place; each opening starts at the top. `View` is the form's view, with "ReturnBtn", "InfoBtn" and the
// list "TaskScroll"; `Row` is the list's row, shown with a `Row::Param`.
template <class View, class Row>
class ActivityTasksForm : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;

  void OnInit(const UserData& userData, UIForm& form) override {
    UGuiFormController::OnInit(userData, form);
    m_View.Bind(RC());
    m_View.ReturnBtn->OnClick.Add(this, &ActivityTasksForm::Close);
    m_Items.Bind(m_View.TaskScroll.Object(), {this, &ActivityTasksForm::FillItem});
    m_View.InfoBtn->OnClick.Add(this, [this] {
      UIExtension::OpenUIForm(UIFormId::PromptMessage,
                              PromptMessageParam{Localize("NauticalTokenText15"), Localize(RulesKey())});
    });
  }

  void OnOpen(const UserData& userData) override {
    UGuiFormController::OnOpen(userData);
    const auto activity = OpenedWith<Parameters>(userData);
    if (!activity) return Close();
    m_Activity = *activity;
    m_Shown = false;
    WhileOpen().template Subscribe<ActivityDataModel::EAActivityUpdate>(this, &ActivityTasksForm::OnDataUpdate);
    RefleshUI();
  }

  void OnClose(const UserData& userData) override {
    m_Items.Clear();
    m_Activity.reset();
    UGuiFormController::OnClose(userData);
  }

 protected:
  virtual const char* RulesKey() const = 0;
  virtual void RefleshUI() = 0;

  // Shows these rows, from the top in a new opening.
  void ShowRows(std::vector<typename Row::Param> rows) {
    m_Rows = std::move(rows);
    m_Items.Show(CountOf(m_Rows), m_Shown);
    m_Shown = true;
  }

  View m_View;  // the elements of its template, bound once
  std::optional<Msg::PbActivity> m_Activity;

 private:
  void OnDataUpdate(const ActivityDataModel::EAActivityUpdate& update) {
    if (m_Activity && Contains(update.Activities, m_Activity->Id)) RefleshUI();
  }
  void FillItem(Row& item, int index) { item.Show(m_Rows.at(index)); }

  LoopList<Row> m_Items;
  std::vector<typename Row::Param> m_Rows;
  bool m_Shown = false;
};

}  // namespace velmora
