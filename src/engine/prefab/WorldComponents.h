#pragma once

namespace velmora {

class TemplateComponents;

// Sprites, figures, models, particles, trails and cameras; clips and tweens. docs/drawing.md lists their attributes.
void RegisterDrawingComponents(TemplateComponents& components);
void RegisterMotionComponents(TemplateComponents& components);

}  // namespace velmora
