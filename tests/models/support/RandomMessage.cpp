/*
 * Builds messages with random contents for a given packet class. RandomMessage fills a dynamic
 * protobuf message through reflection, then has the packet's own class parse the serialized bytes.
 * Fill walks the schema's fields and AddValue picks a value for each, calling Fill again for
 * nested messages. The choices are drawn from the caller's Random, and some of the numbers come
 * from the loaded tables, so both shape the result.
 */
#include "models/support/RandomMessage.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <limits>

#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/rows/DRHerocards.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRTalent.h"
#include "data/rows/DRTreasure.h"
#include "messages/PBTypeDB.h"
#include "messages/Report.h"
#include "reflect/DynamicSchemas.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The root is at depth 0, so messages nest four levels below it. Without a bound, a type that
// contains itself might never stop growing.
constexpr int kDeepest = 4;
constexpr int kLongestList = 4;

template <class Row>
int AnyIdOf(Random& random) {
  const auto rows = TableMgr::Rows<Row>();
  // An empty table has no row to draw, so its id is given as 0.
  return rows.empty() ? 0 : rows[random.Next(CountOf(rows))].Id;
}

// Of ten draws, on average five give a small number, three the id of a row from one of the tables,
// and two an extreme. Ids let a message refer to rows that exist, so that handling can get beyond
// the lookup.
template <class T>
T AnyNumber(Random& random) {
  using Limits = std::numeric_limits<T>;
  constexpr int (*kTables[])(Random&) = {AnyIdOf<DRHerocards>,    AnyIdOf<DRNpccity>, AnyIdOf<DRPartsown>,
                                         AnyIdOf<DRResearchtree>, AnyIdOf<DRSlgprop>, AnyIdOf<DRSoldier>,
                                         AnyIdOf<DRTalent>,       AnyIdOf<DRTreasure>};
  // Only floating-point types have a NaN; integers get -1 in its place, which for an unsigned type
  // wraps to its maximum.
  const T extremes[] = {Limits::lowest(), Limits::max(), Limits::has_quiet_NaN ? Limits::quiet_NaN() : T(-1),
                        T(random.Next())};
  const int kind = random.Next(10);
  // The -1 wraps for unsigned types too: as a uint32_t it is 4294967295.
  if (kind < 5) return static_cast<T>(random.Next(-1, 6));
  if (kind < 8) return static_cast<T>(kTables[random.Next(CountOf(kTables))](random));
  return extremes[random.Next(CountOf(extremes))];
}

std::string AnyText(const FieldDescriptor& field, Random& random) {
  // Bytes and string fields share one C++ type in reflection, so both arrive here. About half of
  // the bytes fields hold a serialized report head, which a parser can read; the rest get plain
  // text. The inner message counts its depth from 0 again.
  if (field.type() == FieldDescriptor::TYPE_BYTES && random.Next(2) == 0)
    return RandomMessage(Msg::PbReportHead::kClass, random)->ToBytes();
  const char* texts[] = {"", "1", "Anne", "{0} {9", "<color=", "船长", "../.."};
  return texts[random.Next(CountOf(texts))];
}

void Fill(Message& message, Random& random, int depth);

void AddValue(Message& message, const FieldDescriptor& field, Random& random, int depth) {
  using Reflection = google::protobuf::Reflection;
  const Reflection& reflection = *message.GetReflection();
  // T is deduced from the adder alone; type_identity_t keeps the value out of deduction, so it
  // converts to the field's type. A repeated field must be appended to, as protobuf's Set
  // functions accept singular fields only.
  const auto put = [&]<class T>(void (Reflection::*add)(Message*, const FieldDescriptor*, T) const, decltype(add) set,
                                std::type_identity_t<T> value) {
    (reflection.*(field.is_repeated() ? add : set))(&message, &field, value);
  };
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return put(&Reflection::AddInt32, &Reflection::SetInt32, AnyNumber<int32_t>(random));
    case FieldDescriptor::CPPTYPE_INT64:
      return put(&Reflection::AddInt64, &Reflection::SetInt64, AnyNumber<int64_t>(random));
    case FieldDescriptor::CPPTYPE_UINT32:
      return put(&Reflection::AddUInt32, &Reflection::SetUInt32, AnyNumber<uint32_t>(random));
    case FieldDescriptor::CPPTYPE_UINT64:
      return put(&Reflection::AddUInt64, &Reflection::SetUInt64, AnyNumber<uint64_t>(random));
    case FieldDescriptor::CPPTYPE_FLOAT:
      return put(&Reflection::AddFloat, &Reflection::SetFloat, AnyNumber<float>(random));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return put(&Reflection::AddDouble, &Reflection::SetDouble, AnyNumber<double>(random));
    case FieldDescriptor::CPPTYPE_BOOL: return put(&Reflection::AddBool, &Reflection::SetBool, random.Next(2) == 0);
    case FieldDescriptor::CPPTYPE_STRING:
      return put(&Reflection::AddString, &Reflection::SetString, AnyText(field, random));
    // Three times in four the value is one the enum lists. Otherwise it is any number, which may
    // name no enumerator.
    case FieldDescriptor::CPPTYPE_ENUM: {
      const int listed = field.enum_type()->value(random.Next(field.enum_type()->value_count()))->number();
      return put(&Reflection::AddEnumValue, &Reflection::SetEnumValue,
                 random.Next(4) > 0 ? listed : AnyNumber<int32_t>(random));
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      // At the limit the nested field stays unset, or its list empty, while the plain fields
      // beside it are still filled.
      if (depth == kDeepest) return;
      return Fill(
          field.is_repeated() ? *reflection.AddMessage(&message, &field) : *reflection.MutableMessage(&message, &field),
          random, depth + 1);
  }
}

void Fill(Message& message, Random& random, int depth) {
  const auto& schema = *message.GetDescriptor();
  for (int i = 0; i < schema.field_count(); ++i) {
    const FieldDescriptor& field = *schema.field(i);
    // A list gets 0 to 4 entries. A single field is set four times in five, the comparison
    // counting as 1 or 0, so absent fields are covered as well.
    const int count = field.is_repeated() ? random.Next(kLongestList + 1) : random.Next(5) > 0;
    for (int added = 0; added < count; ++added) AddValue(message, field, random, depth);
  }
}

}  // namespace VELMORA_UNITY_ID

// The bytes are the only link between the two forms of the message, so the class's own parser is
// exercised each time.
Ref<Msg::Packet> RandomMessage(const Msg::PacketClass& type, Random& random) {
  const auto dynamic = reflect::NewDynamicMessage(type);
  Fill(*dynamic, random, 0);
  const Ref<Msg::Packet> message = type.Create();
  message->MergeFrom(dynamic->SerializeAsString());
  return message;
}

// Selects by exclusion: a class is kept unless its name starts with Nc, Pb or PB, so a new prefix
// would be let in. The comparison is case-sensitive, hence both spellings of the last.
std::vector<const Msg::PacketClass*> ServerMessageClasses() {
  std::vector<const Msg::PacketClass*> classes;
  for (const Msg::PacketClass* type : PBTypeDB::Types()) {
    const std::string_view prefix = std::string_view(type->Name()).substr(0, 2);
    if (prefix != "Nc" && prefix != "Pb" && prefix != "PB") classes.push_back(type);
  }
  return classes;
}

}  // namespace velmora
