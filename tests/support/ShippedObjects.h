#pragma once

/// Twigs (of the timber chain): a plain object of the shipped design data, one cell in size, that many tests put on the
/// board.
inline constexpr int Twigs = 1110401;
/// The area of the inventory island's land, on which no object is put.
inline constexpr int InventoryIslandArea = 11112;

/// The first four levels of the tree of life.
inline constexpr int LifeSprout = 1100101;
/// Harvested in 3 s, for a life spark.
inline constexpr int LifeSapling = 1100102;
inline constexpr int BlossomingLifeTree = 1100103;
inline constexpr int FruitingLifeTree = 1100104;
/// The first level of meadow grass: the first of the chains that make way for a bought house.
inline constexpr int GrassBlades = 1110301;
/// The first of the creature houses.
inline constexpr int LeafTent = 1110101;
inline constexpr int MysteriousSeal = 1903101;
inline constexpr int EmberkitEgg = 1500201;
/// Opened with a key.
inline constexpr int DiamondChest = 1320201;
/// Known to no design table.
inline constexpr int Unknown = 1999999;
