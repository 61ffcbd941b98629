// Research, one at a time, and what it unlocks. The research group is also the city's level: once every research of a
// group is finished and its reward taken, the next group opens.
#include "sandbox/features/Research.h"

#include "base/Strings.h"
#include "data/TableConst.h"
#include "messages/Manor.h"
#include "sandbox/Feature.h"
#include "sandbox/features/sea/Areas.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kResearchIdsPerGroup = 100;
// After the last reward of a group is taken, the next group opens this much later, so that the reward is seen to
// arrive first.
constexpr int64_t kGroupOpensAfter = 3 * kTicksPerSecond;

struct NextGroup {
  int64_t OpensAt = Realm::kNever;
  VELMORA_SAVED(OpensAt)
};
constexpr EMoneyType kResearchResources[] = {EMoneyType::MtFish, EMoneyType::MtWood, EMoneyType::MtStone,
                                             EMoneyType::MtIron, EMoneyType::MtGold};

bool IsFinished(const Player& player, int researchId) {
  const PbCollegeData& college = *player.Info.CollegeData;
  return researchId / kResearchIdsPerGroup < college.CurResearchGroup ||
         FindIf(college.FinishTechList, [&](const auto& finished) { return finished.TechnologyId == researchId; });
}

// The highest level reached of each attribute. An attribute's rows rise with their ids.
std::map<int, const DRResearchattributes*> ReachedLevels(const Player& player) {
  std::map<int, const DRResearchattributes*> levels;
  for (const DRResearchattributes& level : Rows<DRResearchattributes>()) {
    if (IsFinished(player, level.UnlockResearchID)) levels[level.AttributesID] = &level;
  }
  return levels;
}

void AddBonuses(Player& player, const DRResearchtree& research) {
  for (const auto& bonus : research.attributes) {
    if (bonus.AttributesType >= 0)
      AddAttr(player, static_cast<EPlayerAttr>(bonus.AttributesType), bonus.AttributesValue);
  }
}

// How the research form shows a level of a technology attribute: with its gain over the level before.
constexpr int kShownAsGain = 1;

// The power that a research adds, as its form shows it: each of its attributes at the power of one unit, in single
// precision and cut to a whole number, and each level of a technology attribute that it reaches, over the level
// before where the level is shown as a gain.
int ResearchPower(const DRResearchtree& research) {
  int power = 0;
  for (const auto& bonus : research.attributes) {
    if (bonus.AttributesType == -1) continue;
    if (const auto attribute = FindRow<DRPartsattributelibrary>(bonus.AttributesType))
      power += ToInt(attribute->Battlepower * static_cast<float>(bonus.AttributesValue));
  }
  for (const DRResearchattributes& level : Rows<DRResearchattributes>()) {
    if (level.UnlockResearchID != research.Id) continue;
    power += level.Battlepower;
    if (level.Type != kShownAsGain || level.AttributesOrder <= 1) continue;
    if (const auto before = FindRow<DRResearchattributes>(level.Id - 1)) power -= before->Battlepower;
  }
  return power;
}

void CreateCollege(Player& player, const Created&) {
  PbCollegeData& college = player.Info.CollegeData.Mutable();
  college.CurResearchGroup = player.IsVeteran ? HighestId<DRResearchgroup>() : 1;
  for (const DRResearchtree& research : Rows<DRResearchtree>()) {
    if (player.IsVeteran && !IsFinished(player, research.Id)) {
      college.FinishTechList.push_back(PbCollegeTechState({.TechnologyId = research.Id, .HasReceiveReward = true}));
    }
    if (IsFinished(player, research.Id)) AddBonuses(player, research);
  }
  player.Info.ManorUpLimit = TechValue(player, TechnologyAttributeType::EtTerritoriesNum);
}

NsCollegeTechAttributes Attributes(Player& player, const NcCollegeTechAttributes&) {
  NsCollegeTechAttributes answer;
  for (const auto& [attribute, level] : ReachedLevels(player)) {
    answer.Attributes.push_back(
        CollegeTechAttribute({.TechnologyAttributeId = attribute, .TechnologyAttributeValue = level->Id}));
  }
  return answer;
}

// The queue

// The row's price, before the player's bonus.
Cost TablePriceOf(const DRResearchtree& research) {
  Cost price;
  for (size_t i = 0; i < std::min(research.Resource.size(), std::size(kResearchResources)); ++i) {
    if (research.Resource[i] > 0) price.Money[kResearchResources[i]] = research.Resource[i];
  }
  if (research.SpecialPropID > 0 && research.NeedPropNum > 0)
    price.Items[research.SpecialPropID] = research.NeedPropNum;
  return price;
}

// What a research costs the player: the research cost bonus takes its share off the four resources, taken up to a
// whole unit, and nothing off gold or the special item, in single precision as the research form works it out.
Cost PriceOf(Player& player, const DRResearchtree& research) {
  Cost price = TablePriceOf(research);
  const float share = Reduced(player, EPlayerAttr::PA_ResearchResourceRate);
  for (auto& [money, amount] : price.Money) {
    if (money != EMoneyType::MtGold) amount = ToInt(std::ceil(share * static_cast<float>(amount)));
  }
  return price;
}

// The row's time over the research speed bonus, cut to whole seconds, as the research form shows it.
int SecondsOf(Player& player, const DRResearchtree& research) {
  const float speed = 1 + static_cast<float>(AttrOf(player, EPlayerAttr::PA_ResearchSpeedUp)) / kPerMille;
  return ToInt(static_cast<float>(research.ResearchTime) / speed);
}

// Diamonds pay for the time and for what the stores lack of the row's resources before the bonus, as the research
// form prices it; of the resources, what the stores hold of the price after the bonus is taken.
void ChargeOutright(Player& player, const DRResearchtree& research) {
  sandbox::ChargeOutright(player, PriceOf(player, research), int64_t{SecondsOf(player, research)} * kTicksPerSecond,
                          TablePriceOf(research));
}

const DRResearchtree& Researchable(const Player& player, int researchId) {
  const DRResearchtree& research = Row<DRResearchtree>(researchId);
  Require(!IsFinished(player, research.Id), "This is already researched.", ErrorCode::ErrCollegeTech);
  Require(research.Id / kResearchIdsPerGroup == player.Info.CollegeData->CurResearchGroup,
          "This research is not open yet.", ErrorCode::ErrCollegeTech);
  for (const int earlier : research.PreResearch) {
    Require(earlier <= 0 || IsFinished(player, earlier), "An earlier research is missing.", ErrorCode::ErrCollegeTech);
  }
  return research;
}

void PushQueue(Player& player) {
  player.Push(NsTechnologyInQueue({.TechnologyList = player.Info.TechnologyQueue, .MaxCount = 1}));
}

// Once every research of the current group is done and rewarded, the next group begins.
void CloseGroupIfDone(Player& player) {
  PbCollegeData& college = player.Info.CollegeData.Mutable();
  const auto group = FindRow<DRResearchgroup>(college.CurResearchGroup);
  if (!group || !FindRow<DRResearchgroup>(college.CurResearchGroup + 1)) return;
  for (const std::string& id : Split(group->ResearchContent, ',')) {
    const auto researchId = TryParse<int>(id);
    if (researchId && !IsFinished(player, *researchId)) return;
  }
  if (std::ranges::any_of(college.FinishTechList, [](const auto& state) { return !state.HasReceiveReward; })) return;
  college.FinishTechList.clear();
  ++college.CurResearchGroup;
  // The city's badge on the sea is its research stage: those who look at its area must be told of the new one.
  CellChanged(player.GetRealm(), HomeOf(player));
}

void Finish(Player& player, const DRResearchtree& research) {
  PbCollegeData& college = player.Info.CollegeData.Mutable();
  college.FinishTechList.push_back(PbCollegeTechState(
      {.TechnologyId = research.Id, .HasReceiveReward = research.RewardPropID <= 0 || research.RewardNum <= 0}));
  college.NewFinishTechList.push_back(research.Id);
  AddBonuses(player, research);
  // The main screen's power and the admiral's research power; the Strongest Commander event counts the rise.
  if (const int power = ResearchPower(research); power != 0) {
    AddStatistic(player, EStatisticsattr::PA_ScienceCombatPower, power);
    AddStatistic(player, EStatisticsattr::PA_TotalCombatPower, power);
  }
  // The client learns how many territories it may hold from the snapshot and from manor updates alone.
  const int territories = TechValue(player, TechnologyAttributeType::EtTerritoriesNum);
  if (std::exchange(player.Info.ManorUpLimit, territories) != territories) {
    player.Push(NsUpdateManor({.UpLimit = territories}));
  }
  CloseGroupIfDone(player);
  player.Push(NsCollegeTechAttributesChanged({.Attributes = Attributes(player, {}).Attributes}));
  PushState(player);
}

void Upgrade(Player& player, const NcTechnologyUpgrade& request) {
  const DRResearchtree& research = Researchable(player, request.TechnologyId);
  if (request.Immediately) {
    ChargeOutright(player, research);
    return Finish(player, research);
  }
  Require(player.Info.TechnologyQueue.empty(), "The college is busy.", ErrorCode::ErrNotHaveQueue);
  Charge(player, PriceOf(player, research));
  const int seconds = SecondsOf(player, research);
  player.Info.TechnologyQueue.push_back(TechnologyInQueue(
      {.TechnologyId = research.Id, .TotalTime = seconds, .EndTimeStamp = player.Now() + seconds * kTicksPerSecond}));
  PushQueue(player);
}

TechnologyInQueue& Running(Player& player, int researchId) {
  const auto running = std::ranges::find(player.Info.TechnologyQueue, researchId, &TechnologyInQueue::TechnologyId);
  Require(running != player.Info.TechnologyQueue.end(), "This is not being researched.");
  return *running;
}

void CompleteRunning(Player& player) {
  const int researchId = player.Info.TechnologyQueue.at(0).TechnologyId;
  player.Info.TechnologyQueue.erase(player.Info.TechnologyQueue.begin());
  PushQueue(player);
  Finish(player, Row<DRResearchtree>(researchId));
}

// Half of the price comes back.
void Cancel(Player& player, const NcTechnologyUpgradeCancel& request) {
  Running(player, request.TechnologyId);
  std::erase_if(player.Info.TechnologyQueue,
                [&](const TechnologyInQueue& running) { return running.TechnologyId == request.TechnologyId; });
  RefundHalf(player, PriceOf(player, Row<DRResearchtree>(request.TechnologyId)));
  PushQueue(player);
}

// The research queue's own price: the constant for each minute left.
void FinishNow(Player& player, const NcImmediatelyUpgradeTechnology& request) {
  TechnologyInQueue& running = Running(player, request.TechnologyId);
  const float minutes =
      static_cast<float>(std::max<int64_t>(running.EndTimeStamp - player.Now(), 0) / kTicksPerSecond) / 60;
  Charge(player, EMoneyType::MtDiamond, CeilToInt(GetFloatConst(TableConst::ResearchQueueDiamonds) * minutes));
  running.EndTimeStamp = player.Now();
  CompleteRunning(player);
}

void TakeReward(Player& player, const NcRequestTechnologyReward& request) {
  PbCollegeData& college = player.Info.CollegeData.Mutable();
  const auto finished =
      FindIf(college.FinishTechList, [&](const auto& state) { return state.TechnologyId == request.TechnologyId; });
  Require(finished && !finished->HasReceiveReward, "There is no reward to take.");
  const DRResearchtree& research = Row<DRResearchtree>(request.TechnologyId);
  AddItem(player, research.RewardPropID, research.RewardNum);
  finished->HasReceiveReward = true;
  PushState(player);
  player.State<NextGroup>().OpensAt = player.Now() + kGroupOpensAfter;
}

void OpenNextGroup(Player& player) {
  player.State<NextGroup>().OpensAt = Realm::kNever;
  const int group = player.Info.CollegeData->CurResearchGroup;
  CloseGroupIfDone(player);
  if (player.Info.CollegeData->CurResearchGroup != group) PushState(player);
}

void ReadAll(Player& player, const NcRequestReadAllFinishTechnology&) {
  player.Info.CollegeData.Mutable().NewFinishTechList.clear();
  PushState(player);
}

int64_t NextResearchEnd(Player& player) {
  const auto& queue = player.Info.TechnologyQueue;
  return queue.empty() ? Realm::kNever : queue.front().EndTimeStamp;
}

// An item names the research; the free finish names the queue.
void OnSpeedUp(Player& player, const SpeedUp& speedUp) {
  if (speedUp.Type != ESpeedUpTypeEnum::SuTechnology) return;
  auto& queue = player.Info.TechnologyQueue;
  Ptr<TechnologyInQueue> running =
      FindIf(queue, [&](const TechnologyInQueue& research) { return research.TechnologyId == speedUp.Target; });
  if (!running && speedUp.Target >= 0 && speedUp.Target < std::ssize(queue)) running = &queue[speedUp.Target];
  if (!running) return;
  running->EndTimeStamp -= speedUp.Ticks;
  PushQueue(player);
  speedUp.Applied = true;
}

}  // namespace VELMORA_UNITY_ID

void PushState(Player& player) { player.Push(NsSyncTechnologyState({.CollegeData = player.Info.CollegeData})); }

int TechValue(const Player& player, TechnologyAttributeType attribute) {
  const DRResearchattributes* level = ValueOr(ReachedLevels(player), EnumValue(attribute));
  return level ? level->AttributesValue : 0;
}

void RegisterResearch(Realm& realm) {
  realm.Listen(CreateCollege);
  realm.On(Attributes);
  realm.On(Upgrade);
  realm.On(Cancel);
  realm.On(FinishNow);
  realm.On(TakeReward);
  realm.On(ReadAll);
  realm.Schedule(NextResearchEnd, CompleteRunning);
  realm.Schedule([](Player& player) { return player.State<NextGroup>().OpensAt; }, OpenNextGroup);
  realm.Listen(OnSpeedUp);
}

}  // namespace velmora::sandbox
