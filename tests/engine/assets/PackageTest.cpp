#include <gmock/gmock.h>
#include <zlib.h>

#include "base/Files.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/Sprite.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// A picture of one colour, larger than a few pages of memory even when packed, and a note after it.
std::string PicturePackage(uint8_t shade) {
  constexpr int kSide = 256;
  std::vector<uint8_t> pixels(kSide * kSide * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7919 % 251) ^ shade;
  std::string deflated(compressBound(pixels.size()), '\0');
  uLongf size = deflated.size();
  compress(reinterpret_cast<Bytef*>(deflated.data()), &size, pixels.data(), pixels.size());
  deflated.resize(size);
  std::string bytes, picture;
  Put(bytes, kMagic);
  Put(picture, TextureHead{.Width = kSide, .Height = kSide});
  PutAsset(bytes, Kind::Texture, "picture", picture + deflated);
  PutAsset(bytes, Kind::File, "note.txt", std::string(10'000, static_cast<char>('a' + shade % 26)));
  return bytes;
}

std::vector<uint8_t> RowsOf(const Texture& texture) {
  std::vector<uint8_t> rows;
  texture.ReadRows(64, [&](int, std::span<uint8_t> band) { rows.insert(rows.end(), band.begin(), band.end()); });
  return rows;
}

// A package file is mapped, and what has been taken out of it goes back to the system: taken again, even after the
// file has been replaced, it is the same.
TEST(PackageTest, WhatIsTakenFromAFileAgainIsTheSameEvenOnceTheFileIsReplaced) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "pictures.dat";
  ASSERT_TRUE(WriteFileAtomically(file, PicturePackage(0)));
  const auto package = AssetPackage::FromFile(file);
  ASSERT_TRUE(package);
  const Ref<Texture> picture = package->Load("picture").As<Texture>();
  ASSERT_TRUE(picture);
  const std::vector<uint8_t> first = RowsOf(*picture);
  const std::string note = package->LoadSource("note.txt")->Text();

  ASSERT_TRUE(WriteFileAtomically(file, PicturePackage(1)));
  EXPECT_EQ(RowsOf(*picture), first);
  EXPECT_EQ(package->LoadSource("note.txt")->Text(), note);
  ASSERT_EQ(first.size(), 256u * 256 * 4);
  EXPECT_EQ(first[4001], 4001 * 7919 % 251);
  EXPECT_NE(RowsOf(*AssetPackage::FromFile(file)->Load("picture").As<Texture>()), first);
}

// A picture one pixel across is a picture; one of no pixels, or wider than a texture can be, is refused.
TEST(PackageTest, APictureOfOnePixelLoadsAndOneOfNoneOrPastTheWidestIsRefused) {
  const struct {
    int32_t Width, Height;
    bool Loads;
  } cases[] = {{1, 1, true},  {1, 4, true},  {TextureHead::kMaxSide, 1, true},
               {0, 4, false}, {4, 0, false}, {TextureHead::kMaxSide + 1, 1, false}};
  for (const auto& [width, height, loads] : cases) {
    std::string bytes, head;
    Put(bytes, kMagic);
    Put(head, TextureHead{.Width = width, .Height = height});
    PutAsset(bytes, Kind::Texture, "picture", head + "never unpacked");
    const auto package = AssetPackage::FromBytes(bytes);
    ASSERT_TRUE(package);
    Ref<Texture> picture;
    try {
      picture = package->Load("picture").As<Texture>();
    } catch (const FormatError&) {
    }
    EXPECT_EQ(static_cast<bool>(picture), loads) << width << "x" << height;
    if (picture) {
      EXPECT_EQ(picture->Width(), width);
    }
  }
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

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
