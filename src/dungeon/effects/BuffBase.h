#pragma once

#include <optional>
#include <string>

#include "dungeon/effects/EffectBase.h"

namespace velmora::pve {

// Counts a buff's rounds, on the counters of the dungeon or of the dark room, wherever it began.
class BuffRoundValidChecker {
 public:
  BuffRoundValidChecker() = default;
  // The count begins in the round after `startRound`.
  BuffRoundValidChecker(const PveData& data, int startRound, int validRound, bool isUseLastRound = false);

  // Can be 0 or negative.
  int LeftRound(const Pve& pve) const;
  int GetValidRound() const { return m_ValidRound; }
  // Counted on `currentRound`, exactly `leftRound` rounds are left.
  void SetStartRound(int currentRound, int leftRound) { m_StartRound = currentRound + leftRound - m_ValidRound; }
  void LeaveDarkRoom(const Pve& pve);
  bool IsDarkRoomBuff() const { return m_IsDarkRoomBuff; }

  PVE_FIELDS(m_StartRound, m_ValidRound, m_IsUseLastRound, m_IsDarkRoomBuff);

 private:
  int m_StartRound = 0;
  int m_ValidRound = 0;
  // Lasts one end of round longer.
  bool m_IsUseLastRound = false;
  bool m_IsDarkRoomBuff = false;
};

// An effect that the player sees on a card. Without a round count it lasts until its own rule ends it.
class IBuff : public EffectBase {
 public:
  virtual std::string GetDesc() const = 0;
  // About the rounds for which the buff lingers after its active ones.
  virtual std::string GetExtendDesc() const;
  virtual bool ShowDesc() const { return true; }
  int LeftRound() const { return m_ValidChecker ? m_ValidChecker->LeftRound(*pve) : 0; }

  bool IsValid() const override { return EffectBase::IsValid() && (!m_ValidChecker || LeftRound() > 0); }
  // Whether it acts although no entity has accepted it yet.
  virtual bool IsActingAlready() const { return false; }
  void LeaveDarkRoom();
  // Leaves it that many rounds, counted on its own round counter; a buff that counts no rounds stays as it is.
  void SetLeftRound(int leftRound);

  PVE_SAVED(EffectBase, m_ValidChecker);

 protected:
  int UnableRound() const;
  int ActiveRoundsLeft() const { return LeftRound() - UnableRound(); }
  // The row's description with these arguments.
  std::string Describe(int first, int second = 0, const std::string& third = {}) const;

  std::optional<BuffRoundValidChecker> m_ValidChecker;
};

// A buff with a rule of its own. On a monster it may be infective.
class BuffBase : public IBuff {
 public:
  // How strong it is; what that means is up to the class, which also names it in the save.
  int value = 0;
  // The run's round when the buff was set up, the active rounds it was given, and those plus its unable rounds.
  int currentRound = 0;
  int roundCount = 0;
  int roundExtendCount = 0;

  using IBuff::Setup;
  // Leaves the buff valid and ready to be sent to its owner.
  void Setup(EntityBase& owner, BuffCodeType code, int roundNum, int strength = 0);
  std::string GetDesc() const override { return Describe(value, ActiveRoundsLeft()); }

  bool GetInfectivity() const { return m_IsInfectivity; }
  void SetInfectivity(bool isInfectivity) { m_IsInfectivity = isInfectivity; }
  void SetInfectCount(int infectCount) { m_InfectCount = infectCount; }
  // Whether it has spread, or been caught, in this round.
  bool GetInfected() const { return m_IsInfected; }
  void SetInfected(bool isInfected) { m_IsInfected = isInfected; }
  // How many monsters one spreading may reach.
  int GetInfectCount() const { return m_InfectCount; }
  // A buff that has just been caught, or made infective, does not spread in the same round.
  bool GetFirstInfected() const { return m_IsFirstInfected; }
  void SetFirstInfected(bool isFirstInfected) { m_IsFirstInfected = isFirstInfected; }
  void SetInfectivityInit(int infectCount);
  // A copy for a monster that catches the buff, with all its rounds ahead. Empty for a buff that counts no rounds.
  Ref<BuffBase> CloneFor(const EntityBase& victim) const;

  void Fields(Archive& archive) override;

 protected:
  enum class Lasts { ForItsRounds, ForOneRoundMore, UntilUsed };

  virtual Lasts Duration() const { return Lasts::ForItsRounds; }
  virtual void OnSetup() {}
  virtual Ref<BuffBase> Clone() const = 0;
  // Forgets what the copy should not inherit.
  virtual void OnCloned() {}
  // The name under which `value` is saved, or none for a class that has no use for it.
  virtual const char* ValueName() const { return "value"; }

 private:
  bool m_IsInfectivity = false;
  bool m_IsInfected = false;
  int m_InfectCount = 0;
  bool m_IsFirstInfected = false;
};

// The base of a concrete buff class Self that answers the given hooks.
template <class Self, class... Hook>
class Buff : public Hooked<BuffBase, Hook...> {
  Ref<BuffBase> Clone() const final { return MakeRef<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace velmora::pve
