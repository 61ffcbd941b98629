#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// The publisher's accounts on this machine. Every change is written at once. A file that cannot be read whole is kept
// aside, and the player told (docs/saving.md).
class DesktopAccounts {
 public:
  struct Account {
    std::string Uid;
    std::string Name;  // Empty for a tourist.

    bool IsTourist() const { return Name.empty(); }
  };

  explicit DesktopAccounts(std::filesystem::path file);

  // The one used last; a new tourist when there is none.
  const Account& Current();
  // The one that has waited longest; a new named one when there is no other.
  const Account& Other();

  void SwitchToOther();
  void NameCurrent();

 private:
  std::string NextName() const;
  void Save() const;
  void KeepAsideWithWhatFits() const;

  const std::filesystem::path m_File;
  std::vector<Account> m_Accounts;  // The current one is first.
};

}  // namespace velmora
