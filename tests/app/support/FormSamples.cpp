#include "app/support/FormSamples.h"

#include <set>

#include "data/TableMgr.h"
#include "data/rows/DRUidefination.h"
#include "ui/UIFormController.h"

namespace velmora {

std::vector<UIFormId> SampleForms() {
  // The journeys cover these: they belong to the start of the game or to a tutorial step, or are open all the time.
  // The wait sign closes at the next heartbeat; EveryFormTest looks at it between two. A fleet's detail closes while
  // no warning of that fleet is held.
  const std::set<UIFormId> fixtures = {UIFormId::Login,         UIFormId::Loading,   UIFormId::SLGMain,
                                       UIFormId::ItemGetEffect, UIFormId::GuideStep, UIFormId::WaitImage,
                                       UIFormId::InvItemDetail};
  std::vector<UIFormId> forms;
  for (const DRUidefination& row : TableMgr::Rows<DRUidefination>()) {
    if (const auto id = static_cast<UIFormId>(row.Id); !fixtures.contains(id)) forms.push_back(id);
  }
  return forms;
}

UserData SampleFor(UIFormId form) {
  const auto row = TableMgr::GetDataRow<DRUidefination>(form);
  return FormControllers().SampleOf(row->AssetName + "FormController");
}

}  // namespace velmora
