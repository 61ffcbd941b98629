/*
 * Loads a dictionary asset over texts already in use and checks that they are replaced only when
 * the new ones arrive.
 */
#include "core/framework/AssetUtility.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/services/localization/LocalizedAssets.h"
#include "core/support/CoreFixture.h"
#include "core/support/ProvideAssets.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using DictionaryLoadTest = CoreFixture;

TEST_F(DictionaryLoadTest, TheOldTextsServeUntilTheNewOnesHaveArrived) {
  LocalizationComponent& localization = GameCore::Localization();
  localization.AddRawString("Old", "Farewell");
  localization.SetLanguage(Language::Korean);
  ProvideAssets(
      {{AssetUtility::GetDictionaryAsset("Default"),
        R"(<Dictionaries><Dictionary Language="Korean"><String Key="New" Value="Ahoy"/></Dictionary></Dictionaries>)"}});
  Step();

  localization.LoadDictionary("Default");
  // No frame has run since the request, so the old text must still serve. By the time "New" can be
  // found, "Old" must be gone.
  EXPECT_TRUE(localization.HasRawString("Old"));
  ASSERT_TRUE(StepUntil([&] { return localization.HasRawString("New"); }));
  EXPECT_FALSE(localization.HasRawString("Old"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
