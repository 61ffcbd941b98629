#pragma once

#include "pack/Build.h"

namespace velmora::pack {

// Runs the steps below in order. False when one of them has reported an error.
bool Pack(Build& build);

// Templates, prefabs, shaders, built-in assets and other files that are packed as they are.
void AddFiles(Build& build);
// Turns the templates and prefabs that AddFiles added into their expanded trees, which hold their sources too.
void ExpandTemplates(Build& build);
// Only the views of the templates, below `folder` (pack/Views.h).
void WriteTemplateViews(Build& build, const std::filesystem::path& folder);
void AddTexts(Build& build);
void AddTables(Build& build);
void AddPictures(Build& build);
void AddSounds(Build& build);
void AddWorld(Build& build);
void WritePackages(Build& build);
// The lists beside the packages and, when asked for, the update server's files and the expansion file.
void WriteResourceLists(Build& build);

}  // namespace velmora::pack
