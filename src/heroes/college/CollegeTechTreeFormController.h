#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/Math.h"
#include "game/HotfixGameEventArgs.h"
#include "heroes/college/CollegePageTurnFormController.h"
#include "heroes/college/TechItemObj.h"
#include "models/research/CollegeTech.h"
#include "ui/UIFormController.h"
#include "views/heroes/CollegeTechTree.h"

namespace velmora {

class GuideNodeMgr;
class RectTransform;
struct DRResearchtree;

// The technologies of the current research group as a tree, with lines from each to those that build on it.
class CollegeTechTreeFormController : public UGuiFormController, public IGuideBase {
 public:
  // Optional: the form also opens without one.
  struct TechTreeParameter {
    int ShowTechId = 0;
    // Also point at it.
    bool TaskTouch = false;
  };
  using Parameters = TechTreeParameter;
  // Opened at a research of the first group.
  static Parameters Sample() { return {.ShowTechId = 105}; }
  // Without a research to scroll to, it opens at the one in progress.
  static constexpr bool kOpensEmpty = true;

  enum class ETechState { Lock, WaitUnlock, Unlocking, Free, Unlock };
  enum class ERewardState { NoReceive, WaitReceive, Received };
  enum class EDir { Horizontal, Vertical };

  struct EAGuideTouchTechEntry : HotfixGameEventArgs<EAGuideTouchTechEntry> {
    int techId = 0;
  };
  struct EAHideGuideTouchTechEntry : HotfixGameEventArgs<EAHideGuideTouchTechEntry> {};

  // The pointer at a reward that waits to be taken, which all entries share.
  class FunctionsController {
   public:
    explicit FunctionsController(const Handle<SceneObject>& functions);
    void ActiveGuide(bool active, const Vector3& worldPosition);

   private:
    Handle<SceneObject> m_Guide;
  };

  // One straight segment of a line.
  class Line {
   public:
    Line(const Handle<SceneObject>& go, Vector2 start, Vector2 end, EDir dir);
    void SetState(bool yellow);
    void Destroy();

   private:
    Handle<SceneObject> m_GO;
    Handle<SceneObject> m_Yellow;
    Handle<SceneObject> m_Green;
  };

  struct Node;

  struct TechItem {
    void Homing() const;
    Vector2 Position() const;

    int id = 0;
    // x is the row from the top, y the column.
    Vector2 pos;
    std::vector<int> from;
    Node* node_up = nullptr;
    Node* node_down = nullptr;
    std::unique_ptr<TechItemObj> obj;
  };

  // Where the lines from some technologies meet and part again towards those that need them.
  struct Node {
    explicit Node(CollegeTechTreeFormController& tree);
    void Homing();
    void SetLines();
    void Revert();
    void Relaease();

    std::vector<TechItem*> froms;
    std::vector<TechItem*> gos;
    std::map<int, std::vector<Line>> fromLines;
    std::map<int, std::vector<Line>> goLines;
    std::vector<Handle<SceneObject>> nodes;
    Handle<SceneObject> obj;

   private:
    void SetLine(const TechItem& item, bool fromSide);
    Vector2 Position() const;

    CollegeTechTreeFormController& m_Tree;
  };

  // The grid's pitch: between columns, and between rows.
  static constexpr Vector2 Scalar = {300, 300};
  static constexpr float ViewPortHeigh = 1397;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnBack(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override;
  void OnGuideTouch(const std::string& evt) override;

  // The tutorial's anchors of the first entries of a page.
  static constexpr std::string_view kEntryAnchor = "touch_CollegeTechTree_";
  static constexpr int kGuidedEntries = 13;

  void RefreshTechTree() { SyncTechnologyState(true); }
  void GuideOpenTechUpgrade(int techId);

  // For the entries.
  Ptr<const DRResearchtree> GetTechConfig(int techId) const;
  void ShowBuilding(int techId);
  void CheckNewUnlockCollege();
  FunctionsController& Functions() { return *m_Functions; }
  int repeatClickDefend = 0;

  // What the tree holds now, in the order of the group's list.
  const OrderedMap<int, std::unique_ptr<TechItem>>& TechItems() const { return m_TechItems; }
  int CurrentGroup = 0;

 private:
  using Self = CollegeTechTreeFormController;

  void AddEvents();
  void SyncTechnologyState(const CollegeTech::EASyncTechnologyState& e);
  void SyncTechnologyQueue();
  void SyncTechnologyState(bool needRevert);
  void SyncAfterRewards();
  void Revert();
  void ClearObjs();
  // Points the tutorial's entry anchors at the entries of the page just built.
  void SetGuideAnchors();
  void CreatTechItem(const DRResearchtree& row);
  void CreatFromNode(TechItem& item);
  void RevertState();
  void Location(int techId);
  void Location();
  bool NeedShowBuilding(int techId) const;
  void ShowCollegePageTurn(Action pageAction, Action endAction);
  void TurnPage();
  void EndPageTurn();
  void GuideTouch(int techId);
  void HideGuideTouch();
  void OnClickCityHallBtn();

  float contentWidth = 0;
  float contentHeigh = 0;

  OrderedMap<int, std::unique_ptr<TechItem>> m_TechItems;
  std::vector<std::unique_ptr<Node>> nodes;
  std::optional<TechTreeParameter> m_Param;
  std::optional<FunctionsController> m_Functions;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Handle<SceneObject> m_GuideTouch;
  Scope m_GuideLoading;
  // One page turn at a time. It ends with the opening.
  std::optional<CollegePageTurnFormController> m_PageTurn;
  int m_ShowBuildingId = 0;
  CollegeTechTreeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
