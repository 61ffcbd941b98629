#include "core/launch/screen/SimulationProgress.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/support/CoreFixture.h"
#include "core/widgets/ProgressBar.h"
#include "engine/ui/Text.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using SimulationProgressTest = CoreFixture;

// The bar starts empty, runs to four fifths at a twentieth a frame, then creeps on at 0.0015 a frame.
TEST_F(SimulationProgressTest, TheBarRunsThenCreepsAndStopsWhenAsked) {
  GameCore::Localization().AddRawString("CheckVersion.Tips14", "Weighing anchor");
  const auto bar = SceneObject::Create("Bar")->AddComponent<ProgressBar>();
  bar->Transform().SetSize({200, 20});
  const auto text = SceneObject::Create("Text")->AddComponent<Text>();
  SimulationProgress progress(bar, text);

  bar->SetProgress(0.6f);
  progress.StartProgress();
  EXPECT_EQ(bar->Progress(), 0);
  EXPECT_EQ(text->GetText(), "Weighing anchor");
  StepFrames(10);
  EXPECT_NEAR(bar->Progress(), 0.5f, 1e-4);
  StepFrames(6 + 100);
  EXPECT_NEAR(bar->Progress(), 0.8f + 0.0015f * 100, 1e-3);
  progress.StopProgress();
  StepFrames(10);
  EXPECT_NEAR(bar->Progress(), 0.8f + 0.0015f * 100, 1e-3);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
