/*
 * Turns byte counts, recorded as they arrive, into a smoothed speed. Update ages the recorded
 * nodes, drops those that have reached the record interval and, once the update interval has run
 * out, divides the bytes that are left by the time they cover.
 */
#include "core/resources/download/DownloadCounter.h"

#include <algorithm>

#include "base/Exception.h"

namespace velmora {

void DownloadCounter::Reset() {
  m_Nodes.clear();
  m_CurrentSpeed = 0;
  m_Accumulator = 0;
  m_TimeLeft = 0;
}

void DownloadCounter::SetUpdateInterval(float seconds) {
  if (seconds <= 0) throw ClientCoreException("Update interval is invalid.");
  m_UpdateInterval = seconds;
  Reset();
}

void DownloadCounter::SetRecordInterval(float seconds) {
  if (seconds <= 0) throw ClientCoreException("Record interval is invalid.");
  m_RecordInterval = seconds;
  Reset();
}

void DownloadCounter::RecordDownloadedLength(int64_t downloadedLength) {
  if (downloadedLength > 0) m_Nodes.push_back({downloadedLength});
}

void DownloadCounter::Update(float realElapseSeconds) {
  if (m_Nodes.empty()) return;
  // Grows with the window until it is full, so that an early figure is not too low: 600 bytes
  // after 2 seconds give 300 a second, not 600 / 30.
  m_Accumulator = std::min(m_Accumulator + realElapseSeconds, m_RecordInterval);
  m_TimeLeft -= realElapseSeconds;
  for (DownloadCounterNode& node : m_Nodes) node.ElapseSeconds += realElapseSeconds;
  while (!m_Nodes.empty() && m_Nodes.front().ElapseSeconds >= m_RecordInterval) m_Nodes.pop_front();

  if (m_Nodes.empty()) {
    Reset();
  } else if (m_TimeLeft <= 0) {
    int64_t total = 0;
    for (const DownloadCounterNode& node : m_Nodes) total += node.DownloadedLength;
    m_CurrentSpeed = m_Accumulator > 0 ? static_cast<float>(total) / m_Accumulator : 0;
    // Adding instead of assigning carries an overshoot over: with an interval of 1, -0.2 becomes
    // 0.8.
    m_TimeLeft += m_UpdateInterval;
  }
}

}  // namespace velmora
