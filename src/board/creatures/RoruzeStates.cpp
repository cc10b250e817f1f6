// The table of the creature's state machine, and its idling.

#include <initializer_list>
#include <utility>

#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/objects/skins/CreatureSkin.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "save/creatures/SCreatureData.h"

namespace {

using STATE = RoruzeBase::STATE;
using TRANSITION = RoruzeBase::TRANSITION;

constexpr float InitIdleSeconds = 5;
constexpr float IdleAfterRestSeconds = 5;
constexpr float IdleAfterHandlingSeconds = 3;
constexpr float IdleSeconds = 2;

float IdleSecondsAfter(STATE previous) {
    switch (previous) {
        case STATE::INIT_LOAD:
        case STATE::INIT_HATCH:
        case STATE::INIT_MERGE:
        case STATE::ROAMING: return IdleAfterRestSeconds;
        case STATE::DRAGING:
        case STATE::WAIT_ING:
        case STATE::SLEEP_ING: return IdleAfterHandlingSeconds;
        default: return IdleSeconds;
    }
}

/// The states after which a creature's rest may begin where the player does not see it whole, so that it first steps
/// into sight; not those where the player put it.
bool IsToStepIntoSightAfter(STATE previous) {
    switch (previous) {
        // Where a walk or a piece of work ended is not always where the player sees it: the walk was cut short, led
        // to the angel or into view, or a bubble, a widget or the view came over its end on the way.
        case STATE::ROAMING:
        case STATE::HARVEST_MOVE_TARGET:
        case STATE::A_HARVEST_MOVE_TARGET:
        case STATE::HARVEST_ING:
        case STATE::A_HARVEST_ING:
        case STATE::HARVEST_MOVE_DROP:
        case STATE::A_HARVEST_MOVE_DROP:
        case STATE::HARVEST_WAIT_DROP:
        case STATE::WAIT_MOVE_HOME:
        case STATE::SLEEP_MOVE_HOME:
        case STATE::MOVE_TO_ANGEL:
        case STATE::SPEECH_BUBBLE:
        // A creature that hatches where its egg was, or wakes on its house, may stand inside a bubble over that cell,
        // on the house itself or beside the cloud at the land's edge: it steps out to where it is seen, and stays where
        // it is when it is seen there already.
        case STATE::INIT_HATCH:
        case STATE::INIT_MERGE:
        case STATE::SLEEP_ING:
        case STATE::WAIT_ING: return true;
        default: return false;
    }
}

}  // namespace

void RoruzeBase::AddState(STATE id, Edges edges, std::function<void()> enter, std::function<Routine()> update,
                          std::function<void(TRANSITION)> exit) {
    auto* state = _fsm->AddNewState(id);
    if (!state) return;
    for (const auto& [transition, to] : edges) state->AddTransition(transition, to);
    state->OnStateEnter = std::move(enter);
    state->OnStateUpdate = std::move(update);
    state->OnStateExit = std::move(exit);
}

void RoruzeBase::AddStates() {
    AddRestStates();
    AddHarvestStates();
}

void RoruzeBase::AddRestStates() {
    const auto trigger = [this](const char* name) {
        return [this, name] {
            if (_skin) _skin->SetAnimTrigger(name);
        };
    };
    const auto oneFrameThen = [this](TRANSITION transition) {
        return [this, transition]() -> Routine {
            co_await NextFrame();
            Fire(transition);
        };
    };
    const auto leaveIdle = [this](TRANSITION) {
        if (_skin) _skin->SetAnimBool("idle", false);
        _waitingOrdered = false;
        StopMoving();
    };
    const auto wakeUp = [this] {
        ShowSkin(true);
        if (!_skin) return;
        // Woken in the very frame it lay down, it has not yet taken the trigger that lays it down and hides it.
        for (const char* lyingDown : {"sleep", "off"}) _skin->ResetAnimTrigger(lyingDown);
        _skin->SetAnimTrigger("wakeup");
    };

    AddState(STATE::INIT_LOAD,
             {{TRANSITION::INIT_FINISH, STATE::INIT_IDLE},
              {TRANSITION::CONTINUE_SLEEP, STATE::SLEEP_ING},
              {TRANSITION::ON_DESPAWN, STATE::DESPAWN}},
             [this] { OnEnterInitLoad(); }, oneFrameThen(TRANSITION::INIT_FINISH), {});
    for (const STATE hatch : {STATE::INIT_HATCH, STATE::INIT_MERGE}) {
        AddState(hatch, {{TRANSITION::INIT_FINISH, STATE::IDLE}, {TRANSITION::ON_DESPAWN, STATE::DESPAWN}},
                 trigger("hatch"), oneFrameThen(TRANSITION::INIT_FINISH), {});
    }
    AddState(
        STATE::INIT_IDLE,
        {{TRANSITION::INIT_FINISH, STATE::IDLE},
         {TRANSITION::HOME_WAIT, STATE::WAIT_MOVE_HOME},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::CONTINUE_SLEEP, STATE::SLEEP_ING},
         {TRANSITION::NO_STAMINA, STATE::SLEEP_MOVE_HOME},
         {TRANSITION::ORDER_HARVEST, STATE::HARVEST_MOVE_TARGET}},
        [this] { EnterInitIdle(); }, [this] { return CountDownIdle(true); }, leaveIdle);
    AddState(
        STATE::IDLE,
        {{TRANSITION::SELECT, STATE::SELECTED},
         {TRANSITION::NO_STAMINA, STATE::SLEEP_MOVE_HOME},
         {TRANSITION::ROAMING, STATE::ROAMING},
         {TRANSITION::AUTO_HARVEST, STATE::A_HARVEST_MOVE_TARGET},
         {TRANSITION::HOME_WAIT, STATE::WAIT_MOVE_HOME},
         {TRANSITION::ORDER_HARVEST, STATE::HARVEST_MOVE_TARGET},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::MOVE_TO_ANGEL, STATE::MOVE_TO_ANGEL},
         {TRANSITION::SPEECH_BUBBLE, STATE::SPEECH_BUBBLE}},
        [this] { EnterIdle(); }, [this] { return CountDownIdle(false); }, leaveIdle);
    AddState(
        STATE::SELECTED,
        {{TRANSITION::UNSELECTED, STATE::IDLE},
         {TRANSITION::DRAG_BEGINS, STATE::DRAGING},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::CANCEL, STATE::IDLE}},
        [this] {
            if (_skin) _skin->SetAnimBool("selecting", true);
        },
        {},
        [this](TRANSITION) {
            if (_skin) _skin->SetAnimBool("selecting", false);
        });
    AddState(STATE::DRAGING,
             {{TRANSITION::RELEASE_ON_OBJECT, STATE::DRAG_HARVEST},
              {TRANSITION::DRAG_ENDS, STATE::IDLE},
              {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
              {TRANSITION::CANCEL, STATE::IDLE}},
             {}, {}, {});
    AddState(
        STATE::WAIT_MOVE_HOME,
        {{TRANSITION::ARRIVED, STATE::WAIT_ING},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::CANCEL, STATE::IDLE}},
        {}, [this] { return WalkHomeToWait(); }, [this](TRANSITION) { StopMoving(); });
    AddState(
        STATE::WAIT_ING,
        {{TRANSITION::WAIT_FINISH, STATE::IDLE},
         {TRANSITION::HOME_DESTROY, STATE::IDLE},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::CANCEL, STATE::IDLE}},
        [this] { ShowSkin(false); }, {},
        [this, wakeUp](TRANSITION) {
            // Whatever ends the stay, it is no longer on the house's list.
            if (_sleepHouse) _sleepHouse->RemoveWaitingCreature(*this);
            wakeUp();
        });
    AddState(
        STATE::ROAMING,
        {{TRANSITION::ARRIVED, STATE::IDLE},
         {TRANSITION::SELECT, STATE::SELECTED},
         {TRANSITION::ORDER_HARVEST, STATE::HARVEST_MOVE_TARGET},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::SPEECH_BUBBLE, STATE::SPEECH_BUBBLE},
         {TRANSITION::CANCEL, STATE::IDLE}},
        {}, [this] { return Roam(); },
        [this](TRANSITION) {
            StopMoving();
            Tweens::Kill(Object());
        });
    AddState(
        STATE::SLEEP_MOVE_HOME,
        {{TRANSITION::ARRIVED, STATE::SLEEP_ING},
         {TRANSITION::SELECT, STATE::SELECTED},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::CANCEL, STATE::IDLE}},
        {}, [this] { return WalkHomeToSleep(); }, [this](TRANSITION) { StopMoving(); });
    AddState(
        STATE::SLEEP_ING,
        {{TRANSITION::SLEEP_FINISH, STATE::IDLE},
         {TRANSITION::HOME_DESTROY, STATE::IDLE},
         {TRANSITION::ON_DESPAWN, STATE::DESPAWN},
         {TRANSITION::CANCEL, STATE::IDLE},
         // A sleeper that finished while the board was full waits in its house.
         {TRANSITION::HOME_WAIT, STATE::WAIT_ING}},
        [this] {
            if (PrevStateID() != STATE::INIT_LOAD) CampEngine::Mod_CreatureMgr().CheckAndShowAllSleep();
        },
        {},
        [this, wakeUp](TRANSITION transition) {
            if (_sleepHouse && transition != TRANSITION::HOME_WAIT) _sleepHouse->RemoveSleepingCreature(UID());
            if (transition != TRANSITION::ON_DESPAWN && transition != TRANSITION::HOME_WAIT) wakeUp();
        });
    AddState(
        STATE::MOVE_TO_ANGEL,
        {{TRANSITION::WAIT_FINISH, STATE::IDLE}, {TRANSITION::SPEECH_BUBBLE, STATE::SPEECH_BUBBLE}}, {},
        [this] { return GoToAngel(); }, [this](TRANSITION) { StopMoving(); });
    AddState(
        STATE::SPEECH_BUBBLE, {{TRANSITION::WAIT_FINISH, STATE::IDLE}},
        [this] { PutDownCarriedResult(eAttachType::CREATURE_FSM_EXIT_MOVE_TO_DROP_HARVEST); },
        [this] { return Speak(); }, [this](TRANSITION) { StopMoving(); });
    AddState(STATE::DESPAWN, {}, {}, {}, {});
}

// Idling.

void RoruzeBase::EnterInitIdle() {
    _idleDuration = InitIdleSeconds;
    ShowSkin(false);
}

void RoruzeBase::EnterIdle() {
    ShowSkin(true);
    if (_skin) _skin->SetAnimBool("idle", true);
    _idleDuration = IdleSecondsAfter(PrevStateID());
    // Rest begins beside what it has just put down or what came down where it walked, not on it; what came down
    // where it no longer stands leaves it be.
    const std::optional<Rect> cameDown = std::exchange(_stepAsideFrom, std::nullopt);
    const STATE before = PrevStateID();
    if (cameDown && BodyArea().Overlaps(*cameDown) &&
        (before == STATE::ROAMING || before == STATE::HARVEST_MOVE_DROP || before == STATE::A_HARVEST_MOVE_DROP ||
         before == STATE::HARVEST_WAIT_DROP)) {
        StepAside(*cameDown);
    } else if (IsToStepIntoSightAfter(before)) {
        StepIntoSight();
    } else if (before == STATE::INIT_IDLE) {
        // A loaded creature is put about its house, which may lie out of the view, over the sky or under a thing, a
        // bubble or the HUD. It has not been seen yet: it first shows where the player sees it on the land, put
        // there rather than walking in.
        StepIntoSight(true);
    }
}

Routine RoruzeBase::CountDownIdle(bool isInit) {
    _restView = _lastView = std::nullopt;
    // Where its rest begins under a bubble, the player put it there or it had nowhere better: only a bubble that comes
    // over it later moves it. The same holds for a widget.
    _wasUnderABubble = IsUnderABubble();
    _wasUnderAWidget = IsUnderAWidget();
    // An arrow asks the player to tap its thing, whoever put the creature there: a rest that begins on it steps off it
    // once, as when the arrow comes, whatever the last rest saw.
    _wasOnAMarkedThing = false;
    while (_idleDuration > 0) {
        co_await NextFrame();
        _idleDuration -= Time::Delta();
        if (!isInit) KeepInSightOfTheView();
    }
    // Loaded creatures decide a frame after their countdown; awake ones at once.
    if (isInit) co_await NextFrame();
    DecideAfterIdle(isInit);
}

void RoruzeBase::DecideAfterIdle(bool isInit) {
    // A loaded creature that is still tired found no house to go on sleeping in: it walks off to look for one, which
    // it does every second, rather than sleep where it stands with no house to wake it.
    if (IsNeedToSleep() || (isInit && GetCurrentStemina() < 1)) {
        Fire(TRANSITION::NO_STAMINA);
    } else if (_waitingOrdered) {
        Fire(TRANSITION::HOME_WAIT);
    } else {
        Fire(isInit ? TRANSITION::INIT_FINISH : TRANSITION::ROAMING);
    }
}

void RoruzeBase::OnEnterInitLoad() {
    if (GetCurrentStemina() >= 1) return;
    if (!_data || _data->RemainSleepSec < 1) {
        // Its nap ran out while the game was closed, a broken-off rest with it.
        ClearSleepDistrubedRemainSec();
        RestoreStamina();
        return;
    }
    ContinueSleep(_data->RemainSleepSec);
}
