#pragma once

#include <map>
#include <string>

#include "data/table/DataTableSet.h"

namespace velmora::pve {

// Installs the dungeons' own tables, and no others, for as long as it exists. The rest of the game's content can
// therefore change without changing a recorded run.
class DungeonTables {
 public:
  // Further rows by table name, in the notation of the source files.
  using ExtraRows = std::map<std::string, std::string>;

  explicit DungeonTables(const ExtraRows& extraRows = {});
  ~DungeonTables();

 private:
  DataTableSet m_Tables;
};

// The entity ids of the captains run from kFirstCaptainId up.
constexpr int kFirstCaptainId = 1010001;
constexpr int kCaptainCount = 24;
// A DRStartemplate row that brings no trait. The row that brings a captain's gift has the trait's id.
constexpr int kNoGift = 1;
constexpr int GiftOf(int captainIndex, int stars) { return 200100 + 100 * captainIndex + stars; }

constexpr int kEndlessDungeonId = 1036001;
constexpr int kDailyDungeonId = 1035001;
constexpr int kCaveId = 1032001;
constexpr int kPasturesId = 1032002;

}  // namespace velmora::pve
