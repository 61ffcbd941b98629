#pragma once

#include <memory>
#include <string>
#include <vector>

#include "messages/Activity.h"
#include "ui/UIEntityBase.h"
#include "ui/UIFormController.h"
#include "ui/helpers/Pool.h"

namespace velmora {

class CommonInputField;
struct DRQuestionnaires;

// The captain's survey: choices and free text, sent as one answer; the reward comes from the server.
class ActivityQuestionnaireFormController : public UGuiFormController {
 public:
  // The activity centre passes its record, which the survey does not need.
  using Parameters = Msg::PbActivity;

  // One answer of a question: a choice, a choice with a text field, or a bare text field.
  class AnswerItem : public UIEntityBase {
   public:
    enum class EAnswerType { Text, TextAndInput, Input };

    struct Param {
      int Index = 0;
      EAnswerType Type = EAnswerType::Text;
      std::string Info;
      Delegate<void(int)> OnClick = {};
    };

    AnswerItem() : UIEntityBase("ActivityQuestionnaireAnswer") {}

    void Selected(bool selected);
    bool IsSelected() const { return m_BSelected; }
    // A choice gives its number; a field its text between the quotation marks, or nothing while it is empty.
    std::string GetValue() const;
    void Recycle() override;

    // What may stand in the answer that the server splits at '|' and ','.
    static std::string CleanTyped(std::string_view typed);

   protected:
    void Init() override;
    void Setup(const UserData& userData) override;

   private:
    void ButtonClick();
    void InputSelect();

    std::optional<Param> m_Param;
    Handle<CommonInputField> m_InputField;
    bool m_BSelected = false;
  };

  // One question, on a copy of the question template.
  class QuestionItem : public Trackable {
   public:
    explicit QuestionItem(Handle<SceneObject> object);

    void SetData(const DRQuestionnaires& row);
    void AnswerClick(int index);
    std::string GetAnswer() const;
    bool Valid() const;
    void Dispose();

   private:
    void AddAnswer(int index, AnswerItem::EAnswerType type, const std::string& info);

    Handle<SceneObject> m_Object;
    Handle<ReferenceCollector> m_Rc;
    std::vector<Ref<AnswerItem>> m_Answers;
    Ptr<const DRQuestionnaires> m_Question;
    std::vector<int> m_Selecteds;
    Scope m_WhileShown;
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

  std::vector<std::shared_ptr<QuestionItem>> m_Questions;
  std::unique_ptr<Forms::Pool<std::shared_ptr<QuestionItem>>> m_QuestionPool;
  Scope m_WhileRewardsShown;
  // Only the player's own close leads back to the activity centre, not one that closes every form.
  bool m_ReturnToCentre = false;
};

}  // namespace velmora
