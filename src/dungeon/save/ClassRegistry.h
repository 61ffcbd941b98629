#pragma once

#include <initializer_list>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "base/Registry.h"
#include "dungeon/RunObject.h"

namespace velmora::pve {

// Every class that a table row or a saved run may name, except the skills, which are never saved.
class ClassRegistry {
 public:
  static const ClassRegistry& Instance();

  template <class... T>
  void Add() {
    (AddAs<T>({ShortTypeName(typeid(T))}), ...);
  }

  // A class that the tables know by several names. It is saved under the first.
  template <class T>
  void AddAs(std::initializer_list<std::string_view> names) {
    m_Names.emplace(typeid(T), *names.begin());
    for (const std::string_view name : names) m_Classes.Add<T>(name);
  }

  // Empty when the name is unknown or names something that is not a T.
  template <class T>
  Ref<T> Create(std::string_view name) const {
    return m_Classes.Create(name).template As<T>();
  }

  const std::string& NameOf(const RunObject& object) const;
  std::vector<std::string> Names() const { return m_Classes.Names(); }

 private:
  ClassRegistry();

  Registry<RunObject> m_Classes;
  std::unordered_map<std::type_index, std::string> m_Names;
};

// Each family lists its classes at the end of its own file.
void RegisterInstances(ClassRegistry& classes);
void RegisterBoardItems(ClassRegistry& classes);
void RegisterStoryItems(ClassRegistry& classes);
void RegisterMonsters(ClassRegistry& classes);
void RegisterAttendants(ClassRegistry& classes);
void RegisterImmediateBehaviors(ClassRegistry& classes);
void RegisterWaitingBehaviors(ClassRegistry& classes);
void RegisterPanelBehaviors(ClassRegistry& classes);
void RegisterAttributeEffects(ClassRegistry& classes);
void RegisterStates(ClassRegistry& classes);
void RegisterConditions(ClassRegistry& classes);
void RegisterCastingTraits(ClassRegistry& classes);
void RegisterAttributeTraits(ClassRegistry& classes);
void RegisterClickTraits(ClassRegistry& classes);
void RegisterSkillNumberTraits(ClassRegistry& classes);
void RegisterDamageTraits(ClassRegistry& classes);
void RegisterDeathTraits(ClassRegistry& classes);
void RegisterRowTraits(ClassRegistry& classes);
void RegisterItemTraits(ClassRegistry& classes);

}  // namespace velmora::pve
