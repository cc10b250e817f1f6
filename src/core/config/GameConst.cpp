/*
 * Finds a community chest's word in the settings, with a built-in default for each number.
 */
#include "core/config/GameConst.h"

#include <fmt/format.h>

#include "base/Ambient.h"
#include "platform/Settings.h"

std::string GameConst::CommunityRewardChestCode(int number) {
    static constexpr std::array Defaults{"purplegiraffe", "oldriverstone", "kingofclouds",
                                         "tonearbyhill",  "zorv",          "quib"};
    // The default is fetched even when a setting exists, so a number outside 1 to 6 throws.
    return Ambient<Settings>::Get().GetString(fmt::format("community.code{}", number), Defaults.at(number - 1));
}
