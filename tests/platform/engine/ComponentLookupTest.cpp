// Finding components by type: GetComponent and the engine's type index answer exactly as
// dynamic_cast would (derived types found, other types not, interfaces reached with the
// right pointer), on the first look-up of a pair and on every later one, for copies, and
// after the objects holding them are gone.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"

namespace pn {
namespace {

class Base : public Copyable<Base> {};
class Derived : public Copyable<Derived, Base> {};
class Leaf final : public Copyable<Leaf, Derived> {};
class Unrelated : public Component {};
// An interface a component takes as a second base: reaching it moves the pointer.
class IPing {
public:
    virtual ~IPing() = default;
    virtual int Ping() = 0;
};
class Pinger : public Component, public IPing {
public:
    int Ping() override { return 7; }
};

// Every component below against every queried type, twice over (the first answer is worked
// out, the second read back), in two orders of asking: each answer must be dynamic_cast's.
template <class T>
void ExpectSameAsDynamicCast(const std::vector<Component*>& components) {
    for (Component* component : components)
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(ComponentCast<T>(component), dynamic_cast<T*>(component))
                << component->TypeName() << " as " << typeid(T).name() << ", round " << round;
            EXPECT_EQ(ComponentIs<T>(component), dynamic_cast<T*>(component) != nullptr);
        }
}

TEST(ComponentLookup, EveryTypeTestAnswersAsDynamicCast) {
    Engine engine{WallClock::Virtual({}), 1};
    GameObject& object = engine.CreateObject("mixed");
    const std::vector<Component*> components = {
        &object.AddComponent<Base>(),   &object.AddComponent<Derived>(),
        &object.AddComponent<Leaf>(),   &object.AddComponent<Unrelated>(),
        &object.AddComponent<Pinger>(), &object.AddComponent<Image>(),
        &object.AddComponent<Text>(),   &object.AddComponent<LineRenderer>(),
    };
    // The most derived asked first, then the bases; then a base before a derived type.
    ExpectSameAsDynamicCast<Leaf>(components);
    ExpectSameAsDynamicCast<Derived>(components);
    ExpectSameAsDynamicCast<Base>(components);
    ExpectSameAsDynamicCast<Graphic>(components);
    ExpectSameAsDynamicCast<Image>(components);
    ExpectSameAsDynamicCast<Text>(components);
    ExpectSameAsDynamicCast<Unrelated>(components);
    ExpectSameAsDynamicCast<IPing>(components);
    ExpectSameAsDynamicCast<Component>(components);
    ExpectSameAsDynamicCast<const Graphic>(components);
    EXPECT_EQ(ComponentCast<IPing>(components[4])->Ping(), 7);
    EXPECT_EQ(ComponentCast<Image>(static_cast<Component*>(nullptr)), nullptr);
}

TEST(ComponentLookup, GetComponentFindsDerivedTypesInOrderAndNothingElse) {
    Engine engine{WallClock::Virtual({}), 1};
    GameObject& object = engine.CreateObject("widget");
    object.AddComponent<Unrelated>();
    Text& label = object.AddComponent<Text>();
    Image& face = object.AddComponent<Image>();
    EXPECT_EQ(object.GetComponent<Graphic>(), &label);  // the first Graphic, of whatever kind
    EXPECT_EQ(object.GetComponent<Image>(), &face);
    EXPECT_EQ(object.GetComponents<Graphic>(), (std::vector<Graphic*>{&label, &face}));
    EXPECT_EQ(object.GetComponent<LineRenderer>(), nullptr);
    EXPECT_EQ(object.GetComponent<Base>(), nullptr);
    EXPECT_TRUE(object.GetComponents<IPing>().empty());
    EXPECT_EQ(face.GetComponent<Text>(), &label);  // from a component, through its object
}

TEST(ComponentLookup, CopiesAreFoundByTheirOwnTypes) {
    Engine engine{WallClock::Virtual({}), 1};
    GameObject& source = engine.CreateObject("template");
    source.AddComponent<Leaf>();
    source.AddComponent<Image>();
    GameObject& copy = engine.Instantiate(source, nullptr);
    Leaf* leaf = copy.GetComponent<Leaf>();
    ASSERT_NE(leaf, nullptr);
    EXPECT_NE(leaf, source.GetComponent<Leaf>());
    EXPECT_EQ(copy.GetComponent<Base>(), leaf);
    EXPECT_EQ(copy.GetComponent<Graphic>(), copy.GetComponent<Image>());
    EXPECT_EQ(copy.GetComponent<Text>(), nullptr);
}

TEST(ComponentLookup, DestroyedObjectsLeaveTheTypeIndexAndOthersAreFoundInTheirPlace) {
    Engine engine{WallClock::Virtual({}), 1};
    GameObject& first = engine.CreateObject("first");
    first.AddComponent<Derived>();
    GameObject& second = engine.CreateObject("second");
    Leaf& leaf = second.AddComponent<Leaf>();
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), first.GetComponent<Base>());
    EXPECT_EQ(engine.FindObjectsOfType<Derived>().size(), 2u);

    first.Destroy();
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), &leaf);
    EXPECT_EQ(engine.FindObjectsOfType<Base>(), (std::vector<Base*>{&leaf}));
    EXPECT_EQ(engine.FindFirstObjectOfType<Unrelated>(), nullptr);

    second.Destroy();
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), nullptr);
    // A new object of a type met before is found again; one of a type never asked for is not
    // taken for it.
    Derived& again = engine.CreateObject("again").AddComponent<Derived>();
    engine.CreateObject("other").AddComponent<Unrelated>();
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), &again);
    EXPECT_EQ(engine.FindObjectsOfType<Leaf>().size(), 0u);
}

TEST(ComponentLookup, EachExactTypeHasOneNumberOfItsOwn) {
    Engine engine{WallClock::Virtual({}), 1};
    GameObject& a = engine.CreateObject("a");
    GameObject& b = engine.CreateObject("b");
    const Component& imageA = a.AddComponent<Image>();
    const Component& imageB = b.AddComponent<Image>();
    const Component& text = b.AddComponent<Text>();
    EXPECT_EQ(imageA.ExactTypeNumber(), imageB.ExactTypeNumber());
    EXPECT_EQ(imageA.ExactTypeNumber(), component_type::Number<Image>());
    EXPECT_NE(imageA.ExactTypeNumber(), text.ExactTypeNumber());
    EXPECT_NE(imageA.ExactTypeNumber(), component_type::Number<Graphic>());
    EXPECT_GT(text.ExactTypeNumber(), 0u);
}

}  // namespace
}  // namespace pn
