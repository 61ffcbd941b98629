// The flagship moored in the harbour wears the sails and hull of the city's stage, as the research groups name them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "city/harbour/CityDynamicModularView.h"
#include "core/framework/AssetUtility.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/SpriteRenderer.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class FlagshipViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    const auto prefab = AssetLibrary::Instance().Find<Prefab>(AssetUtility::GetPrefabAsset("City/City"));
    m_Ship = prefab->Instantiate()->GetComponent<ReferenceCollector>()->Get("CityDynamicModular");
  }

  // The picture a part shows, or "(hidden)".
  std::string PartPicture(const std::string& part) {
    m_Player.Advance(drive::Player::kFrameSeconds);
    const auto object = m_Ship->GetComponent<ReferenceCollector>()->Get(part);
    if (!object->ActiveSelf()) return "(hidden)";
    const auto& picture = object->GetComponent<SpriteRenderer>()->Picture();
    if (!picture) return "(none)";
    return picture->Name.empty() && picture->GetTexture() ? picture->GetTexture()->Name : picture->Name;
  }

  Handle<SceneObject> m_Ship;
};

// Stage 2 (research groups 6 to 10) hoists two sails and names its hull's parts in two words each ("head_2"); the
// third and fourth sails stay down until later stages.
TEST_F(FlagshipViewTest, EachPartWearsItsStagesPictureAndAPartTheStageLacksIsHidden) {
  const CityDynamicModularView view(m_Ship);
  view.Update(6);
  struct Case {
    const char* Part;
    const char* Picture;
  };
  for (const auto& [part, picture] :
       {Case{"Sail_1", "City_Lv2/sail_2_a"}, Case{"Sail_2", "City_Lv2/sail_2_b"}, Case{"ShipHead", "City_Lv2/head_2"},
        Case{"Bracket", "City_Lv2/bracket_2"}, Case{"Sail_3", "(hidden)"}, Case{"Sail_4", "(hidden)"}}) {
    SCOPED_TRACE(part);
    EXPECT_THAT(PartPicture(part), testing::HasSubstr(picture));
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
