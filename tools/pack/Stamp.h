#pragma once

#include <string>

#include "pack/Build.h"

namespace velmora::pack {

// Tells from the sizes and times of files alone whether a run would change anything.
class Stamp {
 public:
  // Make it before the run, so that a source that changes meanwhile counts as changed.
  explicit Stamp(const Options& options);

  bool IsUpToDate() const;
  // After a run that succeeded.
  void Save() const;

 private:
  std::string Current() const;

  const Options& m_Options;
  std::string m_Inputs;
};

}  // namespace velmora::pack
