/*
 * Shows queued tips one after another. ShowTips puts text, icon and color into three queues that
 * run in parallel, and a single PopTip routine takes one of each, gives them to a free copy of the
 * template, and waits ShowTime before the next. A copy frees itself when its tween completes,
 * which lets GetPopTipsItem hand it out again.
 */
#include "panels/effects/PvePopTips.h"

#include "core/services/objects/SpriteUtility.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "views/panels/PvePopTips.h"

namespace velmora {

void PvePopTips::PvePopTipsItem::Init(const Handle<SceneObject>& view) {
  m_Go = view;
  m_Trans = view->GetComponent<RectTransform>();
  // A copy of the tip pattern, with its keys.
  PvePopTipsView::TipTemplateView keys;
  keys.Bind(*view->GetOrAddComponent<ReferenceCollector>());
  m_Image = keys.Image;
  m_Tips = keys.Tips;
  used = false;
}

void PvePopTips::PvePopTipsItem::ShowTips(const ShownText& text, const std::string& iconPath, const Color& color) {
  if (m_Tips) {
    m_Tips->SetText(text);
    m_Tips->SetColor(color);
  }
  used = true;
  m_Go->SetActive(true);
  // A reused copy may still stand where LiftShownTips left it. Moving it last among its siblings
  // places it after the older tips.
  m_Go->SetLocalPosition({0, 0, 0});
  m_Go->SetAsLastSibling();
  // The tween also serves as the clock that frees the copy. With 1 s of life and a start every 0.3
  // s, a steady stream needs about four copies.
  Tweens::Scale(m_Go, 1, kTipLifetime).OnComplete({this, &PvePopTipsItem::Disable});
  if (!m_Image) return;
  // Hidden first, so that a reused copy does not keep the icon of an earlier tip when this one has
  // none.
  m_Image->Object().SetActive(false);
  if (!iconPath.empty()) Utility::SetSprite(m_Image, iconPath, true, true);
}

void PvePopTips::PvePopTipsItem::Disable() {
  if (m_Go) m_Go->SetActive(false);
  used = false;
}

PvePopTips::PvePopTips(const Handle<SceneObject>& root) { Init(root); }

void PvePopTips::Init(const Handle<SceneObject>& root) {
  m_Go = root;
  // Every place that shows tips includes the tips' template.
  PvePopTipsView view;
  view.Bind(*root->GetOrAddComponent<ReferenceCollector>());
  m_TipTemplate = view.TipTemplate.Object();
  m_Backing = view.TipTemplate.Keys.Backing.Object();
  m_TipTemplate->SetActive(false);
}

void PvePopTips::ShowOnABacking() {
  // The strip is switched on in the template, and copies take it over when they are cloned, so
  // this belongs before the first tip.
  if (m_Backing) m_Backing->SetActive(true);
}

void PvePopTips::ShowTips(const ShownText& text, const std::string& iconPath) {
  Enqueue(text, iconPath, Color::White());
}

void PvePopTips::ShowTips(const ShownText& text, const Color& color) { Enqueue(text, {}, color); }

void PvePopTips::Enqueue(const ShownText& text, const std::string& iconPath, const Color& color) {
  tipsList.push_back(text);
  iconList.push_back(iconPath);
  colorList.push_back(color);
  if (m_Showing) return;
  // Raised before the start, because PopTip lowers it at its end. Were the routine to end at once,
  // raising it afterwards would block all later tips.
  m_Showing = true;
  StartRoutine(*this, PopTip());
}

Routine PvePopTips::PopTip() {
  while (!tipsList.empty()) {
    // Its root may go with the screen while tips still wait.
    if (!m_TipTemplate) break;
    // Copied out, since popping destroys the front elements.
    const ShownText text = tipsList.front();
    const std::string icon = iconList.front();
    const Color color = colorList.front();
    tipsList.pop_front();
    iconList.pop_front();
    colorList.pop_front();
    // Comes before the new tip takes its copy, so that only older tips move and the new one starts
    // at the origin.
    if (m_Stack) LiftShownTips();
    GetPopTipsItem().ShowTips(text, icon, color);
    co_await Seconds(ShowTime);
  }
  // After a break, tips may still be waiting; they are dropped with the root.
  tipsList.clear();
  iconList.clear();
  colorList.clear();
  m_Showing = false;
}

void PvePopTips::LiftShownTips() {
  for (const auto& item : m_PvePopTipsItems) {
    if (!item->used || !item->m_Go || !item->m_Trans) continue;
    // With tips 40 high, the third one finds the first lifted to 80 and the second to 40.
    item->m_Go->SetLocalPosition(item->m_Go->LocalPosition() + Vector3(0, item->m_Trans->Height(), 0));
  }
}

PvePopTips::PvePopTipsItem& PvePopTips::GetPopTipsItem() {
  for (const auto& item : m_PvePopTipsItems) {
    if (!item->used) return *item;
  }
  // Each item is allocated on its own, so its address holds when the vector grows while a tween's
  // callback still points to it.
  auto& item = m_PvePopTipsItems.emplace_back(std::make_unique<PvePopTipsItem>());
  item->Init(m_TipTemplate->Clone(m_TipTemplate->Parent()));
  return *item;
}

}  // namespace velmora
