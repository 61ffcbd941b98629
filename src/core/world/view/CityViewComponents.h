// What decorates the things that stand on a cell.
#pragma once

#include <optional>

#include "core/world/view/LeagueIconClass.h"
#include "core/world/view/ViewComponent.h"
#include "views/world/WLLevel.h"
#include "views/world/WLNpcCity.h"
#include "views/world/WLPlayerCity.h"

namespace velmora {

class WorldObjectView;

// A player's name, with the city's level and the alliance's flag.
class VcPlayerCity final : public HudViewComponent {
 public:
  using LeagueIconClass = velmora::LeagueIconClass;

  bool Init(WorldObjectView& view);
  void RefreshInfo();

 private:
  void OnLoadResComplete() override;
  void OnClear() override { m_LeagueIconClass.reset(); }

  Handle<WorldObjectView> m_View;
  // Made when the widget has arrived.
  std::optional<LeagueIconClass> m_LeagueIconClass;
  WLPlayerCityView m_Widget;  // the elements of its template, bound once
};

class VcNpcCity final : public HudViewComponent {
 public:
  bool Init(WorldObjectView& view);

 private:
  void OnLoadResComplete() override;

  Handle<WorldObjectView> m_View;
  WLNpcCityView m_Widget;  // the elements of its template, bound once
};

// The badge of a monster or resource point. `isGank` marks a monster that takes a rally.
class VcLevel final : public HudViewComponent {
 public:
  bool Init(WorldObjectView& view, int level, bool isGank);
  void SetLevel(int level, bool isGank);

 private:
  void OnLoadResComplete() override;
  void Refresh();

  Handle<WorldObjectView> m_View;
  int m_Level = 0;
  bool m_IsGank = false;
  WLLevelView m_Widget;  // the elements of its template, bound once
};

class VcCityFire final : public ViewComponent {
 public:
  void Init(WorldObjectView& view, int cityLevel);

 private:
  void OnLoadResComplete() override;
  void OnSetVisible(bool visible) override;
  void SetEffectScale();

  Handle<WorldObjectView> m_View;
  int m_CityLevel = 0;
};

class VcWarShield final : public ViewComponent {
 public:
  void Init(WorldObjectView& view);

 private:
  void OnLoadResComplete() override;

  Handle<WorldObjectView> m_View;
};

}  // namespace velmora
