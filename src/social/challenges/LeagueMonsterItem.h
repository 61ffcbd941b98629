#pragma once

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "views/social/UILeagueMonsterMain.h"

namespace velmora {

class CommonButton;
class Image;
class ReferenceCollector;

// One alliance monster on its card: the picture of its last beast in the frame of that beast's quality, greyed while
// the alliance has not unlocked it. The challenge's large picture is one too, without a click.
class LeagueMonsterItem : public Trackable {
 public:
  using Clicked = Delegate<void(LeagueMonsterItem&)>;

  explicit LeagueMonsterItem(const Handle<SceneObject>& root);

  // The first setting may give the click; later ones keep it.
  void SetMonster(int leagueMonsterId, Clicked onClick = {});
  // Greyed or not, by whether the alliance has the monster.
  void RefreshState();
  void SetSelected(bool selected);

  int LeagueMonsterId = 0;
  const Handle<SceneObject> gameObject;

 private:
  void ShowPicture();
  void OnClick();

  // The cell of the monsters' list in its form's template.
  UILeagueMonsterMainView::MonsterItemView m_View;
  Clicked m_OnClick;
};

}  // namespace velmora
