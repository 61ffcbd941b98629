/*
 * Draws the research tree of the current group and keeps it in step with the CollegeTech model.
 * Revert rebuilds it from the tables: entries first, then the junctions between prerequisites and
 * what follows them, then positions, lines and colours. RevertState only repaints what is already
 * built. SyncTechnologyState chooses between the two, or turns a page when the group changes after
 * a reward. Entries and junctions point at each other with plain pointers, so they are built and
 * cleared together. Timers, subscriptions and the page effect's loading are tied to the open form.
 */
#include "heroes/college/CollegeTechTreeFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchgroup.h"
#include "data/rows/DRResearchtree.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "heroes/college/CollegeTechUpgradeParam.h"
#include "models/ModelManager.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/guide/GuideShared.h"
#include "panels/helpers/UIHelper.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/city/Hall.h"
#include "ui/ids/heroes/College.h"

namespace velmora {
namespace {

// Measured from the top of the content to the centre of the first line of entries, since entries
// are placed by their centre. The bottom margin likewise starts at the centre of the last line.
constexpr float kTopMargin = 150;
constexpr float kBottomMargin = 150;
constexpr float kGuideTouchScale = 200;
constexpr int kCenterColumn = 2;
const char* const kPageTurnEffect = "EFF_keji_fanye_01";
const char* const kGuideTouchEffect = "EFF_zhiyin";
const char* const kUnlockedName = "unlock";

const CollegeTech& Model() { return ModelManager::Get<CollegeTech>(); }

// Everything that the tree places hangs from the top centre of the content.
void PlaceAt(const Handle<SceneObject>& object, Vector2 position) {
  const auto rect = object->GetComponent<RectTransform>();
  rect->SetAnchors({0.5f, 1});
  rect->SetPivot({0.5f, 0.5f});
  // The position counts from the anchors and the pivot, so it is set after both. Y grows upwards,
  // which makes places below the top edge negative.
  rect->SetAnchoredPosition(position);
}

Vector2 PositionOf(const Handle<SceneObject>& object) {
  return object->GetComponent<RectTransform>()->AnchoredPosition();
}

Handle<SceneObject> Spawn(const Handle<SceneObject>& pattern, const Handle<SceneObject>& parent) {
  const auto copy = pattern->Clone(parent);
  // OnInit switches the patterns off and a copy starts in the same state, so it has to be switched
  // on here.
  copy->SetActive(true);
  return copy;
}

}  // namespace

// The reward pointer

CollegeTechTreeFormController::FunctionsController::FunctionsController(const Handle<SceneObject>& functions)
    : m_Guide(functions->FindDescendant("EFF_zhiyin")) {}

void CollegeTechTreeFormController::FunctionsController::ActiveGuide(bool active, const Vector3& worldPosition) {
  if (!m_Guide) return;
  m_Guide->SetActive(active);
  if (active) m_Guide->SetPosition(worldPosition);
}

// Lines

CollegeTechTreeFormController::Line::Line(const Handle<SceneObject>& go, Vector2 start, Vector2 end, EDir dir)
    : m_GO(go), m_Yellow(go->FindDescendant("Line_Yellow")), m_Green(go->FindDescendant("Line_Green")) {
  // A line is placed by its middle and its length becomes its height. From (0, -150) to (0, -350)
  // it stands at (0, -250) with height 200.
  PlaceAt(go, (start + end) / 2.0f);
  const auto rect = go->GetComponent<RectTransform>();
  rect->SetSize({rect->Width(), glm::distance(start, end)});
  // The pattern stands upright, so a horizontal line is the same piece turned by a quarter.
  if (dir == EDir::Horizontal) go->SetLocalEulerAngles({0, 0, 90});
}

// Yellow stands for finished research and green for unfinished; one is switched on as the other
// goes off.
void CollegeTechTreeFormController::Line::SetState(bool yellow) {
  if (m_Yellow) m_Yellow->SetActive(yellow);
  if (m_Green) m_Green->SetActive(!yellow);
}

void CollegeTechTreeFormController::Line::Destroy() {
  if (m_GO) m_GO->Destroy();
}

// Entries and junctions

Vector2 CollegeTechTreeFormController::TechItem::Position() const {
  return {(pos.y - kCenterColumn) * Scalar.x, -kTopMargin - (pos.x - 1) * Scalar.y};
}

void CollegeTechTreeFormController::TechItem::Homing() const {
  if (obj && obj->GO()) PlaceAt(obj->GO(), Position());
}

CollegeTechTreeFormController::Node::Node(CollegeTechTreeFormController& tree) : m_Tree(tree) {}

Vector2 CollegeTechTreeFormController::Node::Position() const { return obj ? PositionOf(obj) : Vector2(); }

void CollegeTechTreeFormController::Node::Homing() {
  // A junction without entries on both sides, or without its object, stays where it is.
  if (froms.empty() || gos.empty() || !obj) return;
  const Vector2 from = froms.front()->Position();
  const Vector2 to = gos.front()->Position();
  const bool manyFroms = froms.size() > 1;
  const bool manyGos = gos.size() > 1;
  Vector2 position = (from + to) / 2.0f;
  // A fork stands under its single source instead of halfway to the first target. From (0, -150)
  // to targets at (-200, -350) and (200, -350) it is placed at (0, -250). A join is placed over
  // its single target in the same way.
  if (!manyFroms && manyGos) position = {from.x, (from.y + to.y) / 2};
  if (manyFroms && !manyGos) position = {to.x, (from.y + to.y) / 2};
  PlaceAt(obj, position);
  // A dot shows only where lines fork or join.
  if (const auto dot = obj->GetComponent<Image>()) dot->SetColor({1, 1, 1, manyFroms != manyGos ? 1.0f : 0.0f});
}

// Lines start from the junction's placed position, so Homing has to run first.
void CollegeTechTreeFormController::Node::SetLines() {
  for (const TechItem* item : froms) SetLine(*item, true);
  for (const TechItem* item : gos) SetLine(*item, false);
}

void CollegeTechTreeFormController::Node::SetLine(const TechItem& item, bool fromSide) {
  auto& lines = (fromSide ? fromLines : goLines)[item.id];
  const Vector2 junction = Position();
  const Vector2 entry = item.Position();
  // The path bends once, at the entry's x and the junction's height. From a junction at (0, -250)
  // to an entry at (200, -350) a horizontal piece runs to (200, -250), gets a dot there, and a
  // vertical piece goes on to the entry. With equal x the vertical piece is enough.
  const Vector2 corner = {entry.x, junction.y};
  if (junction.x != entry.x) {
    lines.emplace_back(Spawn(m_Tree.m_View.Line_Prefab.Object(), m_Tree.m_View.LineParent.Object()), junction, corner,
                       EDir::Horizontal);
    const auto dot = Spawn(m_Tree.m_View.Node_Prefab.Object(), m_Tree.m_View.NodeParent.Object());
    PlaceAt(dot, corner);
    nodes.push_back(dot);
  }
  lines.emplace_back(Spawn(m_Tree.m_View.Line_Prefab.Object(), m_Tree.m_View.LineParent.Object()), corner, entry,
                     EDir::Vertical);
}

// A line from a prerequisite shows that prerequisite alone, while the lines onward need all of
// them. With one of two finished, its own line is yellow, the other line is green and so are the
// lines onward. The first loop must therefore finish before the second.
void CollegeTechTreeFormController::Node::Revert() {
  bool all = true;
  for (const TechItem* item : froms) {
    const bool done = Model().IsTechFinished(item->id);
    all = all && done;
    for (Line& line : fromLines[item->id]) line.SetState(done);
  }
  for (auto& [id, lines] : goLines) {
    for (Line& line : lines) line.SetState(all);
  }
}

// Walks the stored lines and dots and leaves froms and gos alone, because ClearObjs has already
// destroyed the entries they point at.
void CollegeTechTreeFormController::Node::Relaease() {
  if (obj) obj->Destroy();
  for (auto* side : {&fromLines, &goLines}) {
    for (auto& [id, lines] : *side) {
      for (Line& line : lines) line.Destroy();
    }
    side->clear();
  }
  for (const auto& dot : nodes) {
    if (dot) dot->Destroy();
  }
  nodes.clear();
}

// The form

void CollegeTechTreeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  for (const auto& pattern : {m_View.Item_Prefab.Object(), m_View.Line_Prefab.Object(), m_View.Node_Prefab.Object()})
    pattern->SetActive(false);
  m_Functions.emplace(m_View.Functions.Object());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  // The template's width is kept for good; Revert passes it back unchanged whenever it sets a new
  // height.
  contentWidth = m_View.Content.Get<RectTransform>()->Width();
  contentHeigh = m_View.Content.Get<RectTransform>()->Height();
  m_GuideNodeMgr->AddNode("touch_CollegeTechTree_close", m_View.ReturnBtn.Object());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.CityHallBtn->OnClick.Add(this, &Self::OnClickCityHallBtn);
}

void CollegeTechTreeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  m_Param = param ? std::optional(*param) : std::nullopt;
  AddEvents();
  // True means that a changed group is rebuilt at once, without a page turn. The entries must
  // exist before Location or GuideTouch can find them.
  SyncTechnologyState(true);
  CheckNewUnlockCollege();
  if (m_Param && m_Param->ShowTechId != 0) {
    Location(m_Param->ShowTechId);
    if (m_Param->TaskTouch) GuideTouch(m_Param->ShowTechId);
  } else {
    Location();
  }
}

void CollegeTechTreeFormController::OnBack(const UserData& userData) {
  UGuiFormController::OnBack(userData);
  CheckNewUnlockCollege();
}

void CollegeTechTreeFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_Functions->ActiveGuide(false, {});
  HideGuideTouch();
  // A page that is still turning would otherwise turn on a closed form.
  m_PageTurn.reset();
  // The entries are told of the closing but not removed. The tree and CurrentGroup stay, so
  // reopening on the same group only repaints.
  for (const auto& [id, item] : m_TechItems) item->obj->OnClose();
}

Handle<GuideNodeMgr> CollegeTechTreeFormController::GetGuideNodeMgr() { return m_GuideNodeMgr.Get(); }

// The tutorial's finger names an entry by its place in the group's list, from 1: "touch_CollegeTechTree_01" is the
// first technology of the page, and its touch opens that technology as a tap on the entry would.
void CollegeTechTreeFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_CollegeTechTree_close") return Close();
  // "touch_CollegeTechTree_03" leaves "03", which is place 3. A remainder that is not a number is
  // ignored.
  const auto place = evt.starts_with(kEntryAnchor) ? TryParse<int>(evt.substr(kEntryAnchor.size())) : std::nullopt;
  if (!place) return;
  // The range check must come before std::next, which may not step past the end of the entries.
  if (*place < 1 || *place > CountOf(m_TechItems)) return Log::Warning("The tree has no entry {0}.", evt);
  GuideOpenTechUpgrade(std::next(m_TechItems.begin(), *place - 1)->first);
}

void CollegeTechTreeFormController::SetGuideAnchors() {
  int place = 0;
  for (const auto& [id, item] : m_TechItems) {
    if (++place > kGuidedEntries) break;
    // Place 3 is written as "03". Places are counted in the order in which OnGuideTouch walks the
    // entries, and they are set again after a rebuild because the old objects are gone.
    m_GuideNodeMgr->SetNode(Format("{0}{1:D2}", kEntryAnchor, place), item->obj->GO());
  }
}

void CollegeTechTreeFormController::AddEvents() {
  // Subscriptions belong to the open form and are made anew at each opening.
  Scope& open = WhileOpen();
  open.Subscribe<CollegeTech::EASyncTechnologyState>(
      this, [this](const CollegeTech::EASyncTechnologyState& e) { SyncTechnologyState(e); });
  open.Subscribe<CollegeTech::EANsTechnologyInQueue>(this, &Self::SyncTechnologyQueue);
  open.Subscribe<EAGuideTouchTechEntry>(this, [this](const EAGuideTouchTechEntry& e) { GuideTouch(e.techId); });
  open.Subscribe<EAHideGuideTouchTechEntry>(this, &Self::HideGuideTouch);
}

// A reward flies first; the tree catches up once the flight is over, and later rewards put that off.
void CollegeTechTreeFormController::SyncTechnologyState(const CollegeTech::EASyncTechnologyState& e) {
  if (e.GetAwardedTechs.empty()) return SyncAfterRewards();
  GameCore::Timer().AddTask(WhileOpen(), 2, false, {this, &Self::SyncAfterRewards});
}

void CollegeTechTreeFormController::SyncAfterRewards() {
  SyncTechnologyState(false);
  CheckNewUnlockCollege();
}

void CollegeTechTreeFormController::SyncTechnologyQueue() { SyncTechnologyState(true); }

void CollegeTechTreeFormController::SyncTechnologyState(bool needRevert) {
  // If group 3 is drawn and the model still says 3, a repaint will do. If the model says 4, the
  // tree is rebuilt at once when needRevert is set; otherwise a page turns and TurnPage rebuilds
  // midway.
  if (CurrentGroup == Model().CurResearchGroup) return RevertState();
  if (needRevert) return Revert();
  ShowCollegePageTurn({this, &Self::TurnPage}, {this, &Self::EndPageTurn});
}

void CollegeTechTreeFormController::TurnPage() {
  Revert();
  // Scrolls to the first technology by its id: group 4 gives 401. If no entry has that id, the
  // scroll position stays as it is.
  Location(Model().CurResearchGroup * 100 + 1);
}

void CollegeTechTreeFormController::EndPageTurn() {
  // This is called from the turn's own OnEnd, as its last step, so the turn can be dropped here.
  m_PageTurn.reset();
  if (CityCeremonies::Instance().IsNeedPlayLevelUpAnimation()) Close();
}

Ptr<const DRResearchtree> CollegeTechTreeFormController::GetTechConfig(int techId) const {
  const auto row = TableMgr::GetDataRow<DRResearchtree>(techId);
  if (!row) Log::Error("can't find researchtree id {0}", techId);
  return row;
}

void CollegeTechTreeFormController::Revert() {
  ClearObjs();
  // Set before the table lookup, so a group without a row leaves an empty tree under its title.
  CurrentGroup = Model().CurResearchGroup;
  const auto group = TableMgr::GetDataRow<DRResearchgroup>(CurrentGroup);
  if (!group) Log::Error("can't find DRResearchgroup {0}", CurrentGroup);
  m_View.TechLevel->SetText(Localize("ScienceTitle1", CurrentGroup));
  if (!group) return;

  const std::vector<std::string> techIds = Split(group->ResearchContent, ',');
  for (const std::string& piece : techIds) {
    const auto id = TryParse<int>(piece);
    if (!id) continue;
    if (const auto row = GetTechConfig(*id)) CreatTechItem(*row);
  }
  // A second pass, because a prerequisite may come later in the list than the entry that needs it.
  for (const auto& [id, item] : m_TechItems) CreatFromNode(*item);
  SetGuideAnchors();

  // The list has to end with an entry of the lowest line, whose line sets the height of the
  // content. If that last id has no entry, the method ends before placing or colouring anything.
  std::optional<int> bottom = techIds.empty() ? std::nullopt : TryParse<int>(techIds.back());
  if (!bottom) Log::Debug("techIdArray[techIdArray.Length - 1] is not int ------------------");
  const auto last = m_TechItems.find(bottom.value_or(0));
  if (last == m_TechItems.end()) return;

  // A last line of 5 needs 4 * Scalar.y + 300. A short tree still fills the view.
  contentHeigh = std::max((last->second->pos.x - 1) * Scalar.y + kTopMargin + kBottomMargin, ViewPortHeigh);
  m_View.Content.Get<RectTransform>()->SetSize({contentWidth, contentHeigh});
  // The order matters: junctions are placed from the positions of entries, lines from the
  // positions of junctions, and only existing lines can be coloured.
  for (const auto& [id, item] : m_TechItems) item->Homing();
  for (const auto& node : nodes) node->Homing();
  for (const auto& node : nodes) node->SetLines();
  RevertState();
}

void CollegeTechTreeFormController::ClearObjs() {
  for (const auto& [id, item] : m_TechItems) item->obj->Release();
  m_TechItems.clear();
  for (const auto& node : nodes) node->Relaease();
  nodes.clear();
}

void CollegeTechTreeFormController::CreatTechItem(const DRResearchtree& row) {
  const std::vector<std::string> cell = Split(row.Iconlocation, ',');
  const auto line = cell.size() == 2 ? TryParse<int>(cell[0]) : std::nullopt;
  const auto column = cell.size() == 2 ? TryParse<int>(cell[1]) : std::nullopt;
  if (!line || !column) return;
  auto item = std::make_unique<TechItem>();
  item->id = row.Id;
  item->pos = {static_cast<float>(*line), static_cast<float>(*column)};
  for (const int earlier : row.PreResearch) {
    // Ids of 0 or below stand for no prerequisite.
    if (earlier > 0) item->from.push_back(earlier);
  }
  item->obj = std::make_unique<TechItemObj>(
      Spawn(m_View.Item_Prefab.Object(), &m_View.Content.Get<RectTransform>()->Object()), row.Id, *this);
  m_TechItems.insert_or_assign(row.Id, std::move(item));
}

// Entries whose first prerequisite is the same share one junction, which the first of them makes.
void CollegeTechTreeFormController::CreatFromNode(TechItem& item) {
  if (item.from.empty()) return;
  const auto first = m_TechItems.find(item.from.front());
  // A prerequisite outside the group cannot be drawn.
  if (first == m_TechItems.end())
    return Log::Warning("research {0} needs {1}, which is not in its group", item.id, item.from.front());
  // If 402 and 403 both name 401 first, 402 makes the junction and 403 finds it through 401's
  // node_down. The second then only adds itself to the targets.
  Node* node = first->second->node_down;
  if (!node) {
    node = nodes.emplace_back(std::make_unique<Node>(*this)).get();
    for (const int earlier : item.from) {
      const auto prerequisite = m_TechItems.find(earlier);
      // Further prerequisites outside the group are skipped, so the colours of the junction depend
      // only on the ones drawn.
      if (prerequisite == m_TechItems.end()) continue;
      node->froms.push_back(prerequisite->second.get());
      prerequisite->second->node_down = node;
    }
    node->obj = Spawn(m_View.Node_Prefab.Object(), m_View.NodeParent.Object());
  }
  item.node_up = node;
  node->gos.push_back(&item);
}

void CollegeTechTreeFormController::RevertState() {
  repeatClickDefend = 0;
  for (const auto& [id, item] : m_TechItems) item->obj->Revert();
  for (const auto& node : nodes) node->Revert();
}

void CollegeTechTreeFormController::Location(int techId) {
  const auto item = m_TechItems.find(techId);
  if (item == m_TechItems.end()) return;
  // Brings the entry to the middle of the view. Near the top the value turns negative and is held
  // at 0; near the bottom it stops where the content ends. Content no taller than the view does
  // not scroll.
  const float centred = (item->second->pos.x - 1) * Scalar.y + kTopMargin - ViewPortHeigh / 2;
  m_View.Content.Get<RectTransform>()->SetAnchoredPosition(
      {0, std::clamp(centred, 0.0f, std::max(contentHeigh - ViewPortHeigh, 0.0f))});
}

void CollegeTechTreeFormController::Location() {
  for (const auto& queue : Model().UpgradeQueue()) {
    // The first upgrade with time left decides; with none running, the scroll position is left
    // alone.
    if (queue.GetRemainedTime() > 0) return Location(queue.TechId);
  }
}

void CollegeTechTreeFormController::CheckNewUnlockCollege() {
  const auto latest = HotfixMain::UI().PopUIRecord();
  // If the form on record is another one, the finished technologies stay unread. Coming back to
  // this form or closing the upgrade form checks again.
  if (!latest || latest->UIFormAssetName() != Form().UIFormAssetName()) return;
  // A copy, so the loop does not depend on the model's list staying unchanged.
  const std::vector<int> finished = Model().NewFinishTechList;
  if (finished.empty()) return;
  for (const int id : finished) {
    const auto item = m_TechItems.find(id);
    if (item == m_TechItems.end()) continue;
    item->second->obj->GO()->SetName(kUnlockedName);
    item->second->obj->CreatUnLockEff();
    // The camera can go to one building, so the first technology that has one ends the loop. The
    // second's delay belongs to the open form and lapses if it closes.
    if (NeedShowBuilding(id)) {
      m_ShowBuildingId = id;
      GameCore::Timer().AddTask(WhileOpen(), 1, false, Action(this, [this] { ShowBuilding(m_ShowBuildingId); }));
      break;
    }
  }
  // Sent after the loop and for the whole list, including ids that have no entry in this group.
  CollegeTech::RequestReadAllFinishTechnology();
}

bool CollegeTechTreeFormController::NeedShowBuilding(int techId) const {
  const auto row = TableMgr::GetDataRow<DRResearchtree>(techId);
  // A DisplayPosition of -1 means that there is no building to show. The reward must also have
  // been received.
  return Model().IsTechReceiveReward(techId) && row && row->DisplayPosition != -1;
}

void CollegeTechTreeFormController::ShowBuilding(int techId) {
  const auto row = GetTechConfig(techId);
  if (row && row->DisplayPosition != -1) UIHelper::UICameraTweenToBuilding(row->DisplayPosition, true);
}

void CollegeTechTreeFormController::GuideOpenTechUpgrade(int techId) {
  UIExtension::OpenUIForm(UIFormId::CollegeTechUpgrade,
                          TechUpgradeParam{.Id = techId, .CloseCallBack = {this, &Self::CheckNewUnlockCollege}});
}

// Each turn has its own effect, which goes with it.
void CollegeTechTreeFormController::ShowCollegePageTurn(Action pageAction, Action endAction) {
  m_PageTurn.reset();
  const auto turn = [this, pageAction, endAction](const Ref<Prefab>& prefab) {
    // Another load may have finished since the request, so the turn is reset here once more before
    // the new one is made. The load is tied to the open form, so a page does not start after
    // closing.
    m_PageTurn.reset();
    m_PageTurn.emplace(WhileOpen(), prefab->Instantiate(m_View.CollegeTechTree.Object()),
                       m_View.ShowAreaSize.Get<RectTransform>(), pageAction, endAction);
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(kPageTurnEffect), {&WhileOpen(), turn});
}

void CollegeTechTreeFormController::GuideTouch(int techId) {
  const auto item = m_TechItems.find(techId);
  if (item == m_TechItems.end()) return;
  const Handle<SceneObject> target = item->second->obj->GO();
  // One pointer serves the whole tree; a later call moves it to the new entry.
  if (m_GuideTouch) return m_GuideTouch->SetPosition(target->Position());
  const auto point = [this, target](const Ref<Prefab>& prefab) {
    // Two requests can be loading together, and the first to arrive wins. The target may also have
    // gone in a rebuild while the effect loaded.
    if (m_GuideTouch || !target) return;
    m_GuideTouch = prefab->Instantiate(&m_View.Content.Get<RectTransform>()->Object());
    // One above the form's depth, so that the pointer is drawn over the form.
    for (const auto& renderer : m_GuideTouch->GetComponentsInChildren<Renderer>())
      renderer->SetSortingOrder(Depth() + 1);
    m_GuideTouch->SetLayerRecursively(Layers::kUI);
    m_GuideTouch->SetPosition(target->Position());
    m_GuideTouch->SetLocalScale(kGuideTouchScale);
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(kGuideTouchEffect), {&m_GuideLoading, point});
}

void CollegeTechTreeFormController::HideGuideTouch() {
  // Loading ends first; otherwise a pending load could put the pointer back after it was hidden.
  m_GuideLoading.End();
  if (m_GuideTouch) m_GuideTouch->Destroy();
}

void CollegeTechTreeFormController::OnClickCityHallBtn() { UIExtension::OpenUIForm(UIFormId::CityHall); }

}  // namespace velmora
