#pragma once

#include <string>
#include <vector>

#include "base/Scope.h"
#include "engine/scene/SceneObject.h"
#include "views/heroes/CollegeTechTree.h"

namespace velmora {

class CollegeTechTreeFormController;
class Image;
class Prefab;
struct DRResearchtree;

// A research's disc, plain or gold by its kind, the same in the tree and in the research form.
void ShowResearchBackground(const DRResearchtree& row, const Handle<Image>& plain, const Handle<Image>& special);

// One technology of the tree: its icon, its research and reward states, and what a tap on it does.
class TechItemObj : public Trackable {
 public:
  enum class ItemShowStyle { Default, FreeForGuide, ProgressForGuide };

  // The tutorial never shows more of the count-down than this, in seconds.
  static constexpr int GuideTechNormalRDT = 300;

  TechItemObj(const Handle<SceneObject>& go, int id, CollegeTechTreeFormController& tree);
  TechItemObj(const TechItemObj&) = delete;
  TechItemObj& operator=(const TechItemObj&) = delete;

  void Revert();
  void CreatUnLockEff();
  // The tree has closed.
  void OnClose();
  // The tree is built again.
  void Release();
  void SetGuideShow(ItemShowStyle style);

  int Id() const { return m_Id; }
  int TechState() const { return m_TechState; }
  int RewardState() const { return m_RewardState; }
  const Handle<SceneObject>& GO() const { return m_GO; }

 private:
  using Self = TechItemObj;

  // At most one instance of an effect, made when its load completes if there is still none.
  struct Effect {
    Scope Loading;
    Handle<SceneObject> Instance;
  };

  void RevertTechState();
  void RevertRewardState();
  bool CheckFree() const;
  bool CanUnlock() const;
  void SetColor(bool grey, bool transparent);
  void SetUpGrading(bool on);
  void SetGuideDownTimer(float value, float total);

  void SetClickEffect(bool on);
  void SetRewardEff(bool on);
  void SetFreeEff(bool on);
  void SetYanJiuEff(bool on);
  void ShowEffect(Effect& effect, const std::string& name, const Handle<SceneObject>& parent,
                  const Delegate<void(SceneObject&)>& place);
  static void HideEffect(Effect& effect);
  void SortParticles(SceneObject& effect, std::initializer_list<std::string_view> names) const;
  void CreatAwarded();

  void OnClick();
  void OnCdSliderClick();
  bool UseFreeTime();
  void ShowBuilding();

  Handle<CollegeTechTreeFormController> m_CollegeTechTree;
  Handle<SceneObject> m_GO;
  int m_Id = 0;
  Ptr<const DRResearchtree> m_Config;
  int m_TechState = 0;
  int m_RewardState = 0;

  // The elements of the disc; left unbound where it has no collector.
  CollegeTechTreeView::Item_PrefabView m_View;

  Effect m_ClickEffect;
  Effect m_ClickRewardEffect;
  Effect m_YanJiuEffObj;
  Effect m_FreeEffObj;
  std::vector<Handle<SceneObject>> m_ReleaseItems;
  Scope m_WhileAlive;
};

}  // namespace velmora
