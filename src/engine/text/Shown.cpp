/*
 * Turns a captain's name or another person's words into escaped markup, set apart where it reads
 * right to left.
 */
#include "engine/text/Shown.h"

#include "engine/text/Bidi.h"

namespace velmora {

Markup Shown(const ForeignText& words) { return Markup::Escaped(words.Raw()); }

Markup Shown(const CaptainName& name) {
  switch (name.Shows()) {
    case CaptainName::Look::IdAlone: return Format("{0}"_markup, name.Id());
    // Just the name is isolated, so the id stays behind it in either direction.
    case CaptainName::Look::NameWithId: return Format("{0} #{1}"_markup, Isolated(Shown(name.Words())), name.Id());
    case CaptainName::Look::Name: break;
  }
  return Isolated(Shown(name.Words()));
}

Markup Isolated(const Markup& markup) {
  if (!Unicode::HoldsRightToLeft(markup.Source())) return markup;
  return "\u2068"_markup + markup + "\u2069"_markup;
}

}  // namespace velmora
