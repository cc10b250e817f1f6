#pragma once

#include <string_view>

/// The game's pages outside the game. Their addresses are the settings "links.store" and "links.community".
namespace OutsidePages {

void OpenStore();
void OpenCommunity();

/// The address in a setting, with `path` after it. With the setting unset it opens nothing.
void OpenSetting(std::string_view setting, std::string_view path = {});

}  // namespace OutsidePages
