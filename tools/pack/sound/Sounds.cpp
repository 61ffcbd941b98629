/*
 * Adds a sound asset for each source in "sounds": a .sounds file holds recipes to synthesize, and
 * any other file is a recording whose bytes are kept unchanged. Both kinds end in the same layout,
 * the length in seconds followed by the audio file. A recipe that throws FormatError or a
 * recording that cannot be decoded is reported against its origin.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Format.h"
#include "pack/Steps.h"
#include "pack/sound/Voices.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

constexpr std::string_view kRoot = "Assets/Res/";
// At a gain of 1. There is room left for several sounds at once.
constexpr float kPeak = 0.4f;

std::string SoundAsset(float length, std::string_view file) {
  std::string bytes;
  package_format::Put(bytes, length);
  return bytes.append(file);
}

void AddSynthesized(Build& build, const Source& source, const Recipe& recipe, std::string key) try {
  // The cache key has to cover what shapes the samples: the stamp of the synthesizer's code and
  // each setting. A value left out would let an outdated sound come from the cache.
  for (const auto& [setting, value] : recipe.Settings) key += Format(" {0}={1}", setting, value);
  const auto synthesize = [&] {
    const Track track = Synthesize(recipe);
    return SoundAsset(track.Length(), track.ToWav(kPeak * recipe.Number("gain", 1)));
  };
  // Music is large, and a package is read whole.
  const std::string package =
      recipe.Get("voice") == "music" ? "music-" + Digest(recipe.Name).substr(0, 6) : source.Package();
  build.Add(AssetName(kRoot, recipe.Name), {package, Kind::Sound, recipe.Origin, build.Cached(key, synthesize)});
} catch (const FormatError& error) {
  build.Error(recipe.Origin, error.what());
}

// The decoder tells a recording's length only while a device is open.
void AddRecording(Build& build, const Source& source) {
  const std::string file = source.Read();
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  // No format changes are allowed, so the mixer converts each recording to 16-bit mono at kRate.
  // The length relies on that: 44100 decoded bytes are 22050 samples, or one second.
  Mix_OpenAudioDevice(Track::kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0);
  if (Mix_Chunk* decoded = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE)) {
    const float length = static_cast<float>(decoded->alen) / (Track::kRate * sizeof(int16_t));
    build.Add(AssetName(kRoot, source.Rest), {source.Package(), Kind::Sound, source.Origin, SoundAsset(length, file)});
    Mix_FreeChunk(decoded);
  } else {
    build.Error(source.Origin, Mix_GetError());
  }
  Mix_CloseAudio();
}

}  // namespace VELMORA_UNITY_ID

void AddSounds(Build& build) {
  const std::string stamp = build.CodeStamp("tools/pack/sound");
  for (const Source& source : build.Sources("sounds")) {
    if (source.File.extension() != ".sounds") {
      AddRecording(build, source);
      continue;
    }
    for (const Recipe& recipe : ReadRecipes(source)) AddSynthesized(build, source, recipe, stamp);
  }
}

}  // namespace velmora::pack
