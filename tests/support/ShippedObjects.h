#pragma once

/// Timber: a plain object of the shipped design data, one cell in size, that many tests put on the board.
inline constexpr int Timber = 1110401;
/// The area of the inventory island's land, on which no object is put.
inline constexpr int InventoryIslandArea = 11112;
