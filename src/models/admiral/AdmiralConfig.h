#pragma once

#include <map>

#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

struct DRPartsown;
enum class ErrorCode : int32_t;

// The admiral's ship parts. Each is either worn at its position or lies among the spare parts of that position.
class AdmiralConfig : public ServerModel<AdmiralConfig> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcPutOnPart(int64_t partId);
  static void NcPutOffPart(Msg::EAdmiralPart partType);
  static void NcDecompoundPart(int64_t partId);
  static void NcManufacturePart(int32_t tableId, int32_t materialId);
  static void NcReiforcePart(int64_t partId);
  static void NcCompoundMaterial(int32_t materialId, int32_t compoundAll);

  // It touches no model, so it can also show another player's part. A part without a row has no power.
  struct Part {
    explicit Part(const Msg::PbPart& part);

    int TableId() const;
    Msg::EAdmiralPart Position() const;
    int GetBattlePower() const;
    // What the next strengthening would add.
    int GetIntensiveBattlePowerDifference() const;
    // Negative when this one is listed first: wearable parts before the others, and then the higher required level.
    int CompareTo(const Part& other) const;

    // The server's id of this one piece.
    int64_t Id;
    // How often it has been strengthened.
    int Level;
    int Star;
    // Amounts by EPlayerAttr.
    OrderedMap<int, int> Attrs;
    Ptr<const DRPartsown> DRPart;
  };
  using PartsById = OrderedMap<int64_t, Ref<Part>>;

  struct EAInitPartConfig : HotfixGameEventArgs<EAInitPartConfig> {};
  struct EAInitPartList : HotfixGameEventArgs<EAInitPartList> {};
  // A part was put on or taken off.
  struct EAUpdatePartConfig : HotfixGameEventArgs<EAUpdatePartConfig> {
    Msg::EAdmiralPart m_Type{};
  };
  // The spare parts of a position have changed.
  struct EAUpdatePartList : HotfixGameEventArgs<EAUpdatePartList> {
    Msg::EAdmiralPart m_Type{};
  };
  struct EAUpdatePartData : HotfixGameEventArgs<EAUpdatePartData> {
    int64_t m_PartId = 0;
  };
  struct EAManufacturePartFinish : HotfixGameEventArgs<EAManufacturePartFinish> {
    int64_t m_PartId = 0;
  };
  struct EAStrengthenPartFinish : HotfixGameEventArgs<EAStrengthenPartFinish> {
    int64_t m_PartId = 0;
    ErrorCode result{};
  };
  struct EACompoundMaterialFinish : HotfixGameEventArgs<EACompoundMaterialFinish> {};

  // The basic attribute that a kind of part has at a strengthening level.
  static int GetPartIntensiveAttr(int partTableId, int intensiveLevel);

  // Among the spare parts only.
  Ref<Part> TryGetPart(int64_t id) const;
  Ref<Part> GetPartIncludeEquiped(int64_t id) const;
  Ptr<const PartsById> GetParts(Msg::EAdmiralPart position) const;
  int GetPartCount(Msg::EAdmiralPart position) const;
  Ref<Part> GetEquipedPart(Msg::EAdmiralPart position) const;

  void AddPart(const Ref<Part>& part, bool bSendEvent);
  void AddPart(Msg::EAdmiralPart position, const Ref<Part>& part, bool bSendEvent);
  void UpdatePart(Msg::EAdmiralPart position, const Ref<Part>& part, bool bSendEvent);
  // A worn part stays.
  void RemovePart(int64_t id);

  using Handles = Messages<Msg::NsRespondPartInfo, Msg::NsRespondPartList, Msg::NsRespondPutOnPart,
                           Msg::NsRespondPutOffPart, Msg::NsGainPart, Msg::NsRemovePart, Msg::NsManufacturePart,
                           Msg::NsCompoundMaterial, Msg::NsDecompoundPart, Msg::NsReiforcePart>;
  void On(const Msg::NsRespondPartInfo& message);
  void On(const Msg::NsRespondPartList& message);
  void On(const Msg::NsRespondPutOnPart& message);
  void On(const Msg::NsRespondPutOffPart& message);
  void On(const Msg::NsGainPart& message);
  void On(const Msg::NsRemovePart& message);
  void On(const Msg::NsManufacturePart& message);
  void On(const Msg::NsCompoundMaterial& message);
  void On(const Msg::NsDecompoundPart& message);
  void On(const Msg::NsReiforcePart& message);

  OrderedMap<Msg::EAdmiralPart, Ref<Part>> EquipedParts;
  std::map<Msg::EAdmiralPart, PartsById> Parts;

 protected:
  void OnClear() override { *this = {}; }

 private:
  bool TakeOff(Msg::EAdmiralPart position);
};

}  // namespace velmora
