/*
 * Checks the order in which an event calls its listeners, what adding and removing during a call
 * does, and what copying and moving do to the listeners. The listeners are lambdas that write to
 * locals by reference, so those locals must outlive every Invoke.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::Event;

TEST(Event, ListenersAreCalledInTheOrderTheySubscribed) {
    Event<int> changed;
    std::vector<std::pair<char, int>> calls;
    changed.Add([&](int v) { calls.emplace_back('a', v); });
    changed.Add([&](int v) { calls.emplace_back('b', v); });
    changed.Add([&](int v) { calls.emplace_back('c', v); });
    changed.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}, {'c', 1}}));
}

TEST(Event, ChangesDuringAnInvocationTakeEffectAsListenersExpect) {
    Event<> raised;
    std::vector<std::string> calls;
    // Captured by reference, because Add returns an id only after the lambda that uses it has been
    // made.
    Event<>::Id second = 0, self = 0;
    raised.Add([&] {
        calls.push_back("first");
        raised.Remove(second);
        raised.Add([&] { calls.push_back("added"); });
    });
    second = raised.Add([&] { calls.push_back("second"); });
    self = raised.Add([&] {
        calls.push_back("once");
        raised.Remove(self);
    });
    raised.Add([&] { calls.push_back("last"); });

    raised.Invoke();
    // The second listener is removed before its turn and skipped; the added one waits for the next
    // Invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "last"}));
    calls.clear();
    raised.Invoke();
    // The first listener adds another on each run, so a third Invoke would call "added" twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "added"}));
}

TEST(Event, ACopyHasNoListenersButAMovedEventKeepsThem) {
    Event<> original;
    int calls = 0;
    original.Add([&] { ++calls; });

    Event<> copy = original;
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.Count(), 0u);

    Event<> moved = std::move(original);
    moved.Invoke();
    EXPECT_EQ(calls, 1);

    std::vector<Event<>> events(1);
    events[0].Add([&] { ++calls; });
    events.resize(50);
    events[0].Invoke();
    EXPECT_EQ(calls, 2) << "growing a list of events keeps their listeners";
}
