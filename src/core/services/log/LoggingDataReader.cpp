/*
 * Parses a datagram back into a LoggingData. Reader consumes the input from the front: after the
 * header, ReadRecord stores objects by id in m_Nodes until the end marker, and ToData then follows
 * the ids from the root object to fill the result. Class descriptions must match the tables in
 * Nrbf.h member for member, which lets a value be found by its position there. A failed check
 * throws DatagramError.
 */
#include <algorithm>
#include <map>

#include "core/services/log/LoggingData.h"
#include "core/services/log/Nrbf.h"

namespace velmora::LogDll {
namespace {

using namespace Nrbf;

// Just enough for a log event written wholly in place: data 0, location 1, array 2, frame 3, its
// texts 4. It also bounds the recursion of ReadRecord.
constexpr int kMaxDepth = 4;
constexpr int32_t kMaxFrames = 128;
// Stands for a null member, so ReadRecord refuses an object that claims this id.
constexpr int32_t kNullId = 0;

void Require(bool condition, const char* problem) {
  if (!condition) throw DatagramError(problem);
}

// A text, an instance of a known class, or an array. A value is a number, or the id of another node.
struct Node {
  Record Kind;
  // A view into the datagram, which must outlive the reader; Reader::Text copies what goes into
  // the result.
  std::string_view Text;
  // Null for texts and arrays. It points at a constant of Nrbf.h, so Instance can compare classes
  // by address.
  const Class* Type = nullptr;
  std::vector<int64_t> Values;
};

// First collects the nodes by id, since a reference may point forwards, and then picks the record out of them.
class Reader {
 public:
  explicit Reader(std::string_view datagram) : m_Input(datagram) {}

  LoggingData Read() {
    Require(Take<Record>() == Record::StreamHeader, "The stream header is missing.");
    const auto rootId = Take<int32_t>();
    Take<int32_t>();
    Require(Take<int32_t>() == 1 && Take<int32_t>() == 0, "The version is not 1.0.");
    while (!m_Input.starts_with(static_cast<char>(Record::MessageEnd))) ReadRecord(0);
    return ToData(Instance(rootId, kData));
  }

 private:
  // Returns the id of what the record holds or points at.
  int32_t ReadRecord(int depth) {
    Require(depth <= kMaxDepth, "The records nest too deeply.");
    auto kind = Take<Record>();
    // Library records may stand before another record. Their ids are not needed, since classes are
    // recognised by name.
    for (; kind == Record::Library; kind = Take<Record>()) {
      Take<int32_t>();
      TakeText();
    }
    if (kind == Record::Null) return kNullId;
    const auto id = Take<int32_t>();
    if (kind == Record::Reference) return id;

    // Entered before its contents are read, so a nested record cannot take the same id. A std::map
    // does not move its entries, so node stays valid while nested records add more.
    const auto [entry, isNew] = m_Nodes.try_emplace(id, Node{kind});
    Require(isNew && id != kNullId, "An object id is used twice.");
    Node& node = entry->second;
    switch (kind) {
      case Record::String: node.Text = TakeText(); break;
      case Record::Array: ReadItems(node, depth); break;
      case Record::ClassWithMembersAndTypes: ReadMembers(node, ReadClass(), depth); break;
      // Reuses the class of an object met earlier, named by its id; unlike a reference, this
      // cannot point forwards.
      case Record::ClassWithId: ReadMembers(node, Find(Take<int32_t>()).Type, depth); break;
      default: throw DatagramError("A record is of an unexpected kind.");
    }
    return id;
  }

  const Class* ReadClass() {
    const std::string_view name = TakeText();
    for (const Class* type : {&kData, &kLevel, &kLocation, &kFrame}) {
      if (type->Name != name) continue;
      CheckMembers(type->Members);
      Take<int32_t>();  // Its library.
      return type;
    }
    return nullptr;
  }

  // Follows the layout that PutClass writes: count, names, kinds, then the details of primitives
  // and classes. For kLevel that is 1, "value__", kind 0, primitive 8.
  void CheckMembers(std::span<const Member> members) {
    constexpr const char* kProblem = "A class has other members than expected.";
    Require(Take<int32_t>() == std::ssize(members), kProblem);
    for (const Member& member : members) Require(TakeText() == member.Name, kProblem);
    for (const Member& member : members) Require(Take<BinaryType>() == member.Type(), kProblem);
    for (const Member& member : members) {
      if (member.Type() == BinaryType::Primitive) Require(Take<Primitive>() == member.PrimitiveType, kProblem);
      if (member.Type() == BinaryType::Class) {
        Require(TakeText() == member.ClassName, kProblem);
        Take<int32_t>();
      }
    }
  }

  void ReadMembers(Node& node, const Class* type, int depth) {
    Require(type != nullptr, "A class is not one of a log event.");
    node.Type = type;
    for (const Member& member : type->Members) {
      switch (member.PrimitiveType) {
        // Texts and classes both come as records, in place or as a reference; what they turn out
        // to be is checked when ToData picks them.
        case Primitive::None: node.Values.push_back(ReadRecord(depth + 1)); break;
        case Primitive::Int32: node.Values.push_back(Take<int32_t>()); break;
        default: node.Values.push_back(Take<int64_t>()); break;
      }
    }
  }

  void ReadItems(Node& node, int depth) {
    Require(Take<uint8_t>() == 0 && Take<int32_t>() == 1, "An array is not a plain one.");
    const auto count = Take<int32_t>();
    Require(count >= 0 && count <= kMaxFrames, "An array is too long.");
    Require(Take<BinaryType>() == BinaryType::Class && TakeText() == kFrame.Name,
            "An array does not hold stack frames.");
    Take<int32_t>();
    for (int32_t i = 0; i < count; ++i) node.Values.push_back(ReadRecord(depth + 1));
  }

  LoggingData ToData(const Node& node) const {
    return {.Identity = Text(node, "identity"),
            .LoggerName = Text(node, "loggerName"),
            .Level = static_cast<Level>(Value(Instance(Value(node, "level"), kLevel), "value__")),
            .Message = Text(node, "message"),
            .ThreadName = Text(node, "threadName"),
            .LocationInfo = ToLocation(Value(node, "locationInfo")),
            .UserName = Text(node, "userName"),
            .ExceptionString = Text(node, "exceptionString"),
            .Domain = Text(node, "domain"),
            .TimeStamp = DateTime(Value(node, "timeStampTicks"))};
  }

  LocationInfo ToLocation(int64_t id) const {
    if (id == kNullId) return {};
    const Node& node = Instance(id, kLocation);
    // ToFrame serves both classes because it looks members up by name: lineNumber is at index 2
    // here and at 0 in a frame.
    LocationInfo location{ToFrame(node), {}};
    if (const int64_t arrayId = Value(node, "stackFrames"); arrayId != kNullId) {
      Require(Find(arrayId).Kind == Record::Array, "The stack frames are not an array.");
      for (const int64_t frameId : Find(arrayId).Values) {
        if (frameId != kNullId) location.StackFrames.push_back(ToFrame(Instance(frameId, kFrame)));
      }
    }
    return location;
  }

  StackFrameItem ToFrame(const Node& node) const {
    return {.ClassName = Text(node, "className"),
            .MethodName = Text(node, "methodName"),
            .FileName = Text(node, "fileName"),
            .LineNumber = static_cast<int>(Value(node, "lineNumber"))};
  }

  const Node& Find(int64_t id) const {
    const auto found = m_Nodes.find(static_cast<int32_t>(id));
    Require(found != m_Nodes.end(), "A reference leads nowhere.");
    return found->second;
  }

  const Node& Instance(int64_t id, const Class& type) const {
    Require(Find(id).Type == &type, "An object is of another class than expected.");
    return Find(id);
  }

  // ReadMembers stores one value per member in table order, so the index in the table is also the
  // index in Values. The node must have a class, which Instance makes sure of.
  static int64_t Value(const Node& node, std::string_view member) {
    const auto members = node.Type->Members;
    return node.Values.at(std::ranges::find(members, member, &Member::Name) - members.begin());
  }

  std::string Text(const Node& node, std::string_view member) const {
    const int64_t id = Value(node, member);
    if (id == kNullId) return "";
    Require(Find(id).Kind == Record::String, "A text is something else.");
    return std::string(Find(id).Text);
  }

  std::string_view TakeBytes(size_t count) {
    Require(count <= m_Input.size(), "The datagram ends too early.");
    const std::string_view bytes = m_Input.substr(0, count);
    m_Input.remove_prefix(count);
    return bytes;
  }

  // Takes the lowest byte first, whatever the host's own order: 05 01 00 00 gives 5 + 256 = 261,
  // and four bytes FF give -1 as an int32_t.
  template <class T>
  T Take() {
    uint64_t value = 0;
    for (int shift = 0; const char byte : TakeBytes(sizeof(T))) {
      value |= uint64_t{static_cast<uint8_t>(byte)} << shift;
      shift += 8;
    }
    return static_cast<T>(value);
  }

  std::string_view TakeText() {
    size_t length = 0;
    // Seven bits to a byte, the lowest first, in at most five bytes: C8 01 gives 72 + (1 << 7) =
    // 200.
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Take<uint8_t>();
      length |= size_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return TakeBytes(length);
    }
    throw DatagramError("The length of a text does not end.");
  }

  std::string_view m_Input;
  std::map<int32_t, Node> m_Nodes;
};

}  // namespace

LoggingData LoggingData::FromDatagram(std::string_view datagram) { return Reader(datagram).Read(); }

}  // namespace velmora::LogDll
