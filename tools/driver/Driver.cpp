/*
 * Plays scripts against an application whose clock moves only when the driver moves it. Run hands
 * each line to RunCommand, which finds the command in a register; waits, taps, drags and key
 * presses come down to Step, which advances the clock and the application one frame at a time.
 * Skip is the exception and jumps over a stretch in one go. Launch and Close bracket each run of
 * the application, and _isRunning tells the other methods whether it may still be stepped.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "base/Maths.h"
#include "base/text/Text.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/WidgetSearch.h"

namespace {

constexpr std::uint64_t DefaultSeed = 1;

std::int64_t FramesIn(double seconds) {
    // Rounds to the nearest frame, so less than half a frame gives 0; a huge time ends at the
    // largest count.
    return Maths::SaturatingCast<std::int64_t>(std::round(seconds * Driver::FramesPerSecond));
}

TimeSpan TimeOf(std::int64_t frames) {
    return TimeSpan::FromSeconds(static_cast<double>(frames) / Driver::FramesPerSecond);
}

}  // namespace

Driver::Driver(Options options, std::ostream& output)
    : _options(std::move(options)), _output(output), _chance(~_options.desktop.seed.value_or(DefaultSeed)) {
    // A reference into _options, so the defaults filled in here hold for later launches too.
    DesktopOptions& desktop = _options.desktop;
    if (desktop.startUtc) _clock.SetUtcNow(*desktop.startUtc);
    if (desktop.dataDir.empty()) desktop.dataDir = _ownFolder.emplace().Root();
    if (desktop.language.empty()) desktop.language = "en-US";
    desktop.clock = &_clock;
    desktop.opensLinks = false;
    _options.isMuted = !_options.isAloud;
    Relaunch();
}

void Driver::Run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    Run(lines, "script");
}

void Driver::Run(std::istream& script, std::string_view source) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        const std::string_view line = Text::TrimView(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunCommand(line);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("{}:{}: {}: {}", source, number, line, error.what()));
        }
    }
}

void Driver::RunCommand(std::string_view line) {
    Arguments arguments(line);
    const auto command = Register<Command>::All().find(arguments.Word());
    if (command == Register<Command>::All().end()) throw DriveError("there is no such command; --help lists them");
    command->second.run(*this, arguments);
    // Only the command knows how many words it takes, so leftovers show up after it has run.
    if (!arguments.IsEmpty()) throw DriveError(fmt::format("'{}' is too much", arguments.Rest()));
}

Json Driver::State(std::string_view key) {
    const std::vector<std::string> path = Text::Split(key, '.');
    const auto entry = Register<StateKey>::All().find(path.front());
    if (entry == Register<StateKey>::All().end()) throw DriveError(fmt::format("the state has no '{}'", key));
    const Json whole = entry->second.read(*this);
    const Json* value = &whole;
    for (size_t i = 1; i < path.size(); ++i) value = &value->Get(path[i]);
    // Returned as a copy, since value points into a local.
    return *value;
}

void Driver::Step(std::int64_t frames) {
    for (; frames > 0 && _isRunning; --frames) {
        // A real server needs real time, or a script's patience would run out before any answer could come.
        const HttpClient& http = Ambient<HttpClient>::Get();
        if (!_network && http.HasNetwork() && http.PendingCount() > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / FramesPerSecond));
        }
        if (_options.isAloud) KeepToRealTime();
        // A frame is no whole number of ticks, so adding one length over and over would drift.
        _clock.Advance(TimeOf(_frames + 1) - TimeOf(_frames));
        // Raised after the clock has moved, since both TimeOf calls need the old count.
        ++_frames;
        _application->Step(1.0 / FramesPerSecond);
        if (_application->GetWorld().IsQuitRequested()) Quit();
        if (_isRunning && !_frameWatches.empty() && _frameWatches.front().condition()) {
            // Taken off the queue before it runs, since the action may queue another watch or step
            // further frames. At most one watch fires per frame, oldest first.
            const std::function<void()> action = std::move(_frameWatches.front().action);
            _frameWatches.pop_front();
            action();
        }
    }
}

void Driver::KeepToRealTime() {
    using Clock = std::chrono::steady_clock;
    const auto played = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(_frames) / FramesPerSecond));
    // Set as if the frames so far had run on time. When play falls behind, sleep_until returns at
    // once and the frames catch up.
    if (!_realStart) _realStart = Clock::now() - played;
    std::this_thread::sleep_until(*_realStart + played);
}

void Driver::AtFrameWhen(std::function<bool()> condition, std::function<void()> action) {
    _frameWatches.push_back({std::move(condition), std::move(action)});
}

void Driver::EachLaunch(std::function<std::shared_ptr<void>()> hook) {
    if (_application) _launchHeld.push_back(hook());
    _launchHooks.push_back(std::move(hook));
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last: 2 frames give up to 3
    // tests.
    for (std::int64_t framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0 || !_isRunning) return false;
        Step();
    }
    return true;
}

void Driver::Skip(double seconds) {
    if (_isRunning) _application->SetPaused(true);
    // Moved while the application is paused; with none running, just the clock moves. _frames
    // stays as it is, so KeepToRealTime does not wait out the skipped time.
    _clock.AdvanceSeconds(seconds);
    if (!_isRunning) return;
    _application->SetPaused(false);
    _application->Step(seconds);
}

void Driver::Send(const InputEvent& event) {
    if (!_isRunning) return;
    InputSystem::Current().Feed(event);
    while (_isRunning && InputSystem::Current().HasWaitingEvents()) Step();
}

void Driver::Tap(Vec2 point) {
    Send(FingerEvent{FingerEvent::Action::Press, point});
    Step();
    Send(FingerEvent{FingerEvent::Action::Release, point});
}

void Driver::Tap(const Widget& widget) {
    const std::optional<Vec2> centre = WidgetSearch::ScreenCentre(widget);
    if (!centre) throw DriveError(fmt::format("{} is on no canvas that a camera shows", widget.Object().Path()));
    Tap(*centre);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Send(FingerEvent{FingerEvent::Action::Press, from});
    // At least one move, so a drag of 0 seconds still reaches its end. With 4 frames the moves lie
    // at 1/4, 1/2, 3/4 and 1 of the way.
    const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        Send(FingerEvent{FingerEvent::Action::Move, glm::mix(from, to, static_cast<float>(frame) / frames)});
    }
    Send(FingerEvent{FingerEvent::Action::Release, to});
}

void Driver::Press(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void Driver::Quit() {
    // Clears the flag first, so a second call does nothing.
    if (std::exchange(_isRunning, false)) _application->Quit();
}

void Driver::Relaunch() {
    Close();
    Launch(_options.desktop.dataDir);
    _application->Start();
}

void Driver::LaunchBlank() {
    Close();
    // emplace drops the earlier blank folder, so Close has to come first. Unlike Relaunch, this
    // leaves Start to the caller.
    Launch(_blankFolder.emplace().Root());
}

Driver::~Driver() {
    Close();
}

void Driver::Close() {
    Quit();
    // Newest first: what a hook installs may stand in front of what an earlier one did.
    while (!_launchHeld.empty()) _launchHeld.pop_back();
    // Built on the application's backend, so it goes before the application.
    _network.reset();
    _application.reset();
}

void Driver::Launch(const Path& dataFolder) {
    Options options = _options;
    options.desktop.dataDir = dataFolder;
    // With the same seed again, a second launch would hand out the ids of the first.
    options.desktop.seed = _options.desktop.seed.value_or(DefaultSeed) + _launches++;
    _application = std::make_unique<Application>(options);
    // Stays empty without a local backend, which Step takes as the sign of a real server.
    if (Backend* backend = _application->LocalBackend()) _network.emplace(*backend, _faults);
    _isRunning = true;
    // Runs once _isRunning is set, so hooks can step the driver, and before Relaunch calls Start.
    for (const auto& hook : _launchHooks) _launchHeld.push_back(hook());
}
