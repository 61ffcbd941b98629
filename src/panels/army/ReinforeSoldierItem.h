#pragma once

#include "engine/scene/SceneObject.h"
#include "views/panels/ReinforeSoldierItem.h"

namespace velmora {

class Image;
class Text;

// A line of the reinforcement room and the recall form: a soldier kind's picture, name and level, and a count. Over a
// copy of the form's own line template.
class ReinforeSoldierItem : public Trackable {
 public:
  explicit ReinforeSoldierItem(const Handle<SceneObject>& root);

  // A kind without a row in Soldier keeps what the line showed.
  void RefreshWith(int soldierTableId, int num);

  Handle<SceneObject> Root;

 private:
  void InitObjectRC();

  ReinforeSoldierItemView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
