#include "panels/reddots/RedDotView.h"

#include "base/Log.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"

namespace velmora {
namespace {

constexpr int kNumMax = 99;

}  // namespace

void RedDotView::Init() {
  m_View.Bind(RC());
  m_RedIcon = m_View.RedIcon.Object();
  m_RedNum = m_View.RedNum.Object();
  m_RedDotPanel = m_View.RedDotPanel.Object();
}

void RedDotView::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  m_Param = SetupWith(userData, RedDotController::RedDotParam());
  SetNum(0);
  if (m_Param.MountPoint) SetParent(m_Param.MountPoint);
}

void RedDotView::SetNum(int num) {
  if (m_RedDotPanel) m_RedDotPanel->SetActive(num > 0);
  if (m_RedIcon) m_RedIcon->SetActive(!m_Param.isShowNum);
  if (!m_RedNum) return;
  m_RedNum->GetComponentInChildren<Text>(true)->SetText(num > kNumMax ? Format("{0}+", kNumMax) : std::to_string(num));
  m_RedNum->SetActive(m_Param.isShowNum);
}

void RedDotView::Recycle() {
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
