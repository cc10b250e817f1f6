/*
 * Shows a chest's gauge, count, collect hint and animation as its manager sets them. Bind must run
 * before the other methods, which use the required parts unchecked; the animator alone may be
 * absent.
 */
#include "ui/world/ChestIsland.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/SRLog.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Slider.h"

REGISTER_COMPONENT(ChestIsland);

void ChestIsland::Bind() {
    pivotChest = Require("pivotChest");
    sliderProgress = Require<Slider>("sliderProgress");
    txtProgress = Require<Label>("txtProgress");
    goCollectText = Require("goCollectText");
    animator = Optional<Animator>();
}

void ChestIsland::SetAnimTrigger(const std::string& trigger) {
    // The new trigger is searched for the last one: after "Open", "OpenIdle" is dropped, but after
    // "OpenIdle", "Open" fires.
    if (!lastAnimation.empty() && trigger.find(lastAnimation) != std::string::npos) return;
    lastAnimation = trigger;
    if (animator) animator->SetTrigger(trigger);
}

void ChestIsland::UpdateProgress(int earned, int goal) {
    if (goal <= 0) {
        // A chest that asks for nothing is broken design data; the gauge keeps what it showed.
        SRLog::LogErrorFormat("ChestIsland::UpdateProgress - goal {}", goal);
        return;
    }
    // More than the goal shows as full: 12 of 10 reads 10/10, with the gauge at 1.
    const int shown = std::min(earned, goal);
    txtProgress->SetText(fmt::format("{}/{}", shown, goal));
    sliderProgress->SetValue(static_cast<float>(shown) / static_cast<float>(goal));
}

void ChestIsland::ShowSlider(bool show) {
    sliderProgress->Object().SetActive(show);
}

void ChestIsland::ShowProgress(bool show) {
    txtProgress->Object().SetActive(show);
}

void ChestIsland::ShowCollect(bool show) {
    goCollectText->SetActive(show);
}
