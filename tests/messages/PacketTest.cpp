#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "messages/Area.h"
#include "messages/Chat.h"
#include "messages/Explore.h"
#include "messages/LeagueBoard.h"
#include "messages/LeagueMembers.h"
#include "messages/Mail.h"
#include "messages/PBTypeDB.h"
#include "messages/Session.h"
#include "messages/Snapshot.h"
#include "messages/WireReader.h"
#include "reflect/DynamicSchemas.h"
#include "support/Heap.h"
#include "support/LogCapture.h"

namespace velmora::Msg {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;

std::string Hex(const std::string& digits) {
  std::istringstream input(digits);
  std::string bytes;
  for (int byte; input >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

std::string Varint(uint64_t value) {
  std::string bytes;
  for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
  return bytes + static_cast<char>(value);
}

TEST(Registry, IdsAreTheChecksumsOfTheNames) {
  EXPECT_EQ(NcLogin::kId, -2006702257);
  EXPECT_EQ(NsHeartBeat().MessageId(), -1570795408);
  EXPECT_EQ(PBUtil::MsgId(Context()), 257369098);
  EXPECT_EQ(Explore::NsTrade::kClass.FullName, "Msg.Explore.NsTrade");

  int requests = 0;
  for (const PacketClass* type : PBTypeDB::Types()) {
    EXPECT_EQ(PBTypeDB::FindType(PBUtil::MsgId(type->FullName)), type);
    requests += type->Create()->PacketType() == Packet::kClientToServer;
  }
  EXPECT_EQ(PBTypeDB::Types().size(), 689u);
  EXPECT_EQ(requests, 250);
}

TEST(Registry, LogsAnUnknownId) {
  LogCapture log;
  EXPECT_EQ(PBTypeDB::FindType(12345), nullptr);
  EXPECT_TRUE(log.Contains("MsgId:12345 not exist"));
}

TEST(Packet, WritesKnownBytes) {
  const Context head({.GridId = -1, .MsgId = NcHeartBeat::kId});
  EXPECT_EQ(head.ToBytes(), Hex("10 FF FF FF FF FF FF FF FF FF 01 28 98 A3 C4 AF F8 FF FF FF FF 01"));
  EXPECT_EQ(PbUserInfo({.UserIcon = 1, .UserIcons = {2}, .Cure = PbCureInfo()}).ToBytes(),
            Hex("78 01 82 01 01 02 8A 01 00"));
  EXPECT_EQ(PbAoiKingCity({.UserIcon = 5}).ToBytes(), Hex("60 05"));
  EXPECT_EQ(PbVector2f({.X = -0.0f, .Y = 0.5f}).ToBytes(), Hex("15 00 00 00 3F"));
}

TEST(Packet, ParsingReplacesInsteadOfMerging) {
  NcOBServerMove move({.AreaId = {9}});
  move.MergeFrom(Hex("0A 02 08 01  0A 02 10 02"));
  EXPECT_EQ(move.Pos->X, 0);
  EXPECT_EQ(move.Pos->Y, 2);
  EXPECT_TRUE(move.AreaId.empty());
}

TEST(Packet, ReadsListsPackedOrNotAndInPieces) {
  EXPECT_THAT(NcOBServerMove::Parser.ParseFrom(Hex("10 01  12 02 02 03  18 07  10 04")).AreaId,
              ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(NsAoiInfo::Parser.ParseFrom(Hex("0A 00 0A 00  12 00  0A 00")).Citys.size(), 3u);
}

TEST(Packet, DropsUnknownFieldsOfEveryWireType) {
  const std::string unknown = Hex("18 01  19 0 0 0 0 0 0 0 0  1A 01 00  1B 23 08 01 24 1C  1D 0 0 0 0");
  const std::string wrongType = Hex("0A 01 00");
  EXPECT_EQ(PbVector2::Parser.ParseFrom(unknown + wrongType + Hex("10 07")).ToBytes(), Hex("10 07"));
}

// A known field of another wire type than its own is skipped like an unknown one, and the fields around it are kept.
TEST(Packet, SkipsAFieldOfTheWrongWireType) {
  const std::pair<std::string, std::string> cases[] = {
      {"record as a varint", NcOBServerMove::Parser.ParseFrom(Hex("08 05  10 07")).ToBytes()},
      {"text as a varint", NcCheckName::Parser.ParseFrom(Hex("08 05")).ToBytes()},
      {"float as a varint", PbVector2f::Parser.ParseFrom(Hex("08 05  15 00 00 00 3F")).ToBytes()},
      {"enum as bytes", NsGetMailList::Parser.ParseFrom(Hex("0A 01 05  12 01 FF")).ToBytes()},
      {"int as fixed32", PbVector2::Parser.ParseFrom(Hex("0D 01 00 00 00  10 07")).ToBytes()},
      {"packed list as fixed64", NcOBServerMove::Parser.ParseFrom(Hex("11 01 00 00 00 00 00 00 00  10 07")).ToBytes()},
  };
  const std::string expected[] = {Hex("12 01 07"), "",           Hex("15 00 00 00 3F"),
                                  Hex("12 01 FF"), Hex("10 07"), Hex("12 01 07")};
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].second, expected[i]) << cases[i].first;
}

// A value that the enumeration does not list is kept as its number, so that it reaches the handler and goes back out.
TEST(Packet, KeepsAnUnknownEnumValue) {
  const auto list = NsGetMailList::Parser.ParseFrom(Hex("08 E7 07"));
  EXPECT_EQ(EnumValue(list.MailType), 999);
  EXPECT_EQ(list.ToBytes(), Hex("08 E7 07"));
  EXPECT_EQ(list.ToJson(), R"({"mailType":999})");
}

// Records are parsed by recursion, so a schema that reached itself again would let a peer's bytes run the stack out.
// Without such a cycle no body can nest deeper than the schemas do; unknown fields are stepped over, never entered.
TEST(Packet, NoSchemaNestsItself) {
  namespace pb = google::protobuf;
  std::map<const pb::Descriptor*, int> depths;  // -1 while a record's fields are being walked.
  const std::function<int(const pb::Descriptor&)> depth = [&](const pb::Descriptor& type) {
    const auto [known, isNew] = depths.try_emplace(&type, -1);
    if (!isNew) {
      EXPECT_NE(known->second, -1) << type.full_name() << " reaches itself";
      return std::max(known->second, 0);
    }
    int deepest = 0;
    for (int i = 0; i < type.field_count(); ++i) {
      if (const pb::Descriptor* record = type.field(i)->message_type()) deepest = std::max(deepest, 1 + depth(*record));
    }
    return depths[&type] = deepest;
  };
  int deepest = 0;
  for (const PacketClass* type : PBTypeDB::Types()) {
    deepest = std::max(deepest, depth(*reflect::NewDynamicMessage(*type)->GetDescriptor()));
  }
  EXPECT_LT(deepest, 16);
}

// The worst that a frame's bytes can ask for is a long list of empty records. Its cost grows with the frame, about a
// hundred bytes for each received, which the frame's limit bounds (docs/network.md).
TEST(Packet, AListOfEmptyRecordsCostsInProportionToItsBytes) {
  namespace pb = google::protobuf;
  constexpr int kEntries = 4000;
  for (const PacketClass* type : PBTypeDB::Types()) {
    const pb::Descriptor& schema = *reflect::NewDynamicMessage(*type)->GetDescriptor();
    for (int i = 0; i < schema.field_count(); ++i) {
      const pb::FieldDescriptor& field = *schema.field(i);
      if (!field.is_repeated() || !field.message_type()) continue;
      std::string bytes;
      const std::string entry = Varint(WireReader::Tag(field.number(), WireReader::kDelimited)) + '\0';
      for (int n = 0; n < kEntries; ++n) bytes += entry;
      const size_t before = HeapInUse();
      const Ref<Packet> message = type->Create();
      message->MergeFrom(bytes);
      EXPECT_LE(HeapInUse() - before, 128 * bytes.size()) << field.full_name();
    }
  }
}

TEST(Packet, RepairsText) {
  EXPECT_EQ(NcCheckName::Parser.ParseFrom(Hex("0A 08 61 FF C3 A9 C0 80 62 E6")).Name, "a�é��b�");
}

TEST(Packet, RefusesMalformedInput) {
  const std::pair<const char*, std::string> cases[] = {
      {"missing value", Hex("38")},
      {"cut varint", Hex("38 80")},
      {"long varint", Hex("38 80 80 80 80 80 80 80 80 80 80 01")},
      {"cut float", Hex("2A 03 25 00 00")},
      {"length past the end", Hex("0A 05 08")},
      {"huge length", Hex("3A FF FF FF FF FF FF FF FF FF 01")},
      {"inner length past its record", Hex("0A 02 1A 02 38 01")},
      {"cut packed value", Hex("3A 01 80 01")},
      {"cut packed value after a whole one", Hex("3A 02 01 80")},
      {"long packed value", Hex("3A 0C 01 80 80 80 80 80 80 80 80 80 80 01")},
      // Varints are read ahead of their record's end where the input goes on; such a value still ends the record.
      {"varint past its record", Hex("0A 02 08 80  80 80 80 01 38 01 38 01 38 01")},
      {"9-byte varint past its record", Hex("0A 09 08 80 80 80 80 80 80 80 80  01 38 01 38 01 38 01")},
      {"10-byte varint past its record", Hex("0A 0A 08 80 80 80 80 80 80 80 80 80  01 38 01 38 01 38 01")},
      {"field 0", Hex("00 00")},
      {"wire type 7", Hex("0F")},
      {"stray end of group", Hex("0C")},
      {"open group", Hex("0B")},
      {"runaway groups", std::string(1'000'000, '\x0B')},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(NsAoiInfo().MergeFrom(bytes), PacketParseError) << name;

  // A fixed-width value cut short is refused as such, whether it is read or stepped over, and nothing past it is read.
  for (const char* digits : {"25 00 00", "21 00 00 00", "2A 03 25 00 00"}) {
    EXPECT_THAT([&] { NsAoiInfo().MergeFrom(Hex(digits)); },
                testing::ThrowsMessage<PacketParseError>(testing::HasSubstr("runs past the end")))
        << digits;
  }
}

TEST(Packet, RecordsAreCheckedAndCopiedDeeply) {
  NcOBServerMove move;
  EXPECT_THROW(move.Pos->X = 1, ClientCoreException);
  EXPECT_EQ(move.Pos.OrDefault().X, 0);

  move.Pos.Mutable().X = 1;
  NcOBServerMove copy = move;
  copy.Pos->X = 2;
  EXPECT_EQ(move.Pos->X, 1);
}

TEST(Packet, RecordsOutliveTheThreadThatMadeThem) {
  // Each thread keeps the room of the records it freed, so room crosses threads both ways.
  std::vector<NsAoiInfo> made(2);
  std::thread([&] {
    for (NsAoiInfo& area : made) area.Armys.push_back(PbAoiArmyObj({.SrcPos = PbVector2({.X = 3})}));
  }).join();
  made.pop_back();
  NsAoiInfo copy = made[0];
  std::thread([&] { made.clear(); }).join();
  EXPECT_EQ(copy.Armys[0].SrcPos->X, 3);
}

TEST(Packet, OnlyFourRequestsAreFiltered) {
  std::set<std::string_view> filtered;
  for (const PacketClass* type : PBTypeDB::Types()) {
    if (type->Create()->GetPacketHashCode() != Packet::kNeverFiltered) filtered.insert(type->Name());
  }
  EXPECT_THAT(filtered, ElementsAre("NcOBServerMove", "NcReqApplicant", "NcReqLeagueInfo", "NcReqMemberList"));

  EXPECT_EQ(NcOBServerMove().GetFilterSecond(), 1.0f);
  EXPECT_TRUE(NcOBServerMove().DelaySend());
  EXPECT_EQ(NcReqApplicant().GetFilterSecond(), 20.0f);
  EXPECT_FALSE(NcReqApplicant().DelaySend());
  EXPECT_EQ(NcReqMemberList({.LeagueId = 4'294'967'298}).GetPacketHashCode(), 3);
}

TEST(Packet, JsonMasksSecrets) {
  EXPECT_EQ(NcLogin({.Token = "abc"}).ToJson(), R"({"token":"***"})");
  EXPECT_EQ(NsOmMsgBindAccount({.Token = "a", .PublicKey = "b", .PublicId = "c"}).ToJson(),
            R"({"token":"***","publicKey":"***","publicId":"c"})");
  EXPECT_EQ(NsGetMailList({.MailType = EMailType::League, .Heads = {"\xFF", ""}}).ToJson(),
            R"({"mailType":"League","heads":["ff",""]})");
}

// A float reads as it was set, not as the double nearest it; text that another client sent, which need not be UTF-8,
// is logged with replacement characters instead of stopping the line.
TEST(Packet, JsonShowsFloatsAsSetAndTextThatIsNotUtf8) {
  EXPECT_EQ(PbVector2f({.X = 0.1f, .Y = -2.5f}).ToJson(), R"({"x":0.1,"y":-2.5})");
  EXPECT_EQ(PbUserDiplomaticMessages({.Message = "a\xFF\xC3"}).ToJson({.Text = 16, .Total = 64}),
            "{\"message\":\"a\uFFFD\uFFFD\"}");
}

TEST(PacketText, ParsesOrSaysWhyNot) {
  EXPECT_EQ(reflect::ParsePacketText("Msg.NsError errCode: 1050").As<NsError>()->ErrCode, 1050);
  EXPECT_TRUE(reflect::ParsePacketText("Msg.NsNewAccount").As<NsNewAccount>());
  EXPECT_THROW(reflect::ParsePacketText("Msg.NsNothing"), ClientCoreException);
  EXPECT_THROW(reflect::ParsePacketText("Msg.NsError code: 1"), ClientCoreException);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::Msg
