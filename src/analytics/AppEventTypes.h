/*
 * Groups the enums by event in namespaces, so that short names such as WHERE, TYPE and DEAL can
 * repeat without clashing. DealWithChestEvent and EventDealWithMysterious borrow the DEAL of their
 * plain counterpart through a using-declaration. Both names therefore mean one type, and a choice
 * added to it appears under both.
 */
#pragma once

#include "base/EnumNames.h"

// The choices that callers hand to the senders of `AppEventManager`, each under the name of its event.

namespace DiamondEarn {
NAMED_ENUM(WHERE, NEW, PURCHASE, OJECT, ETC, SUBSCRIPTION, DIAMONDPASS, UPDATE_LATER_REWARD, GACHA, BLACKFRIDAY,
           CHEST_EVENT, AncientTemple);
}

namespace DiamondSpent {
NAMED_ENUM(WHERE, Egg, EggNest, Mysterious, LockedChest, DailyStore, SpecialGoods, ObjectUpgrade, EventStore,
           EventHelper, EventMysteriousSeal, DecorationStore, DyeStore, MiniEventStore, Inventory, CreatureAwake,
           AncientTempleFinalReward, ETC);
}

namespace Purchases {
/// What the player lacked diamonds for.
NAMED_ENUM(PurchaseWHERE, EGG, MYSTERIOUS, CHEST, DAILYSTORE, NONE, SPECIALGOODS, CREATURECAMP, POPUP_WAKEUP);
NAMED_ENUM(TYPE, NORMAL, BONUS, LAND, ETC, FIREFLYCHEST, SUBSCRIPTION, Event, DIAMONDPASS, EASTER, STARTERPACK, GACHA,
           AncientTemple, WEEKLYPASS);
}  // namespace Purchases

namespace DealWithChest {
NAMED_ENUM(DEAL, Merge, Sell, Buy, Discard);
}

namespace DealWithChestEvent {
using DealWithChest::DEAL;
}

namespace DealWithMysterious {
NAMED_ENUM(DEAL, Dismissed, Sell, Buy, Discard);
}

namespace EventDealWithMysterious {
using DealWithMysterious::DEAL;
}

namespace DealWithFireFlyChest {
NAMED_ENUM(DEAL_FIREFLY, Buy, Sell, Dismissed);
}

namespace ErrorCloudSaveFailed {
NAMED_ENUM(Reason, Offline, FilesizeOver, ETC);
}

// The only choice has the value 1, so a zero-initialised eLoadAutoMission matches no named choice.
NAMED_ENUM(eLoadAutoMission, NONE_CELLS = 1);
