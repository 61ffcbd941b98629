#pragma once

#include <cstdint>
#include <string>

#include "base/ForeignText.h"
#include "ui/UIFormController.h"
#include "views/social/ChatDetail.h"

namespace velmora {

// What the chat offers for another player whose head was tapped: their details, a private talk, a letter.
class ChatDetailFormController : public UGuiFormController {
 public:
  struct Param {
    int64_t m_UserId = 0;
    ForeignText m_UserName;
  };
  using Parameters = Param;
  static Parameters Sample() { return {20001, ForeignText("Mara <b>Quill</b>")}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = ChatDetailFormController;

  void OnDetailClick();
  void OnChatClick();
  void OnMailClick();

  int64_t m_UserId = 0;
  ForeignText m_UserName;
  ChatDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
