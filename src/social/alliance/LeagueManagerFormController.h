#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "base/Scope.h"
#include "data/TableConst.h"
#include "panels/league/LeagueMemberTab.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueManager.h"

namespace velmora {

class CommonButton;
class Text;

class LeagueManagerFormController : public UGuiFormController {
 public:
  enum class EOperate {
    LM_LeagueOpenInfo,
    LM_ChangeRecruitSet,
    LM_ChangeLeagueName,
    LM_ChangeLeagueShortName,
    LM_ChangeLeagueIcon,
    LM_ChangeLeagueNotice,
    LM_ChangeLeagueDeclaration,
    LM_ChangeLeagueLanguage,
    LM_SendLeagueMail,
    LM_ChangeWorld,
    LM_LeaveLeague,
    LM_NUM
  };

  // One entry, copied from the template the first time it is needed.
  struct OperateButton {
    explicit OperateButton(Handle<SceneObject> root);
    const Handle<CommonButton>& Button() const { return m_BtnTmp; }
    const Handle<velmora::Text>& Text() const { return m_Text; }

    Handle<SceneObject> Root;
    Handle<CommonButton> m_BtnTmp;
    Handle<velmora::Text> m_Text;
    Scope Clicks;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The entry shown for an item, or null.
  OperateButton* Entry(EOperate entry);

  // Seconds still to wait before a text changed at `changedTicks` may change again.
  static int64_t CountTime(int coolDownSeconds, int64_t changedTicks, int64_t nowTicks);

 private:
  using Self = LeagueManagerFormController;

  void AddEntry(EOperate entry, std::string_view key, Action action);
  void EditText(std::string_view titleKey, const ForeignText& content, TableConst coolDown, int64_t changedTicks,
                void (*send)(const std::string&));
  void EditNotice();
  void EditDeclaration();
  void ChooseLanguage();

  std::array<std::unique_ptr<OperateButton>, static_cast<size_t>(EOperate::LM_NUM)> m_OperateButtons;
  std::array<bool, static_cast<size_t>(EOperate::LM_NUM)> m_Shown{};
  LeagueManagerView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
