#pragma once

#include <memory>

#include "data/specs/objects/ObjectKinds.h"

struct ObjectSpec;

// What the design records say of an id. An id without a record is of no kind.

namespace Utils {

std::shared_ptr<ObjectSpec> TryGetObjectSpec(int objectID);
/// Logs and gives 0 when there is no such object.
int MakeObjectIDByChainType(eChainType type, int level);
/// The chain of an object or creature; the id itself when it has no record.
int GetObjectChainID(int id);
eChainType GetChainType(int objectID);

bool IsEggByObjectID(int objectID);
bool IsNest(int objectID);
bool IsRelic(int objectID);
bool IsTreeOfLife(int objectID);
bool IsEventTreeOfLife(int objectID);
bool IsLifeEssence(int objectID);
bool IsEventLifeEssence(int objectID);
bool IsCreatureHouse(int objectID);
bool IsDiamond(int objectID);
bool IsFireflyChest(int objectID);
/// A chest that is unlocked with diamonds.
bool IsDiamondChest(int objectID);
/// A chest that is unlocked with pearls.
bool IsPearlChest(int objectID);
bool IsLumoraID(int objectID);
/// An egg, a diamond, or an object above level 3.
bool IsValuableItem(int id);

/// A locked chest, the plain or the live event's kind: it starts locked, and once unlocked it no longer merges.
bool IsLockedChestType(eConsumeType type);
/// A locked chest or a firefly box: the kinds that are opened with a key.
bool IsOpenedWithKey(eConsumeType type);

/// The seal that holds an object of this size.
int GetMyseriousSealID(eSizeType size);
/// Logs and gives `NONE` for a number that names no kind.
eConsumeType GetIntToConsumeType(int value);

}  // namespace Utils
