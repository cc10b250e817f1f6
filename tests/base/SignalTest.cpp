/*
 * Exercises signals, callbacks and handles, all of which rely on the life that an Owner hands out.
 * A listener is known by its owner's life together with its method, and emitting skips one whose
 * life is over. RenewLife ends the current life and begins another, while EndLife leaves the owner
 * without one until it is renewed. Listeners append a letter for each call, so the order of calls
 * can be read from the text.
 */
#include <gtest/gtest.h>

#include "base/Handle.h"
#include "base/Signal.h"

namespace {

struct Listener : Owner {
    explicit Listener(std::string& heard) : heard(heard) {}
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    std::string& heard;
};

TEST(SignalTest, RemovalTakesTheNewestOfEqualListeners) {
    std::string heard;
    Listener listener(heard);
    Signal<> signal;
    signal.Add(&listener, &Listener::A);
    signal.Add(&listener, &Listener::B);
    signal.Add(&listener, &Listener::A);
    signal.Remove(&listener, &Listener::A);
    signal.Emit();
    // The same listener may be added twice. Removing the older of the two would have given "ba".
    EXPECT_EQ(heard, "ab");
}

/// Two methods of one body: a release link may keep such code once, but never where its address tells listeners apart.
struct Twins : Owner {
    void Left() { ++heard; }
    void Right() { ++heard; }
    int heard = 0;
};

TEST(SignalTest, RemovalTellsApartMethodsOfTheSameBody) {
    Twins twins;
    Signal<> signal;
    signal.Add(&twins, &Twins::Left);
    signal.Add(&twins, &Twins::Right);
    signal.Remove(&twins, &Twins::Left);
    // The second removal finds nothing and must leave Right alone; if the two methods compared
    // equal, the count would be 0.
    signal.Remove(&twins, &Twins::Left);
    EXPECT_EQ(signal.Count(), 1);
    signal.Emit();
    EXPECT_EQ(twins.heard, 1);
}

TEST(SignalTest, DispatchesOverASnapshotButSkipsTheDead) {
    std::string heard;
    Listener first(heard), removed(heard);
    auto dying = std::make_unique<Listener>(heard);
    Signal<> signal;
    signal.Add(first, [&] {
        signal.RemoveAll(first);
        signal.Remove(removed, &Listener::A);
        signal.Add(&first, &Listener::B);
        dying.reset();
    });
    signal.Add(dying.get(), &Listener::B);
    signal.Add(&removed, &Listener::A);
    signal.Emit();
    // The listener removed during the emit is still called, since it was in the snapshot. The one
    // just added was not in it and waits, and the destroyed one is skipped.
    EXPECT_EQ(heard, "a");
    signal.Emit();
    EXPECT_EQ(heard, "ab");
}

TEST(CallbackSignalTest, MayReplaceItselfWhileItRuns) {
    Owner owner;
    std::string heard;
    Callback<> callback;
    // Text of 40 characters is too long for a string's inner buffer in the usual libraries, so it
    // lives on the heap. The lambda reads it after clearing the callback, so the running function
    // has to be kept until it returns.
    callback = {owner, [&, text = std::string(40, 'x')] {
                    callback = nullptr;
                    heard = text;
                }};
    callback();
    // The callback is empty by now, and calling it does nothing.
    callback();
    EXPECT_EQ(heard.size(), 40u);
}

TEST(HandleSignalTest, GoesEmptyWithANewLife) {
    std::string heard;
    Listener listener(heard);
    const Handle<Listener> handle = listener;
    EXPECT_EQ(handle, &listener);
    listener.RenewLife();
    // The object still exists, but the handle is bound to the life it was made from, not to the
    // address.
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->A(), EmptyHandleError);
}

/// An owner whose life may end before it is destroyed, as a scene object's does.
struct Ending : Owner {
    using Owner::EndLife;
};

TEST(OwnerTest, EveryoneWhoAsksForALifeSharesItsEnd) {
    Ending owner;
    const Lifetime first = owner.Life();
    const Handle<Ending> handle = owner;
    // The life was asked for twice, directly and through the handle, and both must get the same
    // one.
    EXPECT_EQ(first, handle.Life());
    EXPECT_TRUE(handle);

    owner.RenewLife();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(handle);
    const Lifetime renewed = owner.Life();
    EXPECT_TRUE(renewed.IsAlive());
    EXPECT_NE(renewed, first);
    EXPECT_EQ(renewed, owner.Life());

    owner.EndLife();
    EXPECT_FALSE(renewed.IsAlive());
    EXPECT_FALSE(Handle<Ending>(owner));
}

TEST(OwnerTest, ALifeThatEndedBeforeAnyoneAskedReadsAsOver) {
    Ending owner, other;
    owner.EndLife();
    other.EndLife();
    EXPECT_FALSE(owner.Life().IsAlive());
    EXPECT_FALSE(Handle<Ending>(owner));
    // Listeners are told apart by their owners' lives, dead or not.
    EXPECT_NE(owner.Life(), other.Life());
    EXPECT_EQ(owner.Life(), owner.Life());

    owner.RenewLife();
    EXPECT_TRUE(Handle<Ending>(owner));
    // Here the renewed life also ends before anyone has asked for it, and must not read as alive.
    Ending renewedUnasked;
    renewedUnasked.RenewLife();
    renewedUnasked.EndLife();
    EXPECT_FALSE(renewedUnasked.Life().IsAlive());
}

}  // namespace
