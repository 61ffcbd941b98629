/*
 * Throws Parse's FormatError, quoting the refused text as given, untrimmed.
 */
#include "base/Parse.h"

#include "base/Format.h"

namespace velmora {

void ThrowNotParsable(std::string_view text) { throw FormatError(Format("'{0}' is not in a correct format.", text)); }

}  // namespace velmora
