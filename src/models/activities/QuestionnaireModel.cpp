/*
 * Sends the player's answer and takes in the server's word on whether there is one. Both messages
 * end in SetAnswered, which keeps the flag and the badge in step.
 */
#include "models/activities/QuestionnaireModel.h"

#include "messages/Activity.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/RedDotModel.h"

namespace velmora {

void QuestionnaireModel::NcQuestionnaire(const std::string& answer) {
  SendRequest(Msg::NcQuestionnaire({.Answer = answer}));
}

void QuestionnaireModel::On(const Msg::NsInitQuestionnaire& message) { SetAnswered(message.HaveTheAnswer); }

void QuestionnaireModel::On(const Msg::NsQuestionnaire& message) {
  EAQuestionnaireStateChange::Fire();
  SetAnswered(message.HaveTheAnswer);
}

void QuestionnaireModel::SetAnswered(bool answered) {
  HaveTheAnswer = answered;
  // The badge stays lit until the questionnaire is answered.
  ModelManager::Get<RedDotModel>().SetRedDotNumLocal(Msg::ERedDotId::RedActivityQuestion, answered ? 0 : 1);
}

}  // namespace velmora
