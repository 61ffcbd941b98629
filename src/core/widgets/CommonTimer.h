#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Numeric.h"
#include "core/widgets/ProgressBar.h"
#include "engine/text/Markup.h"

namespace velmora {

class Text;

// Counts seconds in the text of its object. It goes by the clock, so it keeps time while it is hidden or the game is
// paused.
class CommonTimer : public UIBehaviour {
 public:
  VELMORA_COMPONENT(CommonTimer)

  // Fed with the elapsed fraction.
  Handle<ProgressBar> Bar;
  bool IsCountDown = true;
  // Called once when a count-down ends. Stopping and ending both clear it, so set it with each start.
  NotCloned<Action> OnFinish;

  // Every `tick` seconds `tickAction` runs and then the text is written; with a tick of 0 neither happens.
  // Seconds are doubles, so that a count-down to a date decades away keeps its last second.
  void StartTimer(double timeLeft, float tick = 1, Action tickAction = {});
  void StartTimer(double timeLeft, double totalTime, float tick, Action tickAction = {});
  // The text keeps what it shows.
  void StopTimer();
  bool IsRunning() const { return m_Start.has_value(); }
  // The seconds last shown, held at the largest int where they are more.
  int RemainingTime() const { return Saturate<int32_t>(static_cast<double>(m_RemainingTime)); }

  // Writes the text now. While `isStatic`, the running time does not overwrite it.
  void ShowStaticText(bool isStatic, const ShownText& text);
  // For a day or more: days, hours, minutes and seconds.
  void SetTimeFormat(const ShownText& format) { m_Format = format.AsMarkup(); }
  void SetTimerFrontStr(const ShownText& text) { m_TimerFrontStr = text.AsMarkup(); }
  void SetTimerBehindStr(const ShownText& text) { m_TimerBehindStr = text.AsMarkup(); }

  // The warning colour is for fewer than `warningSeconds`.
  void SetAsCustomColor(const Color& normalColor, const Color& warningColor, float warningSeconds);
  void CancelCustomColor();
  Color TxtOldColor();

 protected:
  void Remap(const CloneMap& map) override;
  void Awake() override { TxtOldColor(); }
  void Update() override;

 private:
  struct CustomColors {
    Color Normal;
    Color Warning;
    float WarningSeconds = 0;
  };

  void ShowText(double elapsed);
  void ShowProgress(double elapsed);

  std::optional<DateTime> m_Start;
  NotCloned<Action> m_TickFunction;
  double m_ElapsedAtStart = 0;
  double m_TotalTime = 0;
  float m_Tick = 0;
  int64_t m_RoundNumber = 0;
  int64_t m_RemainingTime = 0;
  // Rises with every start and stop, so that the timer notices when a callback has taken it over.
  int m_Run = 0;
  bool m_StaticText = false;
  Markup m_Format = "{0}D {1:D2}:{2:D2}:{3:D2}"_markup;
  Markup m_TimerFrontStr;
  Markup m_TimerBehindStr;
  std::optional<Color> m_OldColor;
  std::optional<CustomColors> m_CustomColors;
};

}  // namespace velmora
