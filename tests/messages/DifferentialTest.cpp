// Every class against libprotobuf's dynamic messages, built from the same schemas.
#include <gmock/gmock.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <bit>
#include <random>

#include "messages/PBTypeDB.h"
#include "reflect/DynamicSchemas.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

class RandomFiller {
 public:
  // With `everyField`, no field is left out.
  void Fill(pb::Message& message, bool everyField) {
    const pb::Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
      const Field& field = *type.field(i);
      if (!everyField && Below(3) == 0) continue;
      for (uint64_t count = field.is_repeated() ? 1 + Below(2) : 1; count > 0; --count) Put(message, field, everyField);
    }
  }

 private:
  template <class T>
  using Setter = void (pb::Reflection::*)(pb::Message*, const Field*, T) const;

  void Put(pb::Message& message, const Field& field, bool everyField) {
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    const auto put = [&]<class T>(Setter<T> set, Setter<T> add, auto value) {
      (reflection.*(field.is_repeated() ? add : set))(&message, &field, static_cast<T>(value));
    };

    switch (field.cpp_type()) {
      case Field::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, Integer());
      case Field::CPPTYPE_UINT32: return put(&R::SetUInt32, &R::AddUInt32, Integer());
      case Field::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, Integer());
      case Field::CPPTYPE_BOOL: return put(&R::SetBool, &R::AddBool, true);
      case Field::CPPTYPE_FLOAT: return put(&R::SetFloat, &R::AddFloat, Integer() / 7.0);
      case Field::CPPTYPE_DOUBLE: return put(&R::SetDouble, &R::AddDouble, Integer() / 7.0);
      case Field::CPPTYPE_ENUM: return put(&R::SetEnumValue, &R::AddEnumValue, EnumValue(*field.enum_type()));
      case Field::CPPTYPE_STRING:
        return put(&R::SetString, &R::AddString, field.type() == Field::TYPE_BYTES ? Bytes() : Text());
      case Field::CPPTYPE_MESSAGE:
        return Fill(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                        : *reflection.MutableMessage(&message, &field),
                    everyField);
      default: FAIL() << "No random values for " << field.full_name();
    }
  }

  uint64_t Below(uint64_t limit) { return m_Random() % limit; }

  // Of either sign and any length.
  int64_t Integer() {
    const auto bits = static_cast<int64_t>(m_Random());
    return bits >> Below(64);
  }

  // Named or not. Our JSON leaves out a name's prefix, so enumerations that have one get unnamed values only.
  uint64_t EnumValue(const pb::EnumDescriptor& type) {
    const bool isPrefixed = type.value(0)->name().starts_with(type.name() + "_");
    return Below(30) + (isPrefixed ? 200 : 0);
  }

  std::string Text() {
    const char* const pieces[] = {"a", "\"", "\\", "\n", "é", "海", "🚢"};
    std::string text;
    for (uint64_t count = Below(4) == 0 ? 100 : Below(5); count > 0; --count) text += pieces[Below(std::size(pieces))];
    return text;
  }

  std::string Bytes() {
    std::string bytes(Below(8), '\0');
    for (char& byte : bytes) byte = static_cast<char>(m_Random());
    return bytes;
  }

  std::mt19937_64 m_Random;
};

// Our JSON masks secrets and shows bytes in hexadecimal, so libprotobuf cannot read those back.
bool HasLosslessJson(const Msg::PacketClass& type) {
  const std::set<std::string_view> lossy = {"NcLogin", "NsOmMsgBindAccount", "NsGetMailList", "NsGetMailBody",
                                            "NsAddNewMail"};
  return !lossy.contains(type.Name());
}

TEST(Differential, EveryClassAgreesWithLibprotobuf) {
  RandomFiller filler;
  for (const Msg::PacketClass* type : PBTypeDB::Types()) {
    SCOPED_TRACE(type->FullName);
    const Ref<Msg::Packet> ours = type->Create();  // Reused, so that anything left from the last round shows.
    for (int round = 0; round < 6; ++round) {
      const auto theirs = reflect::NewDynamicMessage(*type);
      filler.Fill(*theirs, round == 0);
      const std::string bytes = theirs->SerializeAsString();

      ours->MergeFrom(bytes);
      ASSERT_EQ(ours->Clone()->ToBytes(), bytes);
      ASSERT_EQ(ours->CalculateSize(), std::ssize(bytes));

      // A round trip would survive two fields that were swapped both ways. Reading them back by name does not.
      if (!HasLosslessJson(*type)) continue;
      const auto byName = reflect::NewDynamicMessage(*type);
      ASSERT_TRUE(pb::util::JsonStringToMessage(ours->ToJson(), byName.get()).ok()) << ours->ToJson();
      ASSERT_EQ(byName->SerializeAsString(), bytes);
    }
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
