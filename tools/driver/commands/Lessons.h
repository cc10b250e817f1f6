#pragma once

#include <optional>
#include <utility>

#include "base/Geometry.h"

/// The move that the lesson's hand shows on the board, from the cell that it presses to the one it points at, while it
/// shows one.
std::optional<std::pair<Vec2Int, Vec2Int>> ShownHandMove();
