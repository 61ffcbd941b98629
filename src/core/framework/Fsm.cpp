/*
 * Implements the part of a state machine that needs no owner class: the named data, where an empty
 * name throws even in a look-up or removal, and error texts that carry the full name.
 */
#include "core/framework/Fsm.h"

#include "core/framework/TextUtility.h"

namespace velmora {
namespace {

std::string CheckedName(std::string_view name) {
  if (name.empty()) throw ClientCoreException("Data name is invalid.");
  return std::string(name);
}

}  // namespace

std::string FsmBase::FullName() const { return Utility::Text::GetFullName(m_OwnerType, m_Name); }

Ptr<Variable> FsmBase::GetData(std::string_view name) const {
  const auto found = m_Datas.find(CheckedName(name));
  return found == m_Datas.end() ? nullptr : found->second.Get();
}

// A name already in use gets the new value, whatever type the old one had.
void FsmBase::Store(std::string_view name, Ref<Variable> data) { m_Datas[CheckedName(name)] = std::move(data); }

bool FsmBase::RemoveData(std::string_view name) { return m_Datas.erase(CheckedName(name)) > 0; }

void FsmBase::Shutdown() {
  m_CurrentStateTime = 0;
  m_Datas.clear();
  // Never reset, so whoever still holds the machine can tell that it has ended.
  m_IsDestroyed = true;
}

void FsmBase::ThrowAboutState(std::string_view pattern, const std::type_info& state) const {
  throw ClientCoreException(Format(pattern, FullName(), TypeName(state)));
}

}  // namespace velmora
