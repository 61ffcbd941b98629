/*
 * Turns the command line into Options and runs one mode: writing template views, listing icons,
 * drawing a sheet, or a full pack when none of these is asked for. The modes are tested in that
 * order and the first match wins. A pack is skipped while its stamp is up to date, and the stamp
 * is saved only once Pack has succeeded, so a failed run is tried again.
 */
#include <CLI/CLI.hpp>

#include <cstdio>

#include "base/Log.h"
#include "pack/Stamp.h"
#include "pack/Steps.h"
#include "pack/art/Icons.h"
#include "pack/art/Pictures.h"

namespace {

std::filesystem::path UserCache() {
  const char* chosen = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_CACHE_HOME counts as unset, as the XDG specification has it. Without HOME the
  // cache lands below the working directory.
  return (chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path(home ? home : ".") / ".cache") /
         "velmora";
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace velmora::pack;
  Options options{.Project = ".", .Out = "build/content", .CacheRoot = UserCache()};
  std::string iconWord;
  std::vector<std::string> sheet;
  std::filesystem::path views;

  CLI::App app("Packs the game's content; see docs/content.md.");
  app.add_option("--project", options.Project, "The checkout whose content is packed");
  app.add_option("--out", options.Out, "Where the packages go");
  app.add_option("--update", options.UpdateFolder, "Also write an update server's files to this folder");
  app.add_option("--expansion", options.ExpansionFile, "Also write this expansion file");
  app.add_flag("--strict", options.Strict, "Warnings fail the run");
  app.add_option("--icons", iconWord, "Only list the icons whose name contains this");
  app.add_option("--sheet", sheet, "FILE WORD: only draw the pictures whose name contains the word")->expected(2);
  app.add_option("--views", views, "Only write the templates' views below this folder");
  // On --help or a bad argument this macro returns from main, before a Build exists.
  CLI11_PARSE(app, argc, argv);

  Build build(options);
  if (!views.empty()) {
    WriteTemplateViews(build, views);
  } else if (!iconWord.empty()) {
    for (const auto& name : Icons(options.CacheRoot).Search(iconWord)) std::puts(name.c_str());
  } else if (!sheet.empty()) {
    DrawSheet(build, sheet[0], sheet[1]);
  } else if (const Stamp stamp(options); !stamp.IsUpToDate() && Pack(build)) {
    stamp.Save();
  }
  return build.HasFailed() ? 1 : 0;
} catch (const std::exception& error) {
  velmora::Console::Write(velmora::Console::Kind::Error, "{0}", error.what());
  return 1;
}
