/*
 * Lays pictures out on texture pages, draws the pages and adds them to the build, with a sprite
 * for each picture that is not a texture itself. Planning comes first, on one thread: it sets the
 * places in the pictures' heads, which the cache key, the drawing and the sprites then read. Pages
 * point into the vector of pictures, so that vector must outlive them and keep its size. Drawing
 * runs in parallel, adding does not. DrawSheet uses the same shelves and the same drawing to save
 * a single PNG.
 */
#include "base/Format.h"
#include "pack/Steps.h"
#include "pack/art/Pictures.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

using namespace package_format;

// A screen holds every page that one of its pictures is on, the driver a third again for the smaller levels. Pages of
// 1024 pixels keep that to 5.6 MB a page, at a few more draw calls than larger ones would cost.
constexpr int kPageSide = 1024;
// Kept on all four sides, so a picture 100 pixels wide takes 108, and two neighbours on a shelf
// are 8 pixels apart.
constexpr int kMargin = 4;
// A larger picture gets a texture of its own, which only the screens that show it have to load.
constexpr int kMaxSharedArea = 512 * 512;

// The pictures are borrowed. The head grows to the area in use while shelving, the name comes from
// PlanPages, and `deflated` stays empty until DrawPage succeeds.
struct Page {
  std::string name;
  std::vector<Picture*> pictures;
  int margin = 0;
  TextureHead head;
  std::string deflated;
};

// Sets the pictures' places: on shelves, tallest first.
std::vector<Page> Shelve(std::vector<Picture*> pictures, int maxHeight) {
  // With the tallest first, whatever follows on a shelf fits under its first picture. The stable
  // sort keeps equal heights in their given order, so the same input gives the same pages and
  // cache keys.
  std::ranges::stable_sort(pictures, std::greater(), [](const Picture* picture) { return picture->Head.Height; });
  std::vector<Page> pages;
  int x = 0, shelf = 0;
  for (Picture* picture : pictures) {
    const int width = picture->Head.Width + 2 * kMargin, height = picture->Head.Height + 2 * kMargin;
    // The next shelf starts at the page's height so far, which is the lower edge of the current
    // shelf. Pictures 500 and 600 wide take 508 + 608 = 1116 pixels, more than 1024, so the second
    // one moves down.
    if (!pages.empty() && x + width > kPageSide) {
      x = 0;
      shelf = pages.back().head.Height;
    }
    if (pages.empty() || shelf + height > maxHeight) {
      pages.push_back({.margin = kMargin});
      x = shelf = 0;
    }
    picture->Head.X = x + kMargin;
    picture->Head.Y = shelf + kMargin;
    x += width;
    Page& page = pages.back();
    page.pictures.push_back(picture);
    page.head.Width = std::max(page.head.Width, x);
    page.head.Height = std::max(page.head.Height, shelf + height);
  }
  return pages;
}

std::vector<Page> PlanPages(std::vector<Picture>& pictures) {
  std::vector<Page> pages;
  std::map<std::string, std::vector<Picture*>> sharedByPackage;
  for (Picture& picture : pictures) {
    const SpriteHead& size = picture.Head;
    // By area, 600x400 = 240000 may share a page and 600x500 = 300000 may not. The side limit of
    // 1016 also sends out long, thin pictures such as 1020x100, which would not fit with their
    // margins.
    if (picture.IsTexture || size.Width * size.Height > kMaxSharedArea ||
        std::max(size.Width, size.Height) > kPageSide - 2 * kMargin) {
      // A texture is found under its own name. For a lone sprite that name belongs to the sprite,
      // so its page needs another.
      pages.push_back({.name = picture.Name + (picture.IsTexture ? "" : "#texture"),
                       .pictures = {&picture},
                       .head = {size.Width, size.Height, picture.IsTexture}});
    } else {
      sharedByPackage[picture.Package].push_back(&picture);
    }
  }
  for (const auto& [package, shared] : sharedByPackage) {
    for (int number = 1; Page & page : Shelve(shared, kPageSide)) {
      page.name = Format("Assets/Res/Atlases/{0}-{1}", package, number++);
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

Bitmap Compose(Build& build, const Page& page) {
  Bitmap whole(page.head.Width, page.head.Height);
  // The threads write into one bitmap without a lock. That works only because the places, margins
  // included, do not overlap.
  InParallel(page.pictures.size(), [&](size_t index) {
    const Picture& picture = *page.pictures[index];
    whole.Paste(picture.Draw(build), picture.Head.X, picture.Head.Y, page.margin);
  });
  return whole;
}

void DrawPage(Build& build, Page& page) try {
  // Places and documents make the key, so moving or editing one picture redraws its page, while
  // renaming one without moving it reuses the cached pixels.
  std::string key = "page";
  for (const Picture* picture : page.pictures) {
    key += Format(" {0},{1} {2}", picture->Head.X, picture->Head.Y, Digest(picture->Document));
  }
  page.deflated = build.Cached(key, [&] {
    const Bitmap whole = Compose(build, page);
    // Picture::Draw reports a failure and hands back a blank bitmap, so nothing has been thrown by
    // now. Without this check the blank would be stored under the key and come back on later runs.
    if (build.HasFailed()) throw FormatError("A page with a broken picture must not be cached.");
    return whole.Deflate();
  });
} catch (const FormatError&) {
  // The picture has been reported.
}

// The first picture can speak for the page's package, because a page is shared only within one
// package.
void AddPage(Build& build, const Page& page) {
  const Picture& first = *page.pictures.front();
  std::string texture;
  Put(texture, page.head);
  build.Add(page.name, {first.Package, Kind::Texture, first.Origin, texture + page.deflated});
  if (first.IsTexture) return;
  for (const Picture* picture : page.pictures) {
    std::string sprite;
    Put(sprite, picture->Head);
    build.Add(picture->Name, {picture->Package, Kind::Sprite, picture->Origin, sprite + page.name});
  }
}

}  // namespace VELMORA_UNITY_ID

void AddPictures(Build& build) {
  auto pictures = FindPictures(build);
  auto pages = PlanPages(pictures);
  InParallel(pages.size(), [&](size_t index) { DrawPage(build, pages[index]); });
  for (const Page& page : pages) AddPage(build, page);
}

void DrawSheet(Build& build, const std::filesystem::path& file, std::string_view word) {
  auto pictures = FindPictures(build);
  std::vector<Picture*> chosen;
  for (Picture& picture : pictures) {
    if (picture.Name.find(word) != std::string::npos) chosen.push_back(&picture);
  }
  if (chosen.empty()) return build.Error(word, "No picture has this in its name.");
  // Without a height limit the shelves never start a second page, so the first holds every chosen
  // picture. The check above is needed because front() must not be called on an empty list.
  Page sheet = Shelve(chosen, std::numeric_limits<int>::max()).front();
  // The places keep their gaps, but without a margin the rims are not repeated into them and they
  // stay transparent.
  sheet.margin = 0;
  Compose(build, sheet).SavePng(file);
}

}  // namespace velmora::pack
