/*
 * Makes a scroll view rest on pages: a drag stops the ease, its end picks the nearest page and
 * Update eases there, while pageTo jumps. Both ways meet in SetPage, which sets the target and the
 * dot and reports a change. Positions are normalized, from 0 to 1.
 */
#include "ui/widgets/ScrollViewListener.h"

#include "base/Containers.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"

namespace velmora {
namespace {

// Nearly through the ease, so that a view that is shown again is on its first page almost at once.
constexpr float kEaseTimeAtStart = 0.9f;

}  // namespace

ScrollView& ScrollViewListener::View() const { return *GetComponent<ScrollView>(); }

void ScrollViewListener::OnEnable() {
  m_TargetHorizontal = 0;
  m_IsEasing = true;
  m_EaseTime = kEaseTimeAtStart;
  ShowDot(0);
}

void ScrollViewListener::FitPages() {
  RectTransform& content = *View().Content;
  content.SetWidth(View().Viewport().Width() * static_cast<float>(content.Object().ChildCount()));
}

float ScrollViewListener::PositionOf(int page) const {
  const int pages = View().Content->Object().ChildCount();
  // Of 3 pages, page 1 lies at 1 / 2 = 0.5. A single page would divide by zero.
  return pages > 1 ? static_cast<float>(page) / static_cast<float>(pages - 1) : 0;
}

void ScrollViewListener::Update() {
  FitPages();
  if (!m_IsEasing) return;
  m_EaseTime += Time::Delta();
  const float progress = m_EaseTime * smooting;
  // Starts from where the view is now, not from where the ease began, so most of the way is
  // covered early.
  View().SetHorizontalNormalizedPosition(Lerp(View().HorizontalNormalizedPosition(), m_TargetHorizontal, progress));
  m_IsEasing = progress < 1;
}

void ScrollViewListener::OnBeginDrag(const PointerEventData&) {
  m_IsEasing = false;
  m_StartDragHorizontal = View().HorizontalNormalizedPosition();
}

void ScrollViewListener::OnEndDrag(const PointerEventData&) {
  const float position = View().HorizontalNormalizedPosition();
  // Dragged from 0.2 to 0.4 with a sensitivity of 0.5, the aim is 0.4 + 0.1 = 0.5.
  const float aim = Clamp01(position + (position - m_StartDragHorizontal) * sensitivity);
  int nearest = 0;
  for (int page = 1; page < Count; ++page) {
    if (std::abs(PositionOf(page) - aim) < std::abs(PositionOf(nearest) - aim)) nearest = page;
  }
  m_EaseTime = 0;
  m_IsEasing = true;
  SetPage(nearest);
}

void ScrollViewListener::pageTo(int index) {
  if (index < 0 || index >= Count) return;
  // The width comes first, since a normalized position is relative to it.
  FitPages();
  View().SetHorizontalNormalizedPosition(PositionOf(index));
  SetPage(index);
}

void ScrollViewListener::SetPage(int page) {
  m_TargetHorizontal = PositionOf(page);
  ShowDot(page);
  // The index starts at -1, so the first page set is reported too. It is stored before the
  // handlers run.
  if (std::exchange(m_CurrentPageIndex, page) != page) OnPageChanged.Invoke(page);
}

void ScrollViewListener::ShowDot(int page) {
  for (int i = 0; i < CountOf(DotObjList); ++i) {
    if (DotObjList[i]) DotObjList[i]->SetActive(i == page);
  }
}

VELMORA_DEFINE_COMPONENT(ScrollViewListener);

}  // namespace velmora
