// What a busy form of 300 elements costs: to load, to show, to change one text in, and to draw.
#include <chrono>
#include <cstdio>

#include "base/AppStatic.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

using namespace velmora;

// Each of the 50 rows makes six elements: the row itself, its image, two texts, the button and the
// button's own text. That is where the 300 come from, the column aside.
constexpr const char* kForm = R"(
  <Column pad="20" gap="4">
    <Repeat count="50">
      <Row tint="black/50" gap="12">
        <Image size="32" color="white"/>
        <Text grow="1" font-size="22" text="Sloop number $i of the northern fleet"/>
        <Text font-size="22" text="12,500"/>
        <Button layout="row" tint="white"><Text font-size="22" text="Repair"/></Button>
      </Row>
    </Repeat>
  </Column>)";

// Does the work once untimed, so that what only the first call pays stays out of the mean, then
// 100 times timed. The work therefore runs 101 times and must leave things ready for its own next
// call.
template <class Work>
void Report(const char* name, Work work) {
  constexpr int kRounds = 100;
  work();
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) work();
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  std::printf("%s %.3f\n", name, time.count() / kRounds);
}

void Measure() {
  Screen::SetSize(Screen::kReferenceSize);
  const auto stage = SceneObject::Create("Stage");
  const auto canvas = stage->AddComponent<Canvas>();
  Ref<Prefab> prefab;
  Report("form_load_ms", [&] { prefab = Prefab::FromText(kForm); });
  Report("form_instantiate_and_lay_out_ms", [&] {
    // Without this, each round would lay out the forms of all the rounds before it as well. The
    // last round's form stays on the stage for the measurements below.
    stage->DestroyChildren();
    SceneTree::Instance().FreeDestroyed();
    prefab->Instantiate(stage);
    Canvas::UpdateAll();
  });

  const auto label = stage->GetComponentInChildren<Text>();
  int count = 0;
  Report("form_change_text_ms", [&] {
    // The count goes up with each call, so no round sets the text that is already there.
    label->SetText(std::to_string(++count));
    Canvas::UpdateAll();
  });

  Matrix4 pixelsToView(1);
  // Pixels from 0 to the width map to -1 to 1: at a width of 1000, x = 0 gives -1, 500 gives 0 and
  // 1000 gives 1. The height goes the same way.
  pixelsToView[0][0] = 2.0f / static_cast<float>(Screen::Width());
  pixelsToView[1][1] = 2.0f / static_cast<float>(Screen::Height());
  pixelsToView[3] = {-1, -1, 0, 1};
  DrawList list;
  Report("form_draw_list_ms", [&] {
    list.Reset(pixelsToView);
    canvas->Draw(list, nullptr);
    list.Finish();
  });
  std::printf("form_draw_calls %zu\n", list.Batches().size());
}

}  // namespace

int main() {
  Measure();
  // The locals of Measure, the prefab reference and the draw list among them, are gone by now,
  // before the statics are reset.
  velmora::ResetAppStatics();
}
