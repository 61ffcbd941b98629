/*
 * Applies the core's engine settings at the start, drives the modules in each update and answers
 * low memory by freeing pooled objects. The setters store a value in a member and pass it on to
 * the application or the clock, so the getters and the engine agree as long as changes go through
 * them. Pausing is simply a game speed of 0.
 */
#include "core/framework/BaseComponent.h"

#include <algorithm>

#include "base/Log.h"
#include "core/framework/ConverterUtility.h"
#include "core/framework/GameComponentManager.h"
#include "core/framework/GameModuleManager.h"
#include "core/framework/JsonUtility.h"
#include "core/framework/ObjectPoolComponent.h"
#include "core/framework/ProfilerUtility.h"
#include "engine/app/Application.h"
#include "engine/scene/Time.h"

namespace velmora {

void BaseComponent::Init() {
  Utility::Json::SetJsonHelper(std::make_unique<JsonHelper>());
  // The profiler helper is given the id of the thread that runs Init.
  Utility::Profiler::SetProfilerHelper(std::make_unique<ProfilerHelper>(std::this_thread::get_id()));
  Utility::Converter::SetScreenDpi(DefaultDpi);
  // From here on the members' initial values are pushed to the engine, which does not know them
  // until then.
  SetFrameRate(m_FrameRate);
  SetGameSpeed(m_GameSpeed);
  SetRunInBackground(m_RunInBackground);
  SetNeverSleep(m_NeverSleep);
  Application::Instance().OnLowMemory.Add(this, &BaseComponent::OnLowMemory);
}

void BaseComponent::Update() { GameModuleManager::Update(Time::Delta(), Time::UnscaledDelta()); }

void BaseComponent::Shutdown() {
  // Unsubscribed before the modules go, so that a late memory warning does not reach a component
  // being shut down.
  Application::Instance().OnLowMemory.Remove(this, &BaseComponent::OnLowMemory);
  GameModuleManager::Shutdown();
}

void BaseComponent::SetFrameRate(int frameRate) { Application::Instance().TargetFrameRate = m_FrameRate = frameRate; }

void BaseComponent::SetGameSpeed(float speed) {
  m_GameSpeed = std::max(speed, 0.0f);
  Time::SetScale(m_GameSpeed);
}

void BaseComponent::PauseGame() {
  // Without this check a second pause would store 0 as the speed to return to, and ResumeGame
  // could not set the game going again.
  if (IsGamePaused()) return;
  m_GameSpeedBeforePause = m_GameSpeed;
  SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
  if (IsGamePaused()) SetGameSpeed(m_GameSpeedBeforePause);
}

void BaseComponent::SetRunInBackground(bool run) { Application::Instance().RunInBackground = m_RunInBackground = run; }

void BaseComponent::SetNeverSleep(bool neverSleep) { Application::Instance().NeverSleep = m_NeverSleep = neverSleep; }

void BaseComponent::OnLowMemory() {
  Log::Info("Low memory reported...");
  if (const auto pools = GameComponentManager::GetComponent<ObjectPoolComponent>()) pools->ReleaseAllUnused();
}

}  // namespace velmora
