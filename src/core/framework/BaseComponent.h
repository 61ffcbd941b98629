#pragma once

#include "core/framework/ClientCoreComponent.h"

namespace velmora {

// Runs the module pass and holds the engine settings of the core.
class BaseComponent : public ClientCoreComponent {
 public:
  static constexpr int DefaultDpi = 96;

  void Init() override;
  void Update() override;
  void Shutdown() override;

  int FrameRate() const { return m_FrameRate; }
  void SetFrameRate(int frameRate);

  // The time scale; never negative.
  float GameSpeed() const { return m_GameSpeed; }
  void SetGameSpeed(float speed);
  bool IsGamePaused() const { return m_GameSpeed <= 0; }
  bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }
  void PauseGame();
  void ResumeGame();
  void ResetNormalGameSpeed() { SetGameSpeed(1); }

  bool RunInBackground() const { return m_RunInBackground; }
  void SetRunInBackground(bool run);
  bool NeverSleep() const { return m_NeverSleep; }
  void SetNeverSleep(bool neverSleep);

  // Assets always come from packages.
  static constexpr bool EditorResourceMode() { return false; }

  void OnLowMemory();

 private:
  int m_FrameRate = 30;
  float m_GameSpeed = 1;
  float m_GameSpeedBeforePause = 1;
  bool m_RunInBackground = true;
  bool m_NeverSleep = true;
};

}  // namespace velmora
