/*
 * Keeps one node for each recorded batch of bytes, ages them in Update and drops those that reach
 * 30 seconds. The speed is the sum of the remaining nodes over the time covered, worked out about
 * once a second; when the last node leaves, everything returns to zero.
 */
#include "core/services/download/DownloadCounter.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float kUpdateInterval = 1;
constexpr float kRecordInterval = 30;

}  // namespace

void DownloadCounter::RecordDownloadedLength(int64_t downloadedLength) {
  if (downloadedLength > 0) m_Nodes.push_back({downloadedLength});
}

void DownloadCounter::Update(float realElapseSeconds) {
  if (m_Nodes.empty()) return;
  // Until 30 seconds have passed, the divisor is the time so far: 1000 bytes after 0.5 seconds
  // give 2000 a second, not 33.
  m_Accumulator = std::min(m_Accumulator + realElapseSeconds, kRecordInterval);
  m_TimeLeft -= realElapseSeconds;
  for (DownloadCounterNode& node : m_Nodes) node.ElapseSeconds += realElapseSeconds;
  while (!m_Nodes.empty() && m_Nodes.front().ElapseSeconds >= kRecordInterval) m_Nodes.pop_front();

  if (m_Nodes.empty()) {
    Reset();
  } else if (m_TimeLeft <= 0) {
    int64_t total = 0;
    for (const DownloadCounterNode& node : m_Nodes) total += node.DownloadedLength;
    m_CurrentSpeed = m_Accumulator > 0 ? static_cast<float>(total) / m_Accumulator : 0;
    m_TimeLeft += kUpdateInterval;
  }
}

}  // namespace velmora
