/*
 * Types out the text given to SetContent: Update turns the elapsed time into a character count and
 * raises OnComplete once that count exceeds the length.
 */
#include "ui/widgets/Typewriter.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr float kUnusableTypeSpeed = 0.01f;

}  // namespace

void Typewriter::SetContent(std::string_view text) {
  m_Words = ToUtf32(text);
  m_Timer = 0;
}

void Typewriter::Start() {
  // TypeSpeed is a divisor in Update, so tiny values are replaced.
  if (TypeSpeed <= kUnusableTypeSpeed) TypeSpeed = kDefaultTypeSpeed;
}

void Typewriter::Update() {
  if (!m_Words) return;
  const auto count = Saturate<uint32_t>(m_Timer / TypeSpeed);
  GetComponent<Text>()->SetText(ToUtf8(m_Words->substr(0, count)));
  m_Timer += Time::Delta();
  if (count <= m_Words->size()) return;

  // Cleared first, so that a handler can start the next text with SetContent.
  m_Words.reset();
  try {
    OnComplete.Invoke();
  } catch (const std::exception& error) {
    Log::Error("{0}", error.what());
  }
}

VELMORA_DEFINE_COMPONENT(Typewriter);

}  // namespace velmora
