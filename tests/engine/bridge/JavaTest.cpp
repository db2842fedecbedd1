/*
 * Calls go through a table of lambdas set as the back end, and the tests check which ones reach a
 * lambda. A plain call that finds no match gives the default value of its result type, whereas
 * tryCall gives an empty optional, so only the latter can tell a failure from a call that returned
 * nothing.
 */
#include "engine/bridge/JavaTable.h"

#include <gtest/gtest.h>

namespace engine::java {
namespace {

TEST(JavaBridge, OnlyACallThatMatchesInEveryRespectGetsThrough) {
    constexpr const char* kSignature = "(Ljava/lang/String;I)Ljava/lang/String;";
    EXPECT_EQ(callStatic<std::string>("a/B", "repeat", kSignature, {"x", 2}), "");

    const auto table = std::make_shared<Table>();
    // Repeats the first letter of the text, so "x" and 2 give "xx".
    table->defineStatic("a/B", "repeat", kSignature, [](const Arguments& arguments) {
        return std::string(static_cast<std::size_t>(std::get<int>(arguments[1])),
                           std::get<std::string>(arguments[0])[0]);
    });
    setBackend(table);

    EXPECT_EQ(callStatic<std::string>("a/B", "repeat", kSignature, {"x", 2}), "xx");
    EXPECT_EQ(callInstance<std::string>("a/B", "repeat", kSignature, {"x", 2}), "");
    EXPECT_EQ(callStatic<std::string>("a/B", "repeat", kSignature, {"x", 2.0f}), "");
    EXPECT_EQ(callStatic<std::string>("a/B", "repeat", kSignature, {"x"}), "");
    EXPECT_FALSE(callStatic<bool>("a/B", "other", "()Z"));
}

TEST(JavaBridge, TellsACallThatRanFromOneThatCouldNot) {
    const Method done{Receiver::Class, "a/B", "done", "(I)V"};
    EXPECT_FALSE(tryCall(done, {1}));

    int calls = 0;
    const auto table = std::make_shared<Table>();
    table->define(done, [&calls](const Arguments&) { ++calls; });
    setBackend(table);
    // A void method that ran gives an empty Value, which still differs from no value at all.
    EXPECT_EQ(tryCall(done, {1}), Value{});
    EXPECT_FALSE(tryCall(done, {1.0}));
    EXPECT_FALSE(tryCall({Receiver::Class, "a/B", "gone", "(I)V"}, {1}));
    EXPECT_EQ(calls, 1);
    // The table's lambda refers to the local counter, so it must not stay set after the test
    // returns.
    setBackend(nullptr);
}

}  // namespace
}  // namespace engine::java
