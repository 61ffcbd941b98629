#pragma once

#include <optional>
#include <span>

#include "base/Scope.h"
#include "economy/purchase/ActivityChargeItem.h"
#include "messages/Activity.h"
#include "models/activities/ActivityDataModel.h"
#include "ui/UIFormController.h"
#include "views/economy/ActivityCharge.h"

namespace velmora {

class CommonImage;
class CommonTimer;
class Image;
class RectTransform;
class Text;

// Rewards for the diamonds bought while the activity runs: a bar from the last tier reached to the next, a featured
// hero, and a row with a claim for each tier of the activity's group.
class ActivityChargeFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  // Where the bar starts and ends, and how full it is.
  struct Gauge {
    int Begin = 0;
    int End = 0;
    float Progress = 0;
  };
  // `top` is the largest tier of the whole table.
  static Gauge Measure(std::span<const ActivityChargeItem::Param> tiers, int amount, int top);
  // Claimable tiers first, then those not reached, then the claimed; by id within each.
  static bool SortTiers(const ActivityChargeItem::Param& a, const ActivityChargeItem::Param& b);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  ActivityChargeFormController() = default;

 protected:
  // The daily activity shows only today's tiers.
  explicit ActivityChargeFormController(bool daily) : m_Daily(daily) {}

 private:
  using Self = ActivityChargeFormController;

  void OnDataUpdate(const ActivityDataModel::EAActivityUpdate& update);
  void Release();
  void RefleshUI();
  // Returns the largest tier of the table.
  int ShowHeader();
  void ShowTime();
  // Both activities lay out the same body.
  ActivityChargeBodyView& Body() { return m_View.Body.Keys; }

  const bool m_Daily = false;
  float m_ProcessWidth = 0;
  std::optional<Msg::PbActivity> m_Activity;
  // The rows of the current listing.
  Scope m_tasks;
  ActivityChargeView m_View;  // the elements of its template, bound once
};

// The same for one day's purchases.
class ActivityDailyChargeFormController : public ActivityChargeFormController {
 public:
  ActivityDailyChargeFormController() : ActivityChargeFormController(true) {}
  static Parameters Sample();

  void OnOpen(const UserData& userData) override;
};

}  // namespace velmora
