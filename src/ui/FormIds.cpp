/*
 * Answers questions about all declared forms from the one compile-time list kGroups: the text that
 * lists their names and numbers, and the group that a number belongs to. The check for duplicates
 * runs in the compiler, so FormIdGroup can stop at its first match.
 */
#include <span>
#include <string>

#include "base/Format.h"
#include "ui/FormId.h"
#include "ui/ids/AllForms.h"

namespace velmora {
namespace {

using FormIdGroups::Group;

// Every header of ui/ids/.
constexpr auto& kGroups = FormIdGroups::kAll;

// Tables name forms by their numbers, and journeys and the server by their names: neither may stand for two forms.
consteval bool NoTwoFormsShareANumberOrAName() {
  for (size_t group = 0; group < std::size(kGroups); ++group) {
    for (size_t form = 0; form < kGroups[group].Forms.size(); ++form) {
      const FormIdName& one = kGroups[group].Forms[form];
      for (size_t otherGroup = group; otherGroup < std::size(kGroups); ++otherGroup) {
        // Within the same group the search starts behind the current form, so that no form is
        // compared with itself; later groups are searched from 0. Each pair is thus compared once.
        for (size_t other = otherGroup == group ? form + 1 : 0; other < kGroups[otherGroup].Forms.size(); ++other) {
          const FormIdName& two = kGroups[otherGroup].Forms[other];
          if (one.Id == two.Id || one.Name == two.Name) return false;
        }
      }
    }
  }
  return true;
}
static_assert(NoTwoFormsShareANumberOrAName(), "Two forms of ui/ids/ have one number or one name.");

}  // namespace

const char* EnumDeclaration(FormId) {
  // Built on the first call and kept for the life of the program, so the returned pointer stays
  // valid.
  static const std::string declaration = [] {
    std::string text;
    for (const Group& group : kGroups) {
      for (const FormIdName& form : group.Forms) text += Format("{0} = {1}, ", form.Name, EnumValue(form.Id));
    }
    // Cuts the last separator: "A = 1, B = 2, " becomes "A = 1, B = 2".
    return text.substr(0, text.size() - 2);
  }();
  return declaration.c_str();
}

std::string_view FormIdGroup(FormId id) {
  for (const Group& group : kGroups) {
    for (const FormIdName& form : group.Forms) {
      if (form.Id == id) return group.Name;
    }
  }
  return {};
}

}  // namespace velmora
