// Whatever is accepted as a log event must survive being written and read again.
#include <cstdint>
#include <cstdlib>

#include "core/services/log/LoggingData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora::LogDll;
  LoggingData event;
  try {
    event = LoggingData::FromDatagram({reinterpret_cast<const char*>(data), size});
  } catch (const DatagramError&) {
    return -1;
  }
  if (LoggingData::FromDatagram(event.ToDatagram()) != event) std::abort();
  return 0;
}
