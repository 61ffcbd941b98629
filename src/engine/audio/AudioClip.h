#pragma once

#include "engine/assets/Asset.h"

struct Mix_Chunk;

namespace velmora {

// A sound file. It is decoded when a device first plays it.
class AudioClip : public Asset {
 public:
  AudioClip(std::string file, float length) : m_File(std::move(file)), m_Length(length) {}

  // In seconds.
  float Length() const { return m_Length; }

 private:
  friend class AudioDevice;

  std::string m_File;
  float m_Length;
  std::shared_ptr<Mix_Chunk> m_Decoded;
};

}  // namespace velmora
