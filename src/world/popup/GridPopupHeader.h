#pragma once

#include <string>
#include <variant>

#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "world/popup/GridPopupTarget.h"

namespace velmora {

struct GridPopupView;
class WorldSpaceUI;

// The cell pop-up's place over the sea and its texts: the camera turned to the cell, the anchor that follows a fleet,
// the position, the description, and the title that a bookmark proposes. It sees only the target and its own view.
class GridPopupHeader {
 public:
  // The references outlive the header: they belong to the pop-up that owns it.
  GridPopupHeader(GridPopupTarget& target, const GridPopupView& view, Handle<WorldSpaceUI> anchor);

  // Anchors the pop-up over its cell, or over its fleet, and turns the camera there.
  void LookAtCell();
  // The view is looked up each time: views are pooled, and a fleet that turns for home gets a new one.
  void FollowFleet();
  // Puts the cell's title in the target's owner name. The pop-up does not show it: it is the name proposed for a
  // bookmark.
  void NoteTitle();
  void ShowDescription();

 private:
  std::variant<std::string, ForeignText> Title() const;
  void DescribeOccupiedArea();
  // Empty for a pop-up without that line.
  Markup Description() const;

  GridPopupTarget& m_Target;
  const GridPopupView& m_View;
  Handle<WorldSpaceUI> m_Anchor;
};

}  // namespace velmora
