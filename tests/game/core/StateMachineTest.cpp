/*
 * Tests a state machine in which each state can run a routine while it is current. The fixture
 * gives Idle, Busy and Asleep a routine that adds the state's letter to a shared string once a
 * frame. One step therefore shows which routines are alive: one letter for one, two letters if an
 * old routine was left running.
 */
#include "core/StateMachine.h"
#include "support/WorldTest.h"

namespace {

// Missing gets no state in the fixture, so the Vanish cause leads to a target that the machine
// can't find.
NAMED_ENUM(Mood, Unknown, Idle, Busy, Asleep, Missing);
NAMED_ENUM(Cause, Work, Tire, Vanish);

class StateMachineTest : public WorldTest {
protected:
    StateMachineTest() {
        for (const auto& [mood, mark] : {std::pair{Mood::Idle, 'i'}, {Mood::Busy, 'b'}, {Mood::Asleep, 's'}}) {
            auto& state = *machine.AddNewState(mood);
            state.OnStateUpdate = [this, mark] { return Tick(mark); };
            // Each state has the same three transitions, so a test can send any cause from
            // wherever it stands.
            state.AddTransition(Cause::Work, Mood::Busy);
            state.AddTransition(Cause::Tire, Mood::Asleep);
            state.AddTransition(Cause::Vanish, Mood::Missing);
        }
    }

    Routine Tick(char mark) {
        while (true) {
            co_await NextFrame();
            ticks += mark;
        }
    }

    std::string TicksOfOneFrame() {
        ticks.clear();
        Step();
        return ticks;
    }

    using Machine = StateMachine<Mood, Cause>;
    Machine& machine = SceneObject::Create().AddComponent<Machine>();
    std::string ticks;
};

TEST_F(StateMachineTest, OnlyTheCurrentStateHasARoutineHoweverItWasReached) {
    auto& busy = *machine.TryGetState(Mood::Busy);
    machine.StartFSM(Mood::Idle);
    // Starting and refreshing must replace the routine and not add a second one, which would give
    // "ii".
    machine.RefreshFSM();
    EXPECT_EQ(TicksOfOneFrame(), "i");

    // The machine is sent on while it is still entering Busy. Busy becomes the previous state and
    // its routine must not be left running beside that of Asleep.
    busy.OnStateEnter = [&] { machine.Transition(Cause::Tire); };
    machine.Transition(Cause::Work);
    EXPECT_EQ(TicksOfOneFrame(), "s");
    EXPECT_EQ(machine.PrevStateID(), Mood::Busy);

    busy.OnStateEnter = nullptr;
    // Here the state is left from inside its own routine, before the first wait. What follows the
    // transition must not keep ticking, or the frame would give a "b" as well.
    busy.OnStateUpdate = [&]() -> Routine {
        machine.Transition(Cause::Tire);
        co_await Tick('b');
    };
    machine.Transition(Cause::Work);
    EXPECT_EQ(TicksOfOneFrame(), "s");

    machine.Object().SetActive(false);
    EXPECT_EQ(TicksOfOneFrame(), "");
}

TEST_F(StateMachineTest, DeclinesRequestsFromAnExitAndSurvivesAMissingState) {
    // Asks for a second transition while the first is under way. Were it accepted, Work below
    // would end in Asleep and not in Busy.
    machine.TryGetState(Mood::Idle)->OnStateExit = [&](Cause) { machine.Transition(Cause::Tire); };
    machine.StartFSM(Mood::Idle);
    // The target has no state, so the machine goes on with Idle and its routine instead of
    // stopping.
    machine.Transition(Cause::Vanish);
    EXPECT_EQ(TicksOfOneFrame(), "i");
    machine.Transition(Cause::Work);
    EXPECT_EQ(machine.CurrentStateID(), Mood::Busy);
}

}  // namespace
