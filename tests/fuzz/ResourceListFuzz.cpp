// A downloaded version list is either refused, or names only files below the resource folder and survives a rewrite.
#include <cstdlib>

#include "base/Exception.h"
#include "base/Files.h"
#include "core/resources/lists/ResourceList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  constexpr auto kKind = ResourceListKind::Version;
  ResourceList list;
  try {
    list = ResourceList::Read(kKind, {reinterpret_cast<const char*>(data), size});
  } catch (const ClientCoreException&) {
    return -1;
  }
  for (const ResourceRecord& record : list.Resources) {
    if (!IsSafeRelativePath(record.Name.FullName())) std::abort();
  }
  if (ResourceList::Read(kKind, list.Write(kKind, {1, 2, 3, 4})) != list) std::abort();
  return 0;
}
