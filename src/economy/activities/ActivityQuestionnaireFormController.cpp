#include "economy/activities/ActivityQuestionnaireFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRQuestionnairerewards.h"
#include "data/rows/DRQuestionnaires.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/activities/QuestionnaireModel.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIExtension.h"
#include "ui/widgets/CommonInputField.h"

namespace velmora {
namespace {

using EAnswerType = ActivityQuestionnaireFormController::AnswerItem::EAnswerType;

constexpr int kSurvey = 1;
constexpr int kPoolSize = 50;
constexpr int kMultipleChoice = 2;
constexpr int kSingleChoice = 1;
constexpr int kFreeText = 3;
constexpr int kWithOther = 2;
constexpr int kRequired = 1;
constexpr Vector2 kNarrowLabel{318, 35};
constexpr Vector2 kWideLabel{700, 35};

}  // namespace

// ----- An answer -----

std::string ActivityQuestionnaireFormController::AnswerItem::CleanTyped(std::string_view typed) {
  static constexpr std::u32string_view kDropped = U"|,\"'\u2018\u2019\u201C\u201D";
  std::u32string kept;
  for (const char32_t letter : ToUtf32(typed)) {
    if (kDropped.find(letter) == std::u32string_view::npos) kept.push_back(letter);
  }
  return ToUtf8(kept);
}

void ActivityQuestionnaireFormController::AnswerItem::Init() {
  m_InputField = RC().Get<CommonInputField>("InputField");
  RC().Get<CommonButton>("Button")->OnClick.Add(this, &AnswerItem::ButtonClick);
  m_InputField->SelectEvent.Add(this, &AnswerItem::InputSelect);
  m_InputField->OnValidateInput = InputField::Validator(this, [](const std::string&, int, char32_t typed) -> char32_t {
    return CleanTyped(ToUtf8(std::u32string(1, typed))).empty() ? 0 : typed;
  });
  Selected(false);
}

void ActivityQuestionnaireFormController::AnswerItem::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  m_Param = userData.Get<Param>();
  const bool isChoice = m_Param->Type != EAnswerType::Input;
  RC().Get("LabInfo")->SetActive(isChoice);
  RC().Get("SelectBtn")->SetActive(isChoice);
  m_InputField->Object().SetActive(m_Param->Type != EAnswerType::Text);
  RC().Get<RectTransform>("LabInfo")->SetSizeDelta(m_Param->Type == EAnswerType::Text ? kWideLabel : kNarrowLabel);
  RC().Get<Text>("LabInfo")->SetText(m_Param->Info);
}

void ActivityQuestionnaireFormController::AnswerItem::Selected(bool selected) {
  m_BSelected = selected;
  RC().Get("Selected")->SetActive(selected);
  if (!selected) m_InputField->SetText("");
}

std::string ActivityQuestionnaireFormController::AnswerItem::GetValue() const {
  if (!m_Param) return "";
  if (m_Param->Type == EAnswerType::Text) return std::to_string(m_Param->Index);
  const std::string typed = CleanTyped(m_InputField->GetText());
  // An empty field is no answer, so that a required question cannot pass with it.
  return typed.empty() ? "" : Format("\u2018{0}\u2019", typed);
}

void ActivityQuestionnaireFormController::AnswerItem::ButtonClick() {
  if (m_Param && m_Param->OnClick) m_Param->OnClick(m_Param->Index);
}

void ActivityQuestionnaireFormController::AnswerItem::InputSelect() {
  if (!m_BSelected) ButtonClick();
}

void ActivityQuestionnaireFormController::AnswerItem::Recycle() {
  m_Param.reset();
  if (IsInited()) Selected(false);
  UIEntityBase::Recycle();
}

// ----- A question -----

ActivityQuestionnaireFormController::QuestionItem::QuestionItem(Handle<SceneObject> object)
    : m_Object(std::move(object)), m_Rc(m_Object->GetComponent<ReferenceCollector>()) {
  m_Rc->Refresh();
}

void ActivityQuestionnaireFormController::QuestionItem::SetData(const DRQuestionnaires& row) {
  m_Question = &row;
  std::string text = row.QuestionText.GetString();
  if (row.MustAnswer == kRequired) text = Format("{0}  <color=#FF0000>*</color>", text);
  m_Rc->Get<Text>("LabQuestion")->SetText(text);
  m_WhileShown.End();
  m_Answers.clear();
  m_Selecteds.clear();
  if (row.QuestionType == kFreeText) {
    AddAnswer(0, EAnswerType::Input, "");
    m_Selecteds.push_back(0);
  } else {
    int next = 0;
    for (const auto& answer : row.Answer) {
      if (!answer.Empty()) AddAnswer(next++, EAnswerType::Text, answer.GetString());
    }
    if (row.Other == kWithOther) AddAnswer(next, EAnswerType::TextAndInput, Localize("Answer100026"));
  }
  m_Object->SetActive(true);
}

void ActivityQuestionnaireFormController::QuestionItem::AddAnswer(int index, EAnswerType type,
                                                                  const std::string& info) {
  const auto parent = m_Rc->Get("AnswerParent");
  AnswerItem::Param param{.Index = index, .Type = type, .Info = info};
  param.OnClick = {this, &QuestionItem::AnswerClick};
  m_Answers.push_back(UIEntityBase::Pop<AnswerItem>(
      m_WhileShown, param, {this, [parent, index](AnswerItem& answer) { answer.InsertInto(parent, index); }}));
}

void ActivityQuestionnaireFormController::QuestionItem::AnswerClick(int index) {
  if (!IsValidIndex(m_Answers, index)) return Log::Error(" selected item {0} out range in answer list", index);
  if (m_Question->QuestionType == kSingleChoice) {
    for (const int selected : std::exchange(m_Selecteds, {})) m_Answers[selected]->Selected(false);
    m_Selecteds.push_back(index);
    m_Answers[index]->Selected(true);
  } else if (m_Question->QuestionType == kMultipleChoice) {
    if (Contains(m_Selecteds, index)) {
      std::erase(m_Selecteds, index);
      m_Answers[index]->Selected(false);
    } else {
      m_Selecteds.push_back(index);
      m_Answers[index]->Selected(true);
    }
  }
}

std::string ActivityQuestionnaireFormController::QuestionItem::GetAnswer() const {
  std::vector<std::string> values;
  for (const int selected : m_Selecteds) {
    if (std::string value = m_Answers[selected]->GetValue(); !value.empty()) values.push_back(std::move(value));
  }
  return Join(values, ",");
}

bool ActivityQuestionnaireFormController::QuestionItem::Valid() const {
  return m_Question->MustAnswer != kRequired || !GetAnswer().empty();
}

void ActivityQuestionnaireFormController::QuestionItem::Dispose() {
  m_Object->SetActive(false);
  m_WhileShown.End();
  m_Answers.clear();
}

// ----- The survey -----

void ActivityQuestionnaireFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  const auto question = RC().Get("Question");
  const auto content = RC().Get("Content");
  question->SetActive(false);
  m_QuestionPool = std::make_unique<Forms::Pool<std::shared_ptr<QuestionItem>>>(
      [question, content] { return std::make_shared<QuestionItem>(question->Clone(content)); }, nullptr, kPoolSize);
  RC().Get<CommonButton>("BtnSubmit")->OnClick.Add(this, &Self::BtnSubmitClick);
  RC().Get<CommonButton>("CloseBtn")->OnClick.Add(this, &Self::CloseByPlayer);
}

void ActivityQuestionnaireFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_ReturnToCentre = false;
  ShowReward();
  ShowQuestion();
  ShowState();
  WhileOpen().Subscribe<QuestionnaireModel::EAQuestionnaireStateChange>(this, &Self::ShowState);
}

void ActivityQuestionnaireFormController::OnClose(const UserData& userData) {
  m_WhileRewardsShown.End();
  for (auto& question : std::exchange(m_Questions, {})) {
    question->Dispose();
    m_QuestionPool->PutObject(std::move(question));
  }
  UGuiFormController::OnClose(userData);
  if (std::exchange(m_ReturnToCentre, false)) UIExtension::OpenUIForm(UIFormId::WelfareCenter);
}

void ActivityQuestionnaireFormController::CloseByPlayer() {
  m_ReturnToCentre = true;
  Close();
}

void ActivityQuestionnaireFormController::ShowReward() {
  m_WhileRewardsShown.End();
  const auto survey = TableMgr::GetDataRow<DRQuestionnairerewards>(kSurvey);
  if (!survey) return;
  const auto rewards = RC().Get("Rewards");
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(survey->RandomType, survey->RewardID)) {
    UIEntityBase::Pop<SlgBagPropNew>(m_WhileRewardsShown, SlgBagPropNew::Param::Of(loot),
                                     {this, [rewards](SlgBagPropNew& cell) { cell.SetParent(rewards); }});
  }
}

void ActivityQuestionnaireFormController::ShowQuestion() {
  m_Questions.clear();
  const auto survey = TableMgr::GetDataRow<DRQuestionnairerewards>(kSurvey);
  if (!survey) return;
  for (const auto piece : SplitViews(survey->SurveyQuestionuestionId, ',')) {
    const auto id = TryParse<int>(piece);
    const auto row = id ? TableMgr::GetDataRow<DRQuestionnaires>(*id) : nullptr;
    if (!row) continue;
    auto question = m_QuestionPool->GetObject();
    question->SetData(*row);
    m_Questions.push_back(std::move(question));
  }
}

void ActivityQuestionnaireFormController::ShowState() {
  const bool answered = ModelManager::Get<QuestionnaireModel>().HaveTheAnswer;
  RC().Get("HaveTheAnswer")->SetActive(answered);
  RC().Get("ScrollView")->SetActive(!answered);
}

void ActivityQuestionnaireFormController::BtnSubmitClick() {
  std::vector<std::string> answers;
  for (const auto& question : m_Questions) {
    if (!question->Valid()) return ErrorCodeManager::ShowLocalizedMessage("CaptionHeading1008");
    answers.push_back(question->GetAnswer());
  }
  QuestionnaireModel::NcQuestionnaire(Join(answers, "|"));
}

}  // namespace velmora
