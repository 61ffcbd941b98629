// Another player's words as the mail and chat rows get them. The first byte chooses the kind and the rest is the
// text, or the fields of a notice split at zero bytes. A chat line keeps only emoji and position links in their one
// colour; a notice is shown or refused with an error, and either way no field of it becomes markup. A first byte of
// 0xF0 or more makes the rest an alliance's notice in the chat: its JSON as it comes, and, when the fields split at
// zero bytes are its names, the notice put into words, in which no name becomes markup either.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

#include "base/Exception.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"
#include "engine/text/RichText.h"
#include "messages/Mail.h"
#include "models/chat/SystemContent.h"
#include "models/support/ModelFixture.h"
#include "panels/helpers/ChatEscape.h"
#include "social/mail/MailUtils.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

const Color kPositionColour = *RichText::ParseColor("#43910BFF");

void CheckChatLine(std::string_view line) {
  const StyledText shown = RichText::Parse(EscapeChat(line).Source());
  for (const SpanStyle& style : shown.Styles) {
    if (style.Bold || style.Italic || style.Underline || style.Size) std::abort();
    if (style.Tint && *style.Tint != kPositionColour) std::abort();
  }
  // A link shows the position it leads to, and nothing its writer chose the words of.
  for (size_t link = 0; link < shown.Links.size(); ++link) {
    std::u32string words;
    for (size_t i = 0; i < shown.Characters.size(); ++i) {
      if (shown.Styles[shown.StyleOfCharacter[i]].Link == static_cast<int>(link)) words += shown.Characters[i];
    }
    const auto cell = Split(shown.Links[link], ',');
    if (cell.size() != 2) std::abort();
    const Vector2Int at{Parse<int>(cell[0]), Parse<int>(cell[1])};
    if (words != ToUtf32(StringHelper::FormatLongitudeLatitude(at))) std::abort();
  }
  // Nothing is shown that the line did not hold, beyond the stand-ins of its emoji.
  size_t shownLetters = 0;
  for (const char32_t character : shown.Characters) shownLetters += character != RichText::kSpriteCharacter;
  if (shownLetters > RichText::Unstyled(line).Characters.size()) std::abort();
}

// Every field of a notice is some other player's, or the server's, and shows as written wherever it shows.
void CheckNotice(std::string_view fields) {
  Msg::PbReportHead head;
  head.Parameters = Split(fields, '\0');
  for (const size_t first : {size_t{1}, size_t{2}, head.Parameters.size()}) {
    try {
      const StyledText shown = RichText::Parse(MailUtils::SystemNotificationContent(head, first).Source());
      for (const SpanStyle& style : shown.Styles) {
        if (style.Bold || style.Italic || style.Underline || style.Size) std::abort();
      }
    } catch (const std::out_of_range&) {
      // A notice that lacks what its type needs; the row logs it.
    } catch (const ClientCoreException&) {
      // A field that should be a number and is not.
    }
  }
}

// The notice's words have no markup of their own, so that any in the result came from a name.
void CheckAllianceNotice(std::string_view input) {
  const std::string asItComes(input);
  ParseSystemContent(asItComes);
  const std::vector<std::string> names = Split(input, '\0');
  const auto name = [&](size_t i) { return i < names.size() ? names[i] : std::string(); };
  nlohmann::json notice = {{"msg_id", name(5) == "key" ? "SystemNotificationText1014" : "10007"},
                           {"league_name", name(0)},
                           {"league_full_name", name(1)},
                           {"league_member_name_0", name(2)},
                           {"league_member_name_1", name(3)},
                           {"cur_league_class_level", "Unionclassright_Name1"}};
  const std::string words =
      ParseSystemContent(notice.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)).value_or("");
  // The game's own notice that names a text key may style its words.
  if (name(5) == "key") return;
  for (const SpanStyle& style : RichText::Parse(words).Styles) {
    if (style.Bold || style.Italic || style.Underline || style.Size || style.Tint || style.Sprite >= 0 ||
        style.Link >= 0)
      std::abort();
  }
}

class Mailbox : public ModelFixture {
 public:
  Mailbox() {
    Console::SetPrintThreshold(Console::Kind::Exception);
    LogIn();
    GameCore::Localization().AddRawString("10007", "{0} / {1} / {2} / {3} / {4}");
    GameCore::Localization().AddRawString("UnionMonsterOpen_msg", "{0} / {1}");
    GameCore::Localization().AddRawString("Unionclassright_Name1", "Captain");
  }

  void Read(std::string_view input) {
    if (input.empty()) return;
    const std::string_view text = input.substr(1);
    if (static_cast<uint8_t>(input[0]) >= 0xF0) {
      CheckAllianceNotice(text);
    } else if (input[0] % 2 == 0) {
      CheckChatLine(text);
    } else {
      CheckNotice(text);
    }
    m_Toasts.clear();
  }

 private:
  void TestBody() override {}
};

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static velmora::Mailbox mailbox;
  mailbox.Read({reinterpret_cast<const char*>(data), size});
  return 0;
}
