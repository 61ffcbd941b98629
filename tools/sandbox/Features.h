#pragma once

namespace velmora::sandbox {

class Realm;

// Needs the tables.
void RegisterFeatures(Realm& realm);

}  // namespace velmora::sandbox
