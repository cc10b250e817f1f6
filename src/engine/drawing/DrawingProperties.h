#pragma once

#include <string_view>

#include "engine/drawing/Paint.h"
#include "engine/drawing/Sprite.h"

class Properties;

/// The library's sprite that the value names; empty when there is no value. An unknown name is a `ContentError`.
Sprite ReadSprite(const Properties& properties, std::string_view key = "sprite");
/// From the flag `additive`.
Blend ReadBlend(const Properties& properties);
