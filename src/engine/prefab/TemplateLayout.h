// The attributes that size and place an element, and those that make it a container.
#pragma once

#include <string_view>

namespace velmora {

class RectTransform;
class TemplateAttributes;

bool IsContainerTag(std::string_view tag);

// The parent must have been through it already.
void ReadLayout(RectTransform& rect, std::string_view tag, TemplateAttributes& attributes);

}  // namespace velmora
