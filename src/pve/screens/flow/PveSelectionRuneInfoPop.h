#pragma once

#include <array>

#include "base/Trackable.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class CommonButton;
class Image;
class Text;
namespace pve {
class ItemBase;
class Pve;
}  // namespace pve

// The sockets of one piece of equipment, over the inlay form: the piece and its stars, its six sockets with the runes
// set in them, a marker for each filled one, and what every completed runeword and every loose rune gives. Pressing
// a socket leaves for the bag, to pick the rune that goes there.
class PveSelectionRuneInfoPop : public Trackable {
 public:
  static constexpr int m_RuneCount = 6;
  static constexpr int m_StarNum = 6;
  static constexpr const char* m_SelectedImgName = "SelectedRune";
  static constexpr const char* m_NoSelectedImgName = "NoSelectedRune";
  static constexpr const char* kEmptySocket = "EmptyRune";

  void Init(const Handle<SceneObject>& view);
  void RefreshRuneInfo(pve::Pve& pve, int itemSerialId);
  void Hide();

  // For tests: the rows of descriptions shown, and the circles marked.
  int ShownDescriptions() const;
  int MarkedCircles() const { return m_MarkedCircles; }

 private:
  void AddRuneIndex(int index);
  void SetRuneImgList();
  void SetStar(int count);
  void SetCircle(int count);
  void SetRuneDesShow();
  void SetRuneDesIconText(const pve::ItemBase& item);

  Handle<SceneObject> m_Obj;
  Handle<pve::Pve> m_Pve;
  int itemSerialId = 0;
  int m_MarkedCircles = 0;
  Handle<Image> m_RuneItemIcon;
  std::array<Handle<CommonButton>, m_RuneCount> m_RuneBtnList;
  std::array<Handle<Image>, m_RuneCount> m_RuneImgList;
  std::array<Handle<Image>, m_RuneCount> m_RuneCircleImgList;
  std::array<Handle<SceneObject>, m_StarNum> m_StarObjList;
  std::array<Handle<Image>, m_RuneCount> m_RuneDesImgList;
  std::array<Handle<Text>, m_RuneCount> m_RuneDesTextList;
};

}  // namespace velmora
