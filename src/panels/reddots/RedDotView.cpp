/*
 * Shows one badge under its mount point, hidden from Setup until a count above 0 arrives, and
 * clears its parameters in Recycle.
 */
#include "panels/reddots/RedDotView.h"

#include "base/Log.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"

namespace velmora {
namespace {

constexpr int kNumMax = 99;

}  // namespace

void RedDotView::Init() { m_View.Bind(RC()); }

void RedDotView::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  m_Param = SetupWith(userData, RedDotController::RedDotParam());
  // SetNum reads m_Param, so the parameters must be stored first.
  SetNum(0);
  if (m_Param.MountPoint) SetParent(m_Param.MountPoint);
}

void RedDotView::SetNum(int num) {
  if (m_View.RedDotPanel) m_View.RedDotPanel->SetActive(num > 0);
  if (m_View.RedIcon.Object()) m_View.RedIcon.Object()->SetActive(!m_Param.isShowNum);
  if (!m_View.RedNum) return;
  // A count of 99 shows as 99, and 100 shows as 99+.
  m_View.RedNum->GetComponentInChildren<Text>(true)->SetText(num > kNumMax ? Format("{0}+", kNumMax)
                                                                           : std::to_string(num));
  m_View.RedNum->SetActive(m_Param.isShowNum);
}

void RedDotView::Recycle() {
  // The warning is for a badge whose object was destroyed while still in use; recycling goes on
  // regardless.
  if (IsInUse() && IsInited() && !Object()) {
    Log::Warning(
        "The object of type 'transform' has been destroyed but you are still trying to access it, "
        "ERedDotId = {0}",
        m_Param.eId);
  }
  SetNum(0);
  m_Param = {};
  UIEntityBase::Recycle();
}

}  // namespace velmora
