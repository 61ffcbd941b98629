#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "core/resources/lists/ResourceList.h"
#include "core/resources/lists/ResourceStore.h"
#include "engine/storage/StoragePaths.h"
#include "support/OddFiles.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// The list of downloads is saved one way, as every file is: a backup that an earlier client left beside a whole list
// is older than it and goes, so that a kill after a write that went through never brings the older list back; a
// backup alone is that client's only list, and is taken.
TEST(ResourceListTest, TheListOfDownloadsIsTheLastWrittenWhole) {
  const TemporaryFolder folder;
  ResourceStore store;
  store.ReadWritePath = folder.Path();
  const auto downloads = [&](int count) {
    store.ReadWriteResourceInfos.clear();
    for (int index = 0; index < count; ++index) {
      const ResourceName name{Format("Package{0}", index)};
      store.ReadWriteResourceInfos.emplace(name, ResourceRecord{name, LoadType::LoadFromFile, 4, index});
    }
    store.GenerateReadWriteList();
    return ReadFile(store.ListPath(ReadWrite)).value();
  };
  const std::string path = store.ListPath(ReadWrite);
  const std::string older = downloads(1);
  const std::string newer = downloads(2);
  ASSERT_NE(older, newer);
  EXPECT_FALSE(std::filesystem::exists(path + ".bak"));

  ASSERT_TRUE(WriteFileAtomically(path + ".bak", older));
  store.RecoverReadWriteList();
  EXPECT_EQ(store.ReadList(ReadWrite).Resources.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(path + ".bak"));

  std::filesystem::rename(path, path + ".bak");
  store.RecoverReadWriteList();
  EXPECT_EQ(ReadFile(path), newer);
  EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
}

// Whatever stands in the list's place, the client neither waits on it nor writes through it: the next list written
// takes its place, and what a link pointed at stays as it was.
TEST(ResourceListTest, TheListOfDownloadsTakesThePlaceOfAnOddFile) {
  using namespace testing_odd_files;
  for (const OddFile kind : kOddFiles) {
    SCOPED_TRACE(NameOf(kind));
    const TemporaryFolder folder;
    const TemporaryFolder outside;
    ResourceStore store;
    store.ReadWritePath = folder.Path();
    const std::string path = store.ListPath(ReadWrite);
    if (!MakeOddFile(kind, path, outside.Path())) continue;  // a device, where a test may not make one
    EXPECT_TRUE(EndsWellInChild([&] {
      try {
        store.ReadList(ReadWrite);
      } catch (const ClientCoreException&) {
        // What a link to a file outside holds is no list.
      }
      const ResourceName name{"charts"};
      store.ReadWriteResourceInfos.emplace(name, ResourceRecord{name, LoadType::LoadFromFile, 4, 1});
      store.GenerateReadWriteList();
      return store.ReadList(ReadWrite).Resources.size() == 1;
    }));
    EXPECT_TRUE(IsOutsideUntouched(outside.Path()));
  }
}

// The list of downloads stays in the data folder whatever link stands in the way.
TEST(ResourceListTest, TheListOfDownloadsStaysInsideTheDataFolder) {
  using namespace testing_odd_files;
  ResourceStore below;
  below.ReadWritePath = "cargo";
  const std::string list = below.ListPath(ReadWrite);
  const auto faults = DetoursLeadingOut(list, [&](const std::filesystem::path& root) {
    ResourceStore store;
    store.ReadWritePath = root / "cargo";
    const ResourceName name{"charts"};
    store.ReadWriteResourceInfos.emplace(name, ResourceRecord{name, LoadType::LoadFromFile, 4, 1});
    StoragePaths::Instance().UseFolder(root);
    store.GenerateReadWriteList();
    return store.ReadList(ReadWrite).Resources.size() == 1;
  });
  EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
