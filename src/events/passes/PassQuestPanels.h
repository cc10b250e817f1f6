#pragma once

#include <span>
#include <string>

#include "base/time/TimeSpan.h"

class Image;
class Label;
class SceneObject;
struct QuestSpec;

/// What the quest panels of the passes have in common: the milestone's gauge, its quest, and the timer that comes up
/// near the end of the pass.
namespace PassQuestPanels {

/// Three days.
inline constexpr double EndingSoonSeconds = 259200;

/// The gauge of a milestone: full once the player is past it, the record's progress over the quest's goal while it is
/// the current one, empty ahead of it; the progress as "{progress}/{goal}" in each of the texts.
void ShowGauge(Image& bar, std::span<Label* const> texts, int milestone, int currentMilestone, int progress, int goal);
/// The quest's icon; its description in the player's language, in each of the texts.
void ShowQuest(const QuestSpec& quest, Image& icon, std::span<Label* const> descriptions);
/// A tap on a gift that cannot be claimed yet says what opens it: the row's quest with the progress made on it, and the
/// premium pass for a premium gift while the player has none.
void SayWhatUnlocks(const QuestSpec* quest, int progress, bool needsPremium);
/// The timer with its end badge comes up when `comesUp` holds; while it shows, it reads the time left when `counts`.
void TickEndTimer(SceneObject& timer, SceneObject& endBadge, Label& text, TimeSpan left, bool comesUp, bool counts);

}  // namespace PassQuestPanels
