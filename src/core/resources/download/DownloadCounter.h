#pragma once

#include <cstdint>
#include <deque>

namespace velmora {

// The download speed over a moving window.
class DownloadCounter {
 public:
  void RecordDownloadedLength(int64_t downloadedLength);
  void Update(float realElapseSeconds);
  void Reset();

  // Seconds between two new figures, and how far back they look. Setting one starts the count over.
  float UpdateInterval() const { return m_UpdateInterval; }
  void SetUpdateInterval(float seconds);
  float RecordInterval() const { return m_RecordInterval; }
  void SetRecordInterval(float seconds);

  // Bytes a second.
  float CurrentSpeed() const { return m_CurrentSpeed; }

 private:
  struct DownloadCounterNode {
    int64_t DownloadedLength = 0;
    float ElapseSeconds = 0;
  };

  std::deque<DownloadCounterNode> m_Nodes;
  float m_UpdateInterval = 1;
  float m_RecordInterval = 30;
  float m_CurrentSpeed = 0;
  float m_Accumulator = 0;
  float m_TimeLeft = 0;
};

}  // namespace velmora
