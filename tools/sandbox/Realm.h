#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <typeindex>

#include "base/DateTime.h"
#include "base/Ref.h"
#include "data/IdUtil.h"
#include "sandbox/Events.h"
#include "sandbox/Http.h"
#include "sandbox/Player.h"
#include "sandbox/Refusal.h"

namespace velmora::sandbox {

inline constexpr int kServerId = 1;

struct RealmSettings {
  // Whether those who log in get their veteran or their new account.
  bool Veteran = true;
  // Empty: nothing is saved.
  std::filesystem::path DataFolder;
  // What the update server offers, as `velmora-pack --update` writes it. Empty: no files.
  std::filesystem::path UpdateFolder;
  // "127.0.0.1:8080"; known once the servers listen.
  std::string HttpAddress;
  std::string GateAddress;
};

// The game's whole state and its clock, without any sockets. Features plug into it; docs/sandbox.md shows how.
// Handlers are functions or lambdas without captures: all state lives in Player::Info and the State<T>() structs.
class Realm {
 public:
  using Words = std::vector<std::string>;
  static constexpr int64_t kNever = 0;

  // Loads the save, if the data folder has one. The clock starts at `now`, or where it was saved if that is later.
  Realm(RealmSettings settings, int64_t now);
  Realm(const Realm&) = delete;
  Realm& operator=(const Realm&) = delete;

  RealmSettings Settings;

  // Handles a request: `Msg::NsThing (Player&, const Msg::NcThing&)`. The result, unless void, is the answer.
  template <class Handler>
  void On(Handler handler) {
    AddHandler(+handler, false);
  }

  // The same, until a feature handles the request with On.
  template <class Handler>
  void ByDefault(Handler handler) {
    AddHandler(+handler, true);
  }

  // Hears an event: `void (Player&, const Event&)`. Listeners run in the order of registration.
  template <class Listener>
  void Listen(Listener listener) {
    AddListener(+listener);
  }

  template <class Event>
  void Raise(Player& player, const Event& event) {
    for (const auto& listener : m_Listeners[typeid(Event)]) listener(player, &event);
  }

  // Runs `job` whenever the clock reaches `deadline`, which the job must then move or set to kNever. As the deadline is
  // read from saved state, there is nothing to cancel, reschedule or restore.
  void Schedule(int64_t (*deadline)(Player&), void (*job)(Player&));
  void Schedule(int64_t (*deadline)(Realm&), void (*job)(Realm&));

  // A command for tests and journeys. It gets the words after its name, and runs for every player who is online. A name
  // that another feature has taken throws.
  void Command(const std::string& name, void (*run)(Player&, const Words&));
  bool HasCommand(const std::string& name) const { return m_Commands.contains(name); }
  // By name.
  std::vector<std::string> CommandNames() const;

  // Answers GET and POST, with ranges. `pattern` is a regular expression for the whole path.
  void Route(const std::string& pattern, HttpReply (*handler)(Realm&, const HttpRequest&));

  int64_t Now() const { return m_Now; }
  int64_t NewId(EIdType type);

  // What a feature keeps for the whole realm: a struct with VELMORA_SAVED.
  template <class T>
  T& State() {
    return m_States.Get<T>();
  }

  // By rising id.
  std::vector<Player*> Players();
  std::vector<Player*> OnlinePlayers();
  Ptr<Player> FindPlayer(int64_t id);
  Player& CreatePlayer(int64_t id, const std::string& name, bool isVeteran);

  // What the servers and tests call.
  void Handle(Player& player, const Msg::Packet& request);
  void Advance(int64_t ticks);
  void RunCommand(const std::string& name, const Words& arguments);
  const std::vector<HttpRoute>& Routes() const { return m_Routes; }
  // Writes the save, if there is a data folder. A save that cannot be written costs nothing but itself: the realm goes
  // on, says so once a minute, and the next save tries again. False when it was not written.
  bool Save();
  std::filesystem::path SavePath() const;

 private:
  struct RequestHandler {
    std::function<void(Player&, const Msg::Packet&)> Run;
    bool IsDefault;
  };

  template <class Owner>
  struct Job {
    int64_t (*Deadline)(Owner&);
    void (*Run)(Owner&);
    // Those for whom it failed: it would be due again at once, so it is given up for them until the realm starts
    // again, and goes on for the others.
    std::set<const Owner*> GivenUpFor;

    int64_t DueAt(Owner& owner) const { return GivenUpFor.contains(&owner) ? kNever : Deadline(owner); }
  };

  template <class Reply, class Request>
  void AddHandler(Reply (*handler)(Player&, const Request&), bool isDefault) {
    const auto run = [handler](Player& player, const Msg::Packet& request) {
      if constexpr (std::is_void_v<Reply>) {
        handler(player, static_cast<const Request&>(request));
      } else {
        player.Push(handler(player, static_cast<const Request&>(request)));
      }
    };
    SetHandler(Request::kClass, {run, isDefault});
  }

  template <class Event>
  void AddListener(void (*listener)(Player&, const Event&)) {
    m_Listeners[typeid(Event)].push_back(
        [listener](Player& player, const void* event) { listener(player, *static_cast<const Event*>(event)); });
  }

  void SetHandler(const Msg::PacketClass& request, RequestHandler handler);
  bool RunNextJob(int64_t until);

  VELMORA_SAVED(m_Now, m_LastId, m_Players, m_States)

  int64_t m_Now = 0;
  int64_t m_LastId = 0;
  std::map<int64_t, Player> m_Players;
  SavedStates m_States;

  std::map<int32_t, RequestHandler> m_Handlers;
  std::map<std::type_index, std::vector<std::function<void(Player&, const void*)>>> m_Listeners;
  std::vector<Job<Player>> m_PlayerJobs;
  std::vector<Job<Realm>> m_RealmJobs;
  std::map<std::string, void (*)(Player&, const Words&)> m_Commands;
  std::vector<HttpRoute> m_Routes;
  // When a failed save was last told, and whether the last one failed.
  std::chrono::steady_clock::time_point m_FailureToldAt;
  bool m_IsSaveFailing = false;
};

}  // namespace velmora::sandbox
