#include "platform/window/GameWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/devices/SdlRenderDevice.h"
#include "platform/window/SdlInput.h"

namespace {

constexpr Vec2Int SmallestSize{480, 270};

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

template <typename T>
T* Checked(T* made) {
    if (!made) FailToOpen(SDL_GetError());
    return made;
}

/// Whether SDL will try its OpenGL renderer first: its own first choice, unless it is told to take another. An empty
/// hint tells it nothing.
bool IsOpenGlRendererFirst() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return !asked || !*asked || SDL_strcasecmp(asked, "opengl") == 0;
}

SDL_Window* OpenWindow(const std::string& title, Vec2Int size, bool isFullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto open = [&](Uint32 more) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | more);
    };
    // A window made without OpenGL is destroyed and made again when an OpenGL renderer is put on it. Where OpenGL
    // cannot be had, the window is made without it, for a renderer that does without it.
    if (IsOpenGlRendererFirst()) {
        if (SDL_Window* window = open(SDL_WINDOW_OPENGL)) return window;
    }
    return Checked(open(0));
}

/// An OpenGL renderer's commands are drawn once they are flushed; the others draw when they show.
void (*StartDrawing(SDL_Renderer* renderer))() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return nullptr;
    return reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

}  // namespace

GameWindow::Video::Video() {
    // A finger and the mouse are each reported once, as what they are.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());

    // With no display SDL falls back to a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        FailToOpen("there is no display");
    }
    // SDL's renderers draw in two dimensions and never test depth; the buffer it asks for by default would only take
    // a screen's worth of memory on the card.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // SDL's OpenGL renderer compiles a shader program for every pixel format it takes, the YUV ones among them, as it
    // is made, and the driver keeps them all. The game draws only premultiplied BGRA pictures tinted by their vertices'
    // colour, which the fixed pipeline draws the same, pixel for pixel; on a software GL that is some 8 MB less.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
}

GameWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::ShowError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

GameWindow::GameWindow(const std::string& title, Vec2Int size, bool isFullscreen)
    : _window(OpenWindow(title, size, isFullscreen), SDL_DestroyWindow),
      _renderer(Checked(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC)), SDL_DestroyRenderer),
      _device(std::make_unique<SdlRenderDevice>(_renderer.get())),
      _startDrawing(StartDrawing(_renderer.get())) {
    const Vec2Int smallest = glm::min(size, SmallestSize);
    SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
}

GameWindow::~GameWindow() = default;

std::vector<InputEvent> GameWindow::PollInput() {
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) _isCloseRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _hasFocus = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _hasFocus = false;
        if (event.type == SDL_RENDER_DEVICE_RESET) _device = std::make_unique<SdlRenderDevice>(_renderer.get());
        // What was handed over before a reset may be lost, and is not worth a frame on the screen.
        if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) _isHandedOver = false;

        Vec2Int sizeInPoints;
        SDL_GetWindowSize(_window.get(), &sizeInPoints.x, &sizeInPoints.y);
        if (auto translated = TranslateInput(event, sizeInPoints, SizeInPixels())) input.push_back(*translated);
    }
    return input;
}

bool GameWindow::IsMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2Int GameWindow::SizeInPixels() const {
    Vec2Int size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

void GameWindow::SetEditingText(bool editing) {
    if (editing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    editing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void GameWindow::SetIcon(const Bitmap& picture) {
    // SDL wants straight colours; ours are multiplied by their opacity.
    Bitmap straight = picture;
    for (Pixel& pixel : straight.Pixels()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto undo = [alpha = pixel.a](std::uint8_t value) {
            return static_cast<std::uint8_t>(std::min(255, value * 255 / alpha));
        };
        pixel = {undo(pixel.b), undo(pixel.g), undo(pixel.r), pixel.a};
    }
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.Bytes(), straight.Width(), straight.Height(), 32,
                                           straight.BytesPerRow(), SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(_window.get(), surface.get());
}

void GameWindow::Show(const DrawList& list) {
    ShowHandedOver();
    _device->Render(list);
    HandOver();
}

void GameWindow::HandOver() {
    SDL_RenderFlush(_renderer.get());
    // A renderer that draws only as it presents gains nothing by waiting, and a resize between the two would lose
    // the picture: the software one's surface is made anew for the new size.
    if (_startDrawing) {
        _startDrawing();
        _isHandedOver = true;
    } else {
        SDL_RenderPresent(_renderer.get());
    }
}

void GameWindow::ShowHandedOver() {
    if (std::exchange(_isHandedOver, false)) SDL_RenderPresent(_renderer.get());
}
