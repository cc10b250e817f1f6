#pragma once

#include <vector>

/// What analytics hears from the player's records as they change. The records call it at the moment itself, and
/// analytics reports it or notes it for its next report; with no analytics serving, nothing is told.
class RecordAnalytics {
public:
    /// A currency has been spent: the player's last action, for the engagement report.
    virtual void CurrencySpent() = 0;
    /// A currency has been earned: the player's last action, for the engagement report.
    virtual void CurrencyClaimed() = 0;
    /// A new player's island starts with this many cells, from which the first session counts the land it grabs.
    virtual void StartingIsland(int cells) = 0;
    /// A creature has been placed in an area of a diorama; the first one starts the diorama.
    virtual void DioramaDonated(int dioramaID, bool isFirstDonation) = 0;
    /// Every area of a diorama holds its creature, so many whole hours after the first was placed.
    virtual void DioramaDone(int dioramaID, int clearHours) = 0;
    /// The mini event's record of the old version has been put aside, with its points and the rewards claimed.
    virtual void MiniEventArchived(int currentPoint, const std::vector<int>& claimedRewards) = 0;
    /// A new player's profile has been made with this many diamonds.
    virtual void NewPlayerDiamonds(int diamonds) = 0;
    /// Every record is about to be reset as for a new player.
    virtual void NewPlayerReset() = 0;

protected:
    ~RecordAnalytics() = default;
};
