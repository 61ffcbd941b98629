// What every file of features/ starts from.
#pragma once

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "sandbox/Economy.h"
#include "sandbox/Realm.h"
#include "sandbox/Tables.h"

namespace velmora::sandbox {

// A feature is about little else than messages.
using namespace Msg;

}  // namespace velmora::sandbox
