// What the forms and the tutorial know of each other.
#pragma once

#include <string>

#include "core/world/events/WorldEvents.h"

namespace velmora {

class GuideNodeMgr;

using GuideRequestType = WorldEvents::EARequestGuideEvent::Type;

// A form controller that tutorial steps can be shown over.
class IGuideBase {
 public:
  // Where the overlay finds the elements that a step points at.
  virtual Handle<GuideNodeMgr> GetGuideNodeMgr() = 0;
  // A step with this enter event has been shown.
  virtual void OnGuideEnter(const std::string& /*evt*/) {}
  // The overlay has taken the player's touch: do what the real control would have done.
  virtual void OnGuideTouch(const std::string& /*evt*/) {}

 protected:
  ~IGuideBase() = default;
};

class IGuideManager : public Trackable {
 public:
  virtual void CheckGuide(const std::string& formAssetName, IGuideBase& guideBase, GuideRequestType requestType) = 0;
  virtual void FinishStep() = 0;
  virtual bool IsGuiding() const = 0;
  virtual void ResetGuide() = 0;
  virtual void SetGuideMaskActivity(bool activity) = 0;
  virtual void TryDoTriggerGudie(int chapterId) = 0;
};

}  // namespace velmora
