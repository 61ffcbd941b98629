/*
 * Turns a form's table id into the asset name, group and pause flag of its row and passes them to
 * the UI component, which does the opening and closing. Callers that must mean one particular form
 * go through SingleInstanceAsset, whose empty result makes them do nothing. The two colour
 * functions stand apart: one wraps a text in a colour tag and the other takes the tag off.
 */
#include "ui/UIExtension.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRUidefination.h"
#include "ui/UIComponent.h"
#include "ui/forms/UIForm.h"
#include "ui/forms/UIGroup.h"
#include "ui/ids/city/Hud.h"

namespace velmora {
namespace {

constexpr int kUIFormAssetPriority = 50;

// Empty for a form that has no row or allows several instances.
std::string SingleInstanceAsset(FormId formId) {
  const auto row = TableMgr::FindDataRow<DRUidefination>(formId);
  if (!row) return {};
  if (!row->AllowMultiInstance) return AssetUtility::GetUIFormAsset(row->AssetName);
  Log::Error("Can not use this function with ui can have multiple instance");
  return {};
}

// Clamping first keeps each channel within two hex digits: 0.5 gives 127.5, which rounds to 128 or
// 80 in hex, and 1.2 is cut to 1 and gives FF.
int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

}  // namespace

std::optional<int> UIExtension::OpenUIForm(FormId formId, const UserData& userData) {
  const auto row = TableMgr::FindDataRow<DRUidefination>(formId);
  if (!row) {
    Log::Warning("Can not load UI form '{0}' from data table.", EnumValue(formId));
    return std::nullopt;
  }
  UIComponent& ui = HotfixMain::UI();
  const std::string assetName = AssetUtility::GetUIFormAsset(row->AssetName);
  // Loading and open are asked separately, so a second request made before the first has finished
  // loading is dropped too.
  if (!row->AllowMultiInstance && (ui.IsLoadingUIForm(assetName) || ui.HasUIForm(assetName))) return std::nullopt;
  return ui.OpenUIForm(assetName, row->GroupName, kUIFormAssetPriority, row->PauseCoveredUIForm, userData);
}

std::optional<int> UIExtension::OpenUIFormOver(FormId formId, const UIForm& opener, const UserData& userData) {
  const auto row = TableMgr::FindDataRow<DRUidefination>(formId);
  if (!row) {
    Log::Warning("Can not load UI form '{0}' from data table.", EnumValue(formId));
    return std::nullopt;
  }
  UIComponent& ui = HotfixMain::UI();
  const auto own = ui.GetUIGroup(row->GroupName);
  const UIGroup& above = opener.Group();
  // The row's group is kept unless it lies lower than the opener's. With the row's group at depth
  // 2 and the opener's at 5, the form goes into the opener's group; at 5 against 5, or when the
  // row's group is not found, it opens as usual.
  if (!own || own->Depth() >= above.Depth()) return OpenUIForm(formId, userData);
  const std::string assetName = AssetUtility::GetUIFormAsset(row->AssetName);
  if (!row->AllowMultiInstance && (ui.IsLoadingUIForm(assetName) || ui.HasUIForm(assetName))) return std::nullopt;
  return ui.OpenUIForm(assetName, above.Name(), kUIFormAssetPriority, row->PauseCoveredUIForm, userData);
}

void UIExtension::CloseUIForm(FormId formId) {
  const std::string assetName = SingleInstanceAsset(formId);
  if (assetName.empty()) return;
  UIComponent& ui = HotfixMain::UI();
  // Requests still loading are cancelled as well as closing the open form, so the form does not
  // appear later from a request made before this call.
  ui.CloseLoadingUIForms(assetName);
  if (const auto form = ui.GetUIForm(assetName)) ui.CloseUIForm(*form);
}

Ref<UIForm> UIExtension::GetUIFormByTableId(FormId formId) {
  const std::string assetName = SingleInstanceAsset(formId);
  return assetName.empty() ? nullptr : HotfixMain::UI().GetUIForm(assetName);
}

bool UIExtension::IsOpenOrLoading(FormId formId) {
  const std::string assetName = SingleInstanceAsset(formId);
  return !assetName.empty() && (HotfixMain::UI().IsLoadingUIForm(assetName) || HotfixMain::UI().HasUIForm(assetName));
}

void UIExtension::RefocusUIForm(FormId formId, const UserData& userData) {
  if (const auto form = GetUIFormByTableId(formId)) HotfixMain::UI().RefocusUIForm(*form, userData);
}

void UIExtension::CloseAllUiFormWithOutMain() {
  if (const auto main = GetUIFormByTableId(UIFormId::SLGMain))
    HotfixMain::UI().CloseAllLoadedUIFormsWithOutOne(main->SerialId());
}

std::string UIExtension::GetUIFormAssetName(FormId formId) {
  if (const auto row = TableMgr::FindDataRow<DRUidefination>(formId))
    return AssetUtility::GetUIFormAsset(row->AssetName);
  Log::Warning("Can not get UIForm '{0}' from data table.", formId);
  return {};
}

Markup UIExtension::WithColor(const ShownText& text, const Color& color) {
  // Alpha is written even when the colour is opaque, so the tag has eight digits: opaque red
  // becomes FF0000FF.
  const std::string hex =
      Format("{0:X2}{1:X2}{2:X2}{3:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  return Format("<color=#{0}>{1}</color>"_markup, hex, text.AsMarkup());
}

Markup UIExtension::ReverseWithColor(const Markup& text) {
  constexpr std::string_view kEnd = "</color>";
  const std::string_view source = text.Source();
  // Cuts through the first '>', which ends the opening tag. Without one, find returns npos, adding
  // 1 wraps round to 0, and the whole text is kept.
  std::string plain(source.substr(source.find('>') + 1));
  const size_t end = plain.find(kEnd);
  // When no end tag follows, the argument is returned untouched, not the copy whose front has been
  // cut off.
  return end == std::string::npos ? text : Markup::OfGameString(plain.erase(end, kEnd.size()));
}

}  // namespace velmora
