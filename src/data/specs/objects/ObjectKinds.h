#pragma once

#include "base/EnumNames.h"

/// The cells that an object covers, width by height. Any other value covers one.
NAMED_ENUM(eSizeType, ONE_ONE = 1, TWO_ONE, ONE_TWO, TWO_TWO, THREE_THREE);

// clang-format off
/// The chains to which the rules give a part of their own.
NAMED_ENUM(eChainType,
    NONE = 0,
    TREE_OF_LIFE = 1,
    TUTORIAL_MUSHROOM = 2,
    CREATURE_HOUSE = 3,
    FORGOTTEN_STATUE = 4,
    ANCIENT_STATUE = 5,
    TUTORIAL_BONE_PILE = 6,
    LIFE_ESSENCE = 7,
    MANA_STONE = 8,
    GEM_STONE = 9,
    FIRE_FLY_BOX = 10,
    SUPER_EGG = 11,
    EGG = 12,
    NEST = 13,
    CREATURE = 14,
    EVENT_FORGOTTEN_STATUE = 15,
    EVENT_TREE_OF_LIFE = 16,
    EVENT_LIFE_ESSENCE = 17,
    EVENT_HARVEST_PROP = 18,
    CREATURE_CAMP_DYE = 19,
    CC_FORGOTTEN_STATUE = 20,
    CREATURE_RELIC = 21,
    NPC_CREATURE_HOUSE = 22);

/// What a tap uses an object for.
NAMED_ENUM(eConsumeType,
    NONE = 0,
    ORB = 1,
    MANA_STONE = 2,
    COIN = 3,
    PEARL = 4,
    DIAMOND = 5,
    NEST = 6,
    CHEST = 7,
    LOCKED_CHEST = 8,
    DIMENSION = 9,
    FIREFLYMAGICBOX = 10,
    WOODSIGN = 12,
    EVENT_SILHOUETTE = 13,
    EVENT_QUEST = 14,
    EVENT_CURRENCY = 15,
    EVENT_GUIDE = 16,
    EVENT_LOCKED_CHEST = 17,
    COMMUNITY_REWARD_CHEST = 18,
    CREATURE_CAMP_DYE = 19,
    CREATURE_CAMP_SILHOUETTE = 20,
    CREATURE_CAMP_Q_OBJECT = 21,
    EVENT_FEVER_TIME = 23,
    EVENT_REWARD_SILHOUETTE = 24,
    EVENT_REWARD = 25,
    MAGICWAND = 27,
    MINIEVENT_POINT = 28);
// clang-format on

/// A house for creatures: the player's own or a visitor's.
constexpr bool IsCreatureHouseChain(eChainType type) {
    return type == eChainType::CREATURE_HOUSE || type == eChainType::NPC_CREATURE_HOUSE;
}
