/*
 * Keeps the screen's density for the application and converts between pixels and lengths with it.
 * SetScreenDpi must come first.
 */
#include "core/framework/ConverterUtility.h"

#include "base/AppStatic.h"

namespace velmora::Utility::Converter {
namespace {

struct Density {
  float Dpi = 0;
};

// The density starts at 0, so a conversion made too early throws instead of dividing by zero.
float KnownDpi() {
  if (ScreenDpi() <= 0) throw ClientCoreException("You must set screen DPI first.");
  return ScreenDpi();
}

}  // namespace

float ScreenDpi() { return AppStatic<Density>().Dpi; }
void SetScreenDpi(float dpi) { AppStatic<Density>().Dpi = dpi; }

// At 96 dpi, 96 pixels give 2.54 cm.
float GetCentimetersFromPixels(float pixels) { return pixels * InchesToCentimeters / KnownDpi(); }
float GetPixelsFromCentimeters(float centimeters) { return centimeters * CentimetersToInches * KnownDpi(); }
float GetInchesFromPixels(float pixels) { return pixels / KnownDpi(); }
float GetPixelsFromInches(float inches) { return inches * KnownDpi(); }

}  // namespace velmora::Utility::Converter
