/*
 * Holds the non-template part of ViewBinder, where a failed lookup is counted and logged while
 * binding goes on with a null member.
 */
#include "core/widgets/View.h"

#include "base/Exception.h"
#include "base/Log.h"

namespace velmora {

void ViewBinder::operator()(Ref<Sprite>& member, std::string_view key) {
  member = m_Collector ? m_Collector->Get<Sprite>(key) : nullptr;
  if (!member) {
    ++m_Misses;
    Log::Error("The view of '{0}' finds no picture '{1}'.", m_Template, key);
  }
}

Handle<SceneObject> ViewBinder::Find(std::string_view key) {
  const auto object = m_Collector ? m_Collector->Get(key) : nullptr;
  if (!object) {
    ++m_Misses;
    Log::Error("The view of '{0}' finds no element '{1}'.", m_Template, key);
  }
  // A null result makes BindTo return true, so a missing key is not counted again through Missing.
  return object;
}

void ViewBinder::Missing(std::string_view key, const std::type_info& wanted) {
  ++m_Misses;
  Log::Error("The view of '{0}' finds '{1}' without its {2}.", m_Template, key, TypeName(wanted));
}

}  // namespace velmora
