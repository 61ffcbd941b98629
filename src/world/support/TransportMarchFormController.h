#pragma once

#include <vector>

#include "messages/Forward.h"
#include "models/world/MarchLeagueParameters.h"
#include "ui/UIFormController.h"
#include "views/world/TransportMarch.h"

namespace velmora {

class AdmiralIcon;
class ExtendedSlider;
class Image;
class InputField;
class Text;

// One resource of a transport: its stock, and a slider, buttons and a field that choose how much of it goes.
class TransportResTemplate : public Trackable {
 public:
  using Changed = Delegate<void(TransportResTemplate&)>;

  TransportResTemplate(const Handle<SceneObject>& root, Msg::EMoneyType type, Changed onChanged);

  // The stock is read again and nothing is chosen.
  void Reset();
  // At most the stock.
  void ResetSelectedAmount(int64_t amount);

  Msg::EMoneyType MoneyType{};
  int64_t AmountMax = 0;
  int64_t SelectedAmount = 0;
  Handle<SceneObject> Root;

 private:
  void SliderChanged(float value);
  void Tune(int change);
  void RefreshValue();
  void ChangeAmountInputFieldValue(const std::string& text);

  Changed OnChanged;
  Handle<Image> Avatar;
  Handle<Text> Name;
  Handle<ExtendedSlider> Slider;
  Handle<Text> MaxValue;
  Handle<InputField> AmountInputField;
};

// How much of each resource to send to an ally, with the tax it costs and the load against the transport's volume.
class TransportMarchFormController : public UGuiFormController {
 public:
  using Self = TransportMarchFormController;
  using Parameters = MarchLeagueParameters;
  static Parameters Sample();

  // The most that may leave before tax: the volume is what arrives. `taxPerMille` stays below 1000.
  static int GrossCap(int64_t volume, int taxPerMille);
  // Taken up to a whole unit on each resource.
  static int64_t TaxOf(const std::vector<int64_t>& amounts, int taxPerMille);
  // The travel time's text for a path of that length: a hundred seconds a unit.
  static std::string TravelTime(float pathLength);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void OnTechnologySynced();
  void RefreshTransportInfo();
  void RefreshResItems();
  void RefreshTransportVolume();
  int64_t MaxTransportAmount(Msg::EMoneyType type) const;
  void OnTransportValueChged(TransportResTemplate& line);
  void OnTransportButtonClick();

  MarchLeagueParameters marchParameters;
  int64_t m_TransportResourceMax = 0;
  std::vector<Ref<TransportResTemplate>> transportResItemList;
  Handle<AdmiralIcon> m_Icon;
  TransportMarchView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
