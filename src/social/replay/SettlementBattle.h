#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Trackable.h"
#include "engine/scene/SceneObject.h"
#include "models/world/ReplayBattleParam.h"
#include "views/social/ReplayBattle.h"

namespace velmora {

// The end of a report's replay, over the battle: won or lost, the stars of a win, and the soldiers sent, lost, wounded
// and killed as the report counted them. Its close button closes the replay; the replay gives its replay button a
// meaning of its own.
class SettlementBattle : public Trackable {
 public:
  // One outcome's half of the panel.
  class Result {
   public:
    // The two halves' views are alike but of two types.
    template <class View>
    explicit Result(const View& keys)
        : m_LostNum(keys.LostNum),
          m_TotalNum(keys.TotalNum),
          m_DeadNum(keys.DeadNum),
          m_InjureNum(keys.InjureNum),
          m_Anim(keys.Anim.Object()) {}
    void Setup(const ReplayBattleParam& param, const std::string& animation, int depth);
    // Sorts what is drawn over the panel's canvas.
    void Play(const std::string& animation, int depth);

   private:
    Handle<Text> m_LostNum;
    Handle<Text> m_TotalNum;
    Handle<Text> m_DeadNum;
    Handle<Text> m_InjureNum;
    Handle<SceneObject> m_Anim;
  };

  using View = ReplayBattleView::SettlementBattleView;
  SettlementBattle(const Collected<View, SceneObject, RectTransform, Animator>& panel, Action close);

  void Show(const ReplayBattleParam& param, int depth);
  void Hide();
  void PlayWinAinm(int stars);

  Handle<CommonButton> ReplayBtn;
  bool IsShow = false;

 private:
  void OnClose();

  Handle<SceneObject> m_Panel;
  Handle<SceneObject> m_Win;
  Handle<SceneObject> m_Lost;
  Result m_Winer;
  Result m_Loser;
  Handle<CommonButton> m_CloseBtn;
  Handle<Animator> m_SettlementBattle;
  Action m_Close;
};

}  // namespace velmora
