#include <span>
#include <string>

#include "base/Format.h"
#include "ui/FormId.h"
#include "ui/ids/Economy.h"
#include "ui/ids/Rowless.h"
#include "ui/ids/Tutorial.h"
#include "ui/ids/account/Login.h"
#include "ui/ids/account/Notices.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/account/Settings.h"
#include "ui/ids/city/Buffs.h"
#include "ui/ids/city/Clinic.h"
#include "ui/ids/city/Defense.h"
#include "ui/ids/city/Hall.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/city/Info.h"
#include "ui/ids/city/Support.h"
#include "ui/ids/city/Tasks.h"
#include "ui/ids/city/Training.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/economy/Daily.h"
#include "ui/ids/economy/Draw.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/economy/Purchase.h"
#include "ui/ids/economy/Quickbuy.h"
#include "ui/ids/economy/Rewards.h"
#include "ui/ids/economy/Speedup.h"
#include "ui/ids/heroes/Admiral.h"
#include "ui/ids/heroes/College.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/heroes/Smithy.h"
#include "ui/ids/heroes/Staff.h"
#include "ui/ids/panels/Items.h"
#include "ui/ids/panels/League.h"
#include "ui/ids/panels/Rename.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/ids/pve/screens/Npc.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Challenges.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/social/Mail.h"
#include "ui/ids/social/Ranking.h"
#include "ui/ids/social/Replay.h"
#include "ui/ids/social/Reports.h"
#include "ui/ids/ui/Dialogs.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/Exchange.h"
#include "ui/ids/world/Kingcity.h"
#include "ui/ids/world/March.h"
#include "ui/ids/world/Minimap.h"
#include "ui/ids/world/Movecity.h"
#include "ui/ids/world/Npccity.h"
#include "ui/ids/world/Popup.h"
#include "ui/ids/world/Search.h"
#include "ui/ids/world/Support.h"
#include "ui/ids/world/Tradeking.h"

namespace velmora {
namespace {

struct Group {
  std::string_view Name;
  std::span<const FormIdName> Forms;
};

#define VELMORA_GROUP(Name) \
  Group { #Name, FormIdGroups::Name }

// Every header of ui/ids/. One for a new folder of form rows joins the list.
constexpr Group kGroups[] = {
    VELMORA_GROUP(Economy),          VELMORA_GROUP(Rowless),           VELMORA_GROUP(Tutorial),
    VELMORA_GROUP(AccountLogin),     VELMORA_GROUP(AccountNotices),    VELMORA_GROUP(AccountProfile),
    VELMORA_GROUP(AccountSettings),  VELMORA_GROUP(CityBuffs),         VELMORA_GROUP(CityClinic),
    VELMORA_GROUP(CityDefense),      VELMORA_GROUP(CityHall),          VELMORA_GROUP(CityHud),
    VELMORA_GROUP(CityInfo),         VELMORA_GROUP(CitySupport),       VELMORA_GROUP(CityTasks),
    VELMORA_GROUP(CityTraining),     VELMORA_GROUP(EconomyActivities), VELMORA_GROUP(EconomyDaily),
    VELMORA_GROUP(EconomyDraw),      VELMORA_GROUP(EconomyItems),      VELMORA_GROUP(EconomyPurchase),
    VELMORA_GROUP(EconomyQuickbuy),  VELMORA_GROUP(EconomyRewards),    VELMORA_GROUP(EconomySpeedup),
    VELMORA_GROUP(HeroesAdmiral),    VELMORA_GROUP(HeroesCollege),     VELMORA_GROUP(HeroesHeroes),
    VELMORA_GROUP(HeroesSmithy),     VELMORA_GROUP(HeroesStaff),       VELMORA_GROUP(PanelsItems),
    VELMORA_GROUP(PanelsLeague),     VELMORA_GROUP(PanelsRename),      VELMORA_GROUP(PveScreensBattle),
    VELMORA_GROUP(PveScreensFlow),   VELMORA_GROUP(PveScreensNpc),     VELMORA_GROUP(SocialAlliance),
    VELMORA_GROUP(SocialChallenges), VELMORA_GROUP(SocialChat),        VELMORA_GROUP(SocialMail),
    VELMORA_GROUP(SocialRanking),    VELMORA_GROUP(SocialReplay),      VELMORA_GROUP(SocialReports),
    VELMORA_GROUP(UiDialogs),        VELMORA_GROUP(UiDialogsShared),   VELMORA_GROUP(WorldExchange),
    VELMORA_GROUP(WorldKingcity),    VELMORA_GROUP(WorldMarch),        VELMORA_GROUP(WorldMinimap),
    VELMORA_GROUP(WorldMovecity),    VELMORA_GROUP(WorldNpccity),      VELMORA_GROUP(WorldPopup),
    VELMORA_GROUP(WorldSearch),      VELMORA_GROUP(WorldSupport),      VELMORA_GROUP(WorldTradeking),
};

#undef VELMORA_GROUP

// Tables name forms by their numbers, and journeys and the server by their names: neither may stand for two forms.
consteval bool NoTwoFormsShareANumberOrAName() {
  for (size_t group = 0; group < std::size(kGroups); ++group) {
    for (size_t form = 0; form < kGroups[group].Forms.size(); ++form) {
      const FormIdName& one = kGroups[group].Forms[form];
      for (size_t otherGroup = group; otherGroup < std::size(kGroups); ++otherGroup) {
        for (size_t other = otherGroup == group ? form + 1 : 0; other < kGroups[otherGroup].Forms.size(); ++other) {
          const FormIdName& two = kGroups[otherGroup].Forms[other];
          if (one.Id == two.Id || one.Name == two.Name) return false;
        }
      }
    }
  }
  return true;
}
static_assert(NoTwoFormsShareANumberOrAName(), "Two forms of ui/ids/ have one number or one name.");

}  // namespace

const char* EnumDeclaration(FormId) {
  static const std::string declaration = [] {
    std::string text;
    for (const Group& group : kGroups) {
      for (const FormIdName& form : group.Forms) text += Format("{0} = {1}, ", form.Name, EnumValue(form.Id));
    }
    return text.substr(0, text.size() - 2);
  }();
  return declaration.c_str();
}

std::string_view FormIdGroup(FormId id) {
  for (const Group& group : kGroups) {
    for (const FormIdName& form : group.Forms) {
      if (form.Id == id) return group.Name;
    }
  }
  return {};
}

}  // namespace velmora
