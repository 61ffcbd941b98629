#include "platform/desktop/DesktopAccounts.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace velmora {

namespace {

// A handful of accounts of two short fields each; a file far beyond that is not this one, and is never read whole.
constexpr size_t kMostAccountBytes = 64 << 10;
constexpr size_t kLongestField = 64;
constexpr std::string_view kUnreadableText = "FileAccountsUnreadable";

bool IsField(std::string_view text, bool mayBeEmpty) {
  const bool hasControl = std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < ' '; });
  return (mayBeEmpty || !text.empty()) && text.size() <= kLongestField && !hasControl;
}

}  // namespace

DesktopAccounts::DesktopAccounts(std::filesystem::path file) : m_File(std::move(file)) {
  const BoundedRead read = ReadFileUpTo(m_File, kMostAccountBytes);
  if (read.status == BoundedRead::Status::Absent) return;
  bool spoiled = read.status != BoundedRead::Status::Read;
  for (const std::string_view line : SplitViews(read.bytes, '\n')) {
    const size_t tab = line.find('\t');
    if (line.empty()) continue;
    const Account account{std::string(line.substr(0, tab)), tab == line.npos ? "" : std::string(line.substr(tab + 1))};
    const bool fits = tab != line.npos && IsField(account.Uid, false) && IsField(account.Name, true);
    if (fits) m_Accounts.push_back(account);
    spoiled |= !fits;
  }
  if (spoiled) KeepAsideWithWhatFits();
}

// The file is kept as it was, and what could be read of it is written anew, so that no account that it still held
// is lost at the next start.
void DesktopAccounts::KeepAsideWithWhatFits() const {
  const auto aside = KeepAside(m_File);
  Log::Warning("{0} cannot be read whole; it is kept as {1}, and {2} accounts are read from it.", m_File,
               aside ? aside->filename().string() : std::string("it was"), m_Accounts.size());
  FileNotices::Tell(kUnreadableText, aside.value_or(m_File));
  if (!m_Accounts.empty()) Save();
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
