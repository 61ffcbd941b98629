#pragma once

#include "models/admiral/AdmiralConfig.h"
#include "ui/UIEntityBase.h"
#include "views/heroes/AdmiralConfigPart.h"

namespace velmora {

class Image;
class Text;

// A ship part in the list of the admiral's configuration: its frame, icon, level and whether it is worn. Its static
// operations draw any part, on the admiral's other screens too.
class AdmiralConfigPart : public UIEntityBase {
 public:
  struct Param {
    Ref<AdmiralConfig::Part> m_Part;
    Delegate<void(AdmiralConfigPart&)> m_Action;
    // It is the part worn at its place.
    bool m_bCurrect = false;
    // The player's own, so a level above the admiral's shows in red.
    bool Self = true;
  };

  AdmiralConfigPart() : UIEntityBase("AdmiralConfigPart") {}

  // The frame of a part with this many stars; 0 for none worn.
  static void SetBG(const Handle<Image>& image, int star);
  // A part without a row leaves the picture as it was. `useLess` shows while the admiral is below the part's level.
  static void SetIcon(const Handle<Image>& image, int partTableId, const Handle<SceneObject>& useLess = {});
  static void SetLevelLimit(int partTableId, const Handle<Text>& text, bool bSelf);

  const Ref<AdmiralConfig::Part>& Part() const { return m_Param.m_Part; }

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  Param m_Param;
  AdmiralConfigPartView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
