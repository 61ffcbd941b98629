/*
 * Holds the helpers that forms about approaching fleets call to show a warning and to move the
 * camera. The times of a warning become seconds for a timer, and its kind of march selects a table
 * row that gives the icon, title and sentence. The functions keep no state; they write straight
 * into the timer or the elements they are given.
 */
#include "social/reports/FleetWarnings.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMarchinfo.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRSubship.h"
#include "engine/prefab/Prefab.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Investigation.h"
#include "models/ModelManager.h"
#include "models/city/SoldierHelper.h"
#include "models/player/UserInfo.h"
#include "models/world/MonsterCharge.h"
#include "panels/helpers/CellFocus.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "panels/params/CityMoreInfoParam.h"
#include "social/mail/MailUtils.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {
namespace {

// "{0}" is the sender and "{1}" the player, in one pass: a name that holds "{1}" stays as it is.
Markup MarchSentence(const Markup& shownPattern, const std::string& sender) {
  const Markup names[] = {Shown(ForeignText(sender)), Format("{0}"_markup, ModelManager::Get<UserInfo>().UserName)};
  const std::string& pattern = shownPattern.Source();
  Markup text;
  size_t from = 0;
  for (size_t at = 0; at < pattern.size(); ++at) {
    // The digit between the braces picks the name. For "{0} sails" the match at 0 adds names[0],
    // at moves to 2, the closing brace, and from becomes 3, so the tail " sails" is added after
    // the loop.
    if (pattern.compare(at, 3, "{0}") == 0 || pattern.compare(at, 3, "{1}") == 0) {
      text += Markup::OfGameString(pattern.substr(from, at - from));
      text += names[pattern[at + 1] - '0'];
      at += 2;
      from = at + 1;
    }
  }
  // A pattern that ends in a placeholder leaves from equal to its size, for which substr gives an
  // empty tail.
  return text + Markup::OfGameString(pattern.substr(std::min(from, pattern.size())));
}

}  // namespace

float SecondsToArrival(int64_t ticks) {
  // The subtraction is done in whole ticks, because large tick counts cast to float first would
  // lose the small difference. The result is negative once the moment has passed.
  return static_cast<float>(ticks - TimeHelper::ClientTicks()) / static_cast<float>(kTicksPerSecond);
}

bool IsPirate(int64_t armyId) { return IdUtil::IsType(armyId, EIdType::ItMonsterCharge); }

void StartCountDown(CommonTimer& timer, const InvItemReportData& warning) {
  // The time left comes first and the whole voyage second: a voyage of 600 seconds with 150 to go
  // passes 150 and 600.
  timer.StartTimer(SecondsToArrival(warning.EndTime),
                   static_cast<float>(warning.EndTime - warning.StartTime) / static_cast<float>(kTicksPerSecond), 1);
}

void ShowMarchKind(ReferenceCollector& rc, const InvItemReportData& warning, std::string_view icon,
                   std::string_view title, std::string_view sentence) {
  const auto march = TableMgr::GetDataRow<DRMarchinfo>(EnumValue(warning.ActionType));
  // A kind of march without a row leaves the icon, title and sentence as they were.
  if (!march) return;
  Utility::SetSprite(rc.Get<Image>(icon), AssetUtility::GetANewUiAsset(march->ReconnoitreIcon));
  rc.Get<Text>(title)->SetText(Localize(march->TitleText));
  rc.Get<Text>(sentence)->SetText(MarchSentence(Localize(march->ContentText), warning.UserName));
}

void FromTheSea(Action action) {
  const GameSceneType scene = SceneManager::SceneType();
  // In any other scene the action runs inside this call, before the caller's next statement.
  if (scene == GameSceneType::City || scene == GameSceneType::NpcCity) {
    LeaveCityThen(std::move(action));
  } else {
    action();
  }
}

}  // namespace velmora
