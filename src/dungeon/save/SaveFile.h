#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace velmora::pve {

class Pve;

// The file that holds a suspended run.
namespace SaveFile {

// The run as indented JSON. Core events that are still queued are delivered first, so that none is lost.
std::string Serialize(Pve& pve);

// The run of a text, or nothing when the text is not a saved run. The result can be looked at (Pve::MainData tells
// whose run it is and how far it got), but has no client and no rules until Pve::RestoreEntityPve.
Ref<Pve> Deserialize(std::string_view text);

// Replaces the file in one step. On failure the old file is untouched, an error is logged, the player is told once
// (until a save goes through again) and the result is false.
[[nodiscard]] bool Write(Pve& pve, const std::filesystem::path& path);

struct Loaded {
  Ref<Pve> run;
  // The file as it was read, which the server is sent a hash of.
  std::string text;
};

// `run` is empty when there is no file. A file that holds no run is kept aside under another name, the player is told,
// and it counts as none.
Loaded Read(const std::filesystem::path& path);

}  // namespace SaveFile
}  // namespace velmora::pve
