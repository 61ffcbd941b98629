#pragma once

#include <cstdint>
#include <string_view>

// A form is named by its number, which is its row's id in the table Uidefination. The numbers have names too, as
// `UIFormId::Name`, declared in the headers of ui/ids/: one for each folder of content/tables that holds form rows,
// and named after it (the rows of content/tables/city/support/ are declared in ui/ids/city/Support.h). A file includes
// the headers of the forms that it names, and so a new form rebuilds what names its neighbours, not everything that
// opens a form. ui/FormIds.cpp gathers every header, so that the names are known at run time, and refuses at compile
// time a number or a name that two forms share.
//
// A header declares its forms so, each with its number:
//
//   VELMORA_FORM_IDS(CitySupport,
//       (TransportMain, 119),
//       (ReinforeRoom, 142));

namespace velmora {

enum class FormId : int32_t {};

// Every form's name and number, as base/Enum.h reads them: EnumName, ParseEnum, ParseEnumOrValue and Format know
// forms by their names.
const char* EnumDeclaration(FormId);

// The header that declares the form, by the name that its VELMORA_FORM_IDS gives ("CitySupport"); empty for a number
// that no header declares.
std::string_view FormIdGroup(FormId id);

struct FormIdName {
  std::string_view Name;
  FormId Id;
};

}  // namespace velmora

#define VELMORA_FORM_IDS(Group, ...)                                                                \
  namespace UIFormId {                                                                              \
  VELMORA_FORM_FOR_EACH(VELMORA_FORM_ID_CONSTANT, __VA_ARGS__)                                      \
  }                                                                                                 \
  namespace FormIdGroups {                                                                          \
  inline constexpr FormIdName Group[] = {VELMORA_FORM_FOR_EACH(VELMORA_FORM_ID_NAME, __VA_ARGS__)}; \
  }                                                                                                 \
  static_assert(true)

#define VELMORA_FORM_ID_CONSTANT(Name, Number) inline constexpr FormId Name{Number};
#define VELMORA_FORM_ID_NAME(Name, Number) FormIdName{#Name, FormId{Number}},

// Applies `macro` to each of the arguments, which are in parentheses already; up to 64 of them.
#define VELMORA_FORM_FOR_EACH(macro, ...) \
  __VA_OPT__(VELMORA_FORM_EXPAND(VELMORA_FORM_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define VELMORA_FORM_FOR_EACH_STEP(macro, first, ...) \
  macro first __VA_OPT__(VELMORA_FORM_FOR_EACH_AGAIN VELMORA_FORM_PARENS(macro, __VA_ARGS__))
#define VELMORA_FORM_FOR_EACH_AGAIN() VELMORA_FORM_FOR_EACH_STEP
#define VELMORA_FORM_PARENS ()
#define VELMORA_FORM_EXPAND(...) \
  VELMORA_FORM_EXPAND3(VELMORA_FORM_EXPAND3(VELMORA_FORM_EXPAND3(VELMORA_FORM_EXPAND3(__VA_ARGS__))))
#define VELMORA_FORM_EXPAND3(...) \
  VELMORA_FORM_EXPAND2(VELMORA_FORM_EXPAND2(VELMORA_FORM_EXPAND2(VELMORA_FORM_EXPAND2(__VA_ARGS__))))
#define VELMORA_FORM_EXPAND2(...) \
  VELMORA_FORM_EXPAND1(VELMORA_FORM_EXPAND1(VELMORA_FORM_EXPAND1(VELMORA_FORM_EXPAND1(__VA_ARGS__))))
#define VELMORA_FORM_EXPAND1(...) __VA_ARGS__
