#include "base/Exception.h"
#include "core/resources/lists/ResourceList.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using enum ResourceListKind;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr ResourceList::Key kKey = {1, 2, 3, 4};

ResourceList Sample() {
  return {"1.2.3",
          7,
          {{{"ui"}, LoadType::LoadFromFile, 100, -5, 40, 9, {{"Assets/A.txt", {"Assets/B.txt"}}, {"Assets/B.txt"}}},
           {{"text/words", "zh-cn"}, LoadType::LoadFromMemoryAndDecrypt, 3, 4, 3, 4}},
          {{"first", {1, 0}}}};
}

auto IsRefusedWith(const std::string& message) { return ThrowsMessage<ClientCoreException>(HasSubstr(message)); }

TEST(ResourceListTest, KeepsTheLayoutThatServersAndInstalledClientsKnow) {
  EXPECT_EQ(static_cast<uint32_t>(ResourceHashCode("abc")), 0xC2412435);

  const ResourceList list{
      "1", 7, {{{"ui", "x"}, LoadType::LoadFromMemory, 5, 0x04030210, 6, 9, {{"ab", {"c"}}}}}, {{"g", {0}}}};
  const std::string bytes = "ELV\0\1\2\3\4"s + "\1\x30\7\0\0\0\1\0\0\0"s +  // head, versions, resource count
                            "\2\x74\x6B\1\x79\1"s +                         // name, variant, load type
                            "\5\0\0\0\x10\2\3\4\6\0\0\0\x09\0\0\0"s +       // lengths and hash codes
                            "\1\0\0\0\2\x71\x60\1\0\0\0\1\x73"s +           // the asset, keyed by the hash code
                            "\1\0\0\0\1\x66\1\0\0\0\0\0"s;                  // the group
  EXPECT_EQ(list.Write(Version, kKey), bytes);
  EXPECT_EQ(ResourceList::Read(Version, bytes), list);
  EXPECT_EQ(list.Write(ReadWrite, kKey), "ELW\0\1\2\3\4\1\0\0\0\2\x74\x6B\1\x79\1\5\0\0\0\x10\2\3\4"s);
}

TEST(ResourceListTest, RefusesAListThatIsCutShortAnywhere) {
  const std::string bytes = Sample().Write(Version, kKey);
  EXPECT_EQ(ResourceList::Read(Version, bytes), Sample());
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THAT([&] { ResourceList::Read(Version, bytes.substr(0, length)); }, IsRefusedWith("Parse version list"));
  }
}

TEST(ResourceListTest, RefusesNamesThatLeaveTheFolderOrReplaceAList) {
  const ResourceName names[] = {{"/etc/passwd"}, {"../up"}, {"a/../../b"}, {"..\\up"}, {"a", "/../../b"},
                                {"C:evil"},      {""},      {"list"},      {"version"}};
  for (const ResourceName& name : names) {
    const std::string bytes = ResourceList{"", 0, {{name}}, {}}.Write(ReadWrite, kKey);
    EXPECT_THAT([&] { ResourceList::Read(ReadWrite, bytes); }, IsRefusedWith("Resource name")) << name.FullName();
  }
}

TEST(ResourceListTest, SaysWhatIsWrong) {
  const auto written = [](auto change) {
    ResourceList list = Sample();
    change(list);
    return list.Write(Package, kKey);
  };
  const std::pair<std::string, const char*> cases[] = {
      {Sample().Write(Version, kKey), "Package list header is invalid."},
      {"ELP\1"s, "Package list version is invalid."},
      {"ELP\0\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\x7F"s, "Count '2147483647' is invalid."},
      {written([](auto& list) { list.Resources[0].Length = -1; }), "Length '-1' is invalid."},
      {written([](auto& list) { list.Resources[1].Assets = {{"Assets/A.txt"}}; }), "is listed twice."},
      {written([](auto& list) { list.Groups[0].ResourceIndexes = {2}; }),
       "Package index '2' is invalid, resource count is '2'."},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { ResourceList::Read(Package, entry.first); }, IsRefusedWith(entry.second));
  }
}

}  // namespace
}  // namespace velmora
