#include "engine/scene/Looks.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct LookMarks {
  uint64_t Revision = 0;
  uint64_t Rebuilds = 0;
  uint64_t Epoch = 0;
  uint64_t Redraws = 0;
  bool Checking = false;
  Looks::InterfaceMarking Interface;
  void (*World)(const SceneObject& object) = nullptr;
};

}  // namespace

void Looks::Changed() {
  LookMarks& marks = AppStatic<LookMarks>();
  ++marks.Revision;
  ++marks.Rebuilds;
}

void Looks::ChangedValue() { ++AppStatic<LookMarks>().Redraws; }

void Looks::ChangedDrawing() { ++AppStatic<LookMarks>().Revision; }

void Looks::Changed(const SceneObject& object) { Mark(object, true); }

void Looks::ChangedActive(const SceneObject& object) { Mark(object, false); }

// The children that stay were not moved, and one that joins marks what it brings.
void Looks::ChildLeft(const SceneObject& parent) { Mark(parent, false); }

// What draws in the world is asked again only where it is marked: here, the renderers that the change moved. Those
// below an interface are asked in every list.
void Looks::Mark(const SceneObject& object, bool moved) {
  ChangedDrawing();
  const LookMarks& marks = AppStatic<LookMarks>();
  const bool inInterface = marks.Interface.Mark && marks.Interface.Mark(object);
  if (!inInterface && moved && marks.World) marks.World(object);
}

void Looks::ChangedBelow(const SceneObject& object) {
  Changed(object);
  if (const auto markBelow = AppStatic<LookMarks>().Interface.MarkBelow) markBelow(object);
}

void Looks::ChangedEverywhere() {
  Changed();
  ++AppStatic<LookMarks>().Epoch;
}

void Looks::MarkInterfaceWith(const InterfaceMarking& marking) { AppStatic<LookMarks>().Interface = marking; }

void Looks::MarkWorldWith(void (*mark)(const SceneObject& object)) { AppStatic<LookMarks>().World = mark; }

void Looks::SetChecking(bool checking) { AppStatic<LookMarks>().Checking = checking; }

bool Looks::IsChecking() { return AppStatic<LookMarks>().Checking; }

uint64_t Looks::Revision() { return AppStatic<LookMarks>().Revision; }

uint64_t Looks::Rebuilds() { return AppStatic<LookMarks>().Rebuilds; }

uint64_t Looks::Epoch() { return AppStatic<LookMarks>().Epoch; }

uint64_t Looks::Redraws() { return AppStatic<LookMarks>().Redraws; }

}  // namespace velmora
