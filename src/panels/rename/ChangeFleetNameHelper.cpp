/*
 * Runs the admiral's rename from the dialog to the server's reply, and supplies random names.
 * OpenChangeName opens the dialog and keeps its serial id in an app-wide RenameState; the dialog
 * calls OnChangeNameConfirm, which checks the name and the cost before it hands the name to
 * UserInfo. The NsChangeName reply reaches On, which closes that dialog. RandomName has names to
 * pick from only after Init has run, and they follow a new language only when Init runs again.
 */
#include "panels/rename/ChangeFleetNameHelper.h"

#include "base/AppStatic.h"
#include "core/framework/GameCore.h"
#include "core/framework/RandomUtility.h"
#include "core/services/localization/LocalizationComponent.h"
#include "data/ErrorCode.h"
#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRAtificialintelligencecountry.h"
#include "data/rows/DRAtificialintelligencename.h"
#include "game/ErrorCodeManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "panels/items/SlgPropHelper.h"
#include "panels/rename/ConfirmChangeNameParam.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/panels/Rename.h"

namespace velmora {
namespace {

constexpr int kShortestName = StringLengthUtil::GenericNameMinCount;
constexpr int kLongestName = StringLengthUtil::GenericNameMaxCount;

struct RenameState {
  std::optional<int> FormSerialId;
  std::vector<std::string> RandomNames;
};

RenameState& State() { return AppStatic<RenameState>(); }

}  // namespace

void ChangeFleetNameHelper::Init() {
  // Each login refreshes the names, but the handler is added once.
  if (!HotfixMain::NetHelper().HasHandler<ChangeFleetNameHelper>()) {
    HotfixMain::NetHelper().AddHandler<ChangeFleetNameHelper>();
  }
  InitRandomName();
}

void ChangeFleetNameHelper::InitRandomName() {
  const int language = EnumValue(GameCore::Localization().Language());
  // The list is rebuilt from nothing, so a repeated Init does not double the names. A name whose
  // country row is missing or has another language is left out.
  State().RandomNames.clear();
  for (const auto& row : TableMgr::Rows<DRAtificialintelligencename>()) {
    const auto country = TableMgr::GetDataRow<DRAtificialintelligencecountry>(row.CountryId);
    if (country && country->LanguageId == language) State().RandomNames.push_back(row.LastName.key + row.Name.key);
  }
}

std::string ChangeFleetNameHelper::RandomName() {
  const std::vector<std::string>& names = State().RandomNames;
  if (names.empty()) {
    Log::Error("RandomName RandomNames.Count == 0.");
    return "";
  }
  // names.size() is one past the last index, so this counts on Range leaving its upper bound out.
  return names[RandomUtil::Range(0, static_cast<int>(names.size()))];
}

void ChangeFleetNameHelper::OpenChangeName(bool isGuide) {
  const int item = GetIntConst(TableConst::RenameItem);
  const bool isFirst = ModelManager::Get<UserInfo>().RenameTimes == 0;
  const ConfirmChangeNameParam dialog{.m_ItemId = item,
                                      .m_ItemNum = 1,
                                      .m_Title = Localize("AdmirChangeName"),
                                      .m_Desc = Localize("AdmirChangeNameDesc"),
                                      .m_Confirm = &OnChangeNameConfirm,
                                      .minCharNum = kShortestName,
                                      .maxCharNum = kLongestName,
                                      .IsMustChange = isFirst && SlgPropHelper::CanPay(item, 1),
                                      .CanRandomName = true,
                                      .IsGuide = isGuide};
  // The id is replaced only when opening the form yields one; otherwise the former value stays.
  if (const auto serialId = UIExtension::OpenUIForm(UIFormId::ConfirmChangeName, dialog))
    State().FormSerialId = serialId;
}

void ChangeFleetNameHelper::OnChangeNameConfirm(const std::string& name) {
  if (name.empty()) return ErrorCodeManager::ShowMessage(ErrorCode::ErrEmptyName);
  if (name == ModelManager::Get<UserInfo>().UserName) return ErrorCodeManager::ShowMessage(ErrorCode::ErrSameName);
  // The longest length is passed first here, while the message takes the shortest first.
  if (StringLengthUtil::StringLengthIllegal(name, kLongestName, kShortestName)) {
    return ErrorCodeManager::ShowLocalizedMessage("message1147", kShortestName, kLongestName);
  }
  // The cost comes last, so a name turned down above never reaches it. When it returns false, no
  // rename is requested.
  if (!SlgPropHelper::CostSlgprop(GetIntConst(TableConst::RenameItem), 1)) return;
  UserInfo::NcChangeName(name, true);
}

void ChangeFleetNameHelper::On(const Msg::NsChangeName&) {
  UIComponent& forms = HotfixMain::UI();
  // Taking the id out makes a second reply do nothing. By now the form may be open, still loading
  // or already dismissed by the player, so it is closed only in the first two cases.
  const std::optional<int> serialId = std::exchange(State().FormSerialId, std::nullopt);
  if (serialId && (forms.HasUIForm(*serialId) || forms.IsLoadingUIForm(*serialId))) forms.CloseUIForm(*serialId);
}

}  // namespace velmora
