/*
 * Fills a screen of attribute lines sorted into groups, with one group object for each row of the
 * Attributesteam table. OnInit clones the groups from a template once; each OnOpen runs Fill,
 * which resets them, gathers lines from three attribute tables and then draws the rows. A group
 * stays hidden until its first line is added. The lines are text taken at filling time and are not
 * redrawn while the screen stays open, whereas the base info panel is started and stopped along
 * with the form.
 */
#include "heroes/admiral/AdmiralAttrMainFormController.h"

#include <set>

#include "base/Containers.h"
#include "base/Numeric.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/PlayerAttributes.h"
#include "data/TableMgr.h"
#include "data/rows/AdmiralRows.h"
#include "data/rows/ResearchRows.h"
#include "engine/ui/Text.h"
#include "heroes/admiral/AdmiralBaseInfo.h"
#include "models/ModelManager.h"
#include "models/player/UserAttr.h"
#include "models/research/CollegeTechAttributeModel.h"
#include "panels/params/CollegeTechAttributeStr.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

std::string Hex(const Color& color) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
  return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

// Takes over the cloned root, which the destructor destroys. The view is a local for looking up
// elements; what is needed later is copied into the members.
AdmiralAttrMainFormController::Group::Group(const Handle<SceneObject>& root) : Root(root) {
  AdmiralAttrMainView::GroupTemplateView view;
  view.Bind(*Root->GetComponent<ReferenceCollector>());
  Title = view.Title;
  Layout = view.List.Object();
  Splider = view.Splider.Object();
  // The row callback keeps this and reads Lines by index, so a group must stay at one address.
  // That is why groups are not copyable and are held through unique_ptr while the vector grows.
  Properties.Bind(Layout, view.PropertyTemplate.Object(),
                  {this, [this](ListCell& cell, int index) {
                     const auto& [label, value] = Lines.at(index);
                     // The color is chosen from the value's text, as the number itself is no
                     // longer at hand here.
                     const Color color = StringHelper::GetItIsZero(value.Literal())
                                             ? ColorDefine::AdmiralAttributeZero()
                                             : ColorDefine::AdmiralAttributeAdd();
                     AdmiralAttrMainView::GroupTemplateView::PropertyTemplateView line;
                     line.Bind(cell.RC());
                     // Name and value are both written into Key, so Value is blanked to keep any
                     // text of the template from standing beside them.
                     line.Key->SetText(
                         Format("{0}<color=#{1}> +{2}</color>"_markup, label.AsMarkup(), Hex(color), value.AsMarkup()));
                     line.Value->SetText("");
                   }});
}

AdmiralAttrMainFormController::Group::~Group() {
  if (Root) Root->Destroy();
}

// Brings the splider back as well, since the last filling hid it on the final shown group and
// another group may be final this time.
void AdmiralAttrMainFormController::Group::Reset() {
  Lines.clear();
  Root->SetActive(false);
  ShowSplider(true);
}

// Makes the group visible but draws no row; that waits for Show, which needs the full count of
// lines.
void AdmiralAttrMainFormController::Group::Add(const ShownText& label, const ShownText& value) {
  Lines.emplace_back(label, value);
  Root->SetActive(true);
}

AdmiralAttrMainFormController::AdmiralAttrMainFormController() = default;
AdmiralAttrMainFormController::~AdmiralAttrMainFormController() = default;

void AdmiralAttrMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto groupTemplate = m_View.GroupTemplate.Object();
  groupTemplate->SetActive(false);
  // Groups keeps the table's row order and GroupAt counts by position, so a team id must equal its
  // row's place, counted from 1.
  for (const DRAttributesteam& team : TableMgr::Rows<DRAttributesteam>()) {
    auto group = std::make_unique<Group>(groupTemplate->Clone(m_View.Content.Object()));
    group->Title->SetText("♦" + team.AttributesTeam.ToString());
    Groups.push_back(std::move(group));
  }
  m_View.CloseBtn->OnClick.Add(this, &AdmiralAttrMainFormController::Close);
  // Built after m_View is bound, because the panel copies the view it is given.
  m_BaseInfo = std::make_unique<AdmiralBaseInfo>(m_View.AdmiralBaseInfo.Keys);
}

void AdmiralAttrMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_BaseInfo->OnShow();
  Fill();
}

void AdmiralAttrMainFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_BaseInfo->OnClose();
}

// A row names its group from 1; one that names no group of the table is left out.
AdmiralAttrMainFormController::Group* AdmiralAttrMainFormController::GroupAt(int teamId) {
  // With 8 groups, id 1 gives index 0 and id 8 gives index 7, while 0 and 9 give null.
  return teamId >= 1 && teamId <= CountOf(Groups) ? Groups[teamId - 1].get() : nullptr;
}

void AdmiralAttrMainFormController::Fill() {
  // The groups were cloned in OnInit. If the table now has another number of rows, ids and
  // positions may no longer match, so nothing is filled.
  if (Groups.size() != TableMgr::Rows<DRAttributesteam>().size()) return;
  for (const auto& group : Groups) group->Reset();
  const auto& attributes = ModelManager::Get<UserAttr>();

  for (const DRPartsattributelibrary& row : TableMgr::Rows<DRPartsattributelibrary>()) {
    // An AttributesTeamId of 0 keeps the attribute off this screen.
    if (Group* group = row.AttributesTeamId != 0 ? GroupAt(row.AttributesTeamId) : nullptr) {
      const auto attribute = EPlayerAttr{row.Id};
      group->Add(row.AttributesDis.ToString(), StringHelper::GetFormatAttr(attribute, attributes.GetAttr(attribute)));
    }
  }
  for (const DRStatisticsattributes& row : TableMgr::Rows<DRStatisticsattributes>()) {
    if (Group* group = row.AttributesTeamId != 0 ? GroupAt(row.AttributesTeamId) : nullptr) {
      // The other enum type matters: it makes GetAttr and GetFormatAttr work on the statistics
      // attributes instead of the player ones.
      const auto attribute = EStatisticsattr{row.Id};
      group->Add(row.AttributesDis.ToString(), StringHelper::GetFormatAttr(attribute, attributes.GetAttr(attribute)));
    }
  }
  const auto& inForce = ModelManager::Get<CollegeTechAttributeModel>().TechnologyAttributeDic;
  std::set<int> handled;
  for (const DRResearchattributes& row : TableMgr::Rows<DRResearchattributes>()) {
    // Several rows may share an AttributesID, and the set lets one line through for each. A row
    // with team 0 is skipped before its id is recorded: of three rows for id 7 with teams 0, 2 and
    // 2, the second makes the line and the third is dropped.
    if (row.AttributesTeamId == 0 || !handled.insert(row.AttributesID).second) continue;
    // The dictionary gives the id of the row in force, and both text and group come from that row,
    // not from the one the loop happened to meet first.
    if (const auto found = inForce.find(row.AttributesID); found != inForce.end()) {
      const auto current = TableMgr::FindDataRow<DRResearchattributes>(found->second);
      // A row in force that the table lacks shows nothing rather than a wrong line.
      Group* group = current ? GroupAt(current->AttributesTeamId) : nullptr;
      if (!group) continue;
      const CollegeTechAttributeStr line(*current, true);
      group->Add(line.Key, line.Value);
    } else if (Group* group = GroupAt(row.AttributesTeamId)) {
      // A technology not in force still gets its line, with the name from the first row met and a
      // value of 0.
      group->Add(CollegeTechAttributeStr(row, true).Key, "0");
    }
  }

  for (const auto& group : Groups) group->Show();
  // Walks back to the last visible group and hides its splider, so none trails the final group. If
  // groups 1, 2 and 4 are shown, group 4 loses it.
  for (auto group = Groups.rbegin(); group != Groups.rend(); ++group) {
    if (!(*group)->IsShown()) continue;
    (*group)->ShowSplider(false);
    break;
  }
}

}  // namespace velmora
