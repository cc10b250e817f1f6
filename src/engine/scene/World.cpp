/*
 * Drives a world frame by frame. `Step` advances the time, then alternates between starting new
 * components and running hooks, routines and systems, and ends with `CollectGarbage`. Destruction
 * is put off until then: the doomed are removed, the lists of bare pointers are swept, and only
 * after that is the memory of the dead freed.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "base/Guard.h"

namespace {

/// The most game time that one frame may take, so that a stall does not make things jump.
constexpr double LongestFrame = 1.0 / 3;

}  // namespace

World::World() = default;

World::~World() {
    do {
        _scenes.ClearAll();
        _scenes._lasting.Clear();
    } while (!_scenes.Active().Roots().empty());
    _routines.StopAll();
    CollectGarbage();

    // Newest first, since a system may use those that it found when it was made.
    while (!_systems.empty()) {
        const std::unique_ptr<WorldSystem> system = std::move(_systems.back());
        _systems.pop_back();
        // Both lookups forget the system before it is destroyed at the end of this round, so a
        // destructor that asks for it cannot get a dying one. The slot is emptied, not erased,
        // because each class keeps its number.
        std::erase_if(_systemsByType, [&](const auto& entry) { return entry.second == system.get(); });
        std::ranges::replace(_systemsBySlot, system.get(), nullptr);
    }
}

void World::Step(double realSeconds) {
    AdvanceTime(realSeconds);
    _scenes.RunRequests();
    StartComponents();
    RunSystems(FramePhase::Input);
    RunSystems(FramePhase::Widgets);
    RunFixedSteps();

    StartComponents();
    _updates.Run();
    _routines.Resume(ResumePoint::Update);
    RunSystems(FramePhase::Timers);
    RunSystems(FramePhase::Tweens);
    RunSystems(FramePhase::Animation);

    // A component enlisted during `Update` starts here, so it gets its `LateUpdate` in the same
    // frame.
    StartComponents();
    RunSystems(FramePhase::Late);
    _lateUpdates.Run();
    RunSystems(FramePhase::Layout);
    _routines.Resume(ResumePoint::EndOfFrame);
    CollectGarbage();
}

void World::SendFocus(bool focused) {
    Broadcast("a focus change", [=](Component& component) { component.OnFocus(focused); });
}

void World::SendPause(bool paused) {
    Broadcast("a pause", [=](Component& component) { component.OnPause(paused); });
}

void World::SendQuit() {
    Broadcast("the quit", [](Component& component) { component.OnQuit(); });
}

void World::SetScreenSize(Vec2Int size) {
    size = glm::max(size, Vec2Int(1));
    if (std::exchange(_screenSize, size) != size) Guard("a resize", [this] { OnScreenResized.Emit(); });
}

std::size_t World::NextSystemSlot() {
    // Shared by all worlds, so a class has the same slot in each, and a world's table may have
    // gaps.
    static std::size_t last = 0;
    return last++;
}

WorldSystem& World::AddSystem(std::unique_ptr<WorldSystem> system) {
    WorldSystem& added = *_systems.emplace_back(std::move(system));
    _systemsByType.emplace(typeid(added), &added);
    return added;
}

void World::Enlist(Component& component) {
    // One that is enabled again has already started, and only goes back on the hook lists.
    if (!component._hasStarted) _unstarted.push_back(&component);
    ListForHooks(component);
}

void World::ListForHooks(Component& component) {
    for (UpdateList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) list->Add(component);
}

void World::Broadcast(std::string_view what, const std::function<void(Component&)>& call) {
    for (const Handle<Component>& component : _scenes.FindAll<Component>()) {
        // An earlier call may have destroyed or stopped this one since the list was made.
        if (component && component->_isRunning) Guard(what, [&] { call(*component); });
    }
}

void World::AdvanceTime(double realSeconds) {
    // The cap comes before the scale: a stall of 2 seconds at scale 0.5 adds a sixth of a second
    // of game time, while real time gains the full 2.
    const double seconds = std::min(realSeconds, LongestFrame) * _time.scale;
    ++_time.frame;
    _time.now += seconds;
    _time.delta = static_cast<float>(seconds);
    _time.realNow += realSeconds;
    _time.realDelta = static_cast<float>(realSeconds);
    _fixedTimeOwed += seconds;
}

void World::StartComponents() {
    while (!_unstarted.empty()) {
        // Taken out as a whole, because a `Start` may enlist more; the outer loop picks those up.
        // The flag is set before the call, so a component listed twice starts once.
        for (Component* component : std::exchange(_unstarted, {})) {
            if (component->_isRunning && !std::exchange(component->_hasStarted, true)) {
                component->CallGuarded(&Component::Start);
            }
        }
    }
}

void World::RunFixedSteps() {
    // What is left over carries on to the next frame: 0.05 owed at a step of 0.02 runs two steps
    // and keeps 0.01.
    while (_fixedTimeOwed >= _time.fixedDelta) {
        _fixedTimeOwed -= _time.fixedDelta;
        StartComponents();
        _fixedUpdates.Run();
        _routines.Resume(ResumePoint::FixedStep);
    }
}

void World::RunSystems(FramePhase phase) {
    // By index, because a system may bring another into being.
    for (size_t i = 0; i < _systems.size(); ++i) {
        // Stays valid if `_systems` grows during the tick, since the vector holds pointers.
        WorldSystem& system = *_systems[i];
        if (system._phase == phase) Guard("the engine", [&] { system.Tick(); });
    }
}

void World::CollectGarbage() {
    // The hooks of one round may doom more for the next.
    do {
        for (Component* component : std::exchange(_doomedComponents, {})) component->RemoveImmediate();
        for (SceneObject* object : std::exchange(_doomedObjects, {})) object->DestroyImmediate();
        _routines.Sweep();
    } while (!_doomedComponents.empty() || !_doomedObjects.empty());

    // These lists hold bare pointers, so whatever no longer runs must leave them before the dead
    // are freed below.
    std::erase_if(_unstarted, [](const Component* component) { return !component->_isRunning; });
    for (UpdateList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) list->Sweep();

    // Freed as these go out of scope, since a destructor may add to the lists again.
    const auto components = std::exchange(_deadComponents, {});
    // Locals end in reverse order, so the objects are freed before the components.
    const auto objects = std::exchange(_deadObjects, {});
}
