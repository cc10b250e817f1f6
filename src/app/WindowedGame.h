#pragma once

#include "app/Application.h"
#include "engine/drawing/DrawList.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Presence.h"

/// The game as a player runs it: in a window, on the machine's own time.
class WindowedGame : public Owner {
public:
    explicit WindowedGame(const Options& options);

    /// Plays until the player or the game asks to quit.
    void Run();

private:
    void RunFrame(double now);
    void Draw();

    Application _application;
    GameWindow _window;
    Presence _presence;
    DrawList _drawList;
    double _lastFrameAt = 0;
};
