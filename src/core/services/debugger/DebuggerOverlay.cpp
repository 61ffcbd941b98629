#include "core/services/debugger/DebuggerOverlay.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

// At scale 1 the screen is this many units wide, so that the default window fits any screen.
constexpr float kScreenWidth = 660;
constexpr float kMinVisible = 40;
constexpr int kAboveEverything = 32000;
constexpr Color kButtonColor{0.16f, 0.22f, 0.3f, 1};
constexpr Color kSelectedColor{0.18f, 0.45f, 0.66f, 1};

// Adds up how far its object is dragged, in pixels.
class DragArea final : public UIBehaviour, public IDragHandler {
 public:
  VELMORA_COMPONENT(DragArea)

  void OnDrag(const PointerEventData& event) override { Moved += event.Delta; }

  Vector2 Moved{0, 0};
};
VELMORA_DEFINE_COMPONENT(DragArea);

}  // namespace

DebuggerOverlay::DebuggerOverlay() : m_Root(SceneObject::Create("Debugger")) {
  m_Root->AddComponent<Canvas>()->SetSortingOrder(kAboveEverything);
  m_Elements =
      AssetLibrary::Instance().Find<Prefab>("Debugger")->Instantiate(m_Root)->GetComponent<ReferenceCollector>();
  m_Elements->Get("TitleBar")->AddComponent<DragArea>();
}

DebuggerOverlay::~DebuggerOverlay() {
  if (m_Root) m_Root->Destroy();
}

void DebuggerOverlay::Show(const std::string& title, const DebuggerGui& gui, Rect& rect, float scale) {
  // The pages write their titles and cells as the debugger's own rich text, with what they show of the log escaped.
  // By string here and below: a view would bring the widgets, a floor above the services, into the debugger.
  m_Elements->Get<Text>("Title")->SetText(Markup::OfGameString(title));
  ShowLines("Fixed", gui, 0, gui.FixedLineCount());
  ShowLines("Scrolled", gui, gui.FixedLineCount(), gui.Lines().size());
  Place(rect, scale);
  if (gui.FollowsEnd()) m_Elements->Get<ScrollView>("Scroll")->SetVerticalNormalizedPosition(0);  // by string: above
}

void DebuggerOverlay::Place(Rect& rect, float scale) {
  const float pixelsPerUnit = scale * static_cast<float>(Screen::Width()) / kScreenWidth;
  // By string: a view would bring the widgets into the services, and the drag area is added at run time.
  const Vector2 moved = std::exchange(m_Elements->Get<DragArea>("TitleBar")->Moved, {0, 0}) / pixelsPerUnit;
  const Vector2 limit = Vector2(Screen::Size()) / pixelsPerUnit - kMinVisible;
  rect.x = std::min(rect.x + moved.x, limit.x);
  rect.y = std::max(0.0f, std::min(rect.y - moved.y, limit.y));
  rect.x = std::max(rect.x, kMinVisible - rect.width);

  const auto window = m_Elements->GetComponent<RectTransform>();
  window->Object().SetLocalScale(pixelsPerUnit);
  window->SetAnchoredPosition(Vector2(rect.x, -rect.y) * pixelsPerUnit);
  window->SetSize({std::max(rect.width, window->Rules().Min.x), rect.height});
}

void DebuggerOverlay::ShowLines(const char* containerKey, const DebuggerGui& gui, size_t first, size_t end) {
  SceneObject& container = *m_Elements->Get(containerKey);
  Populate(container, "Line", static_cast<ptrdiff_t>(end - first));
  for (size_t line = first; line < end; ++line) {
    SceneObject& view = *container.ChildSpan()[line - first];
    const DebuggerGui::Line& cells = gui.Lines()[line];
    Populate(view, "Cell", std::ssize(cells));
    for (size_t cell = 0; cell < cells.size(); ++cell) ShowCell(*view.ChildSpan()[cell], cells[cell], {line, cell});
  }
}

void DebuggerOverlay::ShowCell(SceneObject& view, const DebuggerGui::Cell& cell, DebuggerGui::Position position) {
  view.GetComponentInChildren<Text>()->SetText(Markup::OfGameString(cell.Text));
  view.GetComponent<Image>()->SetColor(!cell.IsButton ? Color::Clear() : cell.IsOn ? kSelectedColor : kButtonColor);
  const auto button = view.GetComponent<Button>();
  button->SetEnabled(cell.IsButton);
  button->OnClick.Set(this, [this, position] { m_Pressed = position; });
}

void DebuggerOverlay::Populate(SceneObject& parent, const char* sampleKey, ptrdiff_t count) {
  while (std::ssize(parent.ChildSpan()) < count) m_Elements->Get(sampleKey)->Clone(parent);
  for (ptrdiff_t i = 0; i < std::ssize(parent.ChildSpan()); ++i) parent.ChildSpan()[i]->SetActive(i < count);
}

}  // namespace velmora
