// The first byte is the size of the pieces in which the rest arrives. What is read must not depend on it.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/Log.h"
#include "game/network/Frames.h"

namespace {

using namespace velmora;

std::vector<std::string> ReadInPieces(std::string_view stream, size_t pieceSize) {
  std::vector<std::string> results;
  FrameReader reader;
  try {
    for (size_t start = 0; start < stream.size(); start += pieceSize) {
      reader.Append(stream.substr(start, pieceSize));
      while (const auto message = reader.Next()) results.push_back(*message ? (*message)->ToJson() : "skipped");
    }
  } catch (const FrameError& error) {
    results.push_back(error.what());
  }
  return results;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return -1;
  Console::SetPrintThreshold(Console::Kind::Exception);
  const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (ReadInPieces(stream, data[0] + 1) != ReadInPieces(stream, size)) std::abort();
  return 0;
}
