#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/SRLog.h"
#include "engine/scene/Component.h"

/// One state of a `StateMachine`. Its callbacks belong to the machine, so they may capture a component of the same
/// object.
template <NamedEnum TEnumState, NamedEnum TEnumTransition>
class State {
public:
    explicit State(TEnumState id) : _stateID(id) {}

    TEnumState ID() const { return _stateID; }

    void AddTransition(TEnumTransition transition, TEnumState toState) {
        if (!_dicTransition.emplace(transition, toState).second) {
            SRLog::LogErrorFormat("[Error] 이미 transition[{}]이 있습니다. ", transition);
        }
    }

    std::optional<TEnumState> TryGetNextState(TEnumTransition transition) const {
        const auto found = _dicTransition.find(transition);
        return found == _dicTransition.end() ? std::nullopt : std::optional(found->second);
    }

    std::function<void()> OnStateEnter;
    /// Makes the routine that runs while the state is current.
    std::function<Routine()> OnStateUpdate;
    std::function<void(TEnumTransition)> OnStateExit;

private:
    TEnumState _stateID;
    std::map<TEnumTransition, TEnumState> _dicTransition;
};

/// A finite-state machine whose states run over many frames. A transition that the current state does not list is
/// declined in silence, and so is one asked for from `OnStateExit` or `OnStateChange`; any other happens at once.
template <NamedEnum TEnumState, NamedEnum TEnumTransition>
class StateMachine : public Component {
public:
    using StateType = State<TEnumState, TEnumTransition>;

    /// Null when there already is such a state.
    StateType* AddNewState(TEnumState id) {
        const auto [entry, isNew] = _dicStates.try_emplace(id, id);
        if (isNew) return &entry->second;
        SRLog::LogErrorFormat("[Error] 이미 StateID [{}]이 있습니다. ", id);
        return nullptr;
    }

    StateType* TryGetState(TEnumState id) {
        const auto found = _dicStates.find(id);
        return found == _dicStates.end() ? nullptr : &found->second;
    }

    void StartFSM(TEnumState startStateID) {
        _currentState = FindOrComplain(startStateID);
        RefreshFSM();
    }

    /// Enters the current state again, without leaving it first.
    void RefreshFSM() {
        StopUpdate();
        if (_currentState) Enter();
    }

    void Transition(TEnumTransition transition) {
        if (_isInTransition) return;
        if (!_currentState) return SRLog::LogError("[Error] 현재 스테이트가 없습니다.");
        const auto nextID = _currentState->TryGetNextState(transition);
        StateType* next = nextID ? FindOrComplain(*nextID) : nullptr;
        if (!next) return;

        StopUpdate();
        if (_currentState->OnStateExit) WhileClosed([&] { _currentState->OnStateExit(transition); });
        _prevStateID = _currentState->ID();
        _currentState = next;
        Enter();
    }

    TEnumState CurrentStateID() const { return _currentState ? _currentState->ID() : TEnumState{}; }
    TEnumState PrevStateID() const { return _prevStateID; }

    /// Runs on every entry, before the state's own `OnStateEnter`.
    std::function<void()> OnStateChange;

private:
    StateType* FindOrComplain(TEnumState id) {
        StateType* state = TryGetState(id);
        if (!state) SRLog::LogErrorFormat("[Error] 상태 ID[{}]에 해당하는 상태가 존재 하지 않습니다,", id);
        return state;
    }

    void Enter() {
        const Lifetime visit = _visit.Life();
        const StateType& state = *_currentState;
        if (OnStateChange) WhileClosed(OnStateChange);
        if (state.OnStateEnter) state.OnStateEnter();

        // The callbacks may have moved on to another state, which has then started its own routine.
        if (visit.IsAlive() && state.OnStateUpdate && Object().IsActive()) {
            ::StartRoutine(visit, state.OnStateUpdate());
        }
    }

    /// Runs `action` with transitions shut out, and lets them in again even if it throws.
    void WhileClosed(const std::function<void()>& action) {
        _isInTransition = true;
        try {
            action();
        } catch (...) {
            _isInTransition = false;
            throw;
        }
        _isInTransition = false;
    }

    void StopUpdate() { _visit.RenewLife(); }
    void OnDisable() override { StopUpdate(); }

    std::map<TEnumState, StateType> _dicStates;
    StateType* _currentState = nullptr;
    TEnumState _prevStateID{};
    bool _isInTransition = false;
    /// Lives as long as one stay in a state, and owns its update routine.
    Owner _visit;
};
