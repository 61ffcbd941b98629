#pragma once

#include <cstdint>
#include <string_view>

// A form is named by its number, which is its row's id in the table Uidefination. The numbers have names too, as
// `UIFormId::Name`, declared in the headers of ui/ids/, which tools/rowgen/form_ids.py writes from the rows: one for
// each folder of content/tables that holds form rows, and named after it (the rows of content/tables/city/support/
// give ui/ids/city/Support.h). A file includes the headers of the forms that it names, and so a new form rebuilds
// what names its neighbours, not everything that opens a form. src/ui/FormIds.txt holds what the rows do not say.
// ui/FormIds.cpp gathers every header, so that the names are known at run time, and refuses at compile time a number
// or a name that two forms share.

namespace velmora {

enum class FormId : int32_t {};

// Every form's name and number, as base/Enum.h reads them: EnumName, ParseEnum, ParseEnumOrValue and Format know
// forms by their names.
const char* EnumDeclaration(FormId);

// The header that declares the form, by its group's name ("CitySupport" for ui/ids/city/Support.h); empty for a
// number that no header declares.
std::string_view FormIdGroup(FormId id);

struct FormIdName {
  std::string_view Name;
  FormId Id;
};

}  // namespace velmora
