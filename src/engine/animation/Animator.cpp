#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "base/Guard.h"
#include "engine/animation/SharedAnimations.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Animator);

namespace {

/// Lengths are floats and time is a sum of frames: without some slack, a clip would often end a frame late.
constexpr double Slack = 1e-5;

}  // namespace

/// Advances the running animators of a world.
class AnimationSystem final : public WorldSystem {
public:
    AnimationSystem() : WorldSystem(FramePhase::Animation) {}

    void Add(Animator& animator, Lifetime ticking) { _running.push_back({&animator, std::move(ticking)}); }

private:
    struct Running {
        Animator* animator;
        Lifetime ticking;
    };

    void Tick() override {
        // By index, and only as far as now: animators that an event starts wait for the next frame.
        for (size_t i = 0, count = _running.size(); i < count; ++i) {
            if (_running[i].ticking.IsAlive()) Guard("an animator", [&] { _running[i].animator->Tick(Time::Delta()); });
        }
        std::erase_if(_running, [](const Running& running) { return !running.ticking.IsAlive(); });
    }

    std::vector<Running> _running;
};

void Animator::SetTrigger(std::string_view name) {
    if (_controller && _controller->HasTrigger(name)) _triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    _triggers.erase(std::string(name));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        _trueFlags.emplace(name);
    } else {
        _trueFlags.erase(std::string(name));
    }
}

void Animator::Play(std::string_view state) {
    const std::optional<size_t> found = _controller ? _controller->FindState(state) : std::nullopt;
    if (!found) return;
    Enter(*found);
    if (IsRunning()) Pose();
}

std::string_view Animator::StateName() const {
    return _controller ? _controller->states[_state].name : std::string_view();
}

float Animator::NormalizedTime() const {
    if (!_controller) return 1;
    if (!_triggers.empty() && NextTransition()) return 0;
    return static_cast<float>(Passes());
}

void Animator::TakeUpChangeTo(const SceneObject& part) {
    if (!_controller) return;
    for (AnimatedPart& shown : _parts[_state]) shown.TakeUpChangeTo(part);
}

void Animator::Configure(const Properties& properties) {
    _controller = SharedAnimations::ControllerOf(properties);
    _parts.reserve(_controller->states.size());
    for (const AnimatorController::State& state : _controller->states) {
        _parts.emplace_back(state.clip->tracks.begin(), state.clip->tracks.end());
    }
}

void Animator::CopyState(const Component& original) {
    if (!_controller) return;
    // The clone's parts were copied in mid-pose, so it must know what they look like at rest.
    const auto& source = static_cast<const Animator&>(original);
    _state = source._state;
    _time = source._time;
    _eventsSent = source._eventsSent;
    _trueFlags = source._trueFlags;
    for (size_t i = 0; i < _parts[_state].size(); ++i) _parts[_state][i].CopyRest(source._parts[_state][i]);
}

void Animator::Bind() {
    for (std::vector<AnimatedPart>& parts : _parts) {
        for (AnimatedPart& part : parts) part.Bind(Object());
    }
}

void Animator::OnEnable() {
    if (!_controller) return;
    World::Current().System<AnimationSystem>().Add(*this, _ticking.emplace().Life());
    Pose();
}

void Animator::OnDisable() {
    _ticking.reset();
    if (!Object().IsActive()) Reset();
}

void Animator::OnRecycle() {
    Reset();
    _trueFlags.clear();
}

double Animator::Passes() const {
    if (Clip().length <= 0) return 1;
    return _time > 0 ? (_time + Slack) / Clip().length : 0;
}

bool Animator::Holds(const Transition& transition) const {
    // From any state, only a trigger restarts the state that is playing: a bool would do so in every frame.
    const bool startsHere = transition.from.empty() ? transition.to != _state || !transition.trigger.empty()
                                                    : std::ranges::count(transition.from, _state) > 0;
    return startsHere && (!transition.waitsForEnd || _isAtEnd) &&
           (transition.trigger.empty() || _triggers.contains(transition.trigger)) &&
           (transition.flag.empty() || GetBool(transition.flag) == transition.flagValue);
}

const Animator::Transition* Animator::NextTransition() const {
    for (const Transition& transition : _controller->transitions) {
        if (Holds(transition)) return &transition;
    }
    return nullptr;
}

void Animator::Tick(double seconds) {
    TakeTransitions();

    const double wholePassesBefore = std::floor(Passes());
    _time += seconds;
    _isAtEnd = Passes() >= (Clip().loops ? wholePassesBefore + 1 : 1);
    Pose();
    SendEvents();
}

void Animator::TakeTransitions() {
    // A waiting trigger may lie more than one step away. The limit stops a ring of transitions that all hold.
    for (size_t step = 0; step < _controller->states.size(); ++step) {
        const Transition* transition = NextTransition();
        if (!transition) return;
        _triggers.erase(transition->trigger);
        Enter(transition->to);
        if (_triggers.empty() || !transition->trigger.empty()) return;
    }
}

void Animator::Enter(size_t state) {
    const size_t left = std::exchange(_state, state);
    _time = 0;
    _isAtEnd = false;
    _eventsSent = 0;
    for (AnimatedPart& part : _parts[left]) part.Restore();
}

void Animator::Reset() {
    _triggers.clear();
    if (_controller) Enter(0);
}

void Animator::Pose() {
    const AnimationClip& clip = Clip();
    const double time = clip.loops ? std::fmod(_time, clip.length) : std::min<double>(_time + Slack, clip.length);
    for (AnimatedPart& part : _parts[_state]) part.Show(_time > 0 ? static_cast<float>(time) : 0);
}

void Animator::SendEvents() {
    // Everything is read anew in each round, since a listener may change the state or stop the animator.
    while (IsRunning() && _time > 0 && !Clip().events.empty()) {
        const AnimationClip& clip = Clip();
        const size_t pass = _eventsSent / clip.events.size();
        const AnimationEvent& event = clip.events[_eventsSent % clip.events.size()];
        if ((pass > 0 && !clip.loops) || static_cast<double>(pass) * clip.length + event.time > _time + Slack) return;
        ++_eventsSent;
        Guard("an animation event", [&] { OnEvent.Emit(event); });
    }
}
