#pragma once

#include <map>
#include <set>
#include <string>

#include "sandbox/Archive.h"

namespace velmora::sandbox {

class Realm;

// Who may log in, and as whom. An identity is a platform account's uid, or a guest's device uid. Each has a veteran and
// a new account, and the realm's settings say which of them it gets.
struct Accounts {
  struct Ticket {
    int64_t UserId = 0;
    bool IsVeteran = false;
  };

  // The device whose link request bound a platform account: the binding's report must come from it.
  struct Device {
    std::string Ua;
    std::string PhoneId;
    VELMORA_SAVED(Ua, PhoneId)
  };

  std::map<std::string, int64_t> VeteranIds;
  std::map<std::string, int64_t> NewcomerIds;
  std::set<int64_t> Blocked;
  // Platform accounts that have been bound to a character, and the characters that have had the reward for binding.
  std::set<std::string> Bound;
  std::set<int64_t> BindRewarded;
  std::map<std::string, Device> BoundDevices;
  VELMORA_SAVED(VeteranIds, NewcomerIds, Blocked, Bound, BindRewarded, BoundDevices)

  // Identities that have passed verification.
  std::set<std::string> Verified;
  // By login token. The gate takes each once.
  std::map<std::string, Ticket> Tickets;
  bool BlockNextLogin = false;

  // The token with which this identity can log in at the gate.
  static std::string IssueToken(Realm& realm, const std::string& identity);
};

}  // namespace velmora::sandbox
