/*
 * Pins down how console text becomes typed arguments and how returned values become text. Parse
 * returns an optional in which an empty one means the text is refused; for pointers, a null inside
 * a filled optional is an accepted value. Number, text and vector parsing needs no scene, while
 * objects and components are looked up by name in the scene that the engine fixture provides.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "kernel/console/ConsoleArguments.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(ConsoleArguments, NumbersAcceptASignAndRefuseWhatDoesNotFit) {
  // The smallest int32_t, whose magnitude does not fit the type as a positive number, so the sign
  // has to be part of the conversion.
  EXPECT_EQ(ConsoleArgument<int32_t>::Parse("-2147483648"), INT32_MIN);
  EXPECT_EQ(ConsoleArgument<int32_t>::Parse("+12"), 12);
  // uint8_t is read as a number here, not as a character.
  EXPECT_EQ(ConsoleArgument<uint8_t>::Parse("255"), 255);
  // One plus sign is allowed, but not alone and not before another sign. Spaces, hexadecimal and
  // exponents are refused too, although a double accepts an exponent below.
  for (const char* refused : {"", "+", "+-1", " 1", "1 ", "0x10", "1e3", "twelve"})
    EXPECT_EQ(ConsoleArgument<int32_t>::Parse(refused), std::nullopt) << refused;
  EXPECT_EQ(ConsoleArgument<uint8_t>::Parse("256"), std::nullopt);
  EXPECT_EQ(ConsoleArgument<uint32_t>::Parse("-1"), std::nullopt);
  EXPECT_EQ(ConsoleArgument<double>::Parse("-1.5e2"), -150.0);
  EXPECT_EQ(ConsoleArgument<float>::Parse("1.5.2"), std::nullopt);
}

TEST(ConsoleArguments, TextCharactersAndVectors) {
  EXPECT_EQ(ConsoleArgument<std::string>::Parse("pack one"), "pack one");
  EXPECT_EQ(ConsoleArgument<std::string>::Parse(""), std::nullopt);
  EXPECT_EQ(ConsoleArgument<char>::Parse("x"), 'x');
  EXPECT_EQ(ConsoleArgument<char>::Parse("xy"), std::nullopt);
  // Commas and spaces both separate parts and may be mixed. The number of parts must match the
  // vector exactly.
  EXPECT_EQ(ConsoleArgument<glm::vec3>::Parse("1, 2.5 -3"), glm::vec3(1, 2.5f, -3));
  EXPECT_EQ(ConsoleArgument<glm::vec2>::Parse("1 2 3"), std::nullopt);
  EXPECT_EQ(ConsoleArgument<glm::vec4>::Parse("1 2 x 4"), std::nullopt);
}

// Has no behaviour; it only gives the lookup a component type to find.
class Marker final : public engine::Component {
  COMPONENT_TYPE(Marker)
};

class SceneArguments : public testing_support::EngineFixture {};

TEST_F(SceneArguments, ObjectsAndComponentsByName) {
  auto& parent = engine::GameObject::Create("Environment");
  auto& ball = engine::GameObject::Create("Ball", &parent);
  Marker& marker = ball.AddComponent<Marker>();
  EXPECT_EQ(ConsoleArgument<engine::GameObject*>::Parse("Ball"), &ball);
  EXPECT_EQ(ConsoleArgument<engine::GameObject*>::Parse("Environment/Ball"), &ball);
  // The word "null" yields a filled optional that holds a null pointer, whereas an unknown name
  // yields an empty optional.
  EXPECT_EQ(ConsoleArgument<engine::GameObject*>::Parse("null"), nullptr);
  EXPECT_EQ(ConsoleArgument<engine::GameObject*>::Parse("Nobody"), std::nullopt);
  EXPECT_EQ(ConsoleArgument<Marker*>::Parse("Ball"), &marker);
  // A component parameter never refuses: a missing object or component passes none.
  EXPECT_EQ(ConsoleArgument<Marker*>::Parse("Environment"), std::optional<Marker*>(nullptr));
  EXPECT_EQ(ConsoleArgument<Marker*>::Parse("Nobody"), std::optional<Marker*>(nullptr));
  ball.SetActive(false);
  // The lookup finds active objects only, so the same name is refused once the ball is switched
  // off.
  EXPECT_EQ(ConsoleArgument<engine::GameObject*>::Parse("Ball"), std::nullopt);
}

TEST(ConsoleValueText, ReturnedValues) {
  EXPECT_EQ(ConsoleValueText(std::string("gems")), "gems");
  EXPECT_EQ(ConsoleValueText(true), "true");
  EXPECT_EQ(ConsoleValueText(int64_t{-5}), "-5");
  EXPECT_EQ(ConsoleValueText(0.25f), "0.25");
  EXPECT_EQ(ConsoleValueText(glm::vec2(1, 0.5f)), "(1, 0.5)");
  EXPECT_EQ(ConsoleValueText(std::optional<int>{}), "null");
  // The cast gives the null a pointer type, which a bare nullptr would lack.
  EXPECT_EQ(ConsoleValueText(static_cast<const engine::Object*>(nullptr)), "null");
}

}  // namespace
