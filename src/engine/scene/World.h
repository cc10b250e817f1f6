#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/Ambient.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UpdateList.h"

/// When in a frame a `WorldSystem` runs. The whole frame, in order:
/// scene loads, `Start`, Input, Widgets, fixed steps, `Update`, routines, Timers, Tweens, Animation, `LateUpdate`,
/// Layout, end-of-frame routines, deferred destruction.
/// `Late` runs just before the components' late updates, once those that came to run in the frame have started.
enum class FramePhase { Input, Widgets, Timers, Tweens, Animation, Late, Layout, Never };

/// A part of the engine that exists once in a world, such as the list of tweens. Made on first use.
class WorldSystem : public Owner {
public:
    explicit WorldSystem(FramePhase phase = FramePhase::Never) : _phase(phase) {}
    virtual ~WorldSystem() = default;

private:
    friend class World;
    virtual void Tick() {}

    FramePhase _phase;
};

/// What the functions of `Time` read.
struct FrameTime {
    std::int64_t frame = 0;
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
};

/// The scenes and everything that runs in them. The newest world is the current one. It draws nothing and reads no
/// clock: whoever owns it says how much time each frame takes.
class World {
public:
    World();
    ~World();

    static World& Current() { return Ambient<World>::Get(); }

    /// Runs one frame, `realSeconds` after the one before.
    void Step(double realSeconds);

    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();

    /// Asks the world's owner to quit after this frame.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// The size of the picture, in pixels.
    Vec2Int ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2Int size);
    Signal<> OnScreenResized;

    SceneManager& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }
    /// The components that a frame's late updates visit, as of the last sweep.
    std::size_t LateUpdatesListed() const { return _lateUpdates.Size(); }
    FrameTime& Timing() { return _time; }

    template <std::derived_from<WorldSystem> T>
    T& System() {
        // Asked for many times a frame; finding a type by its name would cost more than what is asked of it.
        static const std::size_t slot = NextSystemSlot();
        if (slot < _systemsBySlot.size() && _systemsBySlot[slot]) return static_cast<T&>(*_systemsBySlot[slot]);
        const auto known = _systemsByType.find(typeid(T));
        WorldSystem& system = known != _systemsByType.end() ? *known->second : AddSystem(std::make_unique<T>());
        if (slot >= _systemsBySlot.size()) _systemsBySlot.resize(slot + 1);
        _systemsBySlot[slot] = &system;
        return static_cast<T&>(system);
    }

private:
    friend class Component;
    friend class SceneObject;

    /// A place of its own in `_systemsBySlot` for each class of system.
    static std::size_t NextSystemSlot();
    WorldSystem& AddSystem(std::unique_ptr<WorldSystem> system);
    void Enlist(Component& component);
    /// Puts a running component on the lists of the hooks that it has not declined and is not on.
    void ListForHooks(Component& component);
    void Broadcast(std::string_view what, const std::function<void(Component&)>& call);

    void AdvanceTime(double realSeconds);
    void StartComponents();
    void RunFixedSteps();
    void RunSystems(FramePhase phase);
    void CollectGarbage();

    Ambient<World>::Scope _asCurrent{*this};
    FrameTime _time;
    double _fixedTimeOwed = 0;
    int _targetFrameRate = 60;
    Vec2Int _screenSize{1280, 720};
    bool _isQuitRequested = false;

    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::unordered_map<std::type_index, WorldSystem*> _systemsByType;
    /// The same, by the place of each class; null for none.
    std::vector<WorldSystem*> _systemsBySlot;
    SceneManager _scenes;
    RoutineScheduler _routines;

    std::vector<Component*> _unstarted;
    UpdateList _fixedUpdates{UpdateHook::Fixed};
    UpdateList _updates{UpdateHook::Frame};
    UpdateList _lateUpdates{UpdateHook::Late};

    // The doomed are destroyed at the end of the frame; the dead keep their memory until then.
    std::vector<SceneObject*> _doomedObjects;
    std::vector<Component*> _doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
};
