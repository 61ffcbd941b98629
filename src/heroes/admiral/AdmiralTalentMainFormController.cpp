/*
 * Shows one tab of the talent tree at a time and keeps it in step with the talent model. A tab
 * change or a model event leads to RefleshTalentTree, which sizes the content, collects the tab's
 * groups and has the node list set up a node for each. The list's callback records the nodes by
 * group id, and CaclUnlockPos then uses that record to join them with lines. The events are
 * subscribed on opening, and the nodes are dropped on closing.
 */
#include "heroes/admiral/AdmiralTalentMainFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRTalent.h"
#include "data/rows/DRTalentteam.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "heroes/admiral/AdmiralBaseInfo.h"
#include "heroes/admiral/AdmiralTalent.h"
#include "messages/Admiral.h"
#include "models/ModelManager.h"
#include "models/admiral/UserTalent.h"
#include "panels/params/ConfirmCostParam.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/Economy.h"

namespace velmora {
namespace {

using ETalentType = AdmiralTalentMainFormController::ETalentType;

using TalentTab = decltype(AdmiralTalentMainView::Battle) AdmiralTalentMainView::*;
constexpr std::pair<ETalentType, TalentTab> kTabs[] = {{ETalentType::Battle, &AdmiralTalentMainView::Battle},
                                                       {ETalentType::Develop, &AdmiralTalentMainView::Develop},
                                                       {ETalentType::Assist, &AdmiralTalentMainView::Assist}};

const UserTalent& Talents() { return ModelManager::Get<UserTalent>(); }

}  // namespace

AdmiralTalentMainFormController::AdmiralTalentMainFormController() = default;
AdmiralTalentMainFormController::~AdmiralTalentMainFormController() = default;

void AdmiralTalentMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.RestBtn->OnClick.Add(this, &Self::Reset);
  m_BaseInfo = std::make_unique<AdmiralBaseInfo>(m_View.AdmiralBaseInfo.Keys);
  // The callback turns a list index into a group through m_Groups, so that vector must be filled
  // before Show runs. The first node set up after m_GuideTalent is cleared becomes the guide's
  // node.
  m_Nodes.Bind(m_View.Content.Object(), m_View.AdmiraTalent.Object(), {this, [this](AdmiralTalent& node, int index) {
                                                                         const DRTalentteam& group =
                                                                             *m_Groups.at(index);
                                                                         node.Setup(group);
                                                                         m_Talents[group.Id] = &node;
                                                                         if (!m_GuideTalent) m_GuideTalent = &node;
                                                                       }});
  for (const auto& [type, element] : kTabs) {
    (m_View.*element)->AddTabClickEvent({this, [this, type = type] { SwitchTab(type); }});
  }
}

void AdmiralTalentMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<UserTalent::EAResetTalent>(this, &Self::Redraw);
  WhileOpen().Subscribe<UserTalent::EATalentUpgrade>(this, &Self::Redraw);
  WhileOpen().Subscribe<UserTalent::EASyncTalentPoint>(this, &Self::RefleshTalentPoint);
  m_BaseInfo->OnShow();
  m_View.Tab->TurnTabOn(m_View.Develop);
  // On the first opening m_eSelect is still Num, so this draws the tree and resets the scroll. If
  // the form was last closed on Develop it returns at once, and the Redraw below is what brings
  // back the nodes that OnClose cleared.
  SwitchTab(ETalentType::Develop);
  Redraw();
}

void AdmiralTalentMainFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_BaseInfo->OnClose();
  m_Nodes.Clear();
  // The map and m_GuideTalent hold plain pointers to the list's nodes, so they are emptied
  // together with it.
  m_Talents.clear();
  m_GuideTalent = nullptr;
}

void AdmiralTalentMainFormController::SwitchTab(ETalentType type) {
  if (type == m_eSelect) return;
  // Set before the refresh because Shown reads it. The table counts types from 1, so Develop,
  // which is 1 here, shows the groups whose Talenttype is 2.
  m_eSelect = type;
  RefleshTalentTree(true);
}

// The scroll is left alone, so learning a talent does not move the player away from it.
void AdmiralTalentMainFormController::Redraw() {
  RefleshTalentTree(false);
  RefleshTalentPoint();
}

void AdmiralTalentMainFormController::RefleshTalentPoint() {
  m_View.TalentPointText->SetText(Localize("TalentPointNum", Talents().m_iTalentPoint));
}

void AdmiralTalentMainFormController::RefleshTalentTree(bool resetScroll) {
  m_Talents.clear();
  m_GuideTalent = nullptr;

  // Starting at 1 keeps the content one row high even for a tab without groups. A position that
  // can't be read ends the refresh before the size or the list changes.
  int deepest = 1;
  for (const DRTalentteam& group : TableMgr::Rows<DRTalentteam>()) {
    if (!Shown(group.Talenttype)) continue;
    const auto cell = StringHelper::ToVector2Int(group.Iconlocation);
    if (!cell) return Log::Error("AdmiralTalent position error : {0} ", group.Iconlocation);
    deepest = std::max(deepest, cell->x);
  }
  // One grid step for each row: a deepest row of 3 gives 300 * 2 + 300 = 900.
  m_View.Content.Get<RectTransform>()->SetSize(
      {m_View.Content.Get<RectTransform>()->Width(),
       AdmiralTalent::m_GridLenght * static_cast<float>(deepest - 1) + AdmiralTalent::m_GridLenght});
  if (resetScroll)
    m_View.Content.Get<RectTransform>()->SetAnchoredPosition(
        {m_View.Content.Get<RectTransform>()->AnchoredPosition().x, 0});

  m_Groups.clear();
  for (const DRTalentteam& group : TableMgr::Rows<DRTalentteam>()) {
    if (Shown(group.Talenttype)) m_Groups.push_back(&group);
  }
  // Show sets up the nodes and so fills m_Talents, which CaclUnlockPos needs; the lines must also
  // come after Setup, which hides them.
  m_Nodes.Show(CountOf(m_Groups));
  CaclUnlockPos();
}

// Draws a line from each needed group to the group whose next level needs it, with a piece on both
// nodes. A group without a next level gets no lines leading to it, but others may still start from
// it.
void AdmiralTalentMainFormController::CaclUnlockPos() {
  for (const DRTalentteam& group : TableMgr::Rows<DRTalentteam>()) {
    if (!Shown(group.Talenttype)) continue;
    const auto next = Talents().GetNextDRtalent(group.Id);
    if (!next) continue;
    const auto cell = StringHelper::ToVector2Int(group.Iconlocation);
    if (!cell) {
      Log::Error("AdmiralTalent position error : {0} ", group.Iconlocation);
      continue;
    }
    for (const int id : next->Unlock) {
      if (id == 0) continue;
      const auto needed = TableMgr::GetDataRow<DRTalent>(id);
      const auto neededGroup = needed ? TableMgr::GetDataRow<DRTalentteam>(needed->Item) : nullptr;
      if (!neededGroup) continue;
      // Judged for this need alone: a line opens once its own level is learnt, even if another
      // need still keeps the group locked.
      const bool bLock = AdmiralTalent::LearntLevel(needed->Item) < needed->Level;
      const auto neededCell = StringHelper::ToVector2Int(neededGroup->Iconlocation);
      if (!neededCell) {
        Log::Error("AdmiralTalent position error : {0} ", neededGroup->Iconlocation);
        continue;
      }
      // m_Talents holds the shown tab's nodes, so a need from a group of another tab is logged and
      // gets no line.
      const auto from = FindValue(m_Talents, neededGroup->Id);
      if (!from) {
        Log::Error("m_Talents[{0}] == null drConditon.id = {1} nextDrTalent.id = {2}", neededGroup->Id, needed->Id,
                   next->Id);
        continue;
      }
      const auto to = FindValue(m_Talents, group.Id);
      if (!to) {
        Log::Error("m_Talents[{0}] == null nextDrTalent.id = {1}", group.Id, next->Id);
        continue;
      }
      // x is the row, so equal values mean neighbours on one row, joined by a piece on either
      // side.
      if (neededCell->x == cell->x) {
        (*from)->AddLink(LinkLine::Type::Left, !bLock);
        (*to)->AddLink(LinkLine::Type::Right, !bLock);
        continue;
      }
      (*from)->AddLink(LinkLine::Type::Down, !bLock);
      (*to)->AddLink(LinkLine::Type::UP, !bLock);
      // A need in another column takes one more piece on the upper side of the lower node. From
      // (1, 1) to (2, 2) the pieces are Down, UP and RightUp; from (1, 2) to (2, 2) just Down and
      // UP.
      if (neededCell->y < cell->y) (*to)->AddLink(LinkLine::Type::RightUp, !bLock);
      if (neededCell->y > cell->y) (*to)->AddLink(LinkLine::Type::LeftUp, !bLock);
    }
  }
}

// With nothing learnt there is a message instead of the form. Otherwise the request is made by the
// action handed to the confirm form, and the tree is redrawn when EAResetTalent arrives.
void AdmiralTalentMainFormController::Reset() {
  if (Talents().m_TalentDic.empty()) return ErrorCodeManager::ShowLocalizedMessage("treasure23");
  UIExtension::OpenUIForm(
      UIFormId::ConfirmCostSlgProp,
      ConfirmCostParam{GetIntConst(TableConst::ResetTalent), 1, Localize("ResetTalent"), Localize("ResetTalentDesc"),
                       Action(this, [] { UserTalent::NcRsetTalent(); })});
}

}  // namespace velmora
