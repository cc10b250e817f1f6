/*
 * Shows the card album and the popups around it with a sample collection in the save data.
 * StageCards writes that collection and has to run before a popup is shown, which ShowAlbum does
 * for the album pages and the other pages do for themselves. InSeason wraps a page so that it runs
 * on a fixed date within the season. CardPages gathers the pages by name, and some go on to open a
 * panel or press a button once their popup is up.
 */
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "data/specs/seasons/LumoraCollectionPreset.h"
#include "driver/Gallery.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollection.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollectionCardOpen.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollectionCardSet.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollectionStarStore.h"
#include "events/eventcamp/collection/popups/PopupRewardList.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

namespace {

/// An album part way through: the first set complete and unclaimed, the second claimed, a few cards of the third
/// new, and stars for the first box.
void StageCards() {
    // The user level is set only if there is user data, whereas the collection record below has to
    // exist.
    if (const auto user = Global::DataMgr().CurUserData()) user->SetMissionlevel(20);
    Gallery::StageBoard();
    const auto& record = Global::DataMgr().SystemContentsUserData()->lumoraCollection;
    record->LastTutorialShownAtTicks = 1;
    record->StarsBalance = 150;
    for (const auto& card : LumoraCollectionPreset::CardSpecs()) {
        // Turns a set ID into its place in the album: 20003 gives 3.
        const int set = card->AlbumSetID - 20000;
        // Sets 1 and 2 are taken whole and set 3 up to card 4, so card 5 of set 3 and everything
        // in set 4 are passed over.
        if (set > 3 || (set == 3 && card->CardIndex > 4)) continue;
        // The third value cycles through 0, 1 and 2 with the card's index, so card 4 gets 1 and
        // the page shows a mix. The last value is true just for set 3, whose cards are the new
        // ones.
        record->CollectedCards[card->CardID] = std::make_shared<LumoraCollectionCardState>(
            LumoraCollectionCardState{true, 1, card->CardIndex % 3, set == 3});
        // Goes up with each card entered above, so the progress count agrees with the collection.
        ++record->ProgressCardsCollected;
    }
    // Replaces the whole list, so 20001 stays unclaimed although its cards are all there.
    record->ClaimedSetRewardIDs = {20002};
}

/// A page of the collection, drawn on the tenth day of its season: the game's own date is before it or long after.
GalleryPage InSeason(std::function<void()> show) {
    return Gallery::StagedOn(DateTime(2026, 6, 10, 12), std::move(show));
}

// The handle can be empty, so callers that go on to use the album test it first.
Handle<PopupLumoraCollection> ShowAlbum() {
    StageCards();
    return PopupManager::Instance().Show<PopupLumoraCollection>(E_Resource::LumoraCollection_Main);
}

GalleryPageMap CardPages() {
    GalleryPageMap pages;
    pages["LumoraCollection"] = InSeason([] { ShowAlbum(); });
    pages["LumoraCollection-Set"] = InSeason([] {
        // StageCards fills this set just up to card 4, while 20001, opened by the next page, is
        // complete with its reward still to claim.
        if (const auto album = ShowAlbum()) album->CardSetPanel().Open(20003, {});
    });
    pages["LumoraCollection-SetComplete"] = InSeason([] {
        if (const auto album = ShowAlbum()) album->CardSetPanel().Open(20001, {});
    });
    pages["LumoraCollection-StarStore"] = InSeason([] {
        if (const auto album = ShowAlbum()) {
            // Goes through the tab's own button, so the page changes over the way it does for a
            // player.
            album->Object().FindDescendant("tabStarStore")->GetComponent<Button>()->Click();
        }
    });
    pages["LumoraCollection-CardOpen"] = InSeason([] {
        StageCards();
        const auto popup =
            PopupManager::Instance().ForceShow<PopupLumoraCollectionCardOpen>(E_Resource::LumoraCollection_CardOpen);
        // The second entry differs from the other three in both its flag and its number, so one
        // page shows both kinds.
        popup->Open({{300025, true, 0}, {300003, false, 2}, {300090, true, 0}, {300132, true, 0}}, 4);
    });
    pages["LumoraCollection-CardOpen-Revealed"] = InSeason([] {
        StageCards();
        const auto popup =
            PopupManager::Instance().ForceShow<PopupLumoraCollectionCardOpen>(E_Resource::LumoraCollection_CardOpen);
        popup->Open({{300025, true, 0}, {300003, false, 2}, {300090, true, 0}, {300132, true, 0}}, 4);
        // Open comes first, since the presses act on the cards it was given. Two presses take the
        // same four cards on from the state that the page before this one shows.
        popup->Object().FindDescendant("tapArea")->GetComponent<Button>()->Click();
        popup->Object().FindDescendant("tapArea")->GetComponent<Button>()->Click();
    });
    pages["LumoraCollection-Reward"] = InSeason([] {
        StageCards();
        PopupManager::Instance()
            .ForceShow<PopupRewardList>(E_Resource::PopupCommonReward)
            ->Open(500239, {{1203101, 200}, {1421701, 1}, {1421501, 1}, {1622101, 1}}, {});
    });
    pages["LumoraCollection-Tutorial"] = InSeason([] {
        StageCards();
        PopupManager::Instance().ForceShow(E_Resource::LumoraCollection_Tutorial);
    });
    // Uses plain Staged, so unlike the other pages it is not given the fixed date in the season.
    pages["LumoraCollection-SeasonEnd"] = Gallery::Staged([] {
        StageCards();
        PopupManager::Instance().ForceShow(E_Resource::LumoraCollection_SeasonEnd);
    });
    return pages;
}

const Register<GalleryPages> Pages("cards", {CardPages});

}  // namespace
