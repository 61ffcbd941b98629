#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/Trackable.h"

namespace velmora {

// A volume that every source sent to it, and to the groups below it, passes through.
class AudioMixerGroup : public Trackable {
 public:
  AudioMixerGroup(std::string path, Handle<AudioMixerGroup> parent) : m_Path(std::move(path)), m_Parent(parent) {}

  // "Master/BgMusic": the names of the groups above it and its own, joined by "/".
  const std::string& Path() const { return m_Path; }
  // With the volumes of the groups above it; 0 for a muted one.
  float EffectiveVolume() const;

  float Volume = 1;
  bool Mute = false;

 private:
  std::string m_Path;
  Handle<AudioMixerGroup> m_Parent;
};

// A tree of groups under "Master", found by their paths.
class AudioMixer : public Trackable {
 public:
  AudioMixer();

  // Adds a group below the one of the path's parent, which must exist. Gives the group that is there already.
  Ref<AudioMixerGroup> AddGroup(std::string_view path);
  // The groups whose path is this one or begins with it and a "/", in the order they were added.
  std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view path) const;

 private:
  std::vector<Ref<AudioMixerGroup>> m_Groups;
};

}  // namespace velmora
