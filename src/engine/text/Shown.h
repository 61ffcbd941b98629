#pragma once

#include "base/LookAlike.h"
#include "engine/text/Markup.h"

namespace velmora {

// A captain's name as the directory judged it: the name, the id alone ("7000091") or the name with its id ("Ines Corvo
// #7000081"), as a run of its own where it reads right to left, so that its direction moves nothing around it.
Markup Shown(const CaptainName& name);
// Markup as a run of its own (between U+2068 and U+2069) where it holds words that read right to left: "שלום: 500
// gold" keeps the figure after the name. Words that read left to right need none in the client's paragraphs.
Markup Isolated(const Markup& markup);

}  // namespace velmora
