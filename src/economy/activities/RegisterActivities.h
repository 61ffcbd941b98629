#pragma once

namespace velmora {

// The activity centre, chapter tasks and the welfare events.
void RegisterActivities();

}  // namespace velmora
