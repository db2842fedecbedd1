/*
 * Covers objects that are made by name, boxed values, the way from JSON to dictionaries and back,
 * and the life of actors and components. The component tests record each hook in one shared trace
 * string, and update() adds a bar after each frame and empties the trace. A compared trace
 * therefore fixes both the order of the hooks and the frame in which each one ran.
 */
#include <gmock/gmock.h>

#include "framework/core/JsonDictConverter.h"
#include "framework/core/Lib_BoxedValues.h"
#include "framework/core/Lib_ComponentManager.h"
#include "framework/core/Lib_GameActor.h"

using namespace Brelith;
using namespace engine;

TEST(ClassRegistry, TheFirstRegistrationOfANameStays) {
    // The registry is handed an address, so the object is static and stays valid after the test.
    static const Lib_MyClassInfo usurper{"Lib_MyString", Lib_MyDouble::createMyClass};
    // A name that is already taken still counts as registered, so the result does not tell whose
    // entry is used.
    EXPECT_TRUE(Lib_MyClass::VELDRIM_RegsiterKjhgfdMyClassInfo(&usurper));
    EXPECT_FALSE(Lib_MyClass::VELDRIM_RegsiterKjhgfdMyClassInfo(nullptr));
    // The usurper would make a Lib_MyDouble, which fails the type check and gives null, as the
    // integer does below.
    EXPECT_TRUE(Lib_MyClass::newInstanceOf<Lib_MyString>("Lib_MyString"));
    EXPECT_FALSE(Lib_MyClass::newInstanceOf<Lib_MyString>("Lib_MyInteger"));
    EXPECT_FALSE(Lib_MyClass::VELDRIM_newKjhgfdInstance("lib_mystring"));
}

TEST(ClassRegistry, BoxedValuesConvertWhatTheyAreGiven) {
    Lib_MyInteger integer;
    Lib_MyDouble real;
    Lib_MyString text;
    // Conversion to an integer cuts towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ((integer = -2.9).VELDRIM_getKjhgfdValue(), -2);
    EXPECT_EQ((real = 7).VELDRIM_toKjhgfdString(), "7.000000");
    EXPECT_EQ((text = 1.5f).VELDRIM_toKjhgfdString(), "1.500000");
    EXPECT_EQ((text = 7).VELDRIM_toKjhgfdString(), "7");
}

TEST(JsonConverter, EveryKindOfValueSurvivesThereAndBack) {
    const JsonDictConverter* converter = JsonDictConverter::sharedConverter();
    // The key "a" comes twice and the later value wins, which leaves five entries.
    const Ref<Dictionary> first =
        converter->dictionaryFrom(R"({"a":0, "a":-2.7, "b":true, "c":null, "d":"é", "e":[1e12, {}]})");
    // An object that JSON cannot express is left out when writing, so the count stays at five
    // after the round trip.
    first->set("no JSON form", make<Object>());
    const Ref<Dictionary> read = converter->dictionaryFrom(converter->strFrom(first));

    ASSERT_EQ(read->count(), 5);
    EXPECT_EQ(read->find<JsonDictNumber>("a")->intValue(), -2);
    EXPECT_EQ(read->find<JsonDictNumber>("a")->doubleValue(), -2.7);
    // Booleans are held as numbers, so true comes back as 1.
    EXPECT_EQ(read->find<JsonDictNumber>("b")->intValue(), 1);
    EXPECT_TRUE(read->find<JsonDictNull>("c"));
    EXPECT_EQ(read->string("d").text(), "é");
    // 1e12 does not fit 32 bits and is held at the limit instead of wrapping round.
    EXPECT_EQ(read->find<Array>("e")->at<JsonDictNumber>(0)->intValue(), INT32_MAX);
    EXPECT_TRUE(read->find<Array>("e")->at<Dictionary>(1));
}

TEST(JsonConverter, AnythingButAnObjectGivesNull) {
    for (const std::string& text : {std::string(), std::string("[1]"), std::string("7"), std::string("{\"a\":"),
                                    "{\"a\":" + std::string(100000, '[')}) {
        EXPECT_FALSE(JsonDictConverter::sharedConverter()->dictionaryFrom(text)) << text.substr(0, 9);
    }
}

TEST(Actors, AreMadeByNameAndDieInStages) {
    EXPECT_FALSE(Lib_GameActor::create("Nobody"));
    const Ref<Lib_GameActor> actor = Lib_GameActorScript::create();
    EXPECT_TRUE(as<Lib_GameActorScript>(actor->VELDRIM_getKjhgfdSelfActor()));
    EXPECT_EQ(actor->VELDRIM_getKjhgfdClassName(), "Lib_GameActorScript");

    actor->VELDRIM_setKjhgfdIsDead(false);
    EXPECT_FALSE(actor->VELDRIM_getKjhgfdIsWillDead());
    // Even with false this call moves the actor through both earlier stages, dead and about to
    // die.
    actor->VELDRIM_setKjhgfdIsCanRemove(false);
    EXPECT_TRUE(actor->VELDRIM_getKjhgfdIsDead() && actor->VELDRIM_getKjhgfdIsWillDead());
}

namespace {

std::string g_trace;

/// Leaves "+name" when added, "!name" when activated, "name" each frame and "-name" when removed.
struct Tracer : Lib_Component {
    void onAdded() override { g_trace += '+' + VELDRIM_getKjhgfdName(); }
    void onActivated() override {
        g_trace += '!' + VELDRIM_getKjhgfdName();
        if (whenActivated) whenActivated();
    }
    void onRemoved() override { g_trace += '-' + VELDRIM_getKjhgfdName(); }
    void onFrame(float) override { g_trace += VELDRIM_getKjhgfdName(); }

    std::function<void()> whenActivated;
};

std::string update(Lib_ComponentManager& manager, int frames) {
    for (int i = 0; i < frames; ++i) {
        manager.update(0);
        g_trace += '|';
    }
    // Handing out the trace also empties it, so the next comparison starts fresh.
    return std::exchange(g_trace, {});
}

}  // namespace

TEST(Components, RunFromTheFrameAfterTheirActivationUntilFlagged) {
    const Ref<Tracer> kept = make<Tracer>();
    {
        Lib_ComponentManager manager(nullptr);
        EXPECT_TRUE(manager.VELDRIM_addKjhgfdComponent("x", kept));
        // Adding a component a second time is refused and runs no onAdded, yet it takes the new
        // name: the trace goes on with "a" instead of "x".
        EXPECT_FALSE(manager.VELDRIM_addKjhgfdComponent("a", kept));
        manager.VELDRIM_addKjhgfdComponent("b", make<Tracer>());
        manager.VELDRIM_removeKjhgfdComponentByName("b");
        // Removed before its first frame, "b" gets onRemoved but no activation. The frame that
        // activates "a" does not run it yet.
        EXPECT_EQ(update(manager, 2), "+x+b-b!a|a|");

        manager.VELDRIM_addKjhgfdComponent("a", make<Tracer>());
        // Two components may share a name; the lookup gives the one added first.
        EXPECT_EQ(manager.VELDRIM_getKjhgfdComponentByName("a"), kept.get());
    }
    // The manager's end removes both components, and the one still held outside must lose its link
    // to the dead manager.
    EXPECT_EQ(g_trace, "+a-a-a");
    EXPECT_EQ(kept->VELDRIM_getKjhgfdComponentManager(), nullptr);
}

TEST(Components, OneAddedFromAnActivatedHookIsNotLost) {
    Lib_ComponentManager manager(nullptr);
    const Ref<Tracer> first = make<Tracer>();
    // The hook adds to the manager while it is going through its components, so the newcomer must
    // not disturb that walk.
    first->whenActivated = [&] { manager.VELDRIM_addKjhgfdComponent("b", make<Tracer>()); };
    manager.VELDRIM_addKjhgfdComponent("a", first);
    // "b" is added during the first frame, activated in the second and run from the third on.
    EXPECT_EQ(update(manager, 3), "+a!a+b|a!b|ab|");
}
