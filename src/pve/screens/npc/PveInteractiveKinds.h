#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "engine/scene/SceneObject.h"
#include "pve/screens/npc/PveInteractiveWidgets.h"

namespace velmora {

class CommonButton;

// One kind of offer on the interactive item form. The form shows the header, the cells and the chosen cell's place,
// and keeps the question's one answer; the kind says what its cells hold, what a chosen one shows, what OK does and
// how the run hears of a refusal.
class PveInteractiveKind {
 public:
  virtual ~PveInteractiveKind() = default;

  // As the form reports it; the bonus view is recorded as the sea daughter's.
  virtual pve::OpenInteractivePanelType Mode() const = 0;
  // Whether the run waits for this opening's answer.
  virtual bool Asks() const { return true; }
  virtual int CellCount() const { return 0; }
  virtual void FillCell(PveItemCell& /*cell*/, int /*index*/, pve::Pve& /*run*/,
                        const Delegate<void(int)>& /*onCell*/) {}
  // The widget of the chosen cell, shown or hidden.
  virtual void ShowWidget(bool shown) = 0;
  // A cell was chosen.
  virtual void ShowInfo(int id, pve::Pve& run) = 0;
  // OK without a choice pops this.
  virtual std::string NoChoiceTip() const = 0;
  // OK with a choice; `done` closes the form once the run has had its answer.
  virtual void Answer(pve::Pve& run, const Action& done) = 0;
  // The run hears that nothing was chosen.
  virtual void Refuse(pve::Pve& run) = 0;
  // The form closes.
  virtual void Clear() {}
};

// The college: the professions on offer, one to learn or to raise a level.
class PveInteractiveCollege final : public PveInteractiveKind {
 public:
  // The college's widget with its overlay of levels, the buttons that it shows in turn, and the notice that all is
  // learnt.
  void Init(const PveInteractiveItemView& view);
  // False when the form shows nothing to choose.
  bool Open(const pve::OpenCollegeBehaviorParam& param, pve::Pve& run);
  // The first offer, chosen at the opening.
  std::optional<int> FirstOffer() const;

  pve::OpenInteractivePanelType Mode() const override { return pve::OpenInteractivePanelType::College; }
  int CellCount() const override { return static_cast<int>(m_CellProfessionIds.size()); }
  void FillCell(PveItemCell& cell, int index, pve::Pve& run, const Delegate<void(int)>& onCell) override;
  void ShowWidget(bool shown) override;
  void ShowInfo(int id, pve::Pve& run) override;
  std::string NoChoiceTip() const override { return "DungeonText31"; }
  void Answer(pve::Pve& run, const Action& done) override;
  void Refuse(pve::Pve& run) override;
  void Clear() override;

  InteractiveCollege& Widget() { return m_InterCollege; }

 private:
  Handle<SceneObject> m_Root, m_ProfessionTip;
  Handle<CommonButton> m_OKBtn, m_LevelUpBtn;
  InteractiveCollege m_InterCollege;
  // The professions of the cells, in their order.
  std::vector<int> m_CellProfessionIds;
};

// A trader's goods, the dearer ones among them once enough has been spent in such stores.
class PveInteractiveStore final : public PveInteractiveKind {
 public:
  // The store's dearer goods are offered once this much has been spent in such stores.
  static constexpr int kCoinOffersFrom = 300;

  void Init(const PveInteractiveItemView& view);
  void Open(const Ref<pve::OpenStoreBehaviorParam>& param, pve::Pve& run);
  // Once the cells show: the dearer goods are announced, once for each run.
  void TellOfBetterGoods(pve::Pve& run);

  pve::OpenInteractivePanelType Mode() const override { return pve::OpenInteractivePanelType::Store; }
  int CellCount() const override { return static_cast<int>(m_CellOffers.size()); }
  void FillCell(PveItemCell& cell, int index, pve::Pve& run, const Delegate<void(int)>& onCell) override;
  void ShowWidget(bool shown) override;
  void ShowInfo(int id, pve::Pve& run) override;
  std::string NoChoiceTip() const override { return "DungeonText44"; }
  void Answer(pve::Pve& run, const Action& done) override;
  void Refuse(pve::Pve& run) override;
  void Clear() override;

 private:
  Handle<SceneObject> m_Root;
  InteractiveStore m_InterStore;
  Ref<pve::OpenStoreBehaviorParam> m_OpenStoreParam;
  // The goods of the cells, in their order.
  std::vector<pve::PveStoreItemInfo> m_CellOffers;
  bool m_Better = false;
  // The dearer goods have been announced in this run.
  bool m_IsStoreTip = false;
};

// Three places to search, one of which the crew goes through.
class PveInteractiveRummaging final : public PveInteractiveKind {
 public:
  static constexpr int m_ThreeChooseOneCount = 3;

  void Init(const PveInteractiveItemView& view);
  void Open(const Ref<pve::ThreeChooseOneBehaviorParam>& param);

  pve::OpenInteractivePanelType Mode() const override { return pve::OpenInteractivePanelType::Rummaging; }
  int CellCount() const override { return m_Places; }
  void FillCell(PveItemCell& cell, int index, pve::Pve& run, const Delegate<void(int)>& onCell) override;
  void ShowWidget(bool shown) override;
  void ShowInfo(int id, pve::Pve& run) override;
  std::string NoChoiceTip() const override { return "DungeonText46"; }
  void Answer(pve::Pve& run, const Action& done) override;
  void Refuse(pve::Pve& run) override;
  void Clear() override { m_ThreeChooseOneParam = nullptr; }

 private:
  Handle<SceneObject> m_Root;
  InteractiveRummaging m_InteractiveRummaging;
  Ref<pve::ThreeChooseOneBehaviorParam> m_ThreeChooseOneParam;
  int m_Places = 0;
  int m_ThreeChooseOneIndex = 0;
};

// The sea daughter's three blessings, each for a price; the chosen one shows among those bought so far.
class PveInteractiveSeaDaughter final : public PveInteractiveKind {
 public:
  static constexpr int AttCount = 3;

  void Init(const PveInteractiveItemView& view);
  void Open(const Ref<pve::InteractivePanelBehaviorParam>& param, pve::Pve& run);

  pve::OpenInteractivePanelType Mode() const override { return pve::OpenInteractivePanelType::SeaDaughter; }
  int CellCount() const override { return static_cast<int>(m_Behaviors.size()); }
  void FillCell(PveItemCell& cell, int index, pve::Pve& run, const Delegate<void(int)>& onCell) override;
  void ShowWidget(bool shown) override;
  void ShowInfo(int id, pve::Pve& run) override;
  std::string NoChoiceTip() const override { return "DungeonText45"; }
  void Answer(pve::Pve& run, const Action& done) override;
  void Refuse(pve::Pve& run) override;
  void Clear() override;

  InteractiveAttAdditive& Widget() { return m_InteractiveAttAdditive; }

 private:
  Handle<SceneObject> m_Root;
  InteractiveAttAdditive m_InteractiveAttAdditive;
  Ref<pve::InteractivePanelBehaviorParam> m_InteractiveAdditiveParam;
  // The blessings on offer and their prices, in the cells' order.
  std::vector<Ref<pve::BehaviorBase>> m_Behaviors;
  std::vector<int> m_PriceIds;
  // The run's blessings bought so far.
  OrderedMap<std::string, int>* m_AdditiveDic = nullptr;
};

// The battle's list of the blessings bought on this voyage: nothing to choose and nothing asked, though its close is
// answered as the sea daughter's would be, since it is recorded as hers.
class PveInteractiveBlessings final : public PveInteractiveKind {
 public:
  // The list is the sea daughter's widget, on the root that she shows too.
  explicit PveInteractiveBlessings(InteractiveAttAdditive& widget) : m_Widget(widget) {}

  void Init(const PveInteractiveItemView& view);
  void Open(pve::Pve& run);

  pve::OpenInteractivePanelType Mode() const override { return pve::OpenInteractivePanelType::SeaDaughter; }
  bool Asks() const override { return false; }
  void ShowWidget(bool shown) override;
  void ShowInfo(int /*id*/, pve::Pve& /*run*/) override {}
  std::string NoChoiceTip() const override { return "DungeonText45"; }
  void Answer(pve::Pve& /*run*/, const Action& /*done*/) override {}
  void Refuse(pve::Pve& run) override;

 private:
  InteractiveAttAdditive& m_Widget;
  Handle<SceneObject> m_Root;
};

}  // namespace velmora
