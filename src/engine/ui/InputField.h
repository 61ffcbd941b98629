#pragma once

#include <source_location>
#include <string>

#include "base/ForeignText.h"
#include "base/Signal.h"
#include "engine/ui/Selectable.h"

namespace velmora {

class Image;
class Text;

// A text that the player can edit.
class InputField : public Selectable, public IFocusHandler {
 public:
  VELMORA_COMPONENT(InputField)

  enum class Content : uint8_t { Any, Integer, Decimal, Alphanumeric, Password };

  // Raised at once by every change, whether the player or the code makes it.
  Signal<const std::string&> OnValueChanged;
  // Raised when the field loses the keyboard, which Enter brings about in a field of one line.
  Signal<const std::string&> OnEndEdit;
  // Gets the text, the caret and a typed character, and gives the character to insert, or 0 for none. It takes the
  // place of the content type's check.
  using Validator = Delegate<char32_t(const std::string&, int, char32_t)>;
  NotCloned<Validator> OnValidateInput;

  Handle<Text> Display;
  // Shown while the field is empty.
  Handle<Text> Placeholder;
  Content ContentType = Content::Any;
  // In UTF-16 units; 0 for none.
  int CharacterLimit = 0;
  bool Multiline = false;
  bool ReadOnly = false;
  // An emoji tag in the text, such as <sprite=3>, shows as its picture and is one step of the caret. The text keeps
  // the tag.
  bool ShowsEmoji = false;

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string_view text, std::source_location writer = std::source_location::current());
  void SetTextWithoutNotify(std::string_view text, std::source_location writer = std::source_location::current());
  // Another person's words as the value to edit or send on (an addressee, a remark): a field shows its value as typed.
  void SetText(const ForeignText& words, std::source_location writer = std::source_location::current()) {
    SetText(std::string_view(words.Raw()), writer);
  }
  void SetTextWithoutNotify(const ForeignText& words, std::source_location writer = std::source_location::current()) {
    SetTextWithoutNotify(std::string_view(words.Raw()), writer);
  }
  // The line of code that last set the text; an empty one once the player has typed.
  const std::source_location& Writer() const { return m_Writer; }
  // The characters shown, each emoji one.
  int CharacterCount() const { return static_cast<int>(m_Characters.size()); }

  bool IsFocused() const { return m_IsFocused; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(const PointerEventData& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnKey(const KeyEvent& event) override;
  void OnText(const TextEvent& event) override;

 protected:
  void Remap(const CloneMap& map) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  size_t SelectionStart() const { return std::min(m_Caret, m_Anchor); }
  size_t SelectionEnd() const { return std::max(m_Caret, m_Anchor); }
  size_t Neighbour(int direction) const;
  size_t CaretOnLine(int direction) const;
  void MoveCaret(size_t position, bool selects);
  void Erase(int direction);
  void ReplaceSelection(std::string_view typed);
  char32_t Validated(const std::u32string& text, size_t position, char32_t character) const;
  // Between the text and its characters, in which an emoji stands as one.
  std::u32string Decompose(std::string_view text) const;
  std::string Compose(std::u32string_view characters) const;
  // Takes a text whose caret lies after its first `caretBytes` bytes.
  void Assign(std::string_view text, size_t caretBytes);
  void CopySelection() const;
  void ShowText();
  void ShowCaret();

  std::string m_Text;
  std::source_location m_Writer;
  std::u32string m_Characters;
  // What an input method has not committed yet. It is shown at the caret.
  std::u32string m_Composition;
  // Character indexes. The selection lies between the two.
  size_t m_Caret = 0;
  size_t m_Anchor = 0;
  bool m_IsFocused = false;
  // The press that gives the field its focus leaves the caret at the end, so that what is typed follows a shown
  // value; a later press places it.
  bool m_KeepsCaretOnPress = false;
  float m_SecondsSinceEdit = 0;
  Handle<Image> m_CaretImage;
};

}  // namespace velmora
