#pragma once

#include "core/support/CoreFixture.h"
#include "core/world/scene/City.h"
#include "data/support/TestTables.h"

namespace velmora {

// The core with the packed content and the sample tables, and the four scenes loaded and initialised but not entered.
// The player's city is in the home waters.
class WorldFixture : public CoreFixture {
 public:
  static constexpr Vector2Int kHome{470, 320};

  struct FakeCityView : ClientCore::City::ICityView {
    bool Init() override { return true; }
    void UpdateCityView() override { ++Updates; }
    void Destroy() override {}
    void CreatCity() override {}
    void SetVisible(bool active) override { Visible = active; }
    bool CityViewLoaded() const override { return true; }

    int Updates = 0;
    bool Visible = false;
  };

 protected:
  WorldFixture();
  // What the procedures do at each login.
  void LoadScenes();

  TestTables m_Tables{TestTables::Sample};
  Ref<FakeCityView> m_CityView = MakeRef<FakeCityView>();
};

}  // namespace velmora
