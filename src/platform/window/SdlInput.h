#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;

/// What an event of SDL's means to the game, if anything. On a high-DPI screen the window's two sizes differ.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels);
