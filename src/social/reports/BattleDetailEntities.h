// The cells that show the armies of a battle report: a card for each side, a line of an attribute, and for the detail a
// block for each army with a line for each kind of soldier.
#pragma once

#include <vector>

#include "messages/Report.h"
#include "ui/UIEntityBase.h"
#include "views/social/BattleDetailAttackEntity.h"
#include "views/social/BattleDetailDefendEntity.h"
#include "views/social/BattleDetailSoldier.h"
#include "views/social/BattleReportArmy.h"
#include "views/social/BattleReportAttribute.h"

namespace velmora {

class HeroMaskIcon;

// One kind of soldier: its name and grade ("-" for none), and how many survived, were wounded and died.
class BattleDetailSoldier : public UIEntityBase {
 public:
  struct Parameters {
    int TableId = 0;
    int Survival = 0;
    int Injure = 0;
    int Death = 0;
    Handle<SceneObject> Root;
  };

  BattleDetailSoldier() : BattleDetailSoldier("BattleDetailSoldier") {}
  void Recycle() override;

 protected:
  explicit BattleDetailSoldier(std::string prefab) : UIEntityBase(std::move(prefab)) {}
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  // The traps' line has the same keys.
  BattleDetailSoldierView m_View;  // the elements of its template, bound once
};

// The traps' line, which always reads "-".
class BattleDetailTrap : public BattleDetailSoldier {
 public:
  BattleDetailTrap() : BattleDetailSoldier("BattleDetailTrap") {}
};

struct BattleDetailArmyParameters {
  std::string UserName;
  std::string LeagueName;
  Msg::PbReportArmy ReportArmy;
  Handle<SceneObject> Root;
};

// An attacking army: its owner, what it destroyed, its heroes and its soldiers. It can also fill a block of a form's
// own template, which it then never gives to a pool.
class BattleDetailAttackEntity : public UIEntityBase {
 public:
  using Parameters = BattleDetailArmyParameters;

  BattleDetailAttackEntity() : BattleDetailAttackEntity("BattleDetailAttackEntity") {}
  // Over a block of a form's template.
  explicit BattleDetailAttackEntity(const Handle<SceneObject>& block);

  // For a wrapped block: what an earlier fill showed goes first.
  void Refresh(const Parameters& parameters);
  void Recycle() override;

 protected:
  explicit BattleDetailAttackEntity(std::string prefab) : UIEntityBase(std::move(prefab)) {}
  void Setup(const UserData& userData) override;
  // The elements that an attacker's block and a defender's both have.
  struct Parts {
    Handle<CommonText> UserName;
    Handle<SceneObject> Heroes;
    Handle<SceneObject> NoHero;
    Handle<SceneObject> Armies;
  };
  // Binds the block's view at the first use, a popped block's or a wrapped one's.
  virtual Parts Bound();
  // The defender shows its destroyed armies as they stand and has no count of traps.
  virtual void ShowDestroyed(const Msg::PbReportArmy& army);
  void SetData(const Parameters& parameters);
  void ReleaseRows();
  ReferenceCollector& Elements() const { return m_Wrapped ? *m_Wrapped : RC(); }

  Scope m_Rows;
  Handle<ReferenceCollector> m_Wrapped;

 private:
  BattleDetailAttackEntityView m_View;  // the elements of its block, bound at the first use
  bool m_Bound = false;
};

class BattleDetailDefendEntity : public BattleDetailAttackEntity {
 public:
  BattleDetailDefendEntity() : BattleDetailAttackEntity("BattleDetailDefendEntity") {}

 protected:
  void Setup(const UserData& userData) override;
  Parts Bound() override;
  void ShowDestroyed(const Msg::PbReportArmy& army) override;

 private:
  BattleDetailDefendEntityView m_View;  // the elements of its block, bound at the first use
  bool m_Bound = false;
};

// The card of one side of a battle report.
class BattleReportArmy : public UIEntityBase {
 public:
  struct Parameters {
    bool IsAttack = false;
    Msg::PbReportArmy Army;
    bool InArmy = false;
    Handle<SceneObject> Root;
    bool IsArmyExercise = false;
  };

  BattleReportArmy() : UIEntityBase("BattleReportArmy") {}

  void Init() override;

 protected:
  void Setup(const UserData& userData) override;

 private:
  BattleReportArmyView m_View;  // the elements of its template, bound once
};

// One attribute of an army, or a blank line, or the line that says there is none.
class BattleReportAttribute : public UIEntityBase {
 public:
  struct Parameters {
    int AttrType = -1;
    int AttrNum = -1;
    bool ShowNone = false;
    Handle<SceneObject> Root;
  };

  BattleReportAttribute() : UIEntityBase("BattleReportAttribute") {}

  void Init() override;
  void Recycle() override;

 protected:
  void Setup(const UserData& userData) override;

 private:
  BattleReportAttributeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
