#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/AssetPackage.h"

namespace velmora {
namespace {

using namespace package_format;

std::string PackageOf(std::string_view text) {
  std::string bytes;
  Put(bytes, kMagic);
  Put(bytes, Kind::File);
  PutRun(bytes, "note.txt");
  PutRun(bytes, "note.txt");
  PutRun(bytes, text);
  return bytes;
}

// A package that is still open when its file is opened again shares its bytes, but never once the file is new.
TEST(PackageTest, AFileThatWasReplacedIsReadAnew) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "notes.dat";
  ASSERT_TRUE(WriteFileAtomically(file, PackageOf("first")));
  const auto first = AssetPackage::FromFile(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(AssetPackage::FromFile(file)->LoadSource("note.txt")->Text(), "first");

  ASSERT_TRUE(WriteFileAtomically(file, PackageOf("second, longer")));
  EXPECT_EQ(AssetPackage::FromFile(file)->LoadSource("note.txt")->Text(), "second, longer");
  EXPECT_EQ(first->LoadSource("note.txt")->Text(), "first");
  EXPECT_FALSE(AssetPackage::FromFile(folder.Path() / "absent.dat"));
}

}  // namespace
}  // namespace velmora
