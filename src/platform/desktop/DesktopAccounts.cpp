#include "platform/desktop/DesktopAccounts.h"

#include <algorithm>
#include <fstream>

#include "base/Format.h"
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
  std::ofstream lines(m_File);
  for (const Account& account : m_Accounts) lines << account.Uid << '\t' << account.Name << '\n';
}

}  // namespace velmora
