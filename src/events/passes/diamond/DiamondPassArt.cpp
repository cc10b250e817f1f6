/*
 * Switches the season art of the diamond pass's screens by turning scene objects on and off. The
 * caller hands in its own lists of variants and the season's uid, and the schedule decides which
 * list is used and by what count the uid wraps around. Nothing is kept between calls, and null
 * handles in a list are passed over.
 */
#include "events/passes/diamond/DiamondPassArt.h"

#include <fmt/format.h>

#include "core/PlayerPrefsManager.h"
#include "core/config/GameConst.h"
#include "data/specs/SpecManager.h"
#include "engine/scene/SceneObject.h"

void DiamondPassArt::ShowSeason(const std::vector<Handle<SceneObject>>& variants, int seasonUid, int variantCount) {
    if (variantCount <= 0) return;
    for (size_t i = 0; i < variants.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        // With eleven variants, uid 13 leaves 2 and shows the second; uid 22 leaves 0 and shows
        // the eleventh, since 11 % 11 is 0 too. In a list longer than the count, more than one
        // variant could match.
        if (variants[i]) variants[i]->SetActive(seasonUid % variantCount == k % variantCount);
    }
}

void DiamondPassArt::ShowSeasonOfSchedule(const std::vector<Handle<SceneObject>>& current,
                                          const std::vector<Handle<SceneObject>>& before, int seasonUid) {
    // The list not in use is hidden first, so art from the other side of the reschedule does not
    // stay on beneath the season's own.
    if (SpecManager::CheckAfterRescheduleNow()) {
        HideAll(before);
        ShowSeason(current, seasonUid, GameConst::DIAMONDPASS_MAXLIST);
    } else {
        HideAll(current);
        ShowSeason(before, seasonUid, VariantsBeforeReschedule);
    }
}

std::string DiamondPassArt::NewSeasonKey(int seasonUid) {
    // The preferences add the player's prefix themselves.
    return fmt::format("{0}_{1}", PlayerPrefsManager::DIAMOND_PASS_NEW_SEASON, seasonUid);
}

void DiamondPassArt::HideAll(const std::vector<Handle<SceneObject>>& variants) {
    for (const Handle<SceneObject>& variant : variants) {
        if (variant) variant->SetActive(false);
    }
}

void DiamondPassArt::ShowFrameOfSeason11(const std::vector<Handle<SceneObject>>& variants, int index) {
    if (variants.size() < AnimatedVariant || !variants[AnimatedVariant - 1]) return;
    SceneObject& art = *variants[AnimatedVariant - 1];
    if (art.ChildCount() < FramesOfAnimatedVariant) return;
    // An index outside 0 to 3 matches no frame and hides all four.
    for (int frame = 0; frame < FramesOfAnimatedVariant; ++frame) art.Child(frame).SetActive(frame == index);
}
