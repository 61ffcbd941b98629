/*
 * Holds whether the player has answered the questionnaire, as the server last reported it.
 */
#pragma once

#include <string>

#include "models/ServerModel.h"

namespace velmora {

class QuestionnaireModel : public ServerModel<QuestionnaireModel> {
 public:
  struct EAQuestionnaireStateChange : HotfixGameEventArgs<EAQuestionnaireStateChange> {};

  static void NcQuestionnaire(const std::string& answer);

  using Handles = Messages<Msg::NsInitQuestionnaire, Msg::NsQuestionnaire>;
  void On(const Msg::NsInitQuestionnaire& message);
  void On(const Msg::NsQuestionnaire& message);

  // Set by the server's messages, not by sending an answer. False may also mean that no message
  // has come yet.
  bool HaveTheAnswer = false;

 protected:
  void OnClear() override { HaveTheAnswer = false; }

 private:
  void SetAnswered(bool answered);
};

}  // namespace velmora
