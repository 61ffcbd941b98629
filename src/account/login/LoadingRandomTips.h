#pragma once

#include "base/Trackable.h"

namespace velmora {

class SceneObject;
class Text;

// A line that goes round the tips of the table Checkversion, whose ids run from 0.
class LoadingRandomTips {
 public:
  LoadingRandomTips() = default;
  explicit LoadingRandomTips(Handle<Text> tips);

  void Update(float elapseSeconds);

 private:
  void ShowNext();

  Handle<Text> m_RandomTips;
  int m_Count = 0;
  int m_CurIndex = -1;
  int m_NextDeltaSecond = 0;
  float m_ElapseSeconds = 0;
};

}  // namespace velmora
