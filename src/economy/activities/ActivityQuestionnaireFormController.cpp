/*
 * Runs the survey: it shows the rewards and questions, collects the answers and sends them as one
 * string. The form keeps a list of question rows, and each question keeps a list of answer rows; a
 * tap on an answer goes up to its question, which alone decides what is selected. On submit the
 * form asks each question whether it is valid and for its text. A change of the questionnaire's
 * state then swaps the questions for the thanks.
 */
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
#include "ui/ids/economy/Activities.h"
#include "ui/widgets/CommonInputField.h"

namespace velmora {
namespace {

using EAnswerType = ActivityQuestionnaireFormController::AnswerItem::EAnswerType;

constexpr int kSurvey = 1;
// These are matched against different columns: the choice kinds and free text against
// QuestionType, kWithOther against Other and kRequired against MustAnswer. Equal numbers among
// them are unrelated.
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
  // Works on whole code points, since the curly quotes take several bytes in UTF-8. "Don't, stop"
  // becomes "Dont stop".
  for (const char32_t letter : ToUtf32(typed)) {
    if (kDropped.find(letter) == std::u32string_view::npos) kept.push_back(letter);
  }
  return ToUtf8(kept);
}

ActivityQuestionnaireFormController::AnswerItem::AnswerItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_View.Button->OnClick.Add(this, &AnswerItem::ButtonClick);
  m_View.InputField->SelectEvent.Add(this, &AnswerItem::InputSelect);
  m_View.InputField->OnValidateInput =
      InputField::Validator(this, [](const std::string&, int, char32_t typed) -> char32_t {
        // Each typed character goes through the same filter as the finished text; returning 0
        // keeps it out of the field.
        return CleanTyped(ToUtf8(std::u32string(1, typed))).empty() ? 0 : typed;
      });
}

void ActivityQuestionnaireFormController::AnswerItem::Show(const Param& param, Delegate<void(int)> onClick) {
  m_Param = param;
  m_OnClick = std::move(onClick);
  // Also empties the field, so a reused row shows no text from its last question.
  Selected(false);
  const bool isChoice = m_Param.Type != EAnswerType::Input;
  m_View.LabInfo.Object()->SetActive(isChoice);
  m_View.SelectBtn.Object()->SetActive(isChoice);
  m_View.InputField->Object().SetActive(m_Param.Type != EAnswerType::Text);
  // A plain choice has no field beside it, so its label may take the full width.
  m_View.LabInfo.Get<RectTransform>()->SetSizeDelta(m_Param.Type == EAnswerType::Text ? kWideLabel : kNarrowLabel);
  m_View.LabInfo->SetText(m_Param.Info);
}

void ActivityQuestionnaireFormController::AnswerItem::Selected(bool selected) {
  m_BSelected = selected;
  m_View.Selected.Object()->SetActive(selected);
  // Dropping an answer drops its text too: moving from "other" to another choice loses what was
  // typed.
  if (!selected) m_View.InputField->SetText("");
}

std::string ActivityQuestionnaireFormController::AnswerItem::GetValue() const {
  // The number counts from 0, so the third choice gives "2". A choice with a field gives only its
  // quoted text, without its number.
  if (m_Param.Type == EAnswerType::Text) return std::to_string(m_Param.Index);
  const std::string typed = CleanTyped(m_View.InputField->GetText());
  // An empty field is no answer, so that a required question cannot pass with it.
  return typed.empty() ? "" : Format("\u2018{0}\u2019", typed);
}

void ActivityQuestionnaireFormController::AnswerItem::ButtonClick() {
  if (m_OnClick) m_OnClick(m_Param.Index);
}

void ActivityQuestionnaireFormController::AnswerItem::InputSelect() {
  // A tap into the field of a selected answer must not count as a click, which would unselect it
  // in a multiple choice and wipe the text.
  if (!m_BSelected) ButtonClick();
}

// ----- A question -----

ActivityQuestionnaireFormController::QuestionItem::QuestionItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_AnswerRows.Bind(m_View.AnswerParent.Object(), {this, &QuestionItem::FillAnswer});
}

void ActivityQuestionnaireFormController::QuestionItem::SetData(const DRQuestionnaires& row) {
  m_Question = &row;
  Markup text = Markup::OfGame(row.QuestionText);
  if (row.MustAnswer == kRequired) text = Format("{0}  <color=#FF0000>*</color>"_markup, text);
  m_View.LabQuestion->SetText(text);
  m_Params.clear();
  m_Selecteds.clear();
  if (row.QuestionType == kFreeText) {
    AddAnswer(0, EAnswerType::Input, "");
    // The lone field counts as selected from the start, because AnswerClick ignores free-text
    // questions and GetAnswer reads only selected answers.
    m_Selecteds.push_back(0);
  } else {
    // Empty table answers take no number, so an index is also the position in m_Params and
    // m_Answers. With "A", "", "C" and other, C is 1 and other is 2.
    int next = 0;
    for (const auto& answer : row.Answer) {
      if (!answer.Empty()) AddAnswer(next++, EAnswerType::Text, answer.GetString());
    }
    if (row.Other == kWithOther) AddAnswer(next, EAnswerType::TextAndInput, Localize("Answer100026"));
  }
  // Sized before Show, because FillAnswer stores each row at its index with a checked access.
  m_Answers.assign(m_Params.size(), nullptr);
  m_AnswerRows.Show(static_cast<int>(m_Params.size()));
}

void ActivityQuestionnaireFormController::QuestionItem::AddAnswer(int index, EAnswerType type, const ShownText& info) {
  m_Params.push_back({.Index = index, .Type = type, .Info = info});
}

void ActivityQuestionnaireFormController::QuestionItem::FillAnswer(AnswerItem& answer, int index) {
  m_Answers.at(index) = &answer;
  answer.Show(m_Params.at(index), {this, &QuestionItem::AnswerClick});
}

void ActivityQuestionnaireFormController::QuestionItem::AnswerClick(int index) {
  if (!IsValidIndex(m_Answers, index)) return Log::Error(" selected item {0} out range in answer list", index);
  if (m_Question->QuestionType == kSingleChoice) {
    // A tap on the choice already selected unselects and reselects it, so a single choice can't be
    // left empty again, though text in its field is lost.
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
  // Values follow the order of the taps: the third choice and then the first give "2,0". A
  // selected "other" without text adds nothing.
  for (const int selected : m_Selecteds) {
    if (std::string value = m_Answers[selected]->GetValue(); !value.empty()) values.push_back(std::move(value));
  }
  return Join(values, ",");
}

bool ActivityQuestionnaireFormController::QuestionItem::Valid() const {
  // Judged by the text to be sent, so a required question with only an empty "other" selected
  // fails.
  return m_Question->MustAnswer != kRequired || !GetAnswer().empty();
}

// ----- The survey -----

void ActivityQuestionnaireFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto question = m_View.Question.Object();
  const auto content = m_View.Content.Object();
  m_QuestionRows.Bind(content, question, {this, &Self::FillQuestion});
  m_View.BtnSubmit->OnClick.Add(this, &Self::BtnSubmitClick);
  m_View.CloseBtn->OnClick.Add(this, &Self::CloseByPlayer);
}

void ActivityQuestionnaireFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Only whether an activity was passed matters here; its content is not read.
  m_FromCentre = static_cast<bool>(OpenedWith<Parameters>(userData));
  m_ReturnToCentre = false;
  ShowReward();
  ShowQuestion();
  ShowState();
  WhileOpen().Subscribe<QuestionnaireModel::EAQuestionnaireStateChange>(this, &Self::ShowState);
}

void ActivityQuestionnaireFormController::OnClose(const UserData& userData) {
  m_WhileRewardsShown.End();
  // The rows go first, then the pointers to them, so that m_Questions keeps none from a closed
  // form.
  m_QuestionRows.Clear();
  m_Questions.clear();
  UGuiFormController::OnClose(userData);
  // The flag is taken and cleared in one step, and the centre opens only after the base class has
  // closed this form.
  if (std::exchange(m_ReturnToCentre, false)) UIExtension::OpenUIForm(UIFormId::WelfareCenter);
}

void ActivityQuestionnaireFormController::CloseByPlayer() {
  // Set before Close, since OnClose reads it. Escape comes through here as well.
  m_ReturnToCentre = m_FromCentre;
  Close();
}

void ActivityQuestionnaireFormController::ShowReward() {
  // Ends the last showing's cells, or each opening would add another set of rewards.
  m_WhileRewardsShown.End();
  const auto survey = TableMgr::GetDataRow<DRQuestionnairerewards>(kSurvey);
  if (!survey) return;
  const auto rewards = m_View.Rewards.Object();
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(survey->RandomType, survey->RewardID)) {
    UIEntityBase::Pop<SlgBagPropNew>(m_WhileRewardsShown, SlgBagPropNew::Param::Of(loot),
                                     {this, [rewards](SlgBagPropNew& cell) { cell.SetParent(rewards); }});
  }
}

void ActivityQuestionnaireFormController::ShowQuestion() {
  m_Rows.clear();
  if (const auto survey = TableMgr::GetDataRow<DRQuestionnairerewards>(kSurvey)) {
    for (const auto piece : SplitViews(survey->SurveyQuestionuestionId, ',')) {
      const auto id = TryParse<int>(piece);
      // A piece that is no number, or an id without a row, is skipped, so m_Rows holds only
      // questions that can be shown.
      if (const auto row = id ? TableMgr::GetDataRow<DRQuestionnaires>(*id) : nullptr) m_Rows.push_back(row);
    }
  }
  m_Questions.assign(m_Rows.size(), nullptr);
  m_QuestionRows.Show(static_cast<int>(m_Rows.size()));
}

void ActivityQuestionnaireFormController::FillQuestion(QuestionItem& question, int index) {
  m_Questions.at(index) = &question;
  question.SetData(*m_Rows.at(index));
}

void ActivityQuestionnaireFormController::ShowState() {
  // Read afresh on opening and at each state change, so the form turns to its thanks while still
  // open.
  const bool answered = ModelManager::Get<QuestionnaireModel>().HaveTheAnswer;
  m_View.HaveTheAnswer.Object()->SetActive(answered);
  m_View.ScrollView.Object()->SetActive(!answered);
  // Sent, the survey shows its thanks alone.
  m_View.BtnSubmit.Object()->SetActive(!answered);
}

void ActivityQuestionnaireFormController::BtnSubmitClick() {
  std::vector<std::string> answers;
  for (const auto& question : m_Questions) {
    // The first invalid question stops the submit, and nothing is sent.
    if (!question->Valid()) return ErrorCodeManager::ShowLocalizedMessage("CaptionHeading1008");
    answers.push_back(question->GetAnswer());
  }
  // Every question keeps its place, even when left empty: "1", nothing and "0,2" become "1||0,2".
  // This relies on CleanTyped keeping both separators out of typed text.
  QuestionnaireModel::NcQuestionnaire(Join(answers, "|"));
}

}  // namespace velmora
