/*
 * Fills the run's start parameters from a plain list of numbers, matched by position.
 */
#include "core/world/events/WorldEvents.h"

namespace velmora {

WorldEvents::PveStartParam::PveStartParam(bool isTem, int64_t userInfoId, const std::vector<int>& paramsList)
    : IsTemporarily(isTem), UserInfoId(userInfoId) {
  // The order here is the order of paramsList; changing it reassigns the values. Entries beyond
  // the table are ignored.
  int* const fields[] = {
      &LoadingUISerialId, &Instance, &Captain,    &FirstMate,   &SecondMate, &Blood,      &Attack,
      &Intelligence,      &Seed,     &LayerCount, &CaptainStar, &FirstStar,  &SecondStar, &EnterPveCountPreDay};
  for (size_t index = 0; index < std::min(paramsList.size(), std::size(fields)); ++index)
    *fields[index] = paramsList[index];
}

}  // namespace velmora
