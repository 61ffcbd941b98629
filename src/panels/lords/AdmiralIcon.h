#pragma once

#include "ui/UIEntityBase.h"
#include "views/panels/AdmiralIcon.h"

namespace velmora {

// A player's head in its ring. Its user data is the head's id in Lordhead; the user listens to BtnClick once the icon
// is ready, and recycling forgets the listeners.
//
//   UIEntityBase::Pop<AdmiralIcon>(WhileOpen(), member.Icon, {this, [this](AdmiralIcon& icon) {
//     icon.SetParent(m_Head);
//     icon.BtnClick->OnClick.Add(this, &Self::ShowMember);
//   }});
class AdmiralIcon : public UIEntityBase {
  AdmiralIconView m_View;  // the elements of its template, bound once

 public:
  AdmiralIcon() : UIEntityBase("AdmiralIcon") {}

  void Recycle() override;

  int m_IconId = 0;
  // The view's own button, which its users listen to.
  const Keyed<CommonButton, RectTransform>& BtnClick = m_View.BtnClick;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;
};

}  // namespace velmora
