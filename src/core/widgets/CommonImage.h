#pragma once

#include "core/services/localization/Language.h"
#include "engine/ui/Image.h"

namespace velmora {

// An image that can show a picture with one version for each language. Every <Image> of a template is one.
class CommonImage : public Image {
 public:
  VELMORA_COMPONENT(CommonImage)

  // False makes SetKey store the key and nothing more.
  bool Localized = true;
  bool UsesNativeSize = false;
  // Loaded when the image is next enabled.
  std::string PictureKey;

  void SetKey(std::string key);
  // Loads the key's picture for the language that is set now.
  void ChangeLangue();

 protected:
  void OnEnable() override;

 private:
  Language m_OldLanguage = Language::Unspecified;
};

}  // namespace velmora
