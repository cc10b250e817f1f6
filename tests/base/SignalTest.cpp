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
    EXPECT_EQ(heard, "ab");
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
    EXPECT_EQ(heard, "a");
    signal.Emit();
    EXPECT_EQ(heard, "ab");
}

TEST(CallbackSignalTest, MayReplaceItselfWhileItRuns) {
    Owner owner;
    std::string heard;
    Callback<> callback;
    callback = {owner, [&, text = std::string(40, 'x')] {
                    callback = nullptr;
                    heard = text;
                }};
    callback();
    callback();
    EXPECT_EQ(heard.size(), 40u);
}

TEST(HandleSignalTest, GoesEmptyWithANewLife) {
    std::string heard;
    Listener listener(heard);
    const Handle<Listener> handle = listener;
    EXPECT_EQ(handle, &listener);
    listener.RenewLife();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->A(), EmptyHandleError);
}

}  // namespace
