#include "platform/desktop/DesktopAccounts.h"

#include <algorithm>
#include <fstream>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"

namespace velmora {

DesktopAccounts::DesktopAccounts(std::filesystem::path file) : m_File(std::move(file)) {
  std::ifstream lines(m_File);
  for (Account account; std::getline(lines, account.Uid, '\t') && std::getline(lines, account.Name);) {
    m_Accounts.push_back(account);
  }
}

const DesktopAccounts::Account& DesktopAccounts::Current() {
  if (m_Accounts.empty()) {
    m_Accounts.push_back({NewGuid(), ""});
    Save();
  }
  return m_Accounts.front();
}

const DesktopAccounts::Account& DesktopAccounts::Other() {
  Current();
  if (m_Accounts.size() == 1) {
    m_Accounts.push_back({NewGuid(), NextName()});
    Save();
  }
  return m_Accounts[1];
}

void DesktopAccounts::SwitchToOther() {
  Other();
  std::ranges::rotate(m_Accounts, m_Accounts.begin() + 1);
  Save();
}

void DesktopAccounts::NameCurrent() {
  if (!Current().IsTourist()) return;
  m_Accounts.front().Name = NextName();
  Save();
}

std::string DesktopAccounts::NextName() const {
  const auto tourists = std::ranges::count_if(m_Accounts, &Account::IsTourist);
  return Format("captain{0}", std::ssize(m_Accounts) - tourists + 1);
}

void DesktopAccounts::Save() const {
  std::string lines;
  for (const Account& account : m_Accounts) lines += account.Uid + '\t' + account.Name + '\n';
  // Written in place, a file cut short by the end of the process would lose the player's accounts.
  if (!WriteFileAtomically(m_File, lines)) Log::Error("Cannot write {0}.", m_File);
}

}  // namespace velmora
