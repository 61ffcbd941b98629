// Every file that the client writes and reads back, spoiled at will: reading one never crashes and never deletes it.
// What is read is left where it was, without a word; what cannot be read is kept aside byte for byte, and the player
// is told exactly once. Once a run, each file is also found as a FIFO, a socket, a device, a link out of the folder and
// a link to a folder: none of them holds the client, each is kept aside and told, and nothing outside is written; and
// as a second name of a file outside, and under a data folder that is a link: each is written inside it.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "base/Files.h"
#include "dungeon/run/Pve.h"
#include "dungeon/save/SaveFile.h"
#include "dungeon/support/DungeonTables.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoragePaths.h"
#include "platform/desktop/DesktopAccounts.h"
#include "support/OddFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace velmora;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Writes the bytes where the client keeps the file, has the client read it and checks what became of it. `read` says
// whether the client has what the file held.
void ReadBack(const fs::path& file, std::string_view bytes, const std::function<bool()>& read) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
  const bool used = read();
  const auto told = FileNotices::Take();
  if (told.empty()) {
    Require(used, "a file that was not read is not told");
    Require(ReadFile(file) == bytes, "a file that was read is changed");
    return;
  }
  Require(told.size() == 1, "a file is told more than once");
  Require(ReadFile(file.string() + ".unreadable") == bytes, "a file that cannot be read is not kept aside whole");
}

// The file, read and then written where the client writes it, in a folder of its own.
struct ClientFile {
  const char* Name;
  std::function<void(const fs::path& file)> ReadAndWrite;
};

const ClientFile kClientFiles[] = {
    {"preferences.json",
     [](const fs::path&) {
       Preferences settings;
       settings.SetInt("music", 1);
     }},
    {"PublisherAccounts.txt", [](const fs::path& file) { DesktopAccounts(file).Current(); }},
    {"pve_1.json", [](const fs::path& file) { pve::SaveFile::Read(file); }},
};

bool IsKind(const fs::path& path, testing_odd_files::OddFile kind) {
  using enum testing_odd_files::OddFile;
  std::error_code error;
  const fs::file_type type = fs::symlink_status(path, error).type();
  switch (kind) {
    case Fifo: return type == fs::file_type::fifo;
    case Socket: return type == fs::file_type::socket;
    case Device: return type == fs::file_type::character;
    case LinkOutOfFolder:
    case LinkToFolder: return type == fs::file_type::symlink;
  }
  return false;
}

// What the client makes of each odd thing in place of each file, in a child process each, so that one it waits on
// fails rather than hangs.
void TryOddFiles(const fs::path& scratch) {
  using namespace testing_odd_files;
  for (const ClientFile& client : kClientFiles) {
    for (const OddFile kind : kOddFiles) {
      const fs::path folder = scratch / "odd" / (std::string(client.Name) + "-" + std::to_string(int(kind)));
      const fs::path outside = scratch / "outside" / folder.filename();
      const fs::path file = folder / client.Name;
      if (!MakeOddFile(kind, file, outside)) continue;  // a device, where a test may not make one
      const bool sound = EndsWellInChild([&] {
        StoragePaths::Instance().UseFolder(folder);
        client.ReadAndWrite(file);
        const auto told = FileNotices::Take();
        return told.size() == 1 && IsKind(file.string() + ".unreadable", kind) && IsOutsideUntouched(outside) &&
               (!fs::exists(fs::symlink_status(file)) || fs::is_regular_file(fs::symlink_status(file)));
      });
      if (!sound) std::fprintf(stderr, "%s in place of %s\n", NameOf(kind), client.Name);
      Require(sound, "an odd file in place of the client's is not kept aside and told, or held the client");
    }
  }
}

// Each file written in a folder of the client's own, whatever link leads out of the data folder.
void TryDetours() {
  const auto preferences = testing_odd_files::DetoursLeadingOut("preferences.json", [](const fs::path& root) {
    StoragePaths::Instance().UseFolder(root);
    Preferences settings;
    settings.SetInt("music", 1);
    return settings.Save();
  });
  const auto accounts = testing_odd_files::DetoursLeadingOut("PublisherAccounts.txt", [](const fs::path& root) {
    StoragePaths::Instance().UseFolder(root);
    DesktopAccounts(root / "PublisherAccounts.txt").Current();
    return true;
  });
  for (const auto& faults : {preferences, accounts}) {
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    Require(faults.empty(), "a file of the client's is written through a link");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const pve::DungeonTables kTables;
  static const TemporaryFolder kScratch;
  static int64_t round = 0;
  if (round == 0) {
    TryOddFiles(kScratch.Path());
    TryDetours();
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A folder for each input, since each file is told once.
  const fs::path folder = kScratch.Path() / std::to_string(round++);
  StoragePaths::Instance().UseFolder(folder);

  // Settings that are read in part are written back at the end, beside the whole file kept aside.
  ReadBack(folder / "preferences.json", bytes, [&] {
    const Preferences read;
    return nlohmann::json::accept(bytes) && nlohmann::json::parse(bytes).is_object();
  });
  ReadBack(folder / "PublisherAccounts.txt", bytes, [&] {
    DesktopAccounts read(folder / "PublisherAccounts.txt");
    return true;
  });
  ReadBack(folder / "pve_1.json", bytes,
           [&] { return static_cast<bool>(pve::SaveFile::Read(folder / "pve_1.json").run); });

  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return 0;
}
