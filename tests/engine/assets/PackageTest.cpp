#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/Sprite.h"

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

void PutAsset(std::string& bytes, Kind kind, std::string_view name, std::string_view content) {
  Put(bytes, kind);
  PutRun(bytes, name);
  PutRun(bytes, name);
  PutRun(bytes, content);
}

// Two pictures on one page of an atlas.
std::string AtlasPackage() {
  std::string bytes, page, sprite;
  Put(bytes, kMagic);
  Put(page, TextureHead{.Width = 4, .Height = 2});
  PutAsset(bytes, Kind::Texture, "page", page + "never unpacked");
  Put(sprite, SpriteHead{.Width = 2, .Height = 2});
  PutAsset(bytes, Kind::Sprite, "left", sprite + "page");
  PutAsset(bytes, Kind::Sprite, "right", sprite + "page");
  return bytes;
}

// A screen that shows one picture of a page shares the page with any other that does; once no screen shows one, the
// page goes, even though the package stays open.
TEST(PackageTest, AnAssetIsSharedWhileItIsHeldAndGoesWhenNobodyHoldsIt) {
  const auto package = AssetPackage::FromBytes(AtlasPackage());
  ASSERT_TRUE(package);
  Ref<Sprite> left = package->Load("left").As<Sprite>();
  ASSERT_TRUE(left);
  EXPECT_EQ(package->Load("left"), left);
  EXPECT_EQ(package->Load("right").As<Sprite>()->GetTexture(), left->GetTexture());

  const WeakRef<Texture> page = left->GetTexture();
  left.Reset();
  EXPECT_FALSE(page);
  EXPECT_THAT(package->LoadedAssets(), testing::IsEmpty());
  EXPECT_EQ(package->Load("right").As<Sprite>()->Size(), Vector2(2, 2));
}

}  // namespace
}  // namespace velmora
