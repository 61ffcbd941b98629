/*
 * Serialises a LoggingData into the records that FromDatagram takes apart. Write emits the header,
 * two libraries, the root object, its location and the stack frames, in that order, and closes
 * with the end marker. The location, the array and the frames are referred to before they are
 * written, so their ids are drawn from NewId in advance. Values carry no names on the wire, so the
 * order of the calls has to match the member tables in Nrbf.h.
 */
#include "base/Format.h"
#include "core/services/log/LoggingData.h"
#include "core/services/log/Nrbf.h"

namespace velmora::LogDll {
namespace {

using namespace Nrbf;

constexpr int32_t kRootId = 1;

class Writer {
 public:
  std::string Write(const LoggingData& data) {
    Put(Record::StreamHeader);
    for (const int32_t field : {kRootId, -1, 1, 0}) Put(field);  // No header array; version 1.0.
    PutLibrary(kLogLibraryId, "LogDll");
    PutLibrary(kCommonLibraryId, "VelmoraCommon");
    const int32_t locationId = NewId();
    PutData(data, locationId);
    PutLocation(data.LocationInfo, locationId);
    Put(Record::MessageEnd);
    // Hands over the buffer while the ids stay used up, so a Writer serves for one datagram.
    return std::move(m_Output);
  }

 private:
  void PutData(const LoggingData& data, int32_t locationId) {
    PutClass(kRootId, kData);
    PutStrings({data.Identity, data.LoggerName});
    PutClass(-NewId(), kLevel);  // A value stands in place, under a negative id.
    // Put emits as many bytes as its argument's type has, and kLevelMembers announces an Int32, so
    // Level must be four bytes wide.
    Put(data.Level);
    PutStrings({data.Message, data.ThreadName});
    PutReference(locationId);
    PutStrings({data.UserName, data.ExceptionString, data.Domain});
    Put(data.TimeStamp.Ticks());
    Put(data.TimeStamp.Ticks());  // As a date-time, whose top bits are zero for "no time zone".
  }

  void PutLocation(const LocationInfo& location, int32_t id) {
    PutClass(id, kLocation);
    PutStrings({location.ClassName, location.FileName});
    Put(location.LineNumber);
    PutStrings({location.MethodName, location.FullInfo()});
    // The reader turns a null array back into an empty list.
    if (location.StackFrames.empty()) return Put(Record::Null);
    const int32_t arrayId = NewId();
    PutReference(arrayId);
    PutFrames(location.StackFrames, arrayId);
  }

  void PutFrames(const std::vector<StackFrameItem>& frames, int32_t arrayId) {
    const auto count = static_cast<int32_t>(frames.size());
    Put(Record::Array);
    Put(arrayId);
    Put(uint8_t{0});  // One dimension, counted from zero.
    Put(int32_t{1});
    Put(count);
    Put(BinaryType::Class);
    PutText(kFrame.Name);
    Put(kFrame.LibraryId);
    // The references take consecutive ids before the frames' texts draw theirs, so frame i has the
    // id firstId + i. With two frames and m_LastId at 17, the frames are 18 and 19, and their
    // texts go on from 20.
    const int32_t firstId = m_LastId + 1;
    for (int32_t i = 0; i < count; ++i) PutReference(NewId());
    for (int32_t i = 0; i < count; ++i) PutFrame(frames[i], firstId + i, firstId);
  }

  void PutFrame(const StackFrameItem& frame, int32_t id, int32_t firstId) {
    // The first frame carries the class description and later ones name its id instead, so it has
    // to be written first.
    if (id == firstId) {
      PutClass(id, kFrame);
    } else {
      Put(Record::ClassWithId);
      Put(id);
      Put(firstId);
    }
    Put(frame.LineNumber);
    // The string that FullInfo() returns lives until the end of this statement, which is as long
    // as the view of it is used.
    PutStrings({frame.FileName, frame.ClassName, frame.FullInfo(), frame.MethodName});
  }

  void PutLibrary(int32_t id, std::string_view name) {
    Put(Record::Library);
    Put(id);
    PutText(Format("{0}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", name));
  }

  void PutClass(int32_t id, const Class& type) {
    Put(Record::ClassWithMembersAndTypes);
    Put(id);
    PutText(type.Name);
    Put(static_cast<int32_t>(type.Members.size()));
    for (const Member& member : type.Members) PutText(member.Name);
    for (const Member& member : type.Members) Put(member.Type());
    for (const Member& member : type.Members) {
      if (member.Type() == BinaryType::Primitive) Put(member.PrimitiveType);
      if (member.Type() == BinaryType::Class) {
        PutText(member.ClassName);
        Put(member.LibraryId);
      }
    }
    Put(type.LibraryId);
  }

  void PutStrings(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
      Put(Record::String);
      Put(NewId());
      PutText(text);
    }
  }

  void PutReference(int32_t id) {
    Put(Record::Reference);
    Put(id);
  }

  // The length goes first, seven bits to a byte.
  void PutText(std::string_view text) {
    size_t length = text.size();
    // A set top bit means that more bytes follow: a length of 300 goes out as AC 02.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    m_Output += text;
  }

  template <class T>
  void Put(T value) {
    for (size_t i = 0; i < sizeof value; ++i) m_Output += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
  }

  int32_t NewId() { return ++m_LastId; }

  std::string m_Output;
  // Ids 1 to 3 belong to the root and the libraries, so the first new id is 4.
  int32_t m_LastId = kCommonLibraryId;
};

}  // namespace

std::string StackFrameItem::FullInfo() const {
  // Without a file name the line number is dropped as well.
  if (FileName.empty()) return Format("{0}.{1}()", ClassName, MethodName);
  return Format("{0}.{1}({2}:{3})", ClassName, MethodName, FileName, LineNumber);
}

std::string LoggingData::ToDatagram() const { return Writer().Write(*this); }

}  // namespace velmora::LogDll
