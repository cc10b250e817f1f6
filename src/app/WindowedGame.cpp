/*
 * Drives the game in a window with one loop that takes in input, tracks whether the player is
 * present, steps the world and draws it. Run starts the application before the first frame and
 * quits it after the last. Each step covers the time since the one before, which RunFrame keeps in
 * _lastFrameAt.
 */
#include "app/WindowedGame.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/Guard.h"
#include "base/files/FileSystem.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/input/InputSystem.h"

namespace {

/// How often a paused game looks whether the player is back.
constexpr int PausedFrameRate = 10;

double SecondsNow() {
    return Ambient<Clock>::Get().Monotonic().TotalSeconds();
}

}  // namespace

namespace {

Options WithStoreSheet(Options options) {
    options.storeForm = DesktopStoreForm::Sheet;
    return options;
}

}  // namespace

WindowedGame::WindowedGame(const Options& options)
    : _application(WithStoreSheet(options)), _window("Quillmara", options.size, options.isFullscreen) {
    Guard("the window's icon", [this] {
        const Path icon = _application.Services().Folders().content / "icon.png";
        if (const std::optional<Bytes> png = Files::ReadIfExists(icon)) _window.SetIcon(Bitmap::FromPng(AsText(*png)));
    });
    _presence.OnFocus.Add(this, [this](bool focused) { _application.SetFocused(focused); });
    _presence.OnPause.Add(this, [this](bool paused) { _application.SetPaused(paused); });
}

void WindowedGame::Run() {
    const World& world = _application.GetWorld();
    _application.Start();
    _lastFrameAt = SecondsNow();

    // Each due time counts from the last due time, not from the end of the work, so small delays
    // do not add up. At 60 frames a second, a frame due at 10.000 that ends at 10.005 is followed
    // by one at 10.017; had it ended at 10.050, the next would start at once.
    double nextFrameAt = _lastFrameAt;
    while (!_window.IsCloseRequested() && !world.IsQuitRequested()) {
        RunFrame(SecondsNow());

        // The floor of 1 keeps a target rate of zero or less from reaching the division below.
        const int frameRate = _presence.IsPaused() ? PausedFrameRate : std::max(world.TargetFrameRate(), 1);
        const double now = SecondsNow();
        // A late frame is not made up for.
        nextFrameAt = std::max(nextFrameAt + 1.0 / frameRate, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt - now));
    }
    // The last frame is on the screen while the game saves.
    _window.ShowHandedOver();
    _application.Quit();
}

void WindowedGame::RunFrame(double now) {
    InputSystem& input = InputSystem::Current();
    for (InputEvent& event : _window.PollInput()) input.Feed(std::move(event));
    _presence.Observe(_window.HasFocus(), _window.IsMinimised(), now);
    // A paused turn leaves _lastFrameAt as it was, so the first step after a pause spans the whole
    // pause.
    if (_presence.IsPaused()) return;

    _application.GetWorld().SetScreenSize(_window.SizeInPixels());
    _application.Step(now - std::exchange(_lastFrameAt, now));
    _window.SetEditingText(input.IsEditingText());
    if (!_window.IsMinimised()) Guard("drawing", [this] { Draw(); });
}

void WindowedGame::Draw() {
    RenderSystem::Current().BuildDrawList(_drawList);
    _window.Show(_drawList);
}
