#pragma once

#include "ui/UIFormController.h"
#include "views/heroes/StaffFilter.h"

namespace velmora {

// Which grades and stars of heroes the staff team screen lists.
class StaffFilterFormController : public UGuiFormController {
 public:
  // Bit k is the grade UR k + 1.
  enum Rarity { None = 0, SSR = 1, SR = 2, R = 4, N = 8, All = 15 };
  // Bit k is k + 1 stars.
  enum Star { NoStar = 0, S1 = 1, S2 = 2, S3 = 4, S4 = 8, S5 = 16, AllStars = 31 };

  struct Parameters {
    int rarity_ = Rarity::All;
    int star_ = Star::AllStars;
    Delegate<void(int rarity, int star)> Callback;
  };
  // A filter that leaves out the SR and N grades and the four and five stars.
  static Parameters Sample() { return {.rarity_ = SSR | R, .star_ = S1 | S2 | S3}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = StaffFilterFormController;

  void Reset();
  void Confirm();

  Parameters m_Parameters;
  StaffFilterView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
