/*
 * Turns one SDL event at a time into the game's own input event and keeps nothing between calls.
 * Mouse positions come in window points and finger positions as fractions of the window; both
 * leave as pixels counted from the bottom left. An event that the game has no use for gives
 * `nullopt`.
 */
#include "platform/window/SdlInput.h"

#include <SDL.h>

namespace {

// Needs the `Key` values after `first` to stand in the same unbroken order as SDL's codes:
// `SDLK_c` is two steps past `SDLK_a`, so it gives the second key after `Key::A`.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return KeyAfter(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels) {
    using enum FingerEvent::Action;
    // SDL counts y down from the top. In a window 1080 pixels high, a point 100 below the top
    // becomes 980.
    const auto toScreen = [&](Vec2 fromTopLeft) { return Vec2(fromTopLeft.x, sizeInPixels.y - fromTopLeft.y); };
    const auto mouse = [&](FingerEvent::Action action, int x, int y) {
        // Scaling comes before the flip, which subtracts from a height in pixels. With 800 points
        // across 1600 pixels, x = 100 becomes 200.
        return FingerEvent{action, toScreen(Vec2(x, y) * sizeInPixels / sizeInPoints)};
    };
    const auto finger = [&](FingerEvent::Action action) -> std::optional<InputEvent> {
        // A touchpad has fingers too, but it moves the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
        const Vec2 fraction(event.tfinger.x, event.tfinger.y);
        return FingerEvent{action, toScreen(fraction * sizeInPixels), event.tfinger.fingerId};
    };

    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Press : Release, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return finger(Press);
        case SDL_FINGERMOTION: return finger(Move);
        case SDL_FINGERUP: return finger(Release);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats as further `SDL_KEYDOWN` events, and each passes on as another
            // press.
            if (const auto key = KeyOf(event.key.keysym.sym)) return KeyEvent{*key, event.type == SDL_KEYDOWN};
            return std::nullopt;
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_WINDOWEVENT:
            // A key or button let go while another window has the focus may never be reported
            // here, so everything held is released now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return ReleaseAllEvent{};
            return std::nullopt;
        default: return std::nullopt;
    }
}
