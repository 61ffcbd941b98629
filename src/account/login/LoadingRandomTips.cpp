/*
 * Shows one tip after another, each for the time its row gives, from a random start and round
 * again after the last.
 */
#include "account/login/LoadingRandomTips.h"

#include "core/framework/RandomUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRCheckversion.h"
#include "engine/ui/Text.h"

namespace velmora {

LoadingRandomTips::LoadingRandomTips(Handle<Text> tips)
    : m_RandomTips(std::move(tips)), m_Count(static_cast<int>(TableMgr::Rows<DRCheckversion>().size())) {
  if (m_Count == 0) return;
  // ShowNext steps on before it shows: of 5 tips, a draw of 2 shows tip 3 first, and a draw of 4
  // shows tip 0.
  m_CurIndex = RandomUtil::Range(0, m_Count - 1);
  ShowNext();
}

void LoadingRandomTips::Update(float elapseSeconds) {
  // ShowNext divides by the count.
  if (m_Count == 0) return;
  m_ElapseSeconds += elapseSeconds;
  if (m_ElapseSeconds > static_cast<float>(m_NextDeltaSecond)) ShowNext();
}

// A missing id leaves the time run out, so the next frame tries the one after.
void LoadingRandomTips::ShowNext() {
  m_CurIndex = (m_CurIndex + 1) % m_Count;
  const auto tip = TableMgr::FindDataRow<DRCheckversion>(m_CurIndex);
  if (!tip) return;
  m_RandomTips->SetText(tip->CheckVersionlanguageText);
  m_NextDeltaSecond = tip->ShowTime;
  m_ElapseSeconds = 0;
}

}  // namespace velmora
