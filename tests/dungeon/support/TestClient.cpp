/*
 * Stands in for the game's screens: it starts or resumes a run, updates it until it rests, and
 * takes the events the run fires. Each event passes through Note, which hashes its type and its
 * whole content, before it goes on to the subscribers. Recorded inputs go into the same digest, so
 * it depends on what happened and in which order. The templates at the top break an event down
 * into bytes at compile time, without a list of its members.
 */
#include "dungeon/support/TestClient.h"

#include <ranges>

#include "base/Format.h"
#include "dungeon/behaviours/OpenStoreBehavior.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/save/JsonWriter.h"
#include "dungeon/save/SaveFile.h"
#include "dungeon/skills/SkillBase.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

// Stands for any member when an aggregate is built from a list, which tells how many members it has.
struct AnyMember {
  template <class T>
  operator T&() const;
};

template <class T, class... Members>
constexpr size_t CountMembers() {
  // Tries one more initializer until the aggregate takes no more. A struct with three members
  // accepts one, two and three of them but not four, so the answer is 3.
  if constexpr (requires { T{Members{}..., AnyMember{}}; }) {
    return CountMembers<T, Members..., AnyMember>();
  } else {
    return sizeof...(Members);
  }
}

// Depends on the type, so that a static_assert using it fails only when its branch is really
// instantiated.
template <class>
constexpr bool kUnknown = false;

using Sink = std::function<void(std::string_view)>;

// Declared ahead because MixMembers and MixPayload call each other for nested records.
template <class T>
void MixPayload(const T& value, const Sink& mix);

template <class T>
void MixMembers(const T& record, const Sink& mix) {
  // The comma fold visits the members in the order of their declaration, so reordering a struct's
  // members changes the digest.
  const auto each = [&](const auto&... members) { (MixPayload(members, mix), ...); };
  constexpr size_t kCount = CountMembers<T>();
  // clang-format off
  if constexpr (kCount == 0) {
  } else if constexpr (kCount == 1) { const auto& [a] = record; each(a);
  } else if constexpr (kCount == 2) { const auto& [a, b] = record; each(a, b);
  } else if constexpr (kCount == 3) { const auto& [a, b, c] = record; each(a, b, c);
  } else if constexpr (kCount == 4) { const auto& [a, b, c, d] = record; each(a, b, c, d);
  } else if constexpr (kCount == 5) { const auto& [a, b, c, d, e] = record; each(a, b, c, d, e);
  } else if constexpr (kCount == 6) { const auto& [a, b, c, d, e, f] = record; each(a, b, c, d, e, f);
  } else if constexpr (kCount == 7) { const auto& [a, b, c, d, e, f, g] = record; each(a, b, c, d, e, f, g);
  } else if constexpr (kCount == 8) { const auto& [a, b, c, d, e, f, g, h] = record; each(a, b, c, d, e, f, g, h);
  } else if constexpr (kCount == 9) { const auto& [a, b, c, d, e, f, g, h, i] = record; each(a, b, c, d, e, f, g, h, i);
  } else if constexpr (kCount == 10) { const auto& [a, b, c, d, e, f, g, h, i, j] = record; each(a, b, c, d, e, f, g, h, i, j);
  } else {
    static_assert(kUnknown<T>, "An event member with more members than this can bind.");
  }
  // clang-format on
}

// Every member, down to the numbers and texts. A saved object goes in as the text that a save would hold.
template <class T>
void MixPayload(const T& value, const Sink& mix) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    // The bytes go in as they lie in memory, so digests can be compared only between platforms
    // with the same sizes and byte order.
    mix({reinterpret_cast<const char*>(&value), sizeof value});
  } else if constexpr (std::is_same_v<T, std::string>) {
    // The length goes first to keep neighbours apart. Without it, "ab" and "c" would give the same
    // bytes as "a" and "bc". Ranges below do the same with their size.
    MixPayload(value.size(), mix);
    mix(value);
  } else if constexpr (requires { value.has_value(); }) {
    // The flag tells an empty optional from one that holds a zero. Pointers below get one too, and
    // a null pointer adds nothing else.
    MixPayload(value.has_value(), mix);
    if (value) MixPayload(*value, mix);
  } else if constexpr (requires { value.Get(); }) {
    MixPayload(static_cast<bool>(value), mix);
    using Pointee = std::remove_cvref_t<decltype(*value)>;
    if constexpr (std::is_base_of_v<RunObject, Pointee>) {
      if (!value) return;
      JsonWriter writer(JsonWriter::Layout::OneLine);
      Ref<RunObject> object = value;
      writer.Root(object);
      mix(writer.TakeText());
    } else if constexpr (std::is_same_v<Pointee, SkillBase>) {
      // A skill is not saved: what it is and whose.
      if (!value) return;
      MixPayload(value->skillTableId, mix);
      MixPayload(value->casterSerialId, mix);
    } else {
      if (value) MixPayload(*value, mix);
    }
  } else if constexpr (requires { value.first, value.second; }) {
    MixPayload(value.first, mix);
    MixPayload(value.second, mix);
  } else if constexpr (std::ranges::range<T>) {
    MixPayload(std::ranges::size(value), mix);
    for (const auto& item : value) MixPayload(item, mix);
  } else if constexpr (std::is_aggregate_v<T>) {
    MixMembers(value, mix);
  } else {
    static_assert(kUnknown<T>, "An event member that the digest cannot take in.");
  }
}

template <class... Events>
bool MixEvent(const BaseEvent& event, const Sink& mix) {
  // The fold stops at the first type that fits, and the comma expression turns its mixing into
  // true. The result is false only when no listed type matches.
  return ((event.As<Events>() ? (MixPayload(*event.As<Events>(), mix), true) : false) || ...);
}

}  // namespace VELMORA_UNITY_ID

bool TestClient::Start(const PveInitParam& param, int seed) {
  run = MakeRef<Pve>();
  // This stream is seeded before Init, so that any draw made in there already follows the seed.
  run->clockRandom = Random(seed);
  run->Init(*this, seed, 1);
  return run->StartBattle(param);
}

bool TestClient::Resume(const std::string& savedRun) {
  // The former run is given up before the result is checked, so after a failure run is null and
  // must not be used. On success clockRandom begins again at the seed and not where it stood when
  // the run was saved.
  run = SaveFile::Deserialize(savedRun);
  if (!run) return false;
  run->clockRandom = Random(run->pveSeed);
  run->RestoreEntityPve(*this, run->pveSeed);
  return true;
}

void TestClient::Settle() {
  constexpr int kMaxUpdates = 20'000;
  // A request such as entering a dark room shows only in what the next update does, hence several quiet ones.
  constexpr int kQuietUpdates = 3;
  for (int updates = 0, quiet = 0; quiet < kQuietUpdates; ++updates) {
    if (updates == kMaxUpdates) throw ClientCoreException("The run does not come to rest.");
    run->Update();
    const bool waits = Data().waitForPlayer || !Data().currentBehaviorGroups.empty();
    // Only quiet updates in a row count. After two quiet ones an event sets the count back to 0,
    // and three more are needed. The client's own queue must be empty too, since its handlers may
    // still send answers to the run.
    quiet = waits && run->EventCount() == 0 && m_Events.EventCount() == 0 ? quiet + 1 : 0;
  }
}

HeroEntity& TestClient::Hero() const { return *run->GetHero(); }

void TestClient::InitBattleEvent() {
  // Dropping the old subscriptions first keeps a second call from recording each tip and effect
  // twice.
  m_Events.Shutdown();
  m_Events.Subscribe<PopTipClientEvent>(this,
                                        [this](const PopTipClientEvent& event) { tips.push_back(event.param.tip); });
  m_Events.Subscribe<PlayEffectClientEvent>(this, [this](const PlayEffectClientEvent& event) {
    const PlayEffectBehaviorParam& effect = event.param;
    effects.push_back(Format("{0} {1} {2}", effect.ownerSerialId, effect.targetSerialId, effect.effect));
  });
}

void TestClient::FireEvent(BaseEvent event) {
  // Noted before the move, which may leave the event empty. What it refers to is therefore hashed
  // as it is at the time of firing.
  Note(event);
  m_Events.Fire(std::move(event));
}

void TestClient::FireEventNow(const BaseEvent& event) {
  Note(event);
  m_Events.FireNow(event);
}

void TestClient::Record(std::string input) {
  Mix(input);
  journal.push_back(std::move(input));
}

void TestClient::Note(const BaseEvent& event) {
  // The name separates events of different types whose contents are alike.
  Mix(event.Type().name());
  const Sink mix = [this](std::string_view bytes) { Mix(bytes); };
  const bool isKnown =
      MixEvent<StartRowClientEvent, StartRoundClientEvent, AddEntityClientEvent, RemoveEntityClientEvent,
               AttributeChangeClientEvent, ChangeIconClientEvent, OnUpdateRoundClientEvent,
               NovicePveKillMonsterClientEvent, BattleFinishClientEvent, ReviveByItemBagClientEvent,
               SavePveBattleDataClientEvent, DistributeItemClientEvent, AddItemToScrollBagClientEvent,
               RemoveItemFromItemBagClientEvent, RemoveItemFromScrollBagClientEvent, EquipItemClientEvent,
               UnequipItemClientEvent, OpenItemBagClientEvent, ProfessionChangeClientEvent, PopTipClientEvent,
               HeroPopTipsClientEvent, PlayEffectClientEvent, PlayMusicClientEvent, PlayMusicEvent,
               PerformanceClientEvent, CloseUIClientEvent, InteractivePanelClientEvent, SubmitItemClientEvent,
               ThreeChooseOneClientEvent, OpenStoreClientEvent, OpenCollegeClientEvent, OpenInlayUIFormClientEvent,
               ComposeItemClientEvent, ComposeItemCompleteClientEvent, SacrificeItemClientEvent,
               SacrificeItemCompleteClientEvent, OpenSettlementUIClientEvent, UseSkillClientEvent, TalkPanelClientEvent,
               BossSkillEffectClientEvent>(event, mix);
  // A new client event has to be added to the list above. Until then the first run that fires it
  // stops here, instead of going on with a digest that ignores its content.
  if (!isKnown) throw ClientCoreException(Format("The digest does not know the event {0}.", event.Type().name()));
}

// FNV-1a.
void TestClient::Mix(std::string_view bytes) {
  // unsigned char matters: a signed byte above 127 would be widened with its sign and change the
  // upper bits of the digest as well.
  for (const unsigned char byte : bytes) m_Digest = (m_Digest ^ byte) * 0x100000001b3;
}

}  // namespace velmora::pve
