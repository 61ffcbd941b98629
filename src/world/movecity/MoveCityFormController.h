#pragma once

#include <array>

#include "base/Ref.h"
#include "engine/scene/Math.h"
#include "ui/UIFormController.h"
#include "views/world/MoveCity.h"

namespace velmora {

class DisplayObject;
class PrefabInstance;
class SceneObject;
class Text;
struct PointerEventData;

// Places the city on the sea before it is moved: a marker over the world, a tile on the cell under it that is green
// where the city may go and red where not, and the city's model following the marker. Held near an edge of the screen,
// the marker slides the map along.
class MoveCityFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  using Self = MoveCityFormController;
  // The cell to start on.
  using Parameters = Vector2Int;
  static Parameters Sample() { return {470, 318}; }

  // Tile colours: sea that the city may move to, and anything else.
  static constexpr Color kFreeColor = Color::FromBytes(0x02, 0xCF, 0x54, 0x7F);
  static constexpr Color kBlockedColor = Color::FromBytes(0xFF, 0x00, 0x00, 0x66);
  // Bands of the screen, in viewport units, where the marker slides the map.
  static constexpr float kSlideLeft = 0.15f, kSlideRight = 0.85f, kSlideBack = 0.1f, kSlideForward = 0.9f;

  // Where the map slides for a marker at this viewport point; zero inside every band.
  static Vector3 SlideDirection(Vector2 viewport);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  Vector2Int Destination() const { return destination_; }

 private:
  void AdjustDestination();
  void AdjustDragArea();
  void AdjustPlaceholders();
  void AdjustPlaceholder(DisplayObject& placeholder, Vector2Int cell);
  void CalcPlaceholders();
  void AdjustCityModel();
  void OnLoadCityComplete() { AdjustCityModel(); }
  void OnDrag(const PointerEventData& event);
  void MoveWorldCamera();
  void Confirm();
  // Where the marker stands on the screen, in pixels.
  Vector2 MarkerScreenPoint() const;
  // A point of the UI's space over this point of the world.
  Vector3 World2UI(const Vector3& worldPoint) const;

  Vector2Int destination_;
  // The city takes one cell.
  std::array<Ref<DisplayObject>, 1> placeholders_;
  Ref<PrefabInstance> city_model_;
  MoveCityView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
