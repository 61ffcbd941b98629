#pragma once

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "ui/UIFormController.h"
#include "views/heroes/AdmiralTreasureMain.h"

namespace velmora {

class AdmiralBaseInfo;
class Image;
class Text;

// The admiral's treasure slots under the admiral's header: each locked, empty or holding a treasure, with how many of
// the open ones are filled. An open slot leads to the list of treasures to put in it.
class AdmiralTreasureMainFormController : public UGuiFormController {
 public:
  // One slot of the grid, over a copy of the cell template.
  class TreasureCell : public Trackable {
   public:
    explicit TreasureCell(const Handle<SceneObject>& go);

    void UnlockState(bool unlock);
    void OpenLevel(int level) { m_OpenLevel = level; }
    // Below 1 for an empty slot.
    void SetTreasure(int id);
    const Handle<SceneObject>& Go() const { return m_Go; }

    Action OnClick;

   private:
    void BtnClick();

    Handle<SceneObject> m_Go;
    Handle<Image> m_Icon;
    Handle<SceneObject> m_Name;
    Handle<SceneObject> m_NoItem;
    Handle<SceneObject> m_Lock;
    Handle<Text> m_NameText;
    bool m_Unlock = false;
    int m_OpenLevel = 0;
  };

  AdmiralTreasureMainFormController();
  ~AdmiralTreasureMainFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The admiral level at which a slot opens; past the table, one above its last level.
  static int GetOpenLevel(int index);

 private:
  using Self = AdmiralTreasureMainFormController;

  void InitTreasureGrid();
  void RefleshLevel();
  void TreasureCellState();
  void ShowTreasures();
  void EquipTreasureCount();
  void OnEvtEquipTreasure(int id, int slot);
  void TreasureCellClick(int index);

  // One entry per slot; empty where the template has no place for it.
  std::vector<std::unique_ptr<TreasureCell>> treasureCells;
  std::unique_ptr<AdmiralBaseInfo> m_BaseInfo;
  AdmiralTreasureMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
