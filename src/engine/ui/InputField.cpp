/*
 * Lets the player edit a text while the field has the focus. The text is kept in two forms:
 * m_Characters, where an emoji is one element and which the caret and the anchor count in, and
 * m_Text, composed from it in UTF-8 whenever it changes. Typing, pasting and erasing all go
 * through ReplaceSelection, which validates, limits and assigns the result. OnSelect and
 * OnDeselect start and stop the editing together with the text input of the platform. ShowText
 * passes the text to Display, and LateUpdate places the caret over it in each frame.
 */
#include "engine/ui/InputField.h"

#include "base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr char32_t kPasswordDot = U'\u2022';
constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.3f;

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

// Judges one character by what is already there: nothing goes in front of a minus, and a second
// point is refused. Beginnings such as "-" or "." pass, so the text need not be a complete number.
bool FitsNumber(const std::u32string& text, size_t position, char32_t character, bool allowsPoint) {
  if (position == 0 && text.starts_with('-')) return false;
  if (character == '-') return position == 0;
  if (character == '.') return allowsPoint && text.find('.') == std::u32string::npos;
  return IsDigit(character);
}

// An emoji stands among the characters as one of a private range, which nothing typed may bring in.
constexpr char32_t kFirstEmoji = 0xF0000;
constexpr int kEmojiCount = 10000;
constexpr std::string_view kEmojiTag = "<sprite=";

bool IsEmoji(char32_t character) { return character >= kFirstEmoji && character < kFirstEmoji + kEmojiCount; }

// Emoji 12 is held as 0xF000C and written as <sprite=12>.
std::string EmojiTag(char32_t character) {
  return std::string(kEmojiTag) + std::to_string(character - kFirstEmoji) + ">";
}

// The emoji at the start of a text, and the length of its tag. A number written with a leading zero stays text, so
// that the text reads back as it was given.
std::optional<std::pair<char32_t, size_t>> LeadingEmoji(std::string_view text) {
  if (!text.starts_with(kEmojiTag)) return std::nullopt;
  const size_t end = text.find('>');
  if (end == std::string_view::npos || !RichText::IsEmojiTag(text.substr(1, end - 1))) return std::nullopt;
  const std::string_view digits = text.substr(kEmojiTag.size(), end - kEmojiTag.size());
  if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
  // For <sprite=7> this is emoji 7 and a length of 10. The conversion throws when it finds no
  // number, so it relies on the tag check above.
  return std::pair(kFirstEmoji + static_cast<char32_t>(std::stoi(std::string(digits))), end + 1);
}

// Rich text that shows each character as one: an emoji as its picture, and every other bracket as itself.
Markup EmojiMarkup(std::u32string_view characters) {
  Markup markup;
  for (const char32_t character : characters) {
    if (IsEmoji(character))
      markup += Markup::Escaped(EmojiTag(character), RichText::IsEmojiTag);
    else
      markup += ToUtf8({&character, 1});
  }
  return markup;
}

// How far to shift a text so that its caret, which spans `from` to `to`, lies between 0 and `room`.
float ShiftToShow(float from, float to, float room) { return to > room ? room - to : std::max(0.0f, -from); }

}  // namespace

void InputField::SetText(std::string_view text, std::source_location writer) {
  // The comparison is with the text as it was kept, after the limit and not as it was given.
  // Handlers get a copy, since one of them may set the text again during the call.
  const std::string before = m_Text;
  SetTextWithoutNotify(text, writer);
  if (m_Text != before) OnValueChanged.Invoke(std::string(m_Text));
}

void InputField::SetTextWithoutNotify(std::string_view text, std::source_location writer) {
  m_Writer = writer;
  // The limit counts the UTF-16 units of the written form, so the tag <sprite=7> uses up ten of
  // them.
  m_Characters = Decompose(CharacterLimit > 0 ? TruncateUtf16(text, CharacterLimit) : text);
  m_Text = Compose(m_Characters);
  // The caret stays where it was if the new text is long enough, and the selection is dropped.
  m_Anchor = m_Caret = std::min(m_Caret, m_Characters.size());
  ShowText();
}

void InputField::Assign(std::string_view text, size_t caretBytes) {
  // The player's typing, which no line of code wrote.
  m_Writer = {};
  m_Characters = Decompose(text);
  m_Text = Compose(m_Characters);
  // A tag that the typing has just closed becomes one character, and the caret stays after it.
  size_t caret = 0;
  // The caret comes in bytes because decomposing can merge characters. If a typed ">" completes
  // <sprite=7>, the caret is at byte 10, the whole tag is now one character of 10 bytes, and the
  // caret ends at 1.
  for (size_t bytes = 0; caret < m_Characters.size() && bytes < caretBytes; ++caret) {
    bytes += Compose(std::u32string_view(m_Characters).substr(caret, 1)).size();
  }
  m_Anchor = m_Caret = caret;
  ShowText();
}

std::u32string InputField::Decompose(std::string_view text) const {
  // Without emoji a tag is plain text, and characters of the private range are kept. With them,
  // such characters are dropped unless they come from a tag.
  if (!ShowsEmoji) return ToUtf32(text);
  std::u32string characters;
  while (!text.empty()) {
    if (const auto emoji = LeadingEmoji(text)) {
      characters.push_back(emoji->first);
      text.remove_prefix(emoji->second);
    } else if (const char32_t character = Unicode::TakeCharacter(text); !IsEmoji(character)) {
      characters.push_back(character);
    }
  }
  return characters;
}

std::string InputField::Compose(std::u32string_view characters) const {
  if (!ShowsEmoji) return ToUtf8(characters);
  std::string text;
  for (const char32_t character : characters)
    text += IsEmoji(character) ? EmojiTag(character) : ToUtf8({&character, 1});
  return text;
}

void InputField::ActivateInputField() { EventSystem::Instance().SetFocus(&Object()); }

void InputField::DeactivateInputField() {
  if (EventSystem::Instance().Focused() == &Object()) EventSystem::Instance().SetFocus(nullptr);
}

void InputField::OnPointerDown(const PointerEventData& event) {
  // The press that gives the field its focus comes here right after OnSelect, and must leave the
  // caret at the end. The flag lasts for one press, and typing clears it too, so that the next
  // press places the caret.
  if (std::exchange(m_KeepsCaretOnPress, false)) return;
  const auto point = Display && m_IsFocused ? Display->ScreenToLayout(event.Position) : std::nullopt;
  if (point) MoveCaret(Display->Layout().CaretNearest(*point), false);
}

void InputField::OnSelect() {
  // A field that is not usable can still be the focused object of the event system. That is why
  // the handlers here go by m_IsFocused.
  if (!IsUsable()) return;
  m_IsFocused = true;
  m_KeepsCaretOnPress = true;
  MoveCaret(m_Characters.size(), false);
  Input::StartTextInput(Transform().ScreenRect());
}

void InputField::OnDeselect() {
  m_KeepsCaretOnPress = false;
  // The exchange lets this run twice with one effect, as may happen from OnDisable, and OnEndEdit
  // is raised once.
  if (!std::exchange(m_IsFocused, false)) return;
  Input::StopTextInput();
  // Text still being composed was never part of m_Characters, and is lost here.
  m_Composition.clear();
  ShowText();
  if (m_CaretImage) m_CaretImage->SetActive(false);
  // Takes back the scrolling of ShowCaret, so that the start of the text shows again.
  if (Display) Display->Transform().SetAnchoredPosition({0, 0});
  OnEndEdit.Invoke(std::string(m_Text));
}

void InputField::OnKey(const KeyEvent& event) {
  // While composing, the keys belong to the input method.
  if (!m_IsFocused || !m_Composition.empty()) return;
  m_KeepsCaretOnPress = false;
  switch (event.Code) {
    case Key::Left: return MoveCaret(Neighbour(-1), event.Shift);
    case Key::Right: return MoveCaret(Neighbour(1), event.Shift);
    case Key::Up: return MoveCaret(CaretOnLine(-1), event.Shift);
    case Key::Down: return MoveCaret(CaretOnLine(1), event.Shift);
    case Key::Home: return MoveCaret(0, event.Shift);
    case Key::End: return MoveCaret(m_Characters.size(), event.Shift);
    case Key::Backspace: return Erase(-1);
    case Key::Delete: return Erase(1);
    case Key::SelectAll: m_Anchor = 0; return MoveCaret(m_Characters.size(), true);
    case Key::Copy: return CopySelection();
    // In a read-only field this only copies, as ReplaceSelection then does nothing.
    case Key::Cut: CopySelection(); return ReplaceSelection("");
    case Key::Paste: return ReplaceSelection(Input::Clipboard());
    case Key::Enter: return Multiline ? ReplaceSelection("\n") : DeactivateInputField();
    case Key::Back: Input::ConsumeKey(Key::Back); return DeactivateInputField();
    case Key::Tab: return DeactivateInputField();
  }
}

void InputField::OnText(const TextEvent& event) {
  if (!m_IsFocused || ReadOnly) return;
  m_KeepsCaretOnPress = false;
  // Each composition event replaces the one before. The text is shown at the caret but stays out
  // of m_Characters until a final event arrives, which clears it and inserts its own text.
  m_Composition = event.IsComposition ? ToUtf32(event.Text) : U"";
  ShowText();
  if (!event.IsComposition) ReplaceSelection(event.Text);
}

void InputField::Remap(const CloneMap& map) {
  map(Display, Placeholder, m_CaretImage);
  // The event system's focus is on the original, not on the copy.
  m_IsFocused = false;
}

void InputField::LateUpdate() {
  // Unscaled time keeps the caret blinking while the game's time stands still.
  m_SecondsSinceEdit += Time::UnscaledDelta();
  if (m_IsFocused && Display) ShowCaret();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (!m_IsFocused) return;
  DeactivateInputField();
  // The event system tells only running behaviours.
  OnDeselect();
}

size_t InputField::Neighbour(int direction) const {
  size_t position = m_Caret;
  // Steps on past characters that belong to the one before. With the caret after an "e" and its
  // combining accent, a step left goes from 2 over 1 to 0, so the two are never parted.
  do {
    if (position == (direction < 0 ? 0 : m_Characters.size())) break;
    position += direction;
  } while (position < m_Characters.size() && Unicode::ExtendsPrevious(m_Characters[position]));
  return position;
}

size_t InputField::CaretOnLine(int direction) const {
  if (!Display) return m_Caret;
  const Rect caret = Display->Layout().CaretAt(m_Caret);
  // One caret height from the middle of the caret lies in the next line; y grows downwards in the
  // layout. OnKey comes here only without a composition, so positions in the layout and in
  // m_Characters agree.
  return Display->Layout().CaretNearest(caret.Center() + Vector2(0, direction * caret.height));
}

void InputField::MoveCaret(size_t position, bool selects) {
  m_Caret = std::min(position, m_Characters.size());
  if (!selects) m_Anchor = m_Caret;
  // Restarts the blinking in its visible half, so the caret can be seen while it moves.
  m_SecondsSinceEdit = 0;
}

void InputField::Erase(int direction) {
  // With nothing selected, the neighbouring character becomes the selection and is erased as such.
  // At the end of the text in that direction the neighbour is the caret itself, and nothing goes.
  if (m_Anchor == m_Caret && !ReadOnly) m_Anchor = Neighbour(direction);
  ReplaceSelection("");
}

void InputField::ReplaceSelection(std::string_view typed) {
  if (ReadOnly) return;
  std::u32string text = m_Characters;
  size_t position = SelectionStart();
  text.erase(position, SelectionEnd() - position);
  for (const char32_t given : Decompose(typed)) {
    // Each character is judged against the text with those before it already in: "1.2.3" pasted
    // into an empty decimal field leaves "1.23". A refused character is skipped, but the first one
    // over the limit ends the insertion.
    const char32_t character = IsEmoji(given) ? given : Validated(text, position, given);
    if (character == 0) continue;
    if (CharacterLimit > 0 && Utf16Length(Compose(text + character)) > CharacterLimit) break;
    text.insert(position++, 1, character);
  }
  m_SecondsSinceEdit = 0;
  const std::string before = m_Text;
  Assign(Compose(text), Compose(std::u32string_view(text).substr(0, position)).size());
  if (m_Text != before) OnValueChanged.Invoke(std::string(m_Text));
}

char32_t InputField::Validated(const std::u32string& text, size_t position, char32_t character) const {
  // A result of 0 refuses the character. Control characters are refused before OnValidateInput is
  // asked, which may also return another character to put in its place.
  if (character < ' ' && !(character == '\n' && Multiline)) return 0;
  if (OnValidateInput) return OnValidateInput(Compose(text), static_cast<int>(position), character);
  switch (ContentType) {
    case Content::Integer: return FitsNumber(text, position, character, false) ? character : 0;
    case Content::Decimal: return FitsNumber(text, position, character, true) ? character : 0;
    // The test for ASCII comes first because isalnum is defined only for values that fit an
    // unsigned char.
    case Content::Alphanumeric: return character < 0x80 && std::isalnum(static_cast<int>(character)) ? character : 0;
    default: return character;
  }
}

void InputField::CopySelection() const {
  if (ContentType == Content::Password || m_Anchor == m_Caret) return;
  Input::SetClipboard(
      Compose(std::u32string_view(m_Characters).substr(SelectionStart(), SelectionEnd() - SelectionStart())));
}

void InputField::ShowText() {
  std::u32string shown = m_Characters;
  shown.insert(m_Caret, m_Composition);
  // This comes after the composition is inserted, so that it too is hidden behind dots.
  if (ContentType == Content::Password) std::ranges::fill(shown, kPasswordDot);
  if (Placeholder) Placeholder->SetEnabled(shown.empty());
  if (!Display) return;
  const bool showsMarkup = ShowsEmoji && ContentType != Content::Password;
  if (TextStyle style = Display->Style(); style.Rich != showsMarkup || style.Format.Wrap != Multiline) {
    style.Rich = showsMarkup;
    style.Format.Wrap = Multiline;
    Display->SetStyle(style);
  }
  // ShowCaret shifts the text inside this object, and the mask cuts off what sticks out.
  Object().GetOrAddComponent<Mask>();
  if (showsMarkup)
    Display->SetText(EmojiMarkup(shown), m_Writer);
  else
    Display->SetText(ToUtf8(shown), m_Writer);
}

// One image serves as the caret and as the selection, which over several lines covers them whole.
void InputField::ShowCaret() {
  if (!m_CaretImage) {
    // As a child of Display the caret moves along when the text is shifted.
    m_CaretImage = SceneObject::Create("Caret", &Display->Object())->AddComponent<Image>();
    m_CaretImage->SetDrawsWithoutSprite(true);
    m_CaretImage->Transform().SetRules({.Floating = true});
    m_CaretImage->Transform().SetAnchors({0, 1});
    m_CaretImage->Transform().SetPivot({0, 1});
  }
  const Vector2 room = Display->Transform().Size();
  // While composing, the caret stands behind the composed text, which ShowText has put in at
  // m_Caret.
  const Rect caret = Display->Layout().CaretAt(m_Caret + m_Composition.size());
  const bool selects = m_Anchor != m_Caret && m_Composition.empty();
  const Rect anchor = selects ? Display->Layout().CaretAt(m_Anchor) : caret;
  Rect mark = Rect::FromMinMax(glm::min(caret.Min(), anchor.Min()), glm::max(caret.Max(), anchor.Max()));
  // Ends on different lines: the mark spans the full width, from the top of the upper line to the
  // bottom of the lower.
  if (caret.y != anchor.y) mark = {0, mark.y, room.x, mark.height};

  // The caret shows for the first half of each second, and a selection all the time.
  m_CaretImage->SetActive(selects || std::fmod(m_SecondsSinceEdit, kBlinkSeconds) < kBlinkSeconds / 2);
  m_CaretImage->SetColor(Display->GetColor().WithAlpha(selects ? kSelectionAlpha : 1));
  m_CaretImage->Transform().SetSize({std::max(mark.width, kCaretWidth), mark.height});
  m_CaretImage->Transform().SetAnchoredPosition({mark.x, -mark.y});
  const float rise = Multiline ? -ShiftToShow(caret.y, caret.Max().y, room.y) : 0;
  // In a room 200 wide, a caret from 250 to 253 shifts the text by -53, just enough to show it.
  // The rise has its sign turned because the layout counts y downwards.
  Display->Transform().SetAnchoredPosition({ShiftToShow(caret.x, caret.x + kCaretWidth, room.x), rise});
}

VELMORA_DEFINE_COMPONENT(InputField);

}  // namespace velmora
