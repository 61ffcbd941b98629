#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/scene/SceneObject.h"
#include "pve/screens/flow/PvePopDialog.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveItemInfoPop.h"

namespace velmora {

class CommonButton;
namespace pve {
class EntityBase;
class HeroEntity;
class ItemBase;
class Pve;
}  // namespace pve

// The detail of one item of the run, over an element of its host's template: the bag's, or the store's. Each mode
// shows the buttons of what the host lets the player do with the item.
class PveItemInfoPop : public Trackable {
 public:
  static constexpr int kStars = 6;

  void Init(const Handle<SceneObject>& root);

  void UpdateInfoAsItemBag(pve::Pve& pve, int itemSerialId, bool isEquiped);
  void UpdateInfoAsStore(pve::Pve& pve, const Ref<pve::ItemBase>& storeItem, const Action& action);
  void UpdateInfoAsSubmit(pve::Pve& pve, int itemSerialId);
  void UpdateInfoAsSacrificeItem(pve::Pve& pve, int itemSerialId, bool isEquiped);
  void UpdateInfoAsInlay(pve::Pve& pve, int itemSerialId);
  // `index` is the socket, from 0; `isAdd` whether a rune is in it already.
  void UpdateInfoAsSelectedRune(pve::Pve& pve, int itemSerialId, int inlayItemId, bool isAdd, int index);
  void Disable();

  bool IsShown() const;

 private:
  // The buttons, in the order of the template.
  enum Button { Buy, Decompose, Equip, Sacrifice, Unequip, Use, Submit, Cover, kButtons };

  // Shows the root and finds the item; null when it is not where the mode looks.
  Ref<pve::ItemBase> Begin(pve::Pve& pve, int itemSerialId, bool inEquipment);
  void ShowButtons(std::initializer_list<Button> shown);
  void Wire(Button button, Action action);
  void Refresh(pve::Pve& pve, pve::ItemBase& item);
  void RefreshBaseInfo(pve::ItemBase& item);
  void RefreshTraitInfo(pve::ItemBase& item);
  void RefreshSuitInfo(int itemTableId, pve::HeroEntity& hero);
  void RefreshRuneInfo(const std::vector<int>& runeIds, const std::vector<int>& runewordIds);
  void ShowRunes(pve::ItemBase& item);
  void RemoveAllObj();
  void FillRune(ListCell& row, int index);
  void FillSuitMember(ListCell& row, int index);
  void OnDecompose(pve::Pve& pve, int itemSerialId);
  void SelectRune(pve::Pve& pve, int runeSerialId, int inlayItemId, int index);

  Handle<SceneObject> m_Root;
  std::array<Handle<CommonButton>, kButtons> m_Buttons;
  // The suit's pieces, by table id, and whose bags the rows look in.
  std::vector<int> m_SuitMembers;
  Handle<pve::HeroEntity> m_SuitWearer;
  ShortList<> m_SuitRows;
  std::array<Handle<SceneObject>, kStars> m_StarList;
  // The runes that the rows describe.
  std::vector<int> m_RuneIds;
  ShortList<> m_RuneAndRunewordObjList;
  PvePopDialog m_DecomposePopDialog;
  PveItemInfoPopView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
