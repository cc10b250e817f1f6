/*
 * Checks streams of values, events and timers by what reaches one `listener`, which gathers values
 * in `seen` and counts calls. Each subscription names an owner that bounds its life, and timers
 * move only as a test advances the world: `Play` by seconds, `Step` by frames.
 */
#include "engine/streams/Subject.h"
#include "engine/streams/Timers.h"
#include "support/WorldTest.h"

namespace {

using Numbers = std::vector<int>;

struct Listener : Owner {
    void Take(int value) { seen.push_back(value); }
    void Count() { ++calls; }

    Numbers seen;
    int calls = 0;
};

class StreamTest : public WorldTest {
protected:
    Listener listener;
};

TEST_F(StreamTest, ValueReportsAtOnceThenOnChangeOrWhenForced) {
    ReactiveValue<int> value(1);
    // Subscribing reports 1, setting 1 again is silent, then 2 and the forced 2 follow. Once
    // disposed, the value neither greets a new subscriber nor passes on 3.
    value.Subscribe(&listener, &Listener::Take);
    value.SetValue(1);
    value.SetValue(2);
    value.SetValueAndForceNotify(2);
    value.Dispose();
    value.Subscribe(&listener, &Listener::Take);
    value.SetValue(3);
    EXPECT_EQ(listener.seen, (Numbers{1, 2, 2}));
}

TEST_F(StreamTest, HandlerMayEndItsSubscriptionBeforeTheHandleIsStored) {
    ReactiveValue<int> value;
    SubscriptionBag bag;
    // The value reports within `Subscribe`, before any handle is returned or put in the bag; both
    // handlers run once and 1 reaches neither.
    value.Subscribe(listener, [&](int, const Subscription& self) {
        listener.Count();
        self.Dispose();
    });
    value.Subscribe(bag, [&] {
        listener.Count();
        bag.Clear();
    });
    value.SetValue(1);
    EXPECT_EQ(listener.calls, 2);
}

TEST_F(StreamTest, HandlerMayDestroyTheSourceAndALaterListener) {
    auto subject = std::make_unique<Subject<>>();
    auto later = std::make_unique<Listener>();
    subject->Subscribe(listener, [&] {
        subject.reset();
        later.reset();
    });
    // Its owner is gone by its turn, so it must not run.
    subject->Subscribe(*later, [&] { listener.Count(); });
    subject->OnNext();
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(StreamTest, IntervalTicksUntilItsConditionFails) {
    // Tick 3 ends the stream, which calls `Count` once.
    Streams::Interval(1, FirstTick::AtOnce)
        .TakeWhile([](int tick) { return tick < 3; })
        .Subscribe(&listener, &Listener::Take, {&listener, &Listener::Count});
    EXPECT_EQ(listener.seen, Numbers{0});
    Play(2);
    EXPECT_EQ(listener.seen, (Numbers{0, 1, 2}));
    Play(3);
    EXPECT_EQ(listener.seen.size(), 3u);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(StreamTest, LongFrameGivesOneTick) {
    Streams::Interval(1, FirstTick::AfterOnePeriod, TimeBase::Real).Subscribe(&listener, &Listener::Take);
    Streams::Timer(50, TimeBase::Real).Subscribe(&listener, &Listener::Count);
    // One frame spanning 100 periods gives tick 0 alone.
    world.Step(100);
    Step(5);
    EXPECT_EQ(listener.seen, Numbers{0});
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(StreamTest, OperatorsRememberPerSubscription) {
    Subject<int> subject;
    const auto steps = subject.Skip(1).Distinct().Pairwise().Select([](auto pair) { return pair.second - pair.first; });
    steps.Subscribe(&listener, &Listener::Take);
    // 9 is skipped and the second 1 dropped, so the first pair is (1, 4), giving 3. The later
    // subscription skips 8 on its own, and only the first adds 8 - 4 = 4.
    for (const int value : {9, 1, 1, 4}) subject.OnNext(value);
    steps.Subscribe(&listener, &Listener::Take);
    subject.OnNext(8);
    EXPECT_EQ(listener.seen, (Numbers{3, 4}));
}

TEST_F(StreamTest, DebouncedCombinationGivesOnlyTheSettledValue) {
    ReactiveValue<int> tens(10);
    Subject<int> ones;
    tens.CombineLatest(ones).Debounce(0.4).Subscribe(listener,
                                                     [&](auto both) { listener.Take(both.first + both.second); });
    Play(1);
    ones.OnNext(1);
    Play(0.2);
    // Restarts the wait of 0.4, so the 11 from 0.2 earlier is dropped and only 21 comes through.
    tens.SetValue(20);
    Play(0.2);
    EXPECT_EQ(listener.seen, Numbers{});
    Play(1);
    EXPECT_EQ(listener.seen, Numbers{21});
}

}  // namespace
