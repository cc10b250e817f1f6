#pragma once

#include "base/Geometry.h"
#include "board/engine/CampModuleRegistry.h"

/// What the card collection offers the board, the HUD and the grants: merges that may earn cards, card packs opened,
/// and its season.
class CardCollection {
public:
    virtual ~CardCollection() = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::LumoraCollection;

    virtual void OnMergeCompleted(int mergeLevel, Vec3 spawnPos) = 0;
    /// Opens packs as part of a grant and does not save: the caller saves once, with the rest of what it gave. False,
    /// with nothing applied, for a pack that the collection does not know (yet): the caller keeps the grant for later
    /// or refuses it.
    [[nodiscard]] virtual bool OpenCardPackByID(int cardPackID, int count) = 0;
    virtual bool IsSeasonActive() const = 0;
    /// The tier of a card pack, 1 to 5; 0 for no pack.
    virtual int GetPackTierByID(int cardPackID) const = 0;
    virtual bool CanParticipate() const = 0;
    /// Whether the player took part already, or there is still time for a first-timer to join.
    virtual bool HasEnoughTimeLeftForNewUser() const = 0;
    virtual int CurrentSeasonID() const = 0;
};
