#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Markup.h"
#include "messages/Activity.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/economy/ActivityQuestionnaire.h"
#include "views/economy/ActivityQuestionnaireAnswer.h"

namespace velmora {

class CommonInputField;
struct DRQuestionnaires;

// The captain's survey: choices and free text, sent as one answer; the reward comes from the server.
class ActivityQuestionnaireFormController : public UGuiFormController {
 public:
  // The activity centre passes its record, which the survey does not need.
  using Parameters = Msg::PbActivity;

  // One answer of a question: a choice, a choice with a text field, or a bare text field.
  class AnswerItem : public ListRow {
   public:
    enum class EAnswerType { Text, TextAndInput, Input };

    struct Param {
      int Index = 0;
      EAnswerType Type = EAnswerType::Text;
      ShownText Info;
    };

    explicit AnswerItem(ListCell& cell);

    // Shows `param` unselected, with an empty field; a tap reports its index to `onClick`.
    void Show(const Param& param, Delegate<void(int)> onClick);
    void Selected(bool selected);
    bool IsSelected() const { return m_BSelected; }
    // A choice gives its number; a field its text between the quotation marks, or nothing while it is empty.
    std::string GetValue() const;

    // What may stand in the answer that the server splits at '|' and ','.
    static std::string CleanTyped(std::string_view typed);

   private:
    void ButtonClick();
    void InputSelect();

    Param m_Param;
    Delegate<void(int)> m_OnClick;
    ActivityQuestionnaireAnswerView m_View;  // the elements of its copy of the answer, bound once
    bool m_BSelected = false;
  };

  // One question, on a copy of the question template, with its answers below it.
  class QuestionItem : public ListRow {
   public:
    explicit QuestionItem(ListCell& cell);

    void SetData(const DRQuestionnaires& row);
    void AnswerClick(int index);
    std::string GetAnswer() const;
    bool Valid() const;

   private:
    void AddAnswer(int index, AnswerItem::EAnswerType type, const ShownText& info);
    void FillAnswer(AnswerItem& answer, int index);

    std::vector<AnswerItem::Param> m_Params;
    // The shown rows, by index, as the list last filled them.
    std::vector<AnswerItem*> m_Answers;
    ShortList<AnswerItem> m_AnswerRows;
    Ptr<const DRQuestionnaires> m_Question;
    std::vector<int> m_Selecteds;
    ActivityQuestionnaireView::QuestionView m_View;  // the elements of its copy of the question, bound once
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { CloseByPlayer(); }

 private:
  using Self = ActivityQuestionnaireFormController;

  void ShowReward();
  void ShowQuestion();
  void ShowState();
  void BtnSubmitClick();
  void CloseByPlayer();

  void FillQuestion(QuestionItem& question, int index);

  std::vector<Ptr<const DRQuestionnaires>> m_Rows;
  // The shown rows, by index, as the list last filled them.
  std::vector<QuestionItem*> m_Questions;
  ShortList<QuestionItem> m_QuestionRows;
  Scope m_WhileRewardsShown;
  // Only the player's own close leads back to the activity centre, not one that closes every form.
  // Opened from a row of the events, which the player goes back to when he closes it; the harbour's button opens it
  // with no activity, and closing it then leaves him in the harbour.
  bool m_FromCentre = false;
  bool m_ReturnToCentre = false;
  ActivityQuestionnaireView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
