// Every file that the client writes and reads back, spoiled at will: reading one never crashes and never deletes it.
// What is read is left where it was, without a word; what cannot be read is kept aside byte for byte, and the player
// is told exactly once.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const pve::DungeonTables kTables;
  static const TemporaryFolder kScratch;
  static int64_t round = 0;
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
