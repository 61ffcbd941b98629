#include "pve/screens/flow/PveScrollBagFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRScroll.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/PveDefine.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/rules/GlobalInterfaceHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PvePoolManager.h"
#include "pve/screens/common/PveSampleRun.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

using Self = PveScrollBagFormController;
using pve::AttributeDefine;

constexpr int kNoneType = 0;
constexpr int kLastNamedType = 7;

Ptr<const DRScroll> ScrollRow(const pve::ItemBase& item) {
  return pve::EntityHelper::GetEntityDefineTable<DRScroll>(item.tableId);
}

}  // namespace

// Fire, Dirt, Ice, Wind, Light and Dark have names of their own; the others share the last.
std::string Self::ClassNameKey(int damageType) {
  if (damageType <= kNoneType || damageType >= kLastNamedType) return "UIPrefabSkillType7";
  return Format("UIPrefabSkillType{0}", damageType);
}

std::string Self::LevelNameKey(int level) { return Format("UIPrefabSkillStar{0}", std::clamp(level, 1, 5)); }

// A cell

PveScrollItem::PveScrollItem(ListCell& cell) : ListRow(cell) {
  for (const auto& button :
       {Object()->GetComponent<CommonButton>(), RC().Get<CommonButton>("ScrollItemUseSkillStar")}) {
    button->OnClick.Set(Action(this, &PveScrollItem::Cast));
    button->onLongPress.Set(Action(this, &PveScrollItem::ShowDetail));
  }
}

void PveScrollItem::Init(PveScrollBagFormController& controller, int serialId, int tableId, int count,
                         const std::string& icon) {
  m_Controller = &controller;
  m_SerialId = serialId;
  m_Owner = nullptr;
  m_Card = nullptr;
  ReferenceCollector& rc = RC();
  Utility::SetSprite(rc.Get<Image>("ScrollItemIcon"), icon);
  Ptr<const DRSlgprop> prop;
  if (const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop)) {
    rc.Get<Text>("ScrollItemNameText")->SetText(card->Name);
  }
  rc.Get<Text>("ScrollItemCountText")->SetText(Format("x{0}", count));

  const auto run = controller.Run();
  const auto hero = run ? run->GetHero() : nullptr;
  const auto item = hero ? hero->GetItemFromScrollBagBySerialId(serialId) : nullptr;
  const auto scroll = item ? item.As<pve::ScrollBase>() : nullptr;
  if (!scroll) return;
  const auto row = ScrollRow(*scroll);
  const int level = row ? row->Level : 0;
  m_IsUsable = hero->GetFinalAttribute(AttributeDefine::UseSkillStar) >= level;
  m_IsCooling = scroll->cd > 0 && m_IsUsable;
  rc.Get("ScrollItemUseSkillStar")->SetActive(!m_IsUsable);
  rc.Get("ScrollItemCdSprite")->SetActive(m_IsCooling);
  rc.Get("ScrollItemTimeText")->SetActive(m_IsCooling);
  rc.Get("ScrollItemTimeBgPre")->SetActive(!m_IsCooling);

  m_Owner = hero.Get();
  m_Card = item.Get();

  const bool showLevel = pve::PveDataHelper::ShowSkillLevel(*run);
  rc.Get("ScrollItemLevelRoot")->SetActive(showLevel);
  if (showLevel) {
    rc.Get<Text>("ScrollItemLevelText")
        ->SetText(Format("Lv.{0}", pve::GlobalInterfaceHelper::GetSkillLevel(*hero, scroll->tableId)));
  }
}

void PveScrollItem::Cast() {
  if (!m_Controller) return;
  const auto run = m_Controller->Run();
  if (!run) return;
  if (!m_IsUsable) return pve::PopTipBehavior::ClientPopTip(*run, "UIPvePopupTips11");
  if (m_IsCooling) return;
  run->Inputs().SendItemCastEventToPve(true, m_SerialId);
  m_Controller->Back();
}

void PveScrollItem::ShowDetail() {
  if (m_Owner && m_Card) OpenSkillDetail(*m_Owner, *m_Card);
}

void PveScrollItem::OpenSkillDetail(pve::EntityBase& entity, pve::ItemBase& item) {
  UIExtension::OpenUIForm(UIFormId::PveSkillDetail, OpenSkilLDetailFormParam(&entity, &item, {}, {}));
}

// The form

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<CommonButton>("Back")->OnClick.Set(Action(this, &Self::Back));
  RC().Get<CommonButton>("Mask")->OnClick.Set(Action(this, &Self::Back));
  m_Cells.Bind(RC().Get("ScrollItemRoot"), RC().Get("ScrollItemBgTemplate"), {this, &Self::FillCell});
  RC().Get<Toggle>("ClassTab")->OnValueChanged.Add(this, [this](bool on) {
    if (on) SelectMode(true);
  });
  RC().Get<Toggle>("LevelTab")->OnValueChanged.Add(this, [this](bool on) {
    if (on) SelectMode(false);
  });
  for (int index = 0; index < SubTabIndexCount; ++index) {
    SubTabInfo& tab = m_SubTabInfos[index];
    tab.toggle = RC().Get<Toggle>(Format("SubTab{0:D2}", index));
    tab.icon = RC().Get<Image>(Format("SubTab{0:D2}Icon", index));
    tab.num = RC().Get<Text>(Format("SubTab{0:D2}Num", index));
    tab.star = RC().Get(Format("SubTab{0:D2}Star", index));
    tab.toggle->OnValueChanged.Add(this, [this, index](bool on) {
      if (!on) return;
      m_SubTabIndex = index;
      UpdateScrollPage();
    });
  }
}

Self::Parameters Self::Sample() { return &PveSampleRun::Run(); }

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto run = OpenedWith<Parameters>(userData);
  pve = run ? *run : nullptr;
  if (!pve) {
    Log::Warning("The scroll bag opened without a run.");
    return Close();
  }
  // A scroll broken up from its detail leaves the bag while the bag stays open.
  WhileOpen().Subscribe<EAPveScrollBagRefresh>(this, [this] { UpdateScrollPage(); });
  InitPanel();
}

void Self::OnClose(const UserData& userData) {
  m_Cells.Clear();
  m_Shown.clear();
  UGuiFormController::OnClose(userData);
}

void Self::InitPanel() {
  const auto hero = pve ? pve->GetHero() : nullptr;
  const auto figure = [&hero](AttributeDefine attribute) {
    return hero ? Format("{0}", hero->GetFinalAttribute(attribute)) : std::string("0");
  };
  RC().Get<Text>("HpText")->SetText(figure(AttributeDefine::HP));
  RC().Get<Text>("IntelligenceText")->SetText(figure(AttributeDefine::Intelligence));
  RC().Get<Text>("AttackText")->SetText(figure(AttributeDefine::Attack));
  const auto classTab = RC().Get<Toggle>("ClassTab");
  classTab->IsOn() ? SelectMode(true) : classTab->SetIsOn(true);
}

void Self::SelectMode(bool byClass) {
  m_SubTabIndex = 0;
  m_ClassifyByClass = byClass;
  const auto first = m_SubTabInfos[0].toggle;
  first->IsOn() ? SelectSubTab(0) : first->SetIsOn(true);
}

void Self::SelectSubTab(int index) {
  m_SubTabIndex = index;
  UpdateScrollPage();
}

std::vector<Ref<pve::ItemBase>> Self::Filter(int index) const {
  std::vector<Ref<pve::ItemBase>> scrolls;
  const auto hero = pve ? pve->GetHero() : nullptr;
  if (!hero) return scrolls;
  for (const auto& item : hero->GetScrollBagItems()) {
    const auto row = item ? ScrollRow(*item) : nullptr;
    if (row && (m_ClassifyByClass ? row->Type : row->Level) == index + 1) scrolls.push_back(item);
  }
  return scrolls;
}

void Self::FillCell(PveScrollItem& cell, int index) {
  const pve::ItemBase& scroll = *m_Shown.at(index);
  cell.Init(*this, scroll.serialId, scroll.tableId, scroll.count,
            EntityClientHelper::GetEntityIconPath(scroll.tableId));
}

void Self::UpdateScrollPage() {
  m_Shown.clear();
  for (int index = 0; index < SubTabIndexCount; ++index) {
    const auto scrolls = Filter(index);
    int total = 0;
    for (const auto& scroll : scrolls) total += scroll->count;
    SubTabInfo& tab = m_SubTabInfos[index];
    if (tab.icon) tab.icon->Object().SetActive(m_ClassifyByClass);
    if (tab.num) tab.num->SetText(Format("{0}", total));
    tab.toggle->Object().SetActive(m_ClassifyByClass || index < SubTabMaxLevelCount);
    if (tab.star) tab.star->SetActive(!m_ClassifyByClass);
    if (index == m_SubTabIndex) m_Shown = scrolls;
  }
  m_Cells.Show(static_cast<int>(m_Shown.size()));
  RC().Get<Text>("ClassNameText")
      ->SetText(Localize(m_ClassifyByClass ? ClassNameKey(m_SubTabIndex + 1) : LevelNameKey(m_SubTabIndex + 1)));
}

}  // namespace velmora
