#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "base/files/TemporaryFolder.h"
#include "driver/Registry.h"
#include "engine/input/InputEvent.h"
#include "support/FaultyNetwork.h"

class Widget;

/// Runs the real game with no window, on virtual time, as fast as it can (or, aloud, at the speed of real time). Unless
/// the options say otherwise, every run has the same seed, date and language, and a data folder of its own. Whatever
/// fails throws a `DriveError`.
class Driver {
public:
    static constexpr int FramesPerSecond = 45;

    /// The game's first scene loads in the first frame.
    explicit Driver(Options options = {}, std::ostream& output = std::cout);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs commands, one a line, up to the first that fails. Blank lines and those that start with '#' are skipped.
    void Run(std::string_view script);
    void Run(std::istream& script, std::string_view source);

    /// The value of a `StateKey`; "a.b" is a member of one.
    Json State(std::string_view key);

    void Step(std::int64_t frames = 1);
    void Wait(double seconds);
    /// Plays until the condition holds; false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Pauses the game, moves the clock on, and resumes.
    void Skip(double seconds);
    /// Runs `action` once, at the end of the first frame after which `condition` holds, whatever the script is doing
    /// then. Watches wait their turn: each is looked at only once the one before it has run.
    void AtFrameWhen(std::function<bool()> condition, std::function<void()> action);
    /// Runs `hook` for the application now running and for each launched after it. What it gives lives until that
    /// application has quit, and is let go before the application itself.
    void EachLaunch(std::function<std::shared_ptr<void>()> hook);
    int WaitingFrameWatches() const { return static_cast<int>(_frameWatches.size()); }

    // Each plays until the game has seen the input. Points are screen points, from the bottom left.
    void Send(const InputEvent& event);
    void Tap(Vec2 point);
    /// At the widget's centre.
    void Tap(const Widget& widget);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Press(Key key);

    /// False once the game has quit, also by its own wish.
    bool IsRunning() const { return _isRunning; }
    void Quit();
    /// Quits, and starts the game again on the same data folder.
    void Relaunch();
    /// Quits, and makes an application with an empty world and an empty data folder. `Relaunch` goes back.
    void LaunchBlank();

    /// How many applications have been made so far: each stands for one run of the game's process.
    std::uint64_t Launches() const { return _launches; }
    Application& App() { return *_application; }
    /// Of the line to the local backend. They last through a relaunch.
    NetworkFaults& Faults() { return _faults; }
    const Options& LaunchOptions() const { return _options; }
    /// The window's size in the launches from now on. The one running keeps its own, which `resize` changes.
    void SetLaunchSize(Vec2Int size) { _options.size = size; }
    ManualClock& GetClock() { return _clock; }
    /// Chance for the driver's own use, which leaves the game's undisturbed.
    RandomSource& Chance() { return _chance; }
    /// A program at the other end of a pipe may be waiting for a line: flush what it must see at once.
    std::ostream& Output() { return _output; }

private:
    /// Waits for the wall clock to catch up with the frames played, so that what is heard keeps pace with the game.
    void KeepToRealTime();
    void RunCommand(std::string_view line);
    void Close();
    void Launch(const Path& dataFolder);

    Options _options;
    std::ostream& _output;
    ManualClock _clock;
    SeededRandom _chance;
    std::int64_t _frames = 0;
    std::optional<std::chrono::steady_clock::time_point> _realStart;
    std::uint64_t _launches = 0;
    bool _isRunning = false;
    std::optional<TemporaryFolder> _ownFolder;
    std::optional<TemporaryFolder> _blankFolder;
    std::unique_ptr<Application> _application;
    NetworkFaults _faults;
    std::optional<Installed<HttpClient, FaultyNetwork>> _network;

    struct FrameWatch {
        std::function<bool()> condition;
        std::function<void()> action;
    };
    std::deque<FrameWatch> _frameWatches;
    std::vector<std::function<std::shared_ptr<void>()>> _launchHooks;
    std::vector<std::shared_ptr<void>> _launchHeld;
};
