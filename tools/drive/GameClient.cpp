#include "drive/GameClient.h"

#include <thread>

#include "app/Client.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "drive/Journey.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Scene.h"
#include "ui/ErrorToast.h"
#include "ui/FormId.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/forms/UIForm.h"

namespace velmora::drive {
inline namespace VELMORA_UNITY_ID {

using namespace std::chrono_literals;

// The sandbox answers every request, so the client's time waits for the answer however long a loaded machine takes:
// a journey goes the same way on any machine. Only an answer that has not come after this much real time is a hang.
constexpr auto kLongestRequestWait = 300s;

constexpr std::string_view kClockFile = "clock";
constexpr std::string_view kLaunchForm = "LaunchForm";
constexpr std::string_view kToast = "Toast";

}  // namespace VELMORA_UNITY_ID

GameClient::GameClient(GameClientOptions options) : m_Options(std::move(options)) {
  if (m_Options.DataFolder.empty()) m_Options.DataFolder = m_Scratch.Path();
  const DateTime start = StartTime();
  if (m_Options.Server.empty()) {
    m_Sandbox.emplace(sandbox::SandboxOptions{.Veteran = m_Options.Start.Veteran,
                                              .DataFolder = m_Options.DataFolder / "sandbox",
                                              .StartTicks = start.ToLocalTime().Ticks()});
    m_Options.Server = m_Sandbox->Address();
  }
  Launch(start);
}

GameClient::~GameClient() {
  if (!WriteFileAtomically(m_Options.DataFolder / kClockFile, std::to_string(m_TimeSet.Ticks()))) {
    Log::Warning("Cannot keep the clock in '{0}'.", m_Options.DataFolder);
  }
}

void GameClient::Step(float seconds) {
  m_ClientFrameMilliseconds.clear();
  Frame(seconds);
  if (!m_Sandbox) std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
  FinishRequests();
  if (m_Client->WantsRestart()) Restart();
}

bool GameClient::SaveScreenshot(const std::filesystem::path& path) {
  return m_Client->GetEngine().SaveScreenshot(path);
}

std::vector<OpenForm> GameClient::Forms() {
  std::vector<OpenForm> forms;
  if (const auto launch = SceneTree::Instance().Find(kLaunchForm)) forms.push_back({std::string(kLaunchForm), launch});
  if (const auto ui = GameComponentManager::GetComponent<UIComponent>()) {
    for (const auto& form : ui->GetAllLoadedUIForms())
      forms.push_back({form->Name(), form->Object(), form->SerialId()});
  }
  const auto toast = GameComponentManager::GetComponent<ErrorToast>();
  if (toast && toast->View() && toast->View()->ActiveSelf()) forms.push_back({std::string(kToast), toast->View()});
  return forms;
}

bool GameClient::IsForm(const std::string& name) {
  if (name == kLaunchForm || name == kToast || ParseEnum<FormId>(name)) return true;
  // Some forms are opened by their template's name alone.
  const auto resources = GameComponentManager::GetComponent<ResourceComponent>();
  return resources && resources->HasAsset(AssetUtility::GetUIFormAsset(name));
}

void GameClient::Open(const std::string& formId) {
  const auto id = ParseEnum<FormId>(formId);
  if (!id) throw Failure(Format("There is no form id {0}.", formId));
  if (!GameComponentManager::GetComponent<UIComponent>()) throw Failure("The game has not started: wait for a form.");
  UIExtension::OpenUIForm(*id);
}

void GameClient::OpenSample(const std::string& formId) {
  const auto id = ParseEnum<FormId>(formId);
  if (!id) throw Failure(Format("There is no form id {0}.", formId));
  if (!GameComponentManager::GetComponent<UIComponent>()) throw Failure("The game has not started: wait for a form.");
  const UserData sample = FormControllers().SampleOf(formId + "FormController");
  if (!sample) throw Failure(Format("The form {0} gives no example.", formId));
  UIExtension::OpenUIForm(*id, sample);
}

std::string GameClient::ServerCommand(const std::string& line) {
  if (!m_Sandbox) throw Failure("Only the driver's own sandbox takes commands.");
  return m_Sandbox->Command(line);
}

Engine& GameClient::GetEngine() { return m_Client->GetEngine(); }

void GameClient::Restart() {
  m_Client.reset();
  Launch(m_TimeSet);
}

DateTime GameClient::StartTime() const {
  if (!m_Options.Server.empty()) return Clock::UtcNow();
  const auto kept = TryParse<int64_t>(ReadFile(m_Options.DataFolder / kClockFile).value_or(""));
  const DateTime mondayMorning(2026, 6, 1, 10);
  return kept ? DateTime(*kept) : mondayMorning.ToUniversalTime();
}

void GameClient::Launch(DateTime utcNow) {
  m_TimeSet = utcNow;
  Clock::Freeze(utcNow);
  const bool buildsLists = m_Options.BuildsDrawLists || m_Options.ChecksKeptDrawing;
  m_Client = std::make_unique<Client>(
      ClientOptions{.Engine = {.Headless = !m_Options.ShowsWindow,
                               .Size = m_Options.ShowsWindow ? Vector2Int() : m_Options.Start.ScreenSize,
                               .BuildsDrawLists = buildsLists},
                    .DataFolder = m_Options.DataFolder / "client",
                    .ConfigJson = m_Options.Start.ConfigJson,
                    .Server = m_Options.Server});
  Looks::SetChecking(m_Options.ChecksKeptDrawing);
}

// The sandbox moves on as far as the frame sets the client's clock, as Engine::Step does: two readings would lie
// apart by the ticks crept between them as well, and put the sandbox's rolls and stamps out of step.
void GameClient::Frame(float seconds) {
  const int64_t ticks = ToLong(static_cast<double>(seconds) * kTicksPerSecond + 0.5);
  const auto start = std::chrono::steady_clock::now();
  m_Client->Step(seconds);
  m_TimeSet = DateTime(m_TimeSet.Ticks() + ticks);
  m_ClientFrameMilliseconds.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  if (m_Sandbox) m_Sandbox->Step(ticks);
}

void GameClient::FinishRequests() {
  const auto deadline = std::chrono::steady_clock::now() + kLongestRequestWait;
  while (m_Sandbox && HttpRequest::PendingCount() > 0) {
    if (std::chrono::steady_clock::now() > deadline)
      throw Failure("The sandbox has not answered a request for minutes.");
    // Each answer comes in whole before the frame that reads it, so the number of frames that a request takes does
    // not hang on how fast the sandbox answers.
    HttpRequest::AwaitAnswers(std::chrono::duration_cast<std::chrono::milliseconds>(kLongestRequestWait));
    Frame(0);
  }
}

}  // namespace velmora::drive
