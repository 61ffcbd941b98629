/*
 * Runs one journey from the command line: the arguments fill the options of the runner and of the
 * client, RunJourney plays the text, and the problem it returns goes to the error stream. The exit
 * code tells a script whether the journey went well.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "base/Files.h"
#include "base/Log.h"
#include "drive/GameClient.h"
#include "drive/Runner.h"

int main(int argc, char** argv) {
  using namespace velmora;
  using namespace velmora::drive;

  RunOptions run;
  GameClientOptions client;
  bool noShots = false;
  CLI::App app("Plays a journey through the real client, without a display.");
  app.add_option("journey", run.Name, "The journey file")->required()->check(CLI::ExistingFile);
  app.add_option("--server", client.Server, "HOST:PORT of an account server; a fresh sandbox otherwise");
  app.add_option("--data", client.DataFolder, "Where client and sandbox keep their data; a temporary folder otherwise");
  app.add_option("--out", run.OutputFolder, "Where screenshots and dumps go; the current folder otherwise");
  app.add_option(
      "--forms", run.FormsReached,
      "Where to write the names of the forms that were open, one a line, marking those that only `open` reached");
  app.add_flag("--no-shots", noShots, "Draw no screenshots, except of a failure");
  app.add_flag("--check-drawing", client.ChecksKeptDrawing,
               "Build the draw lists in every frame, and fail where a kept one differs from one built afresh");
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Print the client's and the driver's information and debug lines, as each step");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a request for help as a ParseError too. Its exit prints the text and gives 0
    // for that, so help ends in success and a wrong argument in failure.
    return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  if (verbose) Console::SetPrintThreshold(Console::Kind::Plain);
  run.Screenshots = !noShots;
  // The client's options are held by reference, so they must outlive RunJourney. Each start
  // replaces the setup in them first.
  run.StartClient = [&](const Setup& setup) {
    client.Start = setup;
    return std::make_unique<GameClient>(client);
  };
  const auto text = ReadFile(run.Name);
  // An unreadable file becomes a problem like that of a failed journey, so both share the message
  // and exit code below.
  const auto problem = text ? RunJourney(*text, run) : "Cannot read " + run.Name.string();
  if (problem) std::cerr << *problem << '\n';
  return problem ? EXIT_FAILURE : EXIT_SUCCESS;
}
