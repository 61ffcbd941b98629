// Whatever is accepted as a saved run must save to a text that is accepted too, and can be resumed and played without
// worse than an exception.
#include <cstdint>
#include <cstdlib>

#include "dungeon/entities/HeroEntity.h"
#include "dungeon/save/SaveFile.h"
#include "dungeon/support/DungeonTables.h"
#include "dungeon/support/TestClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  using namespace velmora::pve;
  static const DungeonTables kTables;

  const Ref<Pve> read = SaveFile::Deserialize({reinterpret_cast<const char*>(data), size});
  if (!read) return -1;
  TestClient client;
  if (!client.Resume(SaveFile::Serialize(*read))) std::abort();

  try {
    client.run->Inputs().SendClickItemEventToPve(client.Data().entitiesInBattle.back()->serialId);
    for (int i = 0; i < 30; ++i) client.run->Update();
  } catch (const std::exception&) {
    // The frame loop logs it and goes on.
  }
  return 0;
}
