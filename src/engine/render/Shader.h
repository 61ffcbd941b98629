#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/scene/NameId.h"

namespace velmora {

VELMORA_ENUM(BlendMode, Alpha, Additive, Multiply, Opaque);
VELMORA_ENUM(DepthMode, Off, Test, Write);

// A fragment program with its drawing state and its properties. docs/drawing.md describes the file format.
class Shader {
 public:
  struct Property {
    std::string Name;
    NameId Id;
    // 1 to 4, or 0 for a texture.
    int Components = 1;
    Vector4 Default;
  };

  // "WorldMap/Ocean" is the asset Assets/Res/Shaders/WorldMap/Ocean.shader. Empty when there is none or it is broken.
  static Ref<Shader> Find(std::string_view name);
  // The texture times the tint, blended. Its name is "Default".
  static Ref<Shader> Default();

  // Throws FormatError, with the origin and the line.
  Shader(std::string name, std::string_view text, const std::string& origin);

  const std::string& Name() const { return m_Name; }
  // GLSL, without the lines that every shader shares.
  const std::string& Source() const { return m_Source; }
  // Whether it reads the time, so that what it draws moves in every frame.
  bool IsAnimated() const { return m_Source.find("u_Time") != std::string::npos; }
  const std::vector<Property>& Properties() const { return m_Properties; }
  Ptr<const Property> FindProperty(NameId id) const;

  BlendMode Blend = BlendMode::Alpha;
  DepthMode Depth = DepthMode::Off;
  int RenderQueue = SortKey::kTransparentQueue;
  // The renderer's compiled program.
  mutable std::shared_ptr<void> Gpu;

 private:
  void Read(std::string_view text, const std::string& origin, int includeDepth);
  void ReadLine(std::string_view line, int includeDepth);
  void ReadPragma(std::string_view setting);
  void ReadUniform(std::string_view declaration);

  std::string m_Name;
  std::string m_Source;
  std::vector<Property> m_Properties;
};

}  // namespace velmora
