#pragma once

namespace velmora {

class HeroUtil {
 public:
  // How many soldiers a hero adds to a fleet's limit; 0 when a row is missing.
  static int GetHeroCommmandNum(int heroTable, int heroLevel);
};

}  // namespace velmora
