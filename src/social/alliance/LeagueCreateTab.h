#pragma once

#include <string>

#include "base/Ref.h"
#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "models/league/League.h"
#include "social/alliance/NameChecks.h"
#include "ui/widgets/TabBase.h"
#include "views/social/LeagueCreateTab.h"

namespace velmora {

class CommonInputField;
class Image;
class LeagueIcon;
class Text;

// Founding an alliance: a name and a tag, each checked here and then by the server, a language and a flag.
class LeagueCreateTab : public TabBase {
 public:
  explicit LeagueCreateTab(Handle<SceneObject> parent);

  // Whether a name or tag may go to the server for its check. A name is trimmed first.
  static bool IsNameAllowed(const std::string& name);
  static bool IsShortNameAllowed(const std::string& shortName);
  static std::string Trim(const std::string& text);

  void SelectLangue(int id);

  using Handles = Messages<Msg::NsCheckNameVaild, Msg::NsCheckShortNameVaild>;
  void On(const Msg::NsCheckNameVaild& answer);
  void On(const Msg::NsCheckShortNameVaild& answer);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // What the checks of one field, the name or the tag, have found: whether its text passed, the text that the server
  // last answered free (leaving a field that still holds it asks nothing again), and the checks under way.
  struct FieldChecks {
    bool Valid = false;
    std::string Free;
    NameChecks Asked;
  };

  void CheckName();
  void CheckShortName();
  // Leaving a field checks its text: `allowed` by the rules here, `refusal` the key shown when they refuse it, and
  // `ask` the request of the server's check.
  void Check(FieldChecks& field, const Handle<Image>& mark, const std::string& text, bool allowed, const char* refusal,
             void (*ask)(std::string));
  // The server's answer to a check of the field's text; `refusal` is the key shown when it is taken.
  void TakeAnswer(FieldChecks& field, const Handle<CommonInputField>& input, const Handle<Image>& mark,
                  const char* refusal, bool free);
  void SetCheck(const Handle<Image>& mark, bool ok);
  void OnCreate();
  // Founds once every check asked has been answered, if a tap on Found came while one was under way.
  void FoundIfWaiting();

  Ref<LeagueIcon> m_Flag;
  bool m_FlagReady = false;
  FieldChecks m_Name;
  FieldChecks m_ShortName;
  // A tap on Found that waits for the answers; an edit of either field forgets it.
  bool m_FoundWaiting = false;
  int m_Langue = 0;
  // The key of the check that failed last.
  std::string m_ErrorKey;
  Scope m_WhileShown;
  LeagueCreateTabView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
