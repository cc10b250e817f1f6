#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

class Bitmap;
class DrawList;
class RenderDevice;
struct SDL_Renderer;
struct SDL_Window;

/// The game's window on the desktop: resizable, and drawn at the screen's full resolution.
class GameWindow {
public:
    /// Throws `std::runtime_error`, with one line for the user, when there is no display or no way to draw.
    GameWindow(const std::string& title, Vec2Int size, bool isFullscreen);
    ~GameWindow();

    /// Tells the player on the desktop, in a box of its own, and waits until it is closed. With no display it does
    /// nothing, so whatever must not be lost goes to the log as well.
    static void ShowError(const std::string& title, const std::string& text);

    /// What the player has done since the last call. It also brings the three flags up to date.
    std::vector<InputEvent> PollInput();
    bool HasFocus() const { return _hasFocus; }
    bool IsMinimised() const;
    /// By the close button, SIGINT or SIGTERM.
    bool IsCloseRequested() const { return _isCloseRequested; }

    Vec2Int SizeInPixels() const;
    void SetEditingText(bool editing);
    /// What the desktop shows for the window.
    void SetIcon(const Bitmap& picture);
    /// Hands the list over to be drawn, and shows the picture handed over before it. Where the graphics driver draws
    /// on threads of its own, that drawing goes on while the game makes its next frame, rather than holding the game
    /// until it is done; so the screen shows each picture a frame later. Elsewhere the picture is shown at once.
    void Show(const DrawList& list);
    /// Hands over what has been queued on the window's renderer, as `Show` does with its list.
    void HandOver();
    /// Shows the picture handed over last, if it is not on the screen yet.
    void ShowHandedOver();

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    std::unique_ptr<RenderDevice> _device;
    /// Sends what is queued to the graphics card's drawing without waiting for it, where the renderer has a way to.
    void (*_startDrawing)() = nullptr;
    bool _isHandedOver = false;
    /// True until told otherwise, since a display with no window manager never gives the focus to anyone.
    bool _hasFocus = true;
    bool _isCloseRequested = false;
};
