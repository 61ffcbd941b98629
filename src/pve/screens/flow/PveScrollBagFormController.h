#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveScrollBag.h"

namespace velmora {

class CommonButton;
class Image;
class Text;
class Toggle;

namespace pve {
class Pve;
}  // namespace pve

class PveScrollBagFormController;

// One scroll of the bag. A tap casts it, a hold shows its detail.
class PveScrollItem : public ListRow {
 public:
  explicit PveScrollItem(ListCell& cell);

  void Init(PveScrollBagFormController& controller, int serialId, int tableId, int count, const std::string& icon);
  static void OpenSkillDetail(pve::EntityBase& entity, pve::ItemBase& item);

 private:
  void Cast();
  void ShowDetail();

  PveScrollBagView::ScrollItemBgTemplateView m_View;
  Handle<PveScrollBagFormController> m_Controller;
  Handle<pve::HeroEntity> m_Owner;
  Handle<pve::ItemBase> m_Card;
  int m_SerialId = 0;
  bool m_IsUsable = false;
  bool m_IsCooling = false;
};

// The hero's skill scrolls, by class or by level, seven tabs of them; one is cast from here.
class PveScrollBagFormController : public UGuiFormController {
 public:
  using Parameters = Handle<pve::Pve>;
  static Parameters Sample();  // the sample run's bag

  static constexpr int SubTabIndexCount = 7;
  static constexpr int SubTabMaxLevelCount = 5;

  static std::string ClassNameKey(int damageType);
  static std::string LevelNameKey(int level);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  const Handle<pve::Pve>& Run() const { return pve; }
  int ShownCells() const { return m_Cells.Count(); }
  void Back() { Close(); }

 private:
  using Self = PveScrollBagFormController;

  struct SubTabInfo {
    Handle<Toggle> toggle;
    Handle<Image> icon;
    Handle<Text> num;
    Handle<SceneObject> star;
  };

  void InitPanel();
  void SelectMode(bool byClass);
  void SelectSubTab(int index);
  void UpdateScrollPage();
  std::vector<Ref<pve::ItemBase>> Filter(int index) const;
  void FillCell(PveScrollItem& cell, int index);

  Handle<pve::Pve> pve;
  bool m_ClassifyByClass = true;
  int m_SubTabIndex = 0;
  std::array<SubTabInfo, SubTabIndexCount> m_SubTabInfos;
  // The scrolls of the tab shown, in the order of their cells.
  std::vector<Ref<pve::ItemBase>> m_Shown;
  ShortList<PveScrollItem> m_Cells;
  PveScrollBagView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
