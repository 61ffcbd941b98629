#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/UserData.h"
#include "engine/text/Markup.h"
#include "ui/FormId.h"

namespace velmora {

class UIForm;
struct Color;

// Forms by their ids.
class UIExtension {
 public:
  // The serial id of the request. None for a form without a row, and for a form that allows one instance and is open
  // or loading already: that request is dropped.
  static std::optional<int> OpenUIForm(FormId formId, const UserData& userData = {});
  // The same, for a form that a form of a higher group opens: it goes into the opener's group, on top of it, so that
  // it is not hidden beneath the form it came from.
  static std::optional<int> OpenUIFormOver(FormId formId, const UIForm& opener, const UserData& userData = {});
  // Cancels the form while it loads. These four are for forms that allow one instance.
  static void CloseUIForm(FormId formId);
  static Ref<UIForm> GetUIFormByTableId(FormId formId);
  static bool IsOpenOrLoading(FormId formId);
  // Does nothing unless the form is open.
  static void RefocusUIForm(FormId formId, const UserData& userData);
  // Does nothing unless the main screen is open.
  static void CloseAllUiFormWithOutMain();
  // Empty without a row.
  static std::string GetUIFormAssetName(FormId formId);

  static Markup WithColor(const ShownText& text, const Color& color);
  // Takes one such colour off again.
  static Markup ReverseWithColor(const Markup& text);
};

}  // namespace velmora
