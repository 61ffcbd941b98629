#include <sys/stat.h>

#include "base/Files.h"
#include "base/Strings.h"
#include "core/services/ZipHelper.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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
  EXPECT_EQ(ZipHelper().Decompress(zipped, text.size()), text);
  EXPECT_FALSE(ZipHelper().Decompress(zipped.substr(0, zipped.size() - 1), text.size()));
  EXPECT_FALSE(ZipHelper().Decompress("", text.size()));
}

// A few bytes can unpack to gigabytes: a package is refused as soon as it passes the size that it is allowed.
TEST(ZipHelperTest, GzipUnpacksNoFurtherThanItIsAllowed) {
  const std::string text(20'000, 'x');
  const std::string zipped = ZipHelper().Compress(text).value();
  const struct {
    size_t Most;
    bool IsUnpacked;
  } kCases[] = {{20'000, true}, {SIZE_MAX, true}, {19'999, false}, {4096, false}, {0, false}};
  for (const auto& each : kCases) {
    EXPECT_EQ(ZipHelper().Decompress(zipped, each.Most).has_value(), each.IsUnpacked) << each.Most;
  }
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

// A link or a FIFO planted where an entry goes, at its file or at one of its folders, is replaced; what a link points
// at is kept.
TEST(ZipHelperTest, ExtractionReplacesLinksAndLeavesWhatTheyPointAt) {
  const TemporaryFolder root;
  const fs::path archive = root.Path() / "files.zip";
  ASSERT_TRUE(WriteFileAtomically(root.Path() / "in/up/file", "packed"));
  ASSERT_TRUE(WriteFileAtomically(root.Path() / "in/top", "top"));
  ASSERT_TRUE(ZipHelper().ZipFolder(root.Path() / "in", archive));
  ASSERT_TRUE(WriteFileAtomically(root.Path() / "outside/file", "mine"));
  const auto outside = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root.Path() / "outside")) {
      names.push_back(entry.path().lexically_relative(root.Path()).generic_string() + "=" +
                      ReadFile(entry.path()).value_or("?"));
    }
    std::ranges::sort(names);
    return names;
  };
  const std::vector<std::string> untouched = {"outside/file=mine"};

  // A plant that points at nothing is a FIFO, which a writer that opened the entry's path would wait on.
  struct Plant {
    const char* at;
    const char* pointsAt;
  };
  for (const Plant plant :
       {Plant{"out/up/file", "outside/file"}, Plant{"out/top", "outside/file"}, Plant{"out/top", "outside"},
        Plant{"out/up", "outside"}, Plant{"out/up", "nowhere"}, Plant{"out/top", nullptr}}) {
    SCOPED_TRACE(plant.at);
    fs::remove_all(root.Path() / "out");
    fs::create_directories((root.Path() / plant.at).parent_path());
    if (plant.pointsAt) {
      fs::create_symlink(root.Path() / plant.pointsAt, root.Path() / plant.at);
    } else {
      ASSERT_EQ(mkfifo((root.Path() / plant.at).c_str(), 0600), 0);
    }
    EXPECT_EQ(Extract(archive, root.Path() / "out"), "all complete");
    const fs::file_type kind = fs::symlink_status(root.Path() / plant.at).type();
    EXPECT_TRUE(kind == fs::file_type::regular || kind == fs::file_type::directory);
    EXPECT_EQ(ReadFile(root.Path() / "out/up/file"), "packed");
    EXPECT_EQ(ReadFile(root.Path() / "out/top"), "top");
    EXPECT_EQ(outside(), untouched);
  }
  // No draft is left beside what was written.
  EXPECT_EQ(std::distance(fs::directory_iterator(root.Path() / "out/up"), fs::directory_iterator()), 1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
