/*
 * Reads the command line into one set of client options and plays the client with it until it no
 * longer asks for a restart. Every round uses the same options, so a restart keeps the settings
 * given at the start. Exceptions from reading the configuration or from the client end the program
 * with a message and exit code 1.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "app/Client.h"
#include "base/Files.h"
#include "base/Log.h"

namespace {

// Gives whether the client wants to be started again.
bool Play(const velmora::ClientOptions& options) {
  velmora::Client client(options);
  client.Run();
  // The answer is taken before the client is destroyed at the end of this scope, so the old client
  // is gone before the next one is built.
  return client.WantsRestart();
}

}  // namespace

int main(int argc, char* argv[]) {
  velmora::ClientOptions options;
  std::string configFile;
  CLI::App app("Velmora, a naval strategy game.");
  app.add_option("--data", options.DataFolder, "Keep settings, downloads and logs in this folder");
  app.add_option("--config", configFile, "A JSON file whose members replace those of the launch configuration")
      ->check(CLI::ExistingFile);
  app.add_option("--server", options.Server, "The account server, as HOST:PORT");
  app.add_option("--content", options.ContentFolder, "The packed content")->check(CLI::ExistingDirectory);
  app.add_flag("--debugger", options.Debugger, "Show the debug console");
  std::string windowSize;
  app.add_option("--size", windowSize, "The window's size in pixels, as WIDTHxHEIGHT; what fits the desktop otherwise")
      ->check([](const std::string& text) {
        int width = 0, height = 0;
        char by = 0, rest = 0;
        // The fourth conversion catches trailing text: "540x1200" converts three values and
        // passes, "540x1200a" converts four and "540x" only two, so both are refused.
        const bool isSize = std::sscanf(text.c_str(), "%d%c%d%c", &width, &by, &height, &rest) == 3 && by == 'x';
        return isSize && width > 0 && height > 0 ? std::string() : "not a size such as 540x1200";
      });
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Print the whole log here, not only its errors");
  // The macro returns from main by itself when parsing fails or help is asked for, so the code
  // below sees only checked options.
  CLI11_PARSE(app, argc, argv);
  // The text has passed the check above, so both numbers are there and positive. Without the
  // option the size keeps its default.
  if (!windowSize.empty()) std::sscanf(windowSize.c_str(), "%dx%d", &options.Engine.Size.x, &options.Engine.Size.y);
  if (verbose) velmora::Console::SetPrintThreshold(velmora::Console::Kind::Plain);

  try {
    if (!configFile.empty()) {
      const auto config = velmora::ReadFile(configFile);
      if (!config) throw std::runtime_error("Cannot read '" + configFile + "'.");
      options.ConfigJson = *config;
    }
    while (Play(options)) continue;
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "velmora: " << error.what() << '\n';
    return 1;
  }
}
