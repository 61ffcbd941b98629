/*
 * Puts name plates, level badges, fire and shield effects on the objects of the sea. Init keeps
 * the view and starts a load; OnLoadResComplete then binds or places what has arrived and fills it
 * from the model or from values stored meanwhile. Methods that can be called before the load has
 * ended check for that, so a change made early shows once the object is there.
 */
#include "core/world/view/CityViewComponents.h"

#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PrefabPool.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/world/view/LeagueIconClass.h"
#include "core/world/view/WorldObjectView.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRResearchgroup.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

// Builds the coloured name in steps: the own city gets a fixed label, others their captain's name,
// and an alliance's name is joined to either. The colour tells own, allied and other cities apart,
// and own wins over allied.
Markup NameLine(const McPlayerCity& city) {
  const auto& user = *CLientCoreModelManager::Get<ClientCoreUserModel>();
  const bool isOwn = city.OwnerId == user.UserId;
  // Without the check for an empty name, two captains without an alliance would count as allies.
  const bool isAlly = !user.ShortName.empty() && user.ShortName == city.LeagueName;

  // Other captains' names are cut to what a pill over the sea has room for: twice the longest name one may choose.
  Markup name = isOwn ? Localize("SlgMyFlagship") : Shown(ForeignText(city.PlayerName, 24));
  if (!city.LeagueName.empty()) name = Localize("SlgConsortiumName", ForeignText(city.LeagueName, 8), name);
  const TableConst othersColor = isAlly ? TableConst::AllyCityNameColor : TableConst::OtherCityNameColor;
  return Format("<color=#{0}>{1}</color>"_markup, GetStringConst(isOwn ? TableConst::OwnCityNameColor : othersColor),
                name);
}

void StandOn(PrefabInstance& effect, const WorldObjectView& view) {
  effect.SetParent(view.RootTrans, false);
  effect.SetPosition(view.PosInWorld);
}

}  // namespace

bool VcPlayerCity::Init(WorldObjectView& view) {
  m_View = view;
  LoadWidget("WLPlayerCity");
  return true;
}

void VcPlayerCity::OnLoadResComplete() {
  m_Widget.Bind(RC());
  Place(m_View->PosInWorld, {0, 0, -2}, m_View->RadiusInWorld);
  // Needs the bound widget, and must come before RefreshInfo, which does nothing without it.
  m_LeagueIconClass.emplace(*m_Widget.LeagueIcon.Object());
  RefreshInfo();
}

// Safe to skip before the load: m_LeagueIconClass is empty until then, and OnLoadResComplete calls
// this again.
void VcPlayerCity::RefreshInfo() {
  const auto city = m_View->Model->GetComponent<McPlayerCity>();
  if (!city || !m_LeagueIconClass) return;
  m_Widget.LblLevel->SetText(std::to_string(city->Level));
  m_Widget.LblName->SetText(NameLine(*city));

  const auto flag = m_Widget.LeagueIcon.Object();
  // A missing background and background 0 both hide the flag, and a hidden flag is not painted.
  flag->SetActive(city->LeagueIcon.BackGround.value_or(0) > 0);
  if (flag->ActiveSelf()) m_LeagueIconClass->Setup(city->LeagueIcon);
}

bool VcNpcCity::Init(WorldObjectView& view) {
  m_View = view;
  LoadWidget("WLNpcCity");
  return true;
}

void VcNpcCity::OnLoadResComplete() {
  m_Widget.Bind(RC());
  Place(m_View->PosInWorld, {0, 0, -1.8f}, m_View->RadiusInWorld);
  if (const auto city = m_View->Model->GetComponent<McNpcCity>()) {
    m_Widget.LblName->SetText(city->Data->Name);
  }
}

bool VcLevel::Init(WorldObjectView& view, int level, bool isGank) {
  m_View = view;
  // Before the load ends this only stores the values; OnLoadResComplete shows them through
  // Refresh.
  SetLevel(level, isGank);
  LoadWidget("WLLevel");
  return true;
}

void VcLevel::SetLevel(int level, bool isGank) {
  m_Level = level;
  m_IsGank = isGank;
  if (IsViewInitFinish()) Refresh();
}

void VcLevel::OnLoadResComplete() {
  m_Widget.Bind(RC());
  Place(m_View->PosInWorld, {0, 1.2f, 0});
  Refresh();
}

void VcLevel::Refresh() {
  m_Widget.LblLevel->SetText(std::to_string(m_Level));
  const char* background = m_IsGank ? "SlgBuildingView_992_Texture" : "SlgBuildingView_965_Texture";
  Utility::SetSprite(m_Widget.LevelBG, AssetUtility::GetANewUiAsset(background));
}

void VcCityFire::Init(WorldObjectView& view, int cityLevel) {
  m_View = view;
  m_CityLevel = cityLevel;
  Load("Prefabs/Effects/EFF_ZhaoHuoXiaoGuo_DaShiJie");
}

void VcCityFire::OnLoadResComplete() {
  StandOn(*m_PrefabInstance, *m_View);
  SetEffectScale();
}

void VcCityFire::OnSetVisible(bool visible) {
  ViewComponent::OnSetVisible(visible);
  // The scale is set again whenever the fire is shown, but not before there is an instance to
  // scale.
  if (visible && IsViewInitFinish()) SetEffectScale();
}

void VcCityFire::SetEffectScale() {
  const auto level = TableMgr::GetDataRow<DRResearchgroup>(m_CityLevel);
  // A level without a row leaves the effect at its natural size, 1.
  m_PrefabInstance->SetScale(Vector3(level ? level->FireEffectRatio : 1));
}

void VcWarShield::Init(WorldObjectView& view) {
  m_View = view;
  Load("Prefabs/Effects/EFF_Dshijie_Buff_Zhanzhengshouhu");
}

void VcWarShield::OnLoadResComplete() { StandOn(*m_PrefabInstance, *m_View); }

}  // namespace velmora
