/*
 * Runs coroutines on a component in a stepped world and checks when each resumes, in what order,
 * and when it is freed. The tests have their routines add letters to a shared trace or count
 * calls, then step frames and compare the result, so a trace gives both order and timing. A
 * started routine runs at once to its first wait; from then on the world's steps resume it. The
 * tests cover waits for frames, game time, real time, conditions and wakes, and the ways a routine
 * ends: by itself, by an error, by a stop, or with the life of its owner.
 */
#include <functional>
#include <optional>
#include <utility>

#include "base/Guard.h"
#include "support/WorldTest.h"

namespace {

class RoutineTest : public WorldTest {
protected:
    template <typename Function>
    RoutineHandle Start(Function function) {
        // A lambda coroutine reads its captures from the lambda object and not from its own frame,
        // so that object has to live as long as the routine. It is therefore moved into the
        // routine instead of being called here and dropped.
        return host->StartRoutine(Routine::From(std::move(function)));
    }

    // Ends without waiting, so a routine that awaits it goes on in the same step.
    Routine Note(char mark) {
        trace += mark;
        co_return;
    }

    // A handle and not a reference, because tests destroy the component and put a new one in its
    // place.
    Handle<Component> host = SceneObject::Create().AddComponent<Component>();
    std::string trace;
};

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndWaitsExactly) {
    Start([&]() -> Routine {
        co_await Note('a');
        co_await Seconds(1);
        trace += 'b';
        co_await EndOfFrame();
        trace += 'c';
        co_await NextFrame();
        trace += 'd';
    });
    // 44 frames fall short of one second and the next one completes it. The end of that same frame
    // then resumes the routine again, which is why 'b' and 'c' appear together.
    Step(44);
    EXPECT_EQ(trace, "a");
    Step();
    EXPECT_EQ(trace, "abc");
    Step();
    EXPECT_EQ(trace, "abcd");
}

TEST_F(RoutineTest, OnlyRealTimePassesInTheBackground) {
    constexpr double Week = 7 * 86400;
    const RoutineHandle game = Start([]() -> Routine { co_await Seconds(60); });
    const RoutineHandle real = Start([]() -> Routine { co_await RealSeconds(Week); });
    // One single frame of almost a week. Real time takes it whole, while game time is capped for
    // each frame, so the 60 second wait has barely begun.
    world.Step(Week - 0.01);
    EXPECT_TRUE(real.IsRunning());
    Step();
    EXPECT_FALSE(real.IsRunning());
    EXPECT_TRUE(game.IsRunning());
}

TEST_F(RoutineTest, AWaitUntilWokenIsNotAskedUntilThenAndThenAsAnyOther) {
    int asked = 0;
    bool ready = false;
    RoutineHandle waiting = Start([&]() -> Routine {
        // The comma counts the call and then gives the value of ready, so asked shows exactly how
        // often the condition was evaluated.
        co_await Wait{.frames = 1, .condition = [&] { return ++asked, ready; }, .untilWoken = true};
        trace += 'w';
    });
    EXPECT_EQ(asked, 1) << "asked once as it begins, as any wait";
    ready = true;
    // The condition would hold now, but the routine sleeps and nobody has woken it, so three
    // frames go by without a question.
    Step(3);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(trace, "");

    // Woken while the condition does not hold: asked once a frame until it does.
    ready = false;
    waiting.Wake();
    // One question at the start and one in each of these two frames make 3.
    Step(2);
    EXPECT_EQ(asked, 3);
    ready = true;
    Step();
    EXPECT_EQ(trace, "w");
    EXPECT_FALSE(waiting.IsRunning());

    // One that sleeps still ends when stopped.
    RoutineHandle stopped = Start([&]() -> Routine {
        co_await Wait{.condition = [] { return false; }, .untilWoken = true};
        trace += 's';
    });
    stopped.Stop();
    // Waking a stopped routine must not bring it back.
    stopped.Wake();
    Step();
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_EQ(trace, "w");
}

TEST_F(RoutineTest, ARoutineWokenInAWalkIsAskedInItOnlyIfItComesAfterTheOneThatWokeIt) {
    bool ready = false;
    const auto sleeper = [&](char mark) {
        // The mark is copied because it is a parameter of the outer lambda, which has returned by
        // the time the routine resumes; ready lives in the test and can be taken by reference.
        return Start([&, mark]() -> Routine {
            co_await Wait{.frames = 1, .condition = [&] { return ready; }, .untilWoken = true};
            trace += mark;
        });
    };
    RoutineHandle before = sleeper('a');
    // Declared empty so that the waker can refer to it, and filled after the waker has started,
    // which gives it a later place in the walk.
    RoutineHandle after;
    Start([&]() -> Routine {
        co_await NextFrame();
        trace += 'w';
        before.Wake();
        after.Wake();
        co_await NextFrame();
        trace += 'x';
    });
    after = sleeper('b');
    for (int i = 0; i < 100; ++i) sleeper('z');
    EXPECT_EQ(world.Routines().WalkedCount(), 1) << "those asleep are not walked";
    ready = true;

    Step();
    // The waker's place is between the two: the walk has already passed 'a' and still has 'b'
    // ahead.
    EXPECT_EQ(trace, "wb");
    // The waker and 'a' are left awake, 'b' has finished, and the hundred sleepers do not count.
    EXPECT_EQ(world.Routines().WalkedCount(), 2);
    Step();
    // The woken 'a' stands before the waker in start order, so it marks before 'x'. Both then end,
    // leaving the hundred that sleep.
    EXPECT_EQ(trace, "wbax");
    EXPECT_EQ(world.Routines().WalkedCount(), 0);
    EXPECT_EQ(world.Routines().RunningCount(), 100);
}

TEST_F(RoutineTest, ARoutineWokenResumesOnceAtTheFirstPassThatComesAfterTheWake) {
    // Each sleeper marks every resume and sleeps again. The waker, 'w', wakes them in its first frame, then waits for
    // the next pass at the update and marks 'x'.
    struct Case {
        const char* what;
        const char* started;  // in order: 'w', sleepers by point ('u' update, 'e' end of frame, 'f' fixed step)
        std::function<void(std::vector<RoutineHandle>&)> wake;
        // The whole trace after one frame, and in the next field after two, so the second always
        // begins with the first.
        const char* first;
        const char* second;
    };
    const auto wakeAll = [](std::vector<RoutineHandle>& sleepers) {
        for (RoutineHandle& sleeper : sleepers) sleeper.Wake();
    };
    const Case cases[] = {
        {"one started after the waker, in the same pass", "wu", wakeAll, "wu", "wux"},
        {"one started before, in the next pass", "uw", wakeAll, "w", "wux"},
        {"around the waker, each by its place", "uwu", wakeAll, "wu", "wuux"},
        {"woken twice, once", "wu",
         [](std::vector<RoutineHandle>& sleepers) {
             sleepers[0].Wake();
             sleepers[0].Wake();
         },
         "wu", "wux"},
        {"at the frame's end, that of the same frame", "ew", wakeAll, "we", "wex"},
        {"at the fixed step, that of the next frame", "wf", wakeAll, "w", "wfx"},
        {"stopped before it is woken, never", "wu",
         [](std::vector<RoutineHandle>& sleepers) {
             sleepers[0].Stop();
             sleepers[0].Wake();
         },
         "w", "wx"},
        {"started by the waker and woken at once, in the next pass", "w",
         [this](std::vector<RoutineHandle>& sleepers) {
             sleepers.push_back(Start([this]() -> Routine {
                 for (;;) {
                     co_await Wait{.untilWoken = true};
                     trace += 'n';
                 }
             }));
             // The new routine has already run to its wait when StartRoutine returns, so there is
             // a sleeping routine to wake. It is younger than the waker, hence 'n' after 'x'.
             sleepers.back().Wake();
         },
         "w", "wxn"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        host = SceneObject::Create().AddComponent<Component>();
        trace.clear();
        std::vector<RoutineHandle> sleepers;
        for (const char* kind = test.started; *kind; ++kind) {
            if (*kind == 'w') {
                Start([&, wake = test.wake]() -> Routine {
                    co_await NextFrame();
                    trace += 'w';
                    wake(sleepers);
                    co_await Wait{};
                    trace += 'x';
                    // Sleeps for good, so the waker adds nothing further to the trace.
                    co_await Wait{.untilWoken = true};
                });
                continue;
            }
            const ResumePoint point = *kind == 'e'   ? ResumePoint::EndOfFrame
                                      : *kind == 'f' ? ResumePoint::FixedStep
                                                     : ResumePoint::Update;
            // The mark is copied, since kind moves on to the next letter while the routine lives.
            // The waker is not put in this list, so index 0 is the first sleeper whatever the
            // waker's place.
            sleepers.push_back(Start([&, point, mark = *kind]() -> Routine {
                for (;;) {
                    co_await Wait{.point = point, .untilWoken = true};
                    trace += mark;
                }
            }));
        }
        Step();
        EXPECT_EQ(trace, test.first);
        Step();
        EXPECT_EQ(trace, test.second);
        // Ends this case's routines before the vector they refer to goes, and keeps them out of
        // the next case's trace.
        host->Object().DestroyImmediate();
    }
}

TEST_F(RoutineTest, OneWokenAfterItFellAsleepInTheSameWalkResumesInTheNext) {
    RoutineHandle sleeper = Start([&]() -> Routine {
        co_await NextFrame();
        for (;;) {
            trace += 's';
            co_await Wait{.untilWoken = true};
        }
    });
    Start([&]() -> Routine {
        co_await NextFrame();
        trace += 'w';
        sleeper.Wake();
    });
    Step();
    // The sleeper started first, so it marks and falls asleep again before the waker runs. Its
    // place in this walk is past, and the wake holds over to the next.
    EXPECT_EQ(trace, "sw");
    Step(2);
    // Two frames but one more mark: a wake is used up by the resume it causes.
    EXPECT_EQ(trace, "sws");
}

TEST_F(RoutineTest, AWaitForATimeAndAWakeEndsWhenBothHaveCome) {
    const auto sleeper = [&](char mark) {
        return Start([&, mark]() -> Routine {
            co_await Wait{.frames = 1, .seconds = 1, .untilWoken = true};
            trace += mark;
        });
    };
    RoutineHandle early = sleeper('e');
    RoutineHandle late = sleeper('l');
    // This wake comes at time zero, long before the second is over, and has to be remembered until
    // then.
    early.Wake();
    Play(0.5);
    EXPECT_EQ(trace, "");
    // 1.1 seconds in all, past the one second that both wait for.
    Play(0.6);
    EXPECT_EQ(trace, "e") << "woken before its time: when its time comes";
    Play(5);
    EXPECT_EQ(trace, "e") << "its time has come, but it has not been woken";
    late.Wake();
    Step();
    EXPECT_EQ(trace, "el");
}

TEST_F(RoutineTest, AConditionThatFailsEndsItsRoutineInThatFrameAndTheWalkGoesOn) {
    struct Mark {
        // Runs when the coroutine's frame is destroyed, so the trace shows when the routine's
        // locals are freed and not just when it stops running.
        ~Mark() { trace += '~'; }
        std::string& trace;
    };
    RoutineHandle failing = Start([&]() -> Routine {
        const Mark mark{trace};
        // The first question comes at the start, while the trace is empty, and answers false. Once
        // the test has added 'x' the next question throws, which places the failure inside the
        // walk.
        co_await Wait{.condition = [&] { return trace.empty() ? false : throw std::runtime_error("expected"); },
                      .untilWoken = true};
        trace += '!';
    });
    Start([&]() -> Routine {
        co_await NextFrame();
        trace += 'a';
        co_await Wait{.untilWoken = true};
    });
    trace += 'x';
    failing.Wake();
    Step();
    // The failing routine is asked first, yet 'a' still follows: the exception ends one routine
    // and not the walk. The '~' comes last because freeing waits for the end of the frame.
    EXPECT_EQ(trace, "xa~") << "freed with the frame's clean-up";
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(CountedErrors::Take(), 1);
}

TEST_F(RoutineTest, EndedInMidStepItFinishesTheStepAndIsNeverResumed) {
    // Declared before the endings so that the first of them can stop the routine from within its
    // own step.
    RoutineHandle self;
    const std::function<void()> endings[] = {
        [&] { self.Stop(); },
        [&] { host->StopAllRoutines(); },
        [&] {
            // Deactivating ends the routine for good; activating the object again straight away
            // must not revive it.
            host->Object().SetActive(false);
            host->Object().SetActive(true);
        },
        [&] { host->Object().Recycle(); },
        [&] { host->RemoveImmediate(); },
        [&] { host->Object().DestroyImmediate(); },
    };
    for (const auto& end : endings) {
        host = SceneObject::Create().AddComponent<Component>();
        trace.clear();
        self = Start([&]() -> Routine {
            co_await Routine::From([&]() -> Routine {
                // Forty characters are more than common standard libraries keep inside the string
                // itself, so the text is on the heap. Reading it after the ending shows that the
                // frame and its locals last until the step is done.
                const std::string local(40, 'x');
                co_await NextFrame();
                end();
                trace += local.back();
            });
            // The outer routine would get here next, so a '!' in the trace would mean that it was
            // resumed after its end.
            co_await Note('!');
        });
        Step(3);
        EXPECT_EQ(trace, "x");
        EXPECT_EQ(world.Routines().RunningCount(), 0);
    }
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsOwnRoutineAndReleasesThoseWaitingForIt) {
    const RoutineHandle failing = Start([&]() -> Routine {
        co_await Routine::From([]() -> Routine {
            co_await NextFrame();
            throw std::runtime_error("expected");
        });
        trace += '!';
    });
    Start([&]() -> Routine {
        // Waits through the handle and not as a parent. The failure counts as an end, so this one
        // goes on in the same frame, while the routine that awaited the throwing one directly ends
        // with it and never adds '!'.
        co_await failing;
        trace += 'a';
    });
    Step();
    EXPECT_EQ(trace, "a");
    // One throw is one error, although it passes through two nested routines.
    EXPECT_EQ(CountedErrors::Take(), 1);
}

TEST_F(RoutineTest, RoutinesDueTogetherResumeInTheOrderStartedWhateverTheyWaitFor) {
    Start([&]() -> Routine {
        co_await RealSeconds(3);
        trace += 'a';
    });
    Start([&]() -> Routine {
        co_await NextFrame();
        trace += 'n';
    });
    Start([&]() -> Routine {
        co_await RealSeconds(1);
        trace += 'b';
    });
    Start([&]() -> Routine {
        co_await Seconds(0.01);
        trace += 'c';
    });
    // A single frame of five seconds makes all four due at once. By due time the third would come
    // before the first; by start order the trace is "anbc".
    world.Step(5);
    EXPECT_EQ(trace, "anbc");
}

TEST_F(RoutineTest, AWaitByBothClocksEndsWhenTheLaterOneComes) {
    Start([&]() -> Routine {
        co_await Wait{.frames = 1, .seconds = 1, .realSeconds = 10};
        trace += 'x';
    });
    // Ten real seconds pass here but only a third of a second of game time. The 0.6 that follows
    // makes about 0.93, and the last 0.1 crosses one second.
    world.Step(10);
    Play(0.6);
    EXPECT_EQ(trace, "") << "game time moves a third of a second at most in one frame";
    Play(0.1);
    EXPECT_EQ(trace, "x");
}

TEST_F(RoutineTest, OneStoppedOrLeftOwnerlessWhileWaitingForATimeOrAsleepIsFreedAtOnce) {
    struct Mark {
        ~Mark() { trace += '~'; }
        std::string& trace;
    };
    const std::function<void()> endings[] = {
        [&] { world.Routines().StopAll(); },
        [&] { host->Object().DestroyImmediate(); },
    };
    for (const auto& end : endings) {
        host = SceneObject::Create().AddComponent<Component>();
        trace.clear();
        const RoutineHandle sleeper = Start([&]() -> Routine {
            const Mark mark{trace};
            co_await Seconds(60);
            trace += 'z';
        });
        const RoutineHandle asleep = Start([&]() -> Routine {
            const Mark mark{trace};
            co_await Wait{.condition = [] { return false; }, .untilWoken = true};
            trace += 'q';
        });
        // Has no mark, so it is silent when freed. Its wait of 120 seconds is there to be
        // outlasted by the 130 played at the end, which would show a 'y' if it had survived.
        Start([&]() -> Routine {
            co_await Seconds(120);
            trace += 'y';
        });
        Step();
        end();
        Step();
        EXPECT_EQ(trace, "~~") << "its locals go with it, not when its time comes";
        EXPECT_FALSE(sleeper.IsRunning());
        EXPECT_FALSE(asleep.IsRunning());
        Play(130);
        EXPECT_EQ(trace, "~~");
    }
}

// The clean-up looks at routines only after a life that one of them was started with has ended, not after any life:
// each way that such a life ends, whoever holds it, frees its routine and the routine's locals in the next frame.
TEST_F(RoutineTest, ARoutineIsFreedTheFrameAfterItsOwnersLifeEndsHoweverThatLifeEnds) {
    struct Mark {
        ~Mark() { trace += '~'; }
        std::string& trace;
    };
    Owner group;
    // Holding the owner in an optional lets the test end its life at a chosen moment: emplace
    // makes a fresh owner and reset destroys it.
    std::optional<Owner> held;
    Handle<Component> other;
    const auto onHost = [&](Routine routine) { return host->StartRoutine(std::move(routine)); };
    const struct {
        const char* name;
        std::function<RoutineHandle(Routine)> start;
        std::function<void()> end;
    } ways[] = {
        {"its object deactivated", onHost, [&] { host->Object().SetActive(false); }},
        {"its component's routines stopped", onHost, [&] { host->StopAllRoutines(); }},
        {"a group renewed", [&](Routine routine) { return StartRoutine(group, std::move(routine)); },
         [&] { group.RenewLife(); }},
        {"an owner gone", [&](Routine routine) { return StartRoutine(held.emplace(), std::move(routine)); },
         [&] { held.reset(); }},
        {"the life of a handle's object, destroyed",
         [&](Routine routine) {
             other = SceneObject::Create().AddComponent<Component>();
             // Passes the life taken from the handle and not an owner, so the routine is tied to
             // an object other than the host.
             return StartRoutine(other.Life(), std::move(routine));
         },
         [&] { other->Object().DestroyImmediate(); }},
    };
    for (const auto& way : ways) {
        host = SceneObject::Create().AddComponent<Component>();
        trace.clear();
        const RoutineHandle routine = way.start(Routine::From([&]() -> Routine {
            const Mark mark{trace};
            co_await Seconds(60);
            trace += 'z';
        }));
        // Shows that the routine outlasts a frame while its owner lives; without this, one freed
        // too early would pass the checks below.
        Step();
        ASSERT_TRUE(routine.IsRunning()) << way.name;
        way.end();
        Step();
        // One frame after the end the mark is there, far short of the 60 seconds waited for, and
        // without a 'z'.
        EXPECT_EQ(trace, "~") << way.name;
        EXPECT_FALSE(routine.IsRunning()) << way.name;
    }
}

}  // namespace
