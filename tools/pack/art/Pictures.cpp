/*
 * Collects pictures from the art and texture sources, and glyphs for the icon names found in
 * templates, prefabs and res. Each gets its size and a complete document here, while SVG is not
 * rendered until Picture::Draw is called. A source picture that fails with a FormatError is
 * reported under its origin and left out, and the search goes on.
 */
#include "pack/art/Pictures.h"

#include "base/Format.h"
#include "pack/art/SvgExpander.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

constexpr int kGlyphSide = 128;
constexpr std::string_view kSpriteRoot = "Assets/Res/UI_Textures/";
constexpr std::string_view kTextureRoot = "Assets/Res/Textures/";

// A picture is asked for as ".png" unless its name says ".jpg".
std::string PictureName(std::string_view root, std::string name) {
  // The ".svg" has to go first, or "frame.svg" would become "frame.svg.png" instead of
  // "frame.png".
  if (name.ends_with(".svg")) name.resize(name.size() - 4);
  if (!name.ends_with(".png") && !name.ends_with(".jpg")) name += ".png";
  return AssetName(root, name);
}

class PictureFinder {
 public:
  explicit PictureFinder(Build& build)
      : m_Build(build), m_Icons(build.Settings.CacheRoot), m_Expander(build.Settings.Project / "content", m_Icons) {}

  std::vector<Picture> Find() {
    for (const Source& source : m_Build.Sources("art")) AddSource(source, kSpriteRoot);
    for (const Source& source : m_Build.Sources("textures")) AddSource(source, kTextureRoot);
    AddGlyphs();
    // This empties the member, so a finder is good for one call.
    return std::move(m_Pictures);
  }

 private:
  void AddSource(const Source& source, std::string_view root) {
    // A plain file is one picture with no settings beyond its name and origin. An ".art" file
    // lists several, which may draw the same SVG with different settings.
    if (source.File.extension() != ".art") return AddPicture(source, root, source.File, {source.Rest, source.Origin});
    for (const Recipe& recipe : ReadRecipes(source)) {
      AddPicture(source, root, m_Expander.Resolve(source.File, recipe.Get("svg", "/art/theme/_frames/plain.svg")),
                 recipe);
    }
  }

  void AddPicture(const Source& source, std::string_view root, const std::filesystem::path& file,
                  const Recipe& recipe) try {
    Picture picture{.Name = PictureName(root, recipe.Name),
                    .Package = source.Package(),
                    .Origin = recipe.Origin,
                    .IsVector = file.extension() == ".svg",
                    .IsTexture = root == kTextureRoot};
    if (picture.IsVector) {
      Drawing drawing = m_Expander.Expand(file, recipe);
      picture.Document = std::move(drawing.Svg);
      picture.Head = drawing.Head;
    } else {
      picture.Document = source.Read();
      // Decoded only to learn the size. The picture keeps the file's bytes, and Draw decodes them
      // again.
      const Bitmap bitmap = Bitmap::Decode(picture.Document);
      picture.Head = {.Width = bitmap.Width, .Height = bitmap.Height};
    }
    m_Pictures.push_back(std::move(picture));
  } catch (const FormatError& error) {
    m_Build.Error(recipe.Origin, error.what());
  }

  // A glyph goes with the one feature that names it, and is loaded and let go with that feature's screens. Those that
  // several features name show on many screens and share the built-in atlas.
  void AddGlyphs() {
    // Sets count a package once however often its files name the glyph, so a size of 1 below
    // really means a single package.
    std::map<std::string, std::set<std::string>> packagesByName;
    for (const char* kind : {"templates", "prefabs", "res"}) {
      for (const Source& source : m_Build.Sources(kind)) {
        std::set<std::string> names;
        FindGlyphNames(source.Read(), names);
        for (const std::string& name : names) packagesByName[name].insert(source.Package());
      }
    }
    for (const auto& [name, packages] : packagesByName) {
      // Body throws for an unknown name, which cannot happen here because FindGlyphNames keeps
      // only names that the icons contain. The view box is 512 units wide and the head asks for
      // 128 pixels, so glyphs are drawn at a quarter of their size.
      const std::string svg =
          Format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {0} {0}\" fill=\"#fff\">{1}</svg>",
                 Icons::kSide, m_Icons.Body(name));
      m_Pictures.push_back({.Name = PictureName(kSpriteRoot, "Glyph/" + name),
                            .Package = packages.size() == 1 ? *packages.begin() : std::string(kBuiltinPackage),
                            .Origin = "icon " + name,
                            .Document = svg,
                            .Head = {.Width = kGlyphSide, .Height = kGlyphSide}});
    }
  }

  void FindGlyphNames(std::string_view text, std::set<std::string>& names) const {
    for (const std::string_view lead : {"name=\"", "icon=\"", "Glyph/"}) {
      for (size_t at = text.find(lead); at != text.npos; at = text.find(lead, at)) {
        // Looks back to the nearest '<' for the tag. The attribute name="..." is common to many
        // elements and counts only in a tag that starts with Icon, while the other two leads count
        // anywhere. If there is no '<' before it, npos + 1 wraps to 0 and the test looks at the
        // start of the text.
        const bool isInIconTag = text.substr(text.rfind('<', at) + 1).starts_with("Icon");
        // Stepping past the lead also keeps the search from finding the same place again.
        at += lead.size();
        const std::string_view name = text.substr(at, text.find('"', at) - at);
        if (m_Icons.Contains(name) && (isInIconTag || lead != "name=\"")) names.emplace(name);
      }
    }
  }

  Build& m_Build;
  // Must be declared before m_Expander, which is constructed with it and keeps a reference.
  const Icons m_Icons;
  const SvgExpander m_Expander;
  std::vector<Picture> m_Pictures;
};

}  // namespace VELMORA_UNITY_ID

Bitmap Picture::Draw(Build& build) const try {
  if (!IsVector) return Bitmap::Decode(Document);
  // The cached value is the deflated form, so the same Inflate serves a fresh drawing and a stored
  // one.
  const auto render = [this] { return Bitmap::RenderSvg(Document, Head.Width, Head.Height).Deflate(); };
  // The size is part of the key because a glyph's document has only a view box and does not tell
  // it.
  return Bitmap::Inflate(build.Cached(Format("{0}x{1} {2}", Head.Width, Head.Height, Document), render), Head.Width,
                         Head.Height);
} catch (const FormatError& error) {
  build.Error(Origin, error.what());
  // A blank of the planned size lets the page be put together as laid out.
  return Bitmap(Head.Width, Head.Height);
}

std::vector<Picture> FindPictures(Build& build) { return PictureFinder(build).Find(); }

}  // namespace velmora::pack
