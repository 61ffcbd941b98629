#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/tutorial/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(Tutorial,
    (OpenAnimation, 164),
    (GuideStep, 186),
    (StoryDialog, 257),
    (GuideSceneUI, 258));
// clang-format on

}  // namespace velmora
