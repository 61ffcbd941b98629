#include "sandbox/Realm.h"

#include <cstring>

#include "base/Containers.h"
#include "base/Files.h"
#include "base/Log.h"
#include "data/IdUtil.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr const char* kSaveFile = "realm.json";
constexpr const char* kRefusedText = "ServerRefused";
constexpr const char* kUnsupportedText = "ServerUnsupported";

// More than any honest catching up needs. A job that forgets its deadline gets here.
constexpr int kMaxJobsPerAdvance = 100'000;

// A negative code makes the client show the key's text.
Msg::NsError ErrorText(const char* key) { return Msg::NsError({.ErrCode = -1, .ErrKey = key}); }

template <class Job, class Owner>
void RunOrRetire(Job& job, Owner& owner) {
  try {
    job.Run(owner);
  } catch (const std::exception& error) {
    Log::Error("The sandbox gave up a scheduled job: {0}", error.what());
    job.GivenUpFor.insert(&owner);
  }
}

}  // namespace VELMORA_UNITY_ID

Realm::Realm(RealmSettings settings, int64_t now) : Settings(std::move(settings)) {
  if (const auto text = Settings.DataFolder.empty() ? std::nullopt : ReadFile(Settings.DataFolder / kSaveFile)) {
    LoadFromText(*text, [this](Archive& archive) { Describe(archive); });
  }
  for (Player* player : Players()) player->m_Realm = this;
  m_Now = std::max(m_Now, now);
}

std::filesystem::path Realm::SavePath() const { return Settings.DataFolder / kSaveFile; }

bool Realm::Save() {
  if (Settings.DataFolder.empty()) return true;
  const std::string text = SaveToText([this](Archive& archive) { Describe(archive); });
  if (WriteFileAtomically(SavePath(), text)) {
    if (std::exchange(m_IsSaveFailing, false)) Log::Warning("The sandbox saves {0} again.", SavePath());
    return true;
  }
  const auto now = std::chrono::steady_clock::now();
  if (!m_IsSaveFailing || now - m_FailureToldAt >= std::chrono::minutes(1)) {
    Log::Warning("The sandbox cannot write {0} ({1}); it goes on, and saves again when it can.", SavePath(),
                 std::strerror(errno));
    m_FailureToldAt = now;
  }
  m_IsSaveFailing = true;
  return false;
}

void Realm::SetHandler(const Msg::PacketClass& request, RequestHandler handler) {
  const auto existing = FindValue(m_Handlers, request.Id);
  if (existing && handler.IsDefault) return;
  if (existing && !existing->IsDefault) throw ClientCoreException(Format("Two features handle {0}.", request.FullName));
  m_Handlers[request.Id] = std::move(handler);
}

void Realm::Schedule(int64_t (*deadline)(Player&), void (*job)(Player&)) { m_PlayerJobs.push_back({deadline, job}); }

void Realm::Schedule(int64_t (*deadline)(Realm&), void (*job)(Realm&)) { m_RealmJobs.push_back({deadline, job}); }

void Realm::Command(const std::string& name, void (*run)(Player&, const Words&)) {
  if (!m_Commands.emplace(name, run).second)
    throw ClientCoreException(Format("Two features define the command {0}.", name));
}

std::vector<std::string> Realm::CommandNames() const {
  std::vector<std::string> names;
  for (const auto& [name, run] : m_Commands) names.push_back(name);
  return names;
}

void Realm::Route(const std::string& pattern, HttpReply (*handler)(Realm&, const HttpRequest&)) {
  m_Routes.push_back({pattern, handler});
}

int64_t Realm::NewId(EIdType type) { return IdUtil::GenID(kServerId, type, ++m_LastId); }

std::vector<Player*> Realm::Players() {
  std::vector<Player*> players;
  for (auto& [id, player] : m_Players) players.push_back(&player);
  return players;
}

std::vector<Player*> Realm::OnlinePlayers() {
  std::vector<Player*> players = Players();
  std::erase_if(players, [](const Player* player) { return !player->IsOnline(); });
  return players;
}

Ptr<Player> Realm::FindPlayer(int64_t id) { return FindValue(m_Players, id); }

Player& Realm::CreatePlayer(int64_t id, const std::string& name, bool isVeteran) {
  Player& player = m_Players[id];
  player.m_Realm = this;
  player.IsVeteran = isVeteran;
  player.Info = Msg::PbUserInfo({.UserId = id, .UserName = name, .CreateTick = m_Now});
  try {
    Raise(player, Created{});
  } catch (...) {
    m_Players.erase(id);  // Half a character must not be saved.
    throw;
  }
  return player;
}

void Realm::Handle(Player& player, const Msg::Packet& request) {
  const std::string_view name = request.Class().FullName;
  const auto handler = FindValue(m_Handlers, request.MessageId());
  if (!handler) {
    Log::Error("The sandbox does not handle {0}.", name);
    return player.Push(ErrorText(kUnsupportedText));
  }

  try {
    handler->Run(player, request);
  } catch (const Refusal& refusal) {
    Log::Warning("The sandbox refused {0}: {1}", name, refusal.what());
    if (refusal.Code) {
      player.Push(Msg::NsError({.ErrCode = EnumValue(*refusal.Code)}));
    } else {
      player.Push(ErrorText(refusal.TextKey.empty() ? kRefusedText : refusal.TextKey.c_str()));
    }
  } catch (const std::exception& error) {
    Log::Error("The sandbox failed on {0}: {1}", name, error.what());
    player.Push(ErrorText(kRefusedText));
  }
}

void Realm::Advance(int64_t ticks) {
  const int64_t until = m_Now + std::max<int64_t>(ticks, 0);
  for (int jobs = 0; RunNextJob(until); ++jobs) {
    if (jobs == kMaxJobsPerAdvance) throw ClientCoreException("A job of the sandbox never moves its deadline.");
  }
  m_Now = until;
}

// Jobs run in the order of their deadlines, each with the clock on its own, so one long step equals many short ones.
// Those due at one moment all run at it, once each. A deadline may be worked out from the clock (the next midnight),
// and names the next one once the clock stands on it, so each is read before the clock moves and again just after: a
// deadline that only the clock has moved is still due, and one that an earlier job of the moment changed is due only if
// it still falls within the moment.
bool Realm::RunNextJob(int64_t until) {
  struct Due {
    std::function<int64_t()> Deadline;
    std::function<void()> Run;
    int64_t ByTheClock = kNever;
  };
  int64_t earliest = until;
  std::vector<Due> due;
  const auto consider = [&](auto& jobs, auto& owner) {
    for (auto& job : jobs) {
      const int64_t deadline = job.DueAt(owner);
      if (deadline == kNever || deadline > earliest) continue;
      if (deadline < earliest) due.clear();
      earliest = deadline;
      due.push_back({[&job, &owner] { return job.DueAt(owner); }, [&job, &owner] { RunOrRetire(job, owner); }});
    }
  };
  consider(m_RealmJobs, *this);
  for (auto& [id, player] : m_Players) consider(m_PlayerJobs, player);
  if (due.empty()) return false;

  m_Now = std::max(m_Now, earliest);
  for (Due& job : due) job.ByTheClock = job.Deadline();
  for (Due& job : due) {
    const int64_t deadline = job.Deadline();
    if (deadline != kNever && (deadline == job.ByTheClock || deadline <= m_Now)) job.Run();
  }
  return true;
}

void Realm::RunCommand(const std::string& name, const Words& arguments) {
  const auto run = ValueOr(m_Commands, name);
  if (!run) throw Refusal("There is no command '" + name + "'.");
  Require(!OnlinePlayers().empty(), "Nobody is online.");
  for (Player* player : OnlinePlayers()) run(*player, arguments);
}

}  // namespace velmora::sandbox
