#include <gmock/gmock.h>

#include "engine/motion/Animatable.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Has one property, while it is willing.
struct Dial : Component, IAnimatable {
  VELMORA_COMPONENT(Dial)
  bool ReadAnimated(AnimatedProperty property, Vector4& value) const override {
    if (property != Has || !Takes) return false;
    value = Value;
    return true;
  }
  bool WriteAnimated(AnimatedProperty property, const Vector4& value) override {
    if (property != Has || !Takes) return false;
    Value = value;
    return true;
  }
  AnimatedProperty Has = AnimatedProperty::Color;
  bool Takes = true;
  Vector4 Value;
};
VELMORA_DEFINE_COMPONENT(Dial);

Vector4 Shade(float value) { return Vector4(value); }

// A writer keeps the component it found only while the object's components stand, and asks them again when the one
// it keeps refuses: every write lands where WriteAnimated would put it.
TEST(AnimatedWriterTest, WritesWhereTheComponentsOfTheObjectSayNow) {
  const auto object = SceneObject::Create("buoy");
  AnimatedWriter color(AnimatedProperty::Color);
  color.Write(*object, Shade(1));
  const auto older = object->AddComponent<Dial>();
  color.Write(*object, Shade(2));
  EXPECT_EQ(older->Value, Shade(2));

  const auto newer = object->AddComponent<Dial>();
  color.Write(*object, Shade(3));
  EXPECT_EQ(newer->Value, Shade(3));
  EXPECT_EQ(older->Value, Shade(2));
  // Its memory lasts until the end of the frame.
  const Dial* removed = newer.Get();
  newer->DestroyComponent();
  color.Write(*object, Shade(4));
  EXPECT_EQ(removed->Value, Shade(3));
  EXPECT_EQ(older->Value, Shade(4));

  older->Takes = false;
  color.Write(*object, Shade(5));
  older->Takes = true;
  color.Write(*object, Shade(6));
  EXPECT_EQ(older->Value, Shade(6));

  const auto copy = object->Clone();
  color.Write(*copy, Shade(7));
  EXPECT_EQ(copy->GetComponent<Dial>()->Value, Shade(7));
  EXPECT_EQ(older->Value, Shade(6));
}

TEST(AnimatedWriterTest, WhatNoComponentHasGoesToTheObjectUntilOneHasIt) {
  const auto object = SceneObject::Create("buoy");
  const auto dial = object->AddComponent<Dial>();
  AnimatedWriter position(AnimatedProperty::Position);
  position.Write(*object, {1, 2, 3, 0});
  EXPECT_EQ(object->LocalPosition(), Vector3(1, 2, 3));
  const auto mover = object->AddComponent<Dial>();
  mover->Has = AnimatedProperty::Position;
  position.Write(*object, {4, 5, 6, 0});
  EXPECT_EQ(mover->Value, Vector4(4, 5, 6, 0));
  EXPECT_EQ(object->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(dial->Value, Vector4());
}

}  // namespace VELMORA_UNITY_ID
// A clip shows or hides an object by a key of one or nought.
TEST(AnimatedWriterTest, AKeyOfOneShowsTheObjectAndNoughtHidesIt) {
  const auto object = SceneObject::Create("flag");
  for (const float key : {0.0f, 1.0f, 0.0f}) {
    WriteAnimated(*object, AnimatedProperty::Active, {key, 0, 0, 0});
    EXPECT_EQ(object->ActiveSelf(), key == 1) << key;
  }
  object->Destroy();
}

}  // namespace velmora
