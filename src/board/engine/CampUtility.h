#pragma once

#include <string>
#include <string_view>

/// Countdowns that are stored as the ticks of a local time, in decimal. One that has passed is negative; one that is
/// missing or unreadable is 0.
namespace CampUtility {

void SetNextMissionOpenTime(double seconds);
int GetRemainedTimeForNextMissionOpen();
int GetRemainedTimeForNextMissionOpenMinutes();

std::string GetTargetTickInStr(double seconds);
int GetRemainedSecondForProvidedTick(std::string_view ticks);

}  // namespace CampUtility
