// The few codes of MS-NRBF that a log datagram needs, and the classes that it may hold.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::LogDll::Nrbf {

// These numbers are the bytes on the wire, written and read at the width of the underlying type,
// so neither the values nor uint8_t may change.
enum class Record : uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, Class = 4 };
// None marks a text or a class. It is not sent, since PutClass writes this code for primitives
// alone.
enum class Primitive : uint8_t { None = 0, Int32 = 8, Int64 = 9, DateTime = 13 };

inline constexpr int32_t kLogLibraryId = 2;
inline constexpr int32_t kCommonLibraryId = 3;

// A text, unless it names a primitive type or a class.
struct Member {
  // The class name decides first: fileName, with nothing but a name, is a String, lineNumber a
  // Primitive, and stackFrames, which names a class, a Class.
  BinaryType Type() const {
    if (!ClassName.empty()) return BinaryType::Class;
    return PrimitiveType == Primitive::None ? BinaryType::String : BinaryType::Primitive;
  }

  std::string_view Name;
  Primitive PrimitiveType = Primitive::None;
  std::string_view ClassName;
  int32_t LibraryId = kLogLibraryId;
};

struct Class {
  std::string_view Name;
  // In the order of the values on the wire; the reader also finds a value by its index here.
  std::span<const Member> Members;
  int32_t LibraryId = kLogLibraryId;
};

// value__ is the field in which .NET keeps the number of an enum.
inline constexpr Member kLevelMembers[] = {{"value__", Primitive::Int32}};
inline constexpr Class kLevel{"VelmoraCommon.Level", kLevelMembers, kCommonLibraryId};

inline constexpr Member kFrameMembers[] = {
    {"lineNumber", Primitive::Int32}, {"fileName"}, {"className"}, {"fullInfo"}, {"methodName"},
};
inline constexpr Class kFrame{"LogDll.StackFrameItem", kFrameMembers};

inline constexpr Member kLocationMembers[] = {
    {"className"},  {"fileName"}, {"lineNumber", Primitive::Int32},
    {"methodName"}, {"fullInfo"}, {.Name = "stackFrames", .ClassName = "LogDll.StackFrameItem[]"},
};
inline constexpr Class kLocation{"LogDll.LocationInfo", kLocationMembers};

// The last two members both carry the ticks of the time stamp, and the reader takes the time from
// timeStampTicks.
inline constexpr Member kDataMembers[] = {
    {"identity"},
    {"loggerName"},
    {.Name = "level", .ClassName = kLevel.Name, .LibraryId = kCommonLibraryId},
    {"message"},
    {"threadName"},
    {.Name = "locationInfo", .ClassName = kLocation.Name},
    {"userName"},
    {"exceptionString"},
    {"domain"},
    {"timeStampTicks", Primitive::Int64},
    {"timeStamp", Primitive::DateTime},
};
inline constexpr Class kData{"LogDll.LoggingData", kDataMembers};

}  // namespace velmora::LogDll::Nrbf
