#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/ui/UIBehaviour.h"

namespace velmora {

class Text;

// A number that rolls to a new value, each changed digit sliding out as the next slides in.
class JumpingNumber : public UIBehaviour {
 public:
  VELMORA_COMPONENT(JumpingNumber)

  // The texts of the digits, units first, and for each a second one that slides in.
  std::vector<Handle<Text>> Numbers;
  std::vector<Handle<Text>> UnactiveNumbers;
  // The longest that a roll takes, the time of one step, and how much later each higher digit starts.
  float duration = 10.5f;
  float RollingDuration = 0.05f;
  float DigitDelay = 0.008f;
  Signal<> OnComplete;

  // A roll that starts where the running one ends, and goes the same way, carries on from the value shown.
  void JumpNumber(int start, int end);
  // The target.
  int number() const { return m_ToNumber; }
  void SetNumber(int number);
  float different() const { return m_Different; }

 protected:
  void Remap(const CloneMap& map) override { map(Numbers, UnactiveNumbers); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { m_Roll.Stop(); }

 private:
  Routine Roll();
  void ShowAtOnce();
  void SlideToCurrent();
  void Slide(Text& digit, float toY, size_t position);

  int64_t m_Speed = 0;
  int m_CurNumber = 0;
  int m_FromNumber = 0;
  int m_ToNumber = 0;
  float m_Different = 0;
  bool m_IsJumping = false;
  NotCloned<RoutineHandle> m_Roll;
};

}  // namespace velmora
