#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace velmora::drive {

struct OpenForm {
  std::string Name;
  Handle<SceneObject> Root;
  // Each opening has its own, so a form that closes and opens again, as the next of a chain of panels, is told apart.
  int Serial = 0;
};

// A running client, as far as the driver needs to know it. Everything else it sees through the scene tree.
class IClient {
 public:
  virtual ~IClient() = default;

  // One frame of virtual time, for the client and its server.
  virtual void Step(float seconds) = 0;
  virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;

  virtual std::vector<OpenForm> Forms() = 0;
  // Whether a form of this name could be open, so that a misspelt one is not taken for a closed one.
  virtual bool IsForm(const std::string& name) = 0;
  // These throw Failure when they cannot be done.
  virtual void Open(const std::string& formId) = 0;
  // With the example value that the form's controller gives for its tests.
  virtual void OpenSample(const std::string& formId) = 0;
  virtual std::string ServerCommand(const std::string& line) = 0;
  // Quits the client and starts it again, with its data and its server.
  virtual void Restart() = 0;
  // Where the client keeps its files; empty where it keeps none.
  virtual std::filesystem::path DataFolder() const { return {}; }
};

}  // namespace velmora::drive
