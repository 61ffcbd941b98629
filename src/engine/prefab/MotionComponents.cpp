/*
 * Reads animators, their clips and transitions, and tweens from template elements. The element
 * readers copy plain attributes themselves and hand the key-frame notation to MotionParser, which
 * breaks a clip's text down from tracks to keys to values. Clip and Transition elements add to an
 * Animator, and a transition looks up its clips by name, so the clips must have been read before
 * it. Errors go through the element's attributes, and reading stops at the first one.
 */
#include "base/Parse.h"
#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/prefab/TemplateComponents.h"
#include "engine/prefab/WorldComponents.h"
#include "engine/scene/Words.h"

namespace velmora {
namespace {

using WordList = std::span<const std::string_view>;

// Reads the small notation of key frames. A mistake fails the element that holds it.
class MotionParser {
 public:
  explicit MotionParser(TemplateAttributes& attributes) : m_Attributes(attributes) {}

  template <NamedEnum E>
  E Name(std::string_view word) const {
    // Fail does not return, so the value below is there whenever it is read.
    const auto value = ParseEnum<E>(word);
    if (!value) Fail("is no " + TypeName<E>(), word);
    return *value;
  }

  template <NamedEnum E>
  void ReadName(std::string_view attribute, E& value) const {
    // Without the attribute the value stays as the caller set it, which is how the defaults are
    // given.
    if (std::string word; m_Attributes.Read(attribute, word)) value = Name<E>(word);
  }

  float Number(std::string_view word) const {
    const auto number = TryParse<float>(word);
    if (!number) Fail("is no number", word);
    return *number;
  }

  // A single number scales evenly, or turns about Z.
  Vector4 Value(AnimatedProperty property, WordList words) const {
    if (words.empty() || words.size() > 4) m_Attributes.Fail("a value is a colour, or one to four numbers");
    // Tried before the numbers, so a word that reads as a hex colour is taken as one whatever the
    // property.
    if (const auto color = Color::FromHex(words[0])) return color->ToVector();
    // "90" becomes 0, 0, 90, 0 for a rotation, while a lone "2" for another property becomes 2, 2,
    // 2, 2.
    if (words.size() == 1 && property == AnimatedProperty::Rotation) return {0, 0, Number(words[0]), 0};
    if (words.size() == 1) return Vector4(Number(words[0]));
    // Components that are not written are neutral: "2 3" gives 2, 3, 1, 1 for a scale or colour
    // and 2, 3, 0, 0 for other properties.
    Vector4 value(property == AnimatedProperty::Scale || property == AnimatedProperty::Color ? 1 : 0);
    for (size_t i = 0; i < words.size(); ++i) value[static_cast<int>(i)] = Number(words[i]);
    return value;
  }

  // "0.3 = 1.1 OutBack"
  Keyframe Key(AnimatedProperty property, std::string_view text, Ease easing) const {
    // The equals sign counts as a separator, so "0.3 = 1.1 OutBack" yields the words 0.3, 1.1 and
    // OutBack.
    auto words = Words(text, " \t\r\n=");
    if (words.size() < 2) Fail("is no key frame", text);
    // An ease at the end holds for this key alone; the track's ease was passed by value. If
    // nothing but the time is left after it is removed, Value fails on the empty list.
    if (const auto own = ParseEnum<Ease>(words.back())) {
      easing = *own;
      words.pop_back();
    }
    return {Number(words[0]), Value(property, WordList(words).subspan(1)), easing};
  }

  // "Hull/Sail Scale: 0 = 1, 0.3 = 1.1 OutBack"
  AnimationTrack Track(const SceneObject& owner, std::string_view text, Ease easing) const {
    const size_t colon = text.find(':');
    // "Hull/Sail Scale" is a path and a property; "Scale" alone leaves the path empty, for the
    // element itself.
    const auto head = Words(text.substr(0, colon));
    // Must come before the keys are cut out: without a colon, colon + 1 would wrap round to 0 and
    // the whole text would be read as keys.
    if (colon == std::string_view::npos || head.empty() || head.size() > 2) Fail("is no track", text);
    AnimationTrack track{std::string(head.size() == 2 ? head[0] : ""), Name<AnimatedProperty>(head.back())};
    // Can be checked now because the tree builder makes all objects before any component reads its
    // attributes.
    if (!track.Path.empty() && !owner.Find(track.Path)) Fail("is no path below this element", track.Path);
    for (const std::string_view key : Words(text.substr(colon + 1), ","))
      track.Keys.push_back(Key(track.Property, key, easing));
    return track;
  }

  // "0.5 OnFinish"
  AnimationEvent Event(std::string_view text) const {
    const auto words = Words(text);
    if (words.size() != 2) Fail("is no event", text);
    return {Number(words[0]), std::string(words[1])};
  }

 private:
  // Throws away the blanks around the quoted text, which may span lines of the template.
  [[noreturn]] void Fail(const std::string& problem, std::string_view text) const {
    m_Attributes.Fail("'" + std::string(Trim(text)) + "' " + problem);
  }

  // Not owned; the parser lives no longer than the reader function that makes it.
  TemplateAttributes& m_Attributes;
};

void ReadAnimator(Animator& animator, TemplateAttributes& attributes) {
  attributes.Read("play", animator.PlaysAutomatically);
  attributes.Read("speed", animator.Speed);
  attributes.Read("unscaled", animator.IsUnscaled);
  animator.SetEnabled(attributes.Get("enabled", true));
}

void ReadClip(Animator& animator, TemplateAttributes& attributes) {
  const MotionParser parser(attributes);
  AnimationClip clip{attributes.Get<std::string>("name"), attributes.Get("length", 0.0f), attributes.Get("loop", false),
                     attributes.Get<std::string>("next")};
  // The ease for keys that name none, unless the clip has one of its own.
  Ease easing = Ease::Linear;
  parser.ReadName("ease", easing);
  for (const std::string& track : Split(attributes.Get<std::string>("text"), ';')) {
    // Blank pieces are skipped, so the text may end in a semicolon.
    if (!Trim(track).empty()) clip.Tracks.push_back(parser.Track(animator.Object(), track, easing));
  }
  // Kept in a variable because the words below are views into it.
  const auto events = attributes.Get<std::string>("events");
  for (const std::string_view event : Words(events, ",")) clip.Events.push_back(parser.Event(event));
  animator.AddClip(std::move(clip));
}

void ReadTransition(Animator& animator, TemplateAttributes& attributes) {
  AnimatorTransition transition{attributes.Get<std::string>("from"), attributes.Get<std::string>("to"),
                                attributes.Get<std::string>("when"), attributes.Get("is", 1)};
  // An empty start is let through, but a start that is named must be a clip of this animator, as
  // must the target.
  if (!animator.FindClip(transition.To) || (!transition.From.empty() && !animator.FindClip(transition.From))) {
    attributes.Fail("a transition joins clips that stand before it");
  }
  animator.AddTransition(std::move(transition));
}

void ReadTween(TweenAnimation& tween, TemplateAttributes& attributes) {
  const MotionParser parser(attributes);
  // The property comes first, since it decides how the values below are read.
  parser.ReadName("property", tween.Property);
  parser.ReadName("ease", tween.Easing);
  // Required: a missing attribute gives no words, which Value refuses. The temporary text lasts
  // until the call is over, and so do the views into it.
  tween.To = parser.Value(tween.Property, Words(attributes.Get<std::string>("to")));
  if (std::string from; attributes.Read("from", from)) tween.From = parser.Value(tween.Property, Words(from));
  attributes.Read("id", tween.Id);
  attributes.Read("duration", tween.Duration);
  attributes.Read("delay", tween.Delay);
  attributes.Read("loops", tween.Loops);
  tween.Looping = attributes.Get("yoyo", false) ? LoopType::Yoyo : LoopType::Restart;
  // One with an id is there for code to start.
  tween.PlaysAutomatically = attributes.Get("play", tween.Id.empty());
}

}  // namespace

void RegisterMotionComponents(TemplateComponents& components) {
  components.AddDetail<Animator>("Animator", ReadAnimator);
  components.AddDetail<Animator>("Clip", ReadClip);
  components.AddDetail<Animator>("Transition", ReadTransition);
  // Joins its parent, so a Tween element puts its component on the object around it instead of
  // making a child object.
  components.Add<TweenAnimation>("Tween", ReadTween).JoinsParent = true;
}

}  // namespace velmora
