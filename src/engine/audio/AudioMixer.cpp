/*
 * Keeps the groups in a flat list, with the tree held in their paths and parent handles. Master
 * comes first and has no parent, and further groups hang below one already listed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "base/Exception.h"
#include "base/Format.h"

namespace velmora {

float AudioMixerGroup::EffectiveVolume() const {
  // A group at 0.5 below a Master at 0.8 gives 0.4.
  const float own = Mute ? 0 : std::clamp(Volume, 0.0f, 1.0f);
  return m_Parent ? own * m_Parent->EffectiveVolume() : own;
}

AudioMixer::AudioMixer() { m_Groups.push_back(MakeRef<AudioMixerGroup>("Master", nullptr)); }

Ref<AudioMixerGroup> AudioMixer::AddGroup(std::string_view path) {
  const auto same = std::ranges::find(m_Groups, path, &AudioMixerGroup::Path);
  if (same != m_Groups.end()) return *same;
  const size_t slash = path.rfind('/');
  // "Master/Music/Battle" looks for "Master/Music". A new path without a slash looks for an empty
  // path, which no group has, and throws.
  const std::string_view parentPath = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
  const auto parent = std::ranges::find(m_Groups, parentPath, &AudioMixerGroup::Path);
  if (parent == m_Groups.end()) throw ClientCoreException(Format("Audio mixer group '{0}' has no parent.", path));
  return m_Groups.emplace_back(MakeRef<AudioMixerGroup>(std::string(path), *parent));
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view path) const {
  std::vector<Ref<AudioMixerGroup>> found;
  for (const Ref<AudioMixerGroup>& group : m_Groups) {
    const std::string_view candidate = group->Path();
    // The slash keeps "Master/Bg" from matching "Master/BgMusic".
    if (candidate.starts_with(path) && (candidate.size() == path.size() || candidate[path.size()] == '/'))
      found.push_back(group);
  }
  return found;
}

}  // namespace velmora
