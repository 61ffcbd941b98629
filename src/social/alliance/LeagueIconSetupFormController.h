#pragma once

#include <map>
#include <vector>

#include "base/Ref.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueIconSetup.h"

namespace velmora {

class CommonButton;
class Image;
class LeagueIcon;
class ScrollView;

// Designs a flag: a shape from the samples, and for each of its fields a colour and an emblem. Opened with the
// founding page's flag it edits that one, free; opened with nothing it changes the alliance's flag for an item.
class LeagueIconSetupFormController : public UGuiFormController {
 public:
  using Parameters = Ref<LeagueIcon>;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  // The step of the sample list's paging, as a share of its scroll: more than four shapes scroll two at a time.
  static float PageStep(int shapes);

  void OnClickBack(int background);
  void OnClickArea(int area);
  void OnClickColor(int id);
  void OnClickIcon(int id);
  void OnRandom();
  void OnConfirm();

  int SelectedArea() const { return m_iSelectArea; }
  int SelectedBack() const { return m_iSelectBack; }

 private:
  struct FlagIcon {
    Handle<SceneObject> Btn;
    Handle<SceneObject> m_Empty;
    Handle<Image> m_Icon;
  };

  void OnIconInit(LeagueIcon& preview);
  // Once the preview is ready and held: one sample of each shape.
  void AskSamples();
  void OnAddIconType(LeagueIcon& sample);
  void SetupIcon();
  bool CheckSameIcon() const;
  void Page(int direction);
  static void MoveMarker(const Handle<SceneObject>& marker, const Handle<SceneObject>& under);

  std::map<int, FlagIcon> m_IconDic;
  std::map<int, Handle<SceneObject>> m_ColorDic;
  std::map<int, Handle<CommonButton>> m_AreaDic;
  std::map<int, Handle<LeagueIcon>> m_LeagueIconTypeDic;
  std::vector<Ref<LeagueIcon>> m_Samples;
  bool m_SamplesAsked = false;
  int m_iSelectIcon = 0;
  int m_iSelectColor = 0;
  int m_iSelectBack = 0;
  int m_iSelectArea = 0;
  Ref<LeagueIcon> m_LeagueIcon;
  bool m_PreviewReady = false;
  Ref<LeagueIcon> m_IconData;
  float scollPos = 1;
  LeagueIconSetupView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
