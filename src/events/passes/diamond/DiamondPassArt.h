#pragma once

#include <string>
#include <vector>

#include "base/Handle.h"

class SceneObject;

namespace DiamondPassArt {

/// Before the reschedule the art had eleven variants; from it on, `GameConst::DIAMONDPASS_MAXLIST`.
inline constexpr int VariantsBeforeReschedule = 11;
/// The eleventh variant is animated, in four frames.
inline constexpr int AnimatedVariant = 11;
inline constexpr int FramesOfAnimatedVariant = 4;

/// The season's art in the diamond pass's screens: the k-th of the list (counting from 1) shows when the season's
/// uid and k leave the same remainder by the list's count of variants.
void ShowSeason(const std::vector<Handle<SceneObject>>& variants, int seasonUid, int variantCount);
/// From the reschedule on the art has twelve variants; before it, eleven.
void ShowSeasonOfSchedule(const std::vector<Handle<SceneObject>>& current,
                          const std::vector<Handle<SceneObject>>& before, int seasonUid);
void HideAll(const std::vector<Handle<SceneObject>>& variants);
/// The player's preference that the new-season badge was shown for the season, in whichever panel saw it first.
std::string NewSeasonKey(int seasonUid);
/// The animated art of the eleventh variant has four frames; the one at `index` shows.
void ShowFrameOfSeason11(const std::vector<Handle<SceneObject>>& variants, int index);

}  // namespace DiamondPassArt
