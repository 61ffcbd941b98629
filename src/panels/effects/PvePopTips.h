#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"

namespace velmora {

class Image;
class RectTransform;
class Text;

// Floating texts at one spot of the screen, started 0.3 s apart so that tips fired together do not overlap. Each tip
// is a copy of the hidden element "TipTemplate" under the root, shown for 1 s; copies are reused once free.
//
//   m_LossTips = std::make_unique<PvePopTips>(m_View.LossTips.Object());
//   m_LossTips->ShowTips(Format("-{0}", loss));
class PvePopTips : public Trackable {
 public:
  static constexpr float ShowTime = 0.3f;
  static constexpr float kTipLifetime = 1;

  class PvePopTipsItem : public Trackable {
   public:
    void Init(const Handle<SceneObject>& view);
    // An empty icon path shows no icon.
    void ShowTips(const ShownText& text, const std::string& iconPath, const Color& color);
    void Disable();

    Handle<Image> m_Image;
    Handle<Text> m_Tips;
    Handle<SceneObject> m_Go;
    Handle<RectTransform> m_Trans;
    bool used = false;
  };

  explicit PvePopTips(const Handle<SceneObject>& root);

  // In white.
  void ShowTips(const ShownText& text, const std::string& iconPath = {});
  void ShowTips(const ShownText& text, const Color& color);

  // Puts every tip from now on over a dark strip, for a spot where a window may lie below.
  void ShowOnABacking();

  // From now on lifts the tips still showing by a tip's height as each new one starts, so that a burst of lines (a
  // hand-out of several items) reads as a short list instead of one blot.
  void StackUpward() { m_Stack = true; }

  // Every copy made so far.
  const std::vector<std::unique_ptr<PvePopTipsItem>>& Items() const { return m_PvePopTipsItems; }

 private:
  void Init(const Handle<SceneObject>& root);
  void Enqueue(const ShownText& text, const std::string& iconPath, const Color& color);
  Routine PopTip();
  PvePopTipsItem& GetPopTipsItem();
  void LiftShownTips();

  Handle<SceneObject> m_TipTemplate;
  Handle<SceneObject> m_Backing;
  Handle<SceneObject> m_Go;
  std::vector<std::unique_ptr<PvePopTipsItem>> m_PvePopTipsItems;
  std::deque<ShownText> tipsList;
  std::deque<std::string> iconList;
  std::deque<Color> colorList;
  bool m_Showing = false;
  bool m_Stack = false;
};

}  // namespace velmora
