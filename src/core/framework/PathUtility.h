#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::Utility::Path {

// With forward slashes only.
std::string GetRegularPath(std::string_view path);
// Joins the parts. A rooted part replaces everything before it, so check a name from outside before joining it.
std::string GetCombinePath(std::initializer_list<std::string_view> parts);
// The joined path as an address; a local path gets "file:///".
std::string GetRemotePath(std::initializer_list<std::string_view> parts);

std::string GetResourceNameWithSuffix(std::string_view name);
std::string GetResourceNameWithCrc32AndSuffix(std::string_view name, int hashCode);

// Deletes every folder of the tree that holds no file at any depth. True when the named folder itself went.
bool RemoveEmptyDirectory(std::string_view directoryName);

}  // namespace velmora::Utility::Path
