#pragma once

#include <cstdint>
#include <deque>

namespace velmora {

// The download speed over a moving window.
class DownloadCounter {
 public:
  void RecordDownloadedLength(int64_t downloadedLength);
  void Update(float realElapseSeconds);
  void Reset() { *this = {}; }

  // Bytes a second.
  float CurrentSpeed() const { return m_CurrentSpeed; }

 private:
  struct DownloadCounterNode {
    int64_t DownloadedLength = 0;
    float ElapseSeconds = 0;
  };

  std::deque<DownloadCounterNode> m_Nodes;
  float m_CurrentSpeed = 0;
  float m_Accumulator = 0;
  float m_TimeLeft = 0;
};

}  // namespace velmora
