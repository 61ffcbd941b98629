/*
 * Builds version, shipped and downloaded lists in a temporary folder, runs the resource checker
 * over them and looks at what it chose, fetched, kept or deleted. A test first writes the lists,
 * then calls Check, and afterwards reads the outcome from the returned updates, the store's
 * catalogue and the files on disk. Some tests damage or redirect a file between writing and
 * checking. The store is shared by these steps, so Reset must come before a new case within one
 * test.
 */
#include "base/Exception.h"
#include "base/Files.h"
#include "core/resources/lists/ResourceStore.h"
#include "core/resources/update/ResourceChecker.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;
using enum ResourceListKind;

// The state of a package in one list: absent, with the hash code 1, or with the hash code 2. A
// copy is stale when its code differs from the one in the version list.
enum Copy { kNone, kCurrent, kStale };
// Where the client is to take a package from after the check. kNowhere means that it neither uses
// nor fetches it.
enum Source { kNowhere, kDownload, kReadOnly, kReadWrite };

class ResourceCheckerTest : public testing::Test {
 protected:
  ResourceCheckerTest() { Reset(); }

  void Reset() {
    fs::remove_all(m_Folder.Path());
    // A fresh store drops the catalogue of the previous case, and with it the paths, which
    // therefore have to be set again afterwards.
    m_Store = {};
    m_Store.ReadOnlyPath = m_Folder.Path() / "shipped";
    m_Store.ReadWritePath = m_Folder.Path() / "data";
  }

  // Writes a list with one package, or an empty list for kNone. A downloaded package also gets a
  // file, whose four bytes agree with the length in the list. A shipped one gets no file, and the
  // checker still chooses it by its list alone.
  void WriteList(ResourceListKind kind, const ResourceName& name, Copy copy) {
    ResourceList list;
    if (copy != kNone) list.Resources.push_back({name, LoadType::LoadFromFile, 4, copy == kCurrent ? 1 : 2});
    ASSERT_TRUE(WriteFileAtomically(m_Store.ListPath(kind), list.Write(kind, {})));
    if (kind != ReadWrite || copy == kNone) return;
    ASSERT_TRUE(WriteFileAtomically(m_Store.PackagePath(name, false), "data"));
  }

  ResourceChecker::Result Check() { return ResourceChecker(m_Store, "en-us").CheckResources(); }

  TemporaryFolder m_Folder;
  ResourceStore m_Store;
};

TEST_F(ResourceCheckerTest, ChoosesTheCopyToUseAndDropsTheRest) {
  // A shipped copy wins over an equal download, which is then dropped; a stale shipped copy gives
  // way to a current download. The checker runs for "en-us", so a "zh-cn" package is never used or
  // fetched, yet its current download is kept for as long as no current copy is shipped. A package
  // missing from the version list is not used, whatever copies exist.
  const struct {
    const char* Variant;
    Copy Remote, Shipped, Downloaded;
    Source Used;
    bool KeepsDownload;
  } cases[] = {
      {"", kCurrent, kNone, kNone, kDownload, false},           {"", kCurrent, kCurrent, kCurrent, kReadOnly, false},
      {"", kCurrent, kStale, kCurrent, kReadWrite, true},       {"", kCurrent, kStale, kStale, kDownload, false},
      {"", kNone, kCurrent, kCurrent, kNowhere, false},         {"en-us", kCurrent, kNone, kNone, kDownload, false},
      {"zh-cn", kCurrent, kNone, kCurrent, kNowhere, true},     {"zh-cn", kCurrent, kNone, kStale, kNowhere, false},
      {"zh-cn", kCurrent, kCurrent, kCurrent, kNowhere, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Reset();
    const ResourceName name{"ui", row.Variant};
    WriteList(Version, name, row.Remote);
    WriteList(ReadOnly, name, row.Shipped);
    WriteList(ReadWrite, name, row.Downloaded);

    const bool needsDownload = !Check().Updates.empty();
    const ResourceInfo* info = m_Store.Catalogue.FindResource(name);
    // A pending download is looked at first, since it decides the source regardless of any
    // catalogue entry.
    EXPECT_EQ(needsDownload             ? kDownload
              : !info                   ? kNowhere
              : info->StorageInReadOnly ? kReadOnly
                                        : kReadWrite,
              row.Used);
    EXPECT_EQ(fs::exists(m_Store.PackagePath(name, false)), row.KeepsDownload);
    // The file and its list entry must go or stay together: an entry without its file, or a file
    // without its entry, fails one of these two checks.
    EXPECT_EQ(m_Store.ReadList(ReadWrite).Resources.size(), row.KeepsDownload ? 1u : 0u);
  }
}

TEST_F(ResourceCheckerTest, RestoresTheListOfAnInterruptedRewrite) {
  WriteList(Version, {"ui"}, kCurrent);
  WriteList(ReadWrite, {"ui"}, kCurrent);
  const std::string list = m_Store.ListPath(ReadWrite);
  // This is the state after a rewrite cut off halfway: the whole list under the backup name and a
  // two-byte beginning in its place. Reading that beginning would throw, so the backup has to be
  // put back before the list is read.
  fs::rename(list, list + ".bak");
  ASSERT_TRUE(WriteFileAtomically(list, "EL"));

  EXPECT_TRUE(Check().Updates.empty());
  EXPECT_FALSE(fs::exists(list + ".bak"));
}

TEST_F(ResourceCheckerTest, FetchesAgainAPackageWhoseFileIsGone) {
  WriteList(Version, {"ui"}, kCurrent);
  WriteList(ReadWrite, {"ui"}, kCurrent);
  // The list still names the package with the right hash code, so the missing file alone makes the
  // checker fetch it again.
  fs::remove(m_Store.PackagePath({"ui"}, false));
  EXPECT_EQ(Check().Updates.size(), 1u);
}

TEST_F(ResourceCheckerTest, DeletesABadListOnlyInTheReadWriteFolder) {
  for (const ResourceListKind kind : {Version, ReadOnly, ReadWrite}) {
    Reset();
    // A good version list is written first, so that the rubbish is the one unreadable list in each
    // round. For Version it overwrites that good list.
    WriteList(Version, {"ui"}, kCurrent);
    ASSERT_TRUE(WriteFileAtomically(m_Store.ListPath(kind), "rubbish"));
    EXPECT_THROW(Check(), ClientCoreException);
    EXPECT_EQ(fs::exists(m_Store.ListPath(kind)), kind == ReadOnly);
  }
}

// A stale download is dropped from the data folder, never through a link that now stands in its folder's place: the
// file of that name outside stays.
TEST_F(ResourceCheckerTest, DropsAStaleDownloadOnlyInsideTheDataFolder) {
  const ResourceName name{"cargo/ships"};
  WriteList(Version, name, kCurrent);
  WriteList(ReadWrite, name, kStale);
  const TemporaryFolder outside;
  ASSERT_TRUE(WriteFileAtomically(outside.Path() / "ships.dat", "data"));
  UseOwnFolders({m_Store.ReadWritePath});
  fs::remove_all(fs::path(m_Store.ReadWritePath) / "cargo");
  // The list still calls cargo/ships stale, so deleting by its plain path would follow this link
  // and remove ships.dat outside.
  fs::create_directory_symlink(outside.Path(), fs::path(m_Store.ReadWritePath) / "cargo");

  EXPECT_EQ(Check().Updates.size(), 1u);
  UseOwnFolders({});
  EXPECT_EQ(ReadFile(outside.Path() / "ships.dat"), "data");
}

// The list of downloads is the client's own file: a link in its place, even to a whole list outside, is not read but
// kept aside, its target untouched, and the launch ends on it as on any list that cannot be read.
TEST_F(ResourceCheckerTest, TakesNoListOfDownloadsThroughALink) {
  WriteList(Version, {"ui"}, kCurrent);
  WriteList(ReadWrite, {"ui"}, kCurrent);
  const TemporaryFolder outside;
  const fs::path list = m_Store.ListPath(ReadWrite);
  const fs::path target = outside.Path() / list.filename();
  // The list is moved out whole, so that the check fails because of the link and not because of
  // what the list holds.
  fs::rename(list, target);
  fs::create_symlink(target, list);
  const auto whole = ReadFile(target);

  EXPECT_THROW(Check(), ClientCoreException);
  // symlink_status looks at the link itself. A plain exists would follow it and could not tell a
  // removed link from one whose target is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(list)));
  EXPECT_TRUE(fs::is_symlink(list.string() + ".unreadable"));
  EXPECT_EQ(ReadFile(target), whole);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
