// What each form must show when it opens with its sample, and what its drawn close control does: one table a feature
// in tests/app/samples/<feature>.tsv, so that the owners of two features never edit the same line.
//
// A line is a form's id name, a check and its arguments, separated by tabs; # starts a comment.
//
//   CityHall    shows   CityHall/Level_Txt      Lv. 12
//   Mail        rows    Mail/ItemList/Content   3
//   Chat        close   Chat/CloseButton
//   LeagueApplicantList close LeagueApplicantList/CloseBtn opens LeagueMain
//
// `shows ELEMENT PATTERN`: the element, in the journeys' syntax, is visible and shows a text that matches (a * stands
// for anything, but not for nothing). `rows ELEMENT COUNT`: it is visible and has that many active children. A form
// may have several of each; a form with neither stands on unchecked.txt, a list that only shrinks.
//
// `close [ELEMENT] [opens FORM]`: the control to tap in place of the frame's own (the `close=` of its Page or Dialog,
// or else an element keyed Close_Btn or Back_Btn), and what a tap does: closes the form, by default, or opens FORM. A
// form whose drawn close control does not work over its sample (it does nothing, or logs an error) stands on
// close-broken.txt, which only shrinks too.
//
// `fill ELEMENT PERCENT`: a bar, visible, shows that share filled ("50%"). `picture ELEMENT PATTERN`: an image,
// visible, shows a picture whose asset name matches. `toggle ELEMENT on|off`: a toggle, visible, stands so. These count
// as entries as `shows` and `rows` do.
//
// `over FORM`: the form opens in play only over FORM, which the test opens first with its sample.
//
// `at-sea`: the form opens in play only at sea, where the test puts the player first and takes him home after.
//
// `in-npc-city`: the form is the NPC city's own, which play opens by entering the city: the test enters it with the
// form's sample and takes the form the scene opened, and takes the player home after.
//
// A `shows` or `rows` entry must fail on the form as its template alone draws it, without its controller: one that
// passes there holds whatever the controller fills in, and so checks nothing. Those found when this was made stand,
// line for line as in their table, on template-alone.txt, which only shrinks.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

struct SampleCheck {
  enum class Kind { Shows, Rows, Fill, Picture, Toggle, Tint };
  Kind What;
  std::string Element;
  // The pattern, the count, the percent, on|off or the colour.
  std::string Expected;
  // "file:line", for a failure.
  std::string Source;
};

struct CloseCheck {
  // Empty: the frame's own control.
  std::string Element;
  // Empty: the tap closes the form.
  std::string Opens;
  std::string Source;
};

struct SampleCheckedOver {
  std::string Form;
  std::string Source;
};

struct SampleTables {
  std::map<std::string, std::vector<SampleCheck>> Checks;
  std::map<std::string, CloseCheck> Closes;
  std::map<std::string, SampleCheckedOver> Over;
  // The forms that play opens only at sea, each with the place of its line.
  std::map<std::string, std::string> AtSea;
  // The forms that entering an NPC city opens, likewise.
  std::map<std::string, std::string> InNpcCity;
  // The forms that have no entry yet, and those whose close control does not work, each by its id name with the
  // place of its line.
  std::map<std::string, std::string> Unchecked;
  std::map<std::string, std::string> CloseBroken;
  // The entries that pass without the controller, each by its line (see EntryLine) with the place of its listing.
  std::map<std::string, std::string> TemplateAlone;
  // Lines that could not be read, each with its place.
  std::vector<std::string> Problems;
};

// A content entry as one line: its fields, separated by single tabs.
std::string EntryLine(const std::string& form, const SampleCheck& check);

std::filesystem::path SampleTablesFolder();
SampleTables ReadSampleTables(const std::filesystem::path& folder = SampleTablesFolder());

struct FrameClose {
  std::string Key;
  // A fanfare's control is its backdrop, which is tapped beside the window.
  bool IsBackdrop = false;
};

// The control that the template's frame draws to leave the form, from the template's source: the `close=` of a Page,
// Dialog or Fanfare root (Close_Btn unless it says otherwise, none for "false"). Nothing for a template with another
// root, or none of that name.
std::optional<FrameClose> FrameCloseOf(const std::string& templateName);

}  // namespace velmora
