#pragma once

#include <functional>

#include "models/explore/UserTradeKing.h"

namespace velmora {

class Button;
class Image;
class ReferenceCollector;
class SceneObject;
class Text;

// One port of the trade king's route: its picture and name, greyed until it is reached, with a mark for a beaten
// boss and one for the player's fleet.
class TradeCityItem : public Trackable {
 public:
  explicit TradeCityItem(Handle<SceneObject> root);

  void SetClickAction(std::function<void(TradeCityItem&)> clickAction) { ClickAction = std::move(clickAction); }
  // A port without its row keeps what it showed.
  void Refresh(const TradeCityVO& cityVo, bool withAnimation);

  Handle<SceneObject> Root() const { return m_Root; }
  TradeCityVO CityVO;

 private:
  void OnCityClicked();

  Handle<SceneObject> m_Root;
  Handle<Image> m_CityImage;
  Handle<Image> m_CityNameImage;
  Handle<SceneObject> m_FightSucc;
  Handle<SceneObject> m_FleetPostion;
  Handle<Text> m_CityNameText;
  std::function<void(TradeCityItem&)> ClickAction;
};

}  // namespace velmora
