// Training soldiers and curing the wounded.
#include "data/TableConst.h"
#include "data/rows/DRSoldier.h"
#include "messages/Soldier.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Research.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using enum EMoneyType;

// Pairs a currency with the soldier column that holds its price, so that one loop can bill all
// four resources. A resource missing from the table below would be neither charged nor refunded.
struct Resource {
  EMoneyType Money;
  int DRSoldier::*CostOfOne;
};

constexpr Resource kResources[] = {{MtFish, &DRSoldier::NeedFish},
                                   {MtWood, &DRSoldier::NeedWood},
                                   {MtStone, &DRSoldier::NeedStone},
                                   {MtIron, &DRSoldier::NeedIron}};

// Gathers the price and the duration of one order. Add and AddCure only raise Price; the caller
// sets Seconds itself.
struct Bill {
  // `share` is the part of the soldiers' full price that is asked.
  void Add(const DRSoldier& soldier, int count, float share) {
    // Each resource is rounded up once for the whole batch, not per soldier: a share of 0.5 on 3
    // soldiers at 5 fish each is 7.5, so 8 fish are asked.
    for (const Resource& resource : kResources)
      Price.Money[resource.Money] +=
          CeilToInt(share * static_cast<float>(soldier.*resource.CostOfOne) * static_cast<float>(count));
  }
  // A cure's share of a soldier's cost, for so many, with the clinic's bonus taken off last, in the clinic form's
  // order of single-precision steps.
  void AddCure(const DRSoldier& soldier, int count, float share) {
    for (const Resource& resource : kResources) {
      // Keep the grouping of these products. Another order can round differently in single
      // precision, and CeilToInt turns the slightest excess over a whole number into one more
      // unit. With a treatment factor of 0.5, a cost of 5, 3 soldiers and a share of 0.5, the
      // steps are 2.5, 7.5 and 3.75, which costs 4.
      const float ofOne = soldier.TreatmentResource * static_cast<float>(soldier.*resource.CostOfOne);
      Price.Money[resource.Money] += CeilToInt(share * (ofOne * static_cast<float>(count)));
    }
  }
  // A started second counts in full: 2.1 seconds become 3 seconds' worth of ticks.
  int64_t Ticks() const { return CeilToInt(Seconds) * kTicksPerSecond; }

  Cost Price;
  float Seconds = 0;
};

void ChargeOutright(Player& player, const Bill& bill) { sandbox::ChargeOutright(player, bill.Price, bill.Ticks()); }

// Training

PbProduceSoldier& TrainingOf(Player& player, ESoldierType type) {
  // The result refers into the player's own list, so what callers write through it changes the
  // player's state. The list must already hold an entry for the type, since none is added here.
  const auto training = std::ranges::find(player.Info.ProduceSoldiers, type, &PbProduceSoldier::SoldierType);
  Require(training != player.Info.ProduceSoldiers.end(), "There is no such soldier type.");
  return *training;
}

// Prices an order without changing the player. Train and TrainOutright charge the result, while
// CancelTraining computes it anew for the batch in progress, because the bill itself is not
// stored.
Bill TrainingBill(Player& player, const DRSoldier& soldier, int count) {
  using enum EPlayerAttr;
  constexpr EPlayerAttr kTimeReductions[] = {PA_TrainSwordManTimeReduce, PA_TrainGunnerTimeReduce,
                                             PA_TrainGrenadierTimeReduce, PA_TrainCannonTimeReduce};
  Require(count > 0, "Nobody was ordered.");
  // This has to come before the type is used: Type - 1 indexes kTimeReductions and is added to
  // enum values below. Only types 1 to 4 pass.
  Require(soldier.Type >= 1 && soldier.Type <= CountOf(kTimeReductions), "There is no such soldier type.");
  // Relies on the unlocking attributes being numbered in the order of the soldier types, so type 3
  // reads the one two places after EtUnlockSwordsman.
  const TechnologyAttributeType unlock{EnumValue(TechnologyAttributeType::EtUnlockSwordsman) + soldier.Type - 1};
  // Only the remainder of the researched value counts as the highest level allowed. If there were
  // 100 ids to a type, a value of 203 would allow levels up to 3. A value of 0 allows no level
  // from 1 upwards.
  Require(soldier.TypeLevel <= TechValue(player, unlock) % kSoldierIdsPerType,
          "Research has not unlocked this soldier.");

  const float researched =
      static_cast<float>(TechValue(player, TechnologyAttributeType::EtSolderProductSpeed)) / kPerMille;
  // Research is subtracted from the remaining factor rather than multiplied with it: 0.8 less 150
  // per mille leaves 0.65. The floor at 0 keeps large bonuses from giving a negative time.
  const float factor = std::max(Reduced(player, kTimeReductions[soldier.Type - 1]) - researched, 0.0f);
  // Fractions of a second are dropped here, so the rounding up in Ticks has nothing left to do.
  // With a factor of 0.65, a BirthSpeed of 15 and 3 soldiers, 29.25 becomes 29 seconds.
  Bill bill{.Seconds = std::trunc(factor * static_cast<float>(soldier.BirthSpeed * count))};
  bill.Add(soldier, count, Reduced(player, PA_TrainResourceRate));
  return bill;
}

// Trained soldiers join the garrison and count for the tasks that ask for so many of their type, which the client
// reads from the statistics alone.
void Enlist(Player& player, int soldierId, int count) {
  const DRSoldier& soldier = Row<DRSoldier>(soldierId);
  SoldiersOf(player, soldierId).Garrison += count;
  const int power = ToInt(soldier.Battlepower * static_cast<float>(count));
  AddStatistic(player, EStatisticsattr::PA_ArmyCombatPower, power);
  AddStatistic(player, EStatisticsattr::PA_TotalCombatPower, power);
  // The training statistics must follow each other in the order of the soldier types, as type 1
  // lands on PA_SwordsmanTrainingNum and type 2 on the one after it.
  AddStatistic(player, EStatisticsattr{EnumValue(EStatisticsattr::PA_SwordsmanTrainingNum) + soldier.Type - 1}, count);
}

NsTrainingBegin Train(Player& player, const NcProduceSoldier& request) {
  const DRSoldier& soldier = Row<DRSoldier>(request.TableId);
  PbProduceSoldier& training = TrainingOf(player, ESoldierType{soldier.Type});
  // A SoldierNum of 0 marks an idle entry. Each type has one entry and so trains one batch at a
  // time, while different types may train side by side.
  Require(training.SoldierNum == 0, "This type is already in training.");
  const Bill bill = TrainingBill(player, soldier, request.Num);
  // The charge comes after every check and before the first write, so a refused order costs
  // nothing and leaves the entry idle.
  Charge(player, bill.Price);
  training.TableId = soldier.Id;
  training.SoldierNum = request.Num;
  training.TotalTime = bill.Ticks();
  // An absolute tick, which NextTrainingEnd reports to the schedule. TotalTime keeps the length
  // beside it, so that OnSpeedUp can work out the begin from the end.
  training.ProduceEndTime = player.Now() + bill.Ticks();
  return NsTrainingBegin(
      {.TableID = soldier.Id, .Num = request.Num, .BeginTime = player.Now(), .EndTime = training.ProduceEndTime});
}

// Works even while a batch of the same type is running, and leaves that batch's entry as it is.
void TrainOutright(Player& player, const NcProduceSoldierImmediately& request) {
  const DRSoldier& soldier = Row<DRSoldier>(request.TableId);
  const bool isTraining = TrainingOf(player, ESoldierType{soldier.Type}).SoldierNum > 0;
  ChargeOutright(player, TrainingBill(player, soldier, request.Num));
  Enlist(player, soldier.Id, request.Num);
  // The client would take a completion for the end of the training that is still running.
  isTraining ? PushSoldiers(player) : player.Push(NsTrainingComplete({.TableID = soldier.Id, .Num = request.Num}));
}

void CompleteTraining(Player& player, PbProduceSoldier& training) {
  // The entry is emptied before the soldiers are enlisted, so the batch cannot be completed twice.
  // SoldierType has to survive the reset, since TrainingOf finds the entry by it.
  const PbProduceSoldier done = std::exchange(training, PbProduceSoldier({.SoldierType = training.SoldierType}));
  Enlist(player, done.TableId, done.SoldierNum);
  player.Push(NsTrainingComplete({.TableID = done.TableId, .Num = done.SoldierNum}));
}

void FinishTrainingNow(Player& player, const NcAccelerateProduceSoldierImmediately& request) {
  PbProduceSoldier& training = TrainingOf(player, request.CurrentType);
  Require(training.SoldierNum > 0, "This type is not in training.");
  // The price is for the time still left, so an earlier speed-up, which moves ProduceEndTime,
  // makes finishing cheaper.
  Charge(player, MtDiamond, DiamondsFor(training.ProduceEndTime - player.Now()));
  CompleteTraining(player, training);
}

// Half of the resources come back.
NsTrainingCancel CancelTraining(Player& player, const NcCancelProcudeSoldier& request) {
  PbProduceSoldier& training = TrainingOf(player, request.Type);
  Require(training.SoldierNum > 0, "This type is not in training.");
  // The bill needs the soldier and the count from the entry, so it must be made before the entry
  // is emptied below.
  const Bill bill = TrainingBill(player, Row<DRSoldier>(training.TableId), training.SoldierNum);
  RefundHalf(player, bill.Price);
  const int soldierId = std::exchange(training, PbProduceSoldier({.SoldierType = request.Type})).TableId;
  return NsTrainingCancel({.TableID = soldierId});
}

int64_t NextTrainingEnd(Player& player) {
  // Idle entries are skipped, since their end time means nothing. With batches ending at ticks 500
  // and 300 the result is 300, and with none running it is kNever.
  int64_t next = Realm::kNever;
  for (const PbProduceSoldier& training : player.Info.ProduceSoldiers) {
    if (training.SoldierNum > 0 && (next == Realm::kNever || training.ProduceEndTime < next))
      next = training.ProduceEndTime;
  }
  return next;
}

void CompleteDueTrainings(Player& player) {
  for (PbProduceSoldier& training : player.Info.ProduceSoldiers) {
    // Several batches may be due at once, and all are completed in this pass. CompleteTraining
    // resets the entry in place, so the loop's reference stays valid and the next search for an
    // end skips it.
    if (training.SoldierNum > 0 && training.ProduceEndTime <= player.Now()) CompleteTraining(player, training);
  }
}

// The clinic

// Charges nothing and changes nothing.
template <class Request>
Bill CureBill(Player& player, const Request& request) {
  Require(!request.TableIDs.empty() && request.TableIDs.size() == request.Counts.size(),
          "Ids and counts do not pair up.");
  // Every entry is compared with the full number of wounded on its own. With 10 wounded, an id
  // named twice with 6 each would pass both times and take 12.
  Require(std::set(request.TableIDs.begin(), request.TableIDs.end()).size() == request.Counts.size(),
          "An id is named twice.");
  Bill bill;
  for (size_t i = 0; i < request.Counts.size(); ++i) {
    const DRSoldier& soldier = Row<DRSoldier>(request.TableIDs[i]);
    const int count = request.Counts[i];
    // This also holds for a cancelled cure, which is billed through here again: its patients must
    // be back among the wounded first.
    Require(count > 0 && count <= SoldiersOf(player, soldier.Id).Injuer, "There are not so many wounded.");
    bill.AddCure(soldier, count, Reduced(player, EPlayerAttr::PA_ClinicResourceReduce));
    // TreatmentTime is a factor on the time that training takes: 0.5 with a BirthSpeed of 10 and 4
    // soldiers adds 20 seconds.
    bill.Seconds += soldier.TreatmentTime * static_cast<float>(soldier.BirthSpeed * count);
  }
  // The speed bonus applies once to the sum over all types, and Ticks then rounds up: 30 seconds
  // at 0.85 give 25.5, so the cure lasts 26.
  bill.Seconds *= Reduced(player, EPlayerAttr::PA_CureSpeedUp);
  return bill;
}

// Patients may be a request or a stored cure, as long as it has TableIDs and Counts of equal
// length. That is not checked here; CureBill has done so before the patients are first moved.
template <class Patients>
void AddToEach(Player& player, const Patients& patients, int32_t PbUserSoldier::*group, int sign) {
  for (size_t i = 0; i < patients.Counts.size(); ++i)
    SoldiersOf(player, patients.TableIDs[i]).*group += sign * patients.Counts[i];
}

// The healed join the garrison and count in the admiral's records.
template <class Patients>
void Heal(Player& player, const Patients& patients) {
  // Heal does not touch the wounded. Its callers rely on the patients having been taken off Injuer
  // earlier, when the cure was ordered.
  AddToEach(player, patients, &PbUserSoldier::Garrison, 1);
  int healed = 0;
  for (const int count : patients.Counts) healed += count;
  if (healed > 0) AddStatistic(player, EStatisticsattr::PA_ArmyTreatmentNum, healed);
}

// Needs a running cure. TotalTime is stored in ticks but sent in seconds, while the start and the
// end stay in ticks.
void PushCure(Player& player) {
  const PbCureInfo& cure = *player.Info.Cure;
  player.Push(NsCureBegin({.TableIDs = cure.TableIDs,
                           .Counts = cure.Counts,
                           .TimerId = cure.TimerId,
                           .StartTick = cure.StartTick,
                           .EndTick = cure.EndTick,
                           .TotalTime = cure.TotalTime / kTicksPerSecond}));
}

void Cure(Player& player, const NcCureSoldier& request) {
  Require(!player.Info.Cure, "The clinic is busy.");
  const Bill bill = CureBill(player, request);
  Charge(player, bill.Price);
  // From here until the end of the cure the patients are in neither Injuer nor Garrison; only the
  // stored cure remembers them.
  AddToEach(player, request, &PbUserSoldier::Injuer, -1);
  // One reading serves as timer id and start. Speed-ups move StartTick later on but leave TimerId
  // alone, so the id goes on naming the same cure.
  const int64_t now = player.Now();
  player.Info.Cure = PbCureInfo({.TableIDs = request.TableIDs,
                                 .Counts = request.Counts,
                                 .TimerId = now,
                                 .StartTick = now,
                                 .EndTick = now + bill.Ticks(),
                                 .TotalTime = bill.Ticks()});
  PushCure(player);
}

NsCureComplete CureOutright(Player& player, const NcCureSoldierImmediately& request) {
  Require(!player.Info.Cure, "The clinic is busy.");
  // The bill must be made before the patients leave the wounded, because CureBill checks the
  // counts against Injuer.
  ChargeOutright(player, CureBill(player, request));
  AddToEach(player, request, &PbUserSoldier::Injuer, -1);
  Heal(player, request);
  return NsCureComplete({.Soldiers = player.Info.Soldiers});
}

// Needs a running cure, which the schedule and FinishCureNow both ensure. The patients are read
// from it before it is cleared, and clearing it frees the clinic.
void CompleteCure(Player& player) {
  Heal(player, *player.Info.Cure);
  player.Info.Cure = {};
  player.Push(NsCureComplete({.Soldiers = player.Info.Soldiers}));
}

// The patients are wounded again, and half of the price comes back.
void CancelCure(Player& player, const NcCureCancel&) {
  Require(static_cast<bool>(player.Info.Cure), "No cure is running.");
  const PbCureInfo cure = *std::exchange(player.Info.Cure, {});
  // This has to precede the refund: CureBill would otherwise find too few wounded and refuse to
  // price the cure.
  AddToEach(player, cure, &PbUserSoldier::Injuer, 1);
  RefundHalf(player, CureBill(player, cure).Price);
  player.Push(NsCureComplete({.Soldiers = player.Info.Soldiers}));
}

void FinishCureNow(Player& player, const NcCureCompleteImmediately& request) {
  // The id keeps a late request that was meant for an earlier cure from paying for and finishing
  // the present one.
  Require(player.Info.Cure && player.Info.Cure->TimerId == request.TimerId, "There is no such cure.");
  Charge(player, MtDiamond, DiamondsFor(player.Info.Cure->EndTick - player.Now()));
  CompleteCure(player);
}

// Applied is set only where a timer was really moved. Without a running training or cure it stays
// as it was, and nothing is pushed.
void OnSpeedUp(Player& player, const SpeedUp& speedUp) {
  if (speedUp.Type == ESpeedUpTypeEnum::SuProduceSoldier) {
    PbProduceSoldier& training = TrainingOf(player, static_cast<ESoldierType>(speedUp.Target));
    if (training.SoldierNum == 0) return;
    // The begin sent below moves back with the end, so the length stays the same: a total of 600
    // ending at 1000, sped up by 200, runs from 200 to 800. An end that is now past counts as due
    // in CompleteDueTrainings.
    const int64_t end = training.ProduceEndTime -= speedUp.Ticks;
    player.Push(
        NsTrainingSpeedUp({.TableID = training.TableId, .BeginTime = end - training.TotalTime, .EndTime = end}));
    speedUp.Applied = true;
  } else if (speedUp.Type == ESpeedUpTypeEnum::SuCureSoldier && player.Info.Cure) {
    // Start and end move together, so their distance still equals TotalTime.
    player.Info.Cure.Mutable().StartTick -= speedUp.Ticks;
    player.Info.Cure.Mutable().EndTick -= speedUp.Ticks;
    PushCure(player);
    // The client takes the patients off the wounded each time it hears of a cure.
    PushSoldiers(player);
    speedUp.Applied = true;
  }
}

}  // namespace VELMORA_UNITY_ID

void RegisterTroops(Realm& realm) {
  realm.On(Train);
  realm.On(TrainOutright);
  realm.On(FinishTrainingNow);
  realm.On(CancelTraining);
  realm.Schedule(NextTrainingEnd, CompleteDueTrainings);
  realm.On(Cure);
  realm.On(CureOutright);
  realm.On(FinishCureNow);
  realm.On(CancelCure);
  // CompleteCure reads the cure without checking for it, so kNever must be given whenever there is
  // none.
  realm.Schedule([](Player& player) { return player.Info.Cure ? player.Info.Cure->EndTick : Realm::kNever; },
                 CompleteCure);
  realm.Listen(OnSpeedUp);
}

}  // namespace velmora::sandbox
