#pragma once

#include <vector>

#include "core/world/model/WorldRecords.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class CommonText;
class Image;

// Paints an alliance's flag on a city's plate. The flag's node holds the shapes "Back1", "Back2"..., and each of those
// the fields "Area1", "Area2"..., which take a colour and an emblem. Ids without a row change nothing.
class LeagueIconClass {
 public:
  // One field of a shape. A field without a picture of its own stays blank.
  class Area {
   public:
    explicit Area(SceneObject& node);

    int Color() const { return m_iColor; }
    void SetColor(int colorId);
    // Emblem 1 is no emblem.
    int Icon() const { return m_iIcon; }
    void SetIcon(int iconId);
    void ShowText(bool show) const;

   private:
    int m_iIcon = 0;
    Handle<Image> m_Icon;
    int m_iColor = 0;
    Handle<Image> m_Color;
    Handle<CommonText> m_Text;
  };

  class BackGround {
   public:
    explicit BackGround(Handle<SceneObject> node);

    void OnSelect();
    void HideIcon();
    // Any emblem and colour in every field.
    void Random();

    std::vector<Area> Areas;
    Handle<SceneObject> gameObject;
  };

  // Shows the first shape.
  explicit LeagueIconClass(SceneObject& flag);

  // From 1. A shape that does not exist leaves the shown one.
  int IconType() const { return m_iBackGround; }
  void SetIconType(int backGround);
  BackGround& Icon() { return m_BackGrounds[m_iBackGround - 1]; }
  const BackGround& Icon() const { return m_BackGrounds[m_iBackGround - 1]; }
  // How many shapes the flag's template holds.
  int TypeCount() const { return static_cast<int>(m_BackGrounds.size()); }

  // Fields beyond the record's lists keep what they showed.
  void Setup(const ClientCorePbLeagueIcon& leagueIcon);
  void HideAreaIcon();

 private:
  Handle<SceneObject> LeagueIconBg;
  std::vector<BackGround> m_BackGrounds;
  int m_iBackGround = 0;
};

}  // namespace velmora
