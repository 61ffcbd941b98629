#pragma once

#include "ui/UIEntityBase.h"
#include "views/panels/AdmiralIcon.h"

namespace velmora {

class CommonButton;
class Image;

// A player's head in its ring. Its user data is the head's id in Lordhead; the user listens to BtnClick once the icon
// is ready, and recycling forgets the listeners.
//
//   UIEntityBase::Pop<AdmiralIcon>(WhileOpen(), member.Icon, {this, [this](AdmiralIcon& icon) {
//     icon.SetParent(m_Head);
//     icon.BtnClick->OnClick.Add(this, &Self::ShowMember);
//   }});
class AdmiralIcon : public UIEntityBase {
 public:
  AdmiralIcon() : UIEntityBase("AdmiralIcon") {}

  void Recycle() override;

  int m_IconId = 0;
  Handle<CommonButton> BtnClick;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  AdmiralIconView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
