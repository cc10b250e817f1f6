#pragma once

/// The game's pages outside the game. Their addresses are the settings "links.store" and "links.community".
namespace OutsidePages {

void OpenStore();
void OpenCommunity();

}  // namespace OutsidePages
