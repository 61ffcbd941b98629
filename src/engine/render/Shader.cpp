/*
 * Turns the text of a shader file into GLSL, drawing state and a list of properties. A lookup goes
 * to the cache first and then to the asset library, and what it finds there is parsed by the
 * constructor. Parsing walks the text line by line: settings and uniforms are taken apart, an
 * include reads another file in place, and other lines pass through. All of them add to the same
 * source and property list, so the order of lines in the files is the order of the result.
 */
#include "engine/render/Shader.h"

#include <map>

#include "base/AppStatic.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Words.h"

namespace velmora {
namespace {

constexpr std::string_view kFolder = "Assets/Res/Shaders/";
constexpr int kMaxIncludeDepth = 8;

// Where v_Params.r is 1 the color turns to its grey, and at 0 it stays. Where v_Params.g is 1 the
// alpha written is 0, so alpha blending keeps the whole background and adds the color to it.
constexpr std::string_view kDefaultSource = R"(
uniform sampler2D _MainTex;
void main() {
  vec4 color = texture(_MainTex, v_Uv) * v_Color;
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_Params.r);
  // Light without cover is additive, so glows share a draw call with everything else.
  o_Color = vec4(color.rgb, color.a * (1.0 - v_Params.g));
}
)";

constexpr std::string_view kSolidSource = R"(
#pragma depth Write
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_Uv) * v_Color; }
)";

struct ShaderCache {
  Ref<Shader> Default = MakeRef<Shader>("Default", kDefaultSource, "built-in");
  // Has to be declared before ByName, whose initializer copies it: members are initialized in the
  // order of their declaration.
  std::map<std::string, Ref<Shader>, std::less<>> ByName{{"Default", Default},
                                                         {"Solid", MakeRef<Shader>("Solid", kSolidSource, "built-in")}};
};

Ref<TextAsset> FindSource(std::string_view fileName) {
  return AssetLibrary::Instance().Find<TextAsset>(std::string(kFolder) + std::string(fileName));
}

template <NamedEnum E>
E ParseMode(std::string_view word) {
  if (const auto mode = ParseEnum<E>(word)) return *mode;
  throw FormatError(Format("unknown mode '{0}'", word));
}

}  // namespace

// Only a shader that parsed is cached. A missing or broken one is looked up anew at each call, and
// a broken one logs its error each time.
Ref<Shader> Shader::Find(std::string_view name) {
  auto& cache = AppStatic<ShaderCache>().ByName;
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  const auto source = FindSource(std::string(name) + ".shader");
  if (!source) return nullptr;
  try {
    const auto shader = MakeRef<Shader>(std::string(name), source->Text(), source->Origin);
    return cache.emplace(name, shader).first->second;
  } catch (const FormatError& error) {
    Log::Error("{0}", error.what());
    return nullptr;
  }
}

Ref<Shader> Shader::Default() { return AppStatic<ShaderCache>().Default; }

Shader::Shader(std::string name, std::string_view text, const std::string& origin) : m_Name(std::move(name)) {
  Read(text, origin, 0);
}

// The result points into the shader's own list, which no longer changes once the constructor is
// done. Of two properties with the same id the first is found.
Ptr<const Shader::Property> Shader::FindProperty(NameId id) const {
  const auto found = std::ranges::find(m_Properties, id, &Property::Id);
  return found != m_Properties.end() ? &*found : nullptr;
}

void Shader::Read(std::string_view text, const std::string& origin, int includeDepth) {
  int number = 0;
  for (const auto& line : Split(text, '\n')) {
    // The compiler's messages then count lines as the file does.
    m_Source += Format("#line {0}\n", ++number);
    try {
      ReadLine(Trim(line), includeDepth);
    } catch (const FormatError& error) {
      // An error inside an include passes through here once per level, so the message names the
      // whole chain, outermost file first.
      throw FormatError(Format("{0}:{1}: {2}", origin, number, error.what()));
    }
  }
}

void Shader::ReadLine(std::string_view line, int includeDepth) {
  if (line.starts_with("#pragma ")) return ReadPragma(line);
  // What follows the semicolon is dropped. Without a semicolon, find gives npos and the whole line
  // is taken.
  if (line.starts_with("uniform ")) return ReadUniform(line.substr(0, line.find(';')));
  if (!line.starts_with("#include ")) {
    m_Source.append(line).append("\n");
    return;
  }
  const auto words = Words(line, " \"");
  // The name counts from the shader folder, not from the including file. The depth limit stops a
  // file that includes itself: texts are read at depths 0 to 8, and an include met at depth 8
  // fails like a missing file.
  const auto included = words.size() == 2 && includeDepth < kMaxIncludeDepth ? FindSource(words[1]) : nullptr;
  if (!included) throw FormatError(Format("cannot {0}", line));
  Read(included->Text(), included->Origin, includeDepth + 1);
}

void Shader::ReadPragma(std::string_view setting) {
  const auto words = Words(setting);
  const std::string_view key = words.size() == 3 ? words[1] : "";
  if (key == "blend") {
    Blend = ParseMode<BlendMode>(words[2]);
  } else if (key == "depth") {
    Depth = ParseMode<DepthMode>(words[2]);
  } else if (key == "queue") {
    RenderQueue = Parse<int>(words[2]);
  } else {
    throw FormatError(Format("unknown setting '{0}'", setting));
  }
}

// "uniform vec2 _Flow = vec2(1, 0)". The language allows no such default, so it is taken out and kept here.
void Shader::ReadUniform(std::string_view declaration) {
  // The order matters: the position in this list becomes Property::Components, 0 for sampler2D up
  // to 4 for vec4.
  static constexpr std::array<std::string_view, 5> kTypes{"sampler2D", "float", "vec2", "vec3", "vec4"};
  const auto words = Words(declaration, " =(),");
  const auto type = words.size() >= 3 ? std::ranges::find(kTypes, words[1]) : kTypes.end();
  if (type == kTypes.end()) throw FormatError("a uniform is a float, a vector or a sampler2D");

  Property property{std::string(words[2]), words[2], static_cast<int>(type - kTypes.begin()), {}};
  // "vec2 _Flow = vec2(1, 0)" repeats its type as the fourth word, so its numbers start at word 4;
  // those of "float _Speed = 2" start at word 3.
  const size_t firstNumber = words.size() > 3 && words[3] == *type ? 4 : 3;
  for (size_t i = firstNumber; i < std::min(words.size(), firstNumber + 4); ++i) {
    const float value = Parse<float>(words[i]);
    // The first number fills all four components and later ones overwrite theirs, so vec3(1) means
    // ones throughout and vec2(1, 0) is kept as (1, 0, 1, 1).
    if (i == firstNumber) property.Default = Vector4(value);
    property.Default[static_cast<int>(i - firstNumber)] = value;
  }
  m_Source += Format("uniform {0} {1};\n", *type, property.Name);
  m_Properties.push_back(std::move(property));
}

}  // namespace velmora
