#pragma once

#include <optional>

#include "core/world/view/LeagueIconClass.h"
#include "messages/Forward.h"
#include "models/league/League.h"
#include "ui/UIEntityBase.h"
#include "views/panels/LeagueIconBg.h"

namespace velmora {

class CommonButton;
class RectTransform;

// An alliance's flag: a shape, and a colour and an emblem in each of its fields. Its user data is a League::LeagueIcon,
// another LeagueIcon to copy, or nothing for the first shape with what it showed last. Users listen to Button once it
// is ready; recycling forgets the listeners and the greying, and each shape keeps its fields.
//
//   UIEntityBase::Pop<LeagueIcon>(WhileOpen(), league.Icon, {this, [this](LeagueIcon& flag) { flag.SetParent(m_Flag);
//   }});
class LeagueIcon : public UIEntityBase {
 public:
  using BackGround = LeagueIconClass::BackGround;
  using Area = LeagueIconClass::Area;

  LeagueIcon() : UIEntityBase("LeagueIconBg") {}

  // From 1; a shape that the template lacks leaves the shown one.
  int IconType() const;
  void SetIconType(int value);
  int TypeCount() const;
  // The shape shown.
  BackGround& Icon();

  void Setup(const LeagueIcon& other);
  void Setup(const League::LeagueIcon& value);
  // What it shows, for a request.
  Msg::PbLeagueIcon GenPb() const;
  // Any shape, with any colour and emblem in each field.
  void Random();
  // Every field without emblem, in the colours 1 and 2 by turns and with its label: a sample of the shape.
  void HideAreaIcon();
  void ToGray();
  void ToNormal();

  void Recycle() override;
  // Scales the flag to the width of the parent, or of the parent grid's cells.
  void SetParent(const Handle<SceneObject>& parent) override;

  const Handle<CommonButton>& Button() const { return m_View.Button; }
  Handle<RectTransform> LeagueIconBg;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void SetOpacity(float alpha);

  std::optional<LeagueIconClass> m_Painter;
  LeagueIconBgView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
