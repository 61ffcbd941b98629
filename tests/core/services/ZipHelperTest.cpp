#include "base/Files.h"
#include "base/Strings.h"
#include "core/services/ZipHelper.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Gives the calls in their order, with a run of progress reports as the last of them.
std::string Extract(const fs::path& archive, const fs::path& folder) {
  std::string progress, outcome;
  ZipHelper()
      .UnZip(archive, folder,
             {[&] { outcome += "complete"; }, [&] { outcome += "failed"; },
              [&](int64_t done, int64_t total) { progress = done == total ? "all " : "part "; }})
      .join();
  return progress + outcome;
}

TEST(ZipHelperTest, GzipIsRepeatableAndRefusesWhatIsNotWhole) {
  const std::string text(20'000, 'x');
  const std::string zipped = ZipHelper().Compress(text).value();
  EXPECT_EQ(zipped.substr(4, 4), "\x19\x86\x02\x20");
  EXPECT_EQ(ZipHelper().Decompress(zipped), text);
  EXPECT_FALSE(ZipHelper().Decompress(zipped.substr(0, zipped.size() - 1)));
  EXPECT_FALSE(ZipHelper().Decompress(""));
}

TEST(ZipHelperTest, ExtractsAFolderButNothingThatClimbsOutOfIt) {
  const TemporaryFolder root;
  const fs::path archive = root.Path() / "files.zip";
  const std::string content(200'000, 'y');
  ASSERT_TRUE(WriteFileAtomically(root.Path() / "in/up/file", content));
  ASSERT_TRUE(ZipHelper().ZipFolder(root.Path() / "in", archive));
  EXPECT_EQ(Extract(archive, root.Path() / "out"), "all complete");
  EXPECT_EQ(ReadFile(root.Path() / "out/up/file"), content);

  ASSERT_TRUE(WriteFileAtomically(archive, ReplaceAll(*ReadFile(archive), "up/file", "../file")));
  EXPECT_EQ(Extract(archive, root.Path() / "out"), "failed");
  EXPECT_FALSE(fs::exists(root.Path() / "file"));
  EXPECT_EQ(Extract(root.Path() / "absent.zip", root.Path() / "out"), "failed");
}

}  // namespace
}  // namespace velmora
