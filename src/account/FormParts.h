// Small things that several of the account's forms do.
#pragma once

#include <string_view>

#include "base/Trackable.h"
#include "ui/FormId.h"

namespace velmora {

class Button;
class Image;
class ReferenceCollector;
class SceneObject;
struct DRLordhead;

// A shown copy of a hidden cell, as the last child of `parent`. The cell has a collector of its own.
ReferenceCollector& AddCell(const Handle<SceneObject>& cellTemplate, const Handle<SceneObject>& parent);

// The button's own handler, for as long as it lives.
void OpenOnClick(const Handle<Button>& button, FormId form);

// Logs a missing row.
Ptr<const DRLordhead> FindHeadIcon(int iconId);
// Leaves the image alone when there is no such icon.
void ShowHeadIcon(const Handle<Image>& image, int iconId);

}  // namespace velmora
