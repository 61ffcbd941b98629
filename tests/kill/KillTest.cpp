// Killed at any moment, the client leaves each file that it keeps as it was before the write or as the write made it.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Random.h"
#include "core/resources/lists/ResourceStore.h"
#include "dungeon/save/SaveFile.h"
#include "dungeon/support/DungeonTables.h"
#include "dungeon/support/TestClient.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoragePaths.h"
#include "platform/desktop/DesktopAccounts.h"
#include "support/DriveProcess.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 30;
// Long enough that a write takes a while.
constexpr int kFillerLength = 50'000;
constexpr int kBroken = -1;

// A child process writes version 1, 0, 1, 0... of a file until it is killed. Then `Read` reads the file as the next
// start of the client would, and must find version 0 or 1.
struct Writer {
  const char* Name;
  fs::path File;
  std::function<void(int version)> Write;
  std::function<int()> Read;
};

// Once it has written a whole version, the child tells so and goes on until it is killed, at a random moment. The
// system's limit on the size of files may kill it before: that cuts its first write beyond a random size short, as a
// kill in the middle of a write would.
[[noreturn]] void WriteUntilKilled(const Writer& writer, rlim_t largestFile, int started) {
  try {
    writer.Write(1);
    const rlimit noCore{0, 0};
    const rlimit size{largestFile, largestFile};
    if (setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(1);
    // The console may be a file, which the limit would cut short too.
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    if (write(started, "!", 1) != 1) _exit(1);
    for (int version = 0;; version ^= 1) writer.Write(version);
  } catch (...) {
    _exit(2);
  }
}

void KillWhileWriting(const Writer& writer) {
  Random random(1);
  const auto begin = std::chrono::steady_clock::now();
  writer.Write(1);
  writer.Write(0);
  const auto twoWrites =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
  const auto fileSize = static_cast<int>(fs::file_size(writer.File));

  for (int round = 0; round < kKills; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const rlim_t largestFile = random.Next(2 * fileSize);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(started[0]);
      WriteUntilKilled(writer, largestFile, started[1]);
    }
    close(started[1]);
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1) << writer.Name << " could not be written";
    close(started[0]);
    usleep(random.Next(static_cast<int>(twoWrites.count())));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << writer.Name << " ended by itself with " << WEXITSTATUS(status);

    const int version = writer.Read();
    ASSERT_TRUE(version == 0 || version == 1)
        << writer.Name << " is broken after kill " << round << " by signal " << WTERMSIG(status);
  }
}

class KillTest : public testing::Test {
 protected:
  static std::string Filler(int version) { return std::string(kFillerLength, static_cast<char>('a' + version)); }

  TemporaryFolder m_Folder;
};

TEST_F(KillTest, PreferencesAreOldOrNew) {
  StoragePaths::Instance().UseFolder(m_Folder.Path());
  KillWhileWriting({"preferences", m_Folder.Path() / "preferences.json",
                    [](int version) {
                      Preferences& preferences = Preferences::Instance();
                      preferences.SetInt("Version", version);
                      preferences.SetString("Filler", Filler(version));
                      if (!preferences.Save()) throw ClientCoreException("Not saved.");
                    },
                    [] {
                      const Preferences stored;
                      const int version = stored.GetInt("Version", kBroken);
                      return stored.GetString("Filler") == Filler(version) ? version : kBroken;
                    }});
}

TEST_F(KillTest, TheListOfDownloadsIsOldOrNew) {
  ResourceStore store;
  store.ReadOnlyPath = m_Folder.Path() / "shipped";
  store.ReadWritePath = m_Folder.Path() / "data";
  constexpr int kPackages = 1000;
  std::map<ResourceName, ResourceRecord> records[2];
  for (int version = 0; version < 2; ++version) {
    for (int index = 0; index < kPackages; ++index) {
      const ResourceName name{Format("Package{0}", index)};
      records[version].emplace(name, ResourceRecord{name, LoadType::LoadFromFile, 4, version});
    }
  }
  KillWhileWriting({"the list of downloads", store.ListPath(ResourceListKind::ReadWrite),
                    [&](int version) {
                      store.ReadWriteResourceInfos = records[version];
                      store.GenerateReadWriteList();
                    },
                    [&] {
                      // As the check at the start does.
                      store.RecoverReadWriteList();
                      try {
                        const ResourceList list = store.ReadList(ResourceListKind::ReadWrite);
                        if (std::ssize(list.Resources) != kPackages) return kBroken;
                        const int version = list.Resources.front().HashCode;
                        if (version != 0 && version != 1) return kBroken;
                        for (const ResourceRecord& record : list.Resources) {
                          const auto expected = records[version].find(record.Name);
                          if (expected == records[version].end() || expected->second != record) return kBroken;
                        }
                        return version;
                      } catch (const ClientCoreException&) {
                        return kBroken;
                      }
                    }});
}

TEST_F(KillTest, TheDungeonSaveIsOldOrNew) {
  using namespace pve;
  const DungeonTables tables;
  TestClient clients[2];
  std::string texts[2];
  for (int version = 0; version < 2; ++version) {
    ASSERT_TRUE(clients[version].Start(
        {.instanceZoneId = kEndlessDungeonId, .heroIds = {kFirstCaptainId}, .blood = 800, .captainStar = kNoGift},
        version + 1));
    clients[version].Settle();
    texts[version] = SaveFile::Serialize(*clients[version].run);
  }
  ASSERT_NE(texts[0], texts[1]);

  const fs::path path = m_Folder.Path() / "dungeon.json";
  KillWhileWriting({"the dungeon save", path,
                    [&](int version) {
                      if (!SaveFile::Write(*clients[version].run, path)) throw ClientCoreException("Not saved.");
                    },
                    [&] {
                      const SaveFile::Loaded loaded = SaveFile::Read(path);
                      for (int version = 0; version < 2; ++version) {
                        if (loaded.run && loaded.text == texts[version]) return version;
                      }
                      return kBroken;
                    }});
}

TEST_F(KillTest, ThePublishersAccountsAreOldOrNew) {
  const fs::path file = m_Folder.Path() / "PublisherAccounts.txt";
  std::string uids[2];
  {
    DesktopAccounts accounts(file);
    uids[0] = accounts.Current().Uid;
    uids[1] = accounts.Other().Uid;
  }
  KillWhileWriting({"the publisher's accounts", file,
                    [&](int version) {
                      DesktopAccounts accounts(file);
                      if (accounts.Current().Uid != uids[version]) accounts.SwitchToOther();
                    },
                    [&] {
                      DesktopAccounts accounts(file);
                      for (int version = 0; version < 2; ++version) {
                        if (accounts.Current().Uid == uids[version] && accounts.Other().Uid == uids[version ^ 1]) {
                          return version;
                        }
                      }
                      return kBroken;
                    }});
}

// A package of a first download is written whole or not at all; what a kill in the middle leaves beside it is swept by
// the next start, once it is a minute old (the drafts are aged here rather than waited for).
TEST_F(KillTest, APackageOfAFirstDownloadLeavesNoDraftAfterTheNextStart) {
  const fs::path package = m_Folder.Path() / "cargo/world.dat";
  const std::string bytes(20 << 20, 'w');
  const auto drafts = [&] {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(m_Folder.Path())) {
      if (entry.path().extension() == ".tmp") found.push_back(entry.path());
    }
    return found;
  };
  Random random(4);
  int cut = 0;
  for (int round = 0; round < 5; ++round) {
    std::error_code ignored;
    fs::remove_all(m_Folder.Path() / "cargo", ignored);
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(started[0]);
      StoragePaths::Instance().UseFolder(m_Folder.Path());
      if (write(started[1], "!", 1) != 1) _exit(1);
      for (;;) {
        if (!WriteFileAtomically(package, bytes)) _exit(2);
      }
    }
    close(started[1]);
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    close(started[0]);
    usleep(random.Next(50'000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto left = drafts();
    cut += left.empty() ? 0 : 1;
    for (const fs::path& draft : left) {
      fs::last_write_time(draft, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    StoragePaths::Instance().UseFolder(m_Folder.Path());
    EXPECT_THAT(drafts(), testing::IsEmpty()) << "after kill " << round;
    const auto whole = ReadFile(package);
    EXPECT_TRUE(!whole || *whole == bytes) << "the package is cut after kill " << round;
  }
  EXPECT_GT(cut, 0) << "no kill fell in the middle of a write";
}

// The whole client, playing a journey with its sandbox, is killed at a random moment; then it starts again on what
// it left and must read all of it without an error. The journeys start in the harbour.
class ClientKillTest : public testing::Test {
 protected:
  static constexpr int kClientKills = 3;

  // Plays a journey on the data folder; with `killAfter`, kills it after so long. Whether it ran to its end.
  bool Play(const std::string& steps, std::optional<std::chrono::microseconds> killAfter = {}) {
    const fs::path journey = m_Scratch.Path() / Format("play-{0}.journey", m_Plays++);
    return WriteFileAtomically(journey, steps) && PlayInOwnProcess({.Journey = journey,
                                                                    .DataFolder = m_Scratch.Path() / "data",
                                                                    .LogFile = LogPath(),
                                                                    .KillAfter = killAfter});
  }

  void KillWhilePlaying(const std::string& steps) {
    Random random(2);
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(Play(steps)) << "the journey fails by itself:\n" << LastLines();
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    for (int round = 0; round < kClientKills; ++round) {
      const std::chrono::microseconds after(random.Next(static_cast<int>(whole.count())));
      Play(steps, after);
      ASSERT_TRUE(Play("wait-closed Loading 60\nadvance 10\n"))
          << "the client does not start cleanly after a kill " << after.count() / 1000 << " ms in:\n"
          << LastLines();
      for (const auto& file : fs::directory_iterator(m_Scratch.Path() / "data" / "client")) {
        const std::string name = file.path().filename().string();
        if (name.starts_with("pve_") && name.ends_with(".json")) {
          EXPECT_TRUE(pve::SaveFile::Read(file.path()).run) << name << " is broken after a kill";
        }
      }
    }
  }

  fs::path LogPath() const { return m_Scratch.Path() / "drive.log"; }

  // The end of what the last play printed.
  std::string LastLines() const {
    const std::string text = ReadFile(LogPath()).value_or("");
    return text.substr(text.size() - std::min<size_t>(text.size(), 2000));
  }

  TemporaryFolder m_Scratch;
  int m_Plays = 0;
};

TEST_F(ClientKillTest, ADungeonRunSavedAtEveryRow) {
  KillWhilePlaying(R"(wait SLGMain 30
server dungeon-guide 1010001 1010002 1010003
restart
wait PveBattle 60
advance 5
tap PveBattle/Line1/102_1020901
advance 2
tap PveBattle/RunButton
advance 2
tap PveBattle/Line2/103_1040001
advance 2
tap PveBattle/RunButton
advance 2
)");
}

// The sandbox's last save is the run's: a journey whose sandbox cannot keep what it did fails.
TEST_F(ClientKillTest, AJourneyWhoseSandboxCannotSaveFails) {
  fs::create_directories(m_Scratch.Path() / "data");
  ASSERT_TRUE(WriteFileAtomically(m_Scratch.Path() / "data/sandbox", "a file where its folder goes"));
  EXPECT_FALSE(Play("wait SLGMain 30\nwait-closed Loading 30\n"));
  EXPECT_THAT(LastLines(), testing::HasSubstr("velmora-sandbox ended with status 1"));
}

TEST_F(ClientKillTest, APurchaseByABoundAccount) {
  KillWhilePlaying(R"(wait SLGMain 30
wait-closed Loading 30
open SettingAccount
tap SettingAccount/BtnBinding
expect SettingAccount/AccountInfo "Your progress is bound to*"
back
wait-closed SettingAccount
tap SLGMain/DiamondAdd_Btn
wait ChargeShop
tap ChargeShop/ShopItemContent/#2/Button1
wait Confirm
tap Confirm/Confirm
wait-closed Confirm
)");
}

TEST_F(ClientKillTest, ALetter) {
  KillWhilePlaying(R"(wait SLGMain 30
wait-closed Loading 30
server letter Bonny Fair winds
tap SLGMain/Mail
wait Mail
tap Mail/PersonalBtn
tap "Mail/=*Bonny*/../../../OpenBtn"
wait SLGMailLetterDetail
type SLGMailLetterDetail/InputField "Gladly, at dawn."
tap SLGMailLetterDetail/SendBtn
advance 1
type SLGMailLetterDetail/InputField "And bring the timber."
tap SLGMailLetterDetail/SendBtn
advance 1
)");
}

}  // namespace
}  // namespace velmora
