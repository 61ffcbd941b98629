#pragma once

namespace velmora {

// The user data of the form LeagueUnjoinMain: the tab it opens on, in the order of its tab buttons.
enum class LeagueUnjoinTab { Create, Join, Apply, Num };

}  // namespace velmora
