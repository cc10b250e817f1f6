#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/time/TimeSpan.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/controls/RecyclingList.h"

class Image;
class Label;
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

/// Opens the list of milestones with the current one a little way down, two cells above it and a quarter of the third
/// scrolled past; at the end of the list once every milestone is cleared (`current` is null).
template <class Milestone>
void OpenAtCurrent(RecyclingList& list, const std::vector<std::shared_ptr<Milestone>>& milestones,
                   const std::shared_ptr<Milestone>& current) {
    constexpr int CellsAboveCurrent = 2;
    constexpr float FirstCellOffset = 0.25f;
    const int count = static_cast<int>(milestones.size());
    int target = count;
    if (current) {
        const auto at = std::ranges::find(milestones, current);
        target = std::clamp(static_cast<int>(at - milestones.begin()) - CellsAboveCurrent, 0, std::max(0, count - 1));
    }
    list.JumpToDataIndex(target, target == 0 ? 0 : FirstCellOffset);
}

/// The quest panel stands on the current milestone's row while the list shows that row, and is hidden otherwise.
template <class Slot, class Milestone>
void PlaceOverCurrent(SceneObject& panel, const RecyclingList& list, const std::shared_ptr<Milestone>& current) {
    if (current) {
        for (const Handle<ListCell>& cell : list.ActiveCells()) {
            const auto slot = cell.As<Slot>();
            if (!slot || slot->Milestone() != current) continue;
            panel.SetActive(true);
            panel.SetPosition(slot->Object().Position());
            // Over the cells, which the list may have put in after it.
            panel.SetAsLastSibling();
            return;
        }
    }
    panel.SetActive(false);
}

}  // namespace PassQuestPanels
