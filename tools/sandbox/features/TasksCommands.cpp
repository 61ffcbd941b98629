// Where journeys put the story.
#include "data/rows/DRChaptertask.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Tasks.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// chapter N: the story stands at that chapter, every task of the chapters before it claimed. The client sees it at its
// next login.
void SkipToChapter(Player& player, const Realm::Words& words) {
  Tasks& tasks = player.State<Tasks>();
  tasks.Chapter = Parse<int>(words.at(0));
  for (const DRChaptertask& chapter : Rows<DRChaptertask>()) {
    if (chapter.Id >= tasks.Chapter) continue;
    for (const int id : chapter.BranchTask) {
      if (id != 0) tasks.Awarded.insert(id);
    }
  }
}

}  // namespace VELMORA_UNITY_ID

void RegisterTasksCommands(Realm& realm) { realm.Command("chapter", SkipToChapter); }

}  // namespace velmora::sandbox
