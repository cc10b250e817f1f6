#include "board/world/ChestIsland.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/SRLog.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Slider.h"

REGISTER_COMPONENT(ChestIsland);

void ChestIsland::Bind() {
    _pivotChest = Require("pivotChest");
    _sliderProgress = Require<Slider>("sliderProgress");
    _txtProgress = Require<Label>("txtProgress");
    _goCollectText = Require("goCollectText");
    _animator = Optional<Animator>();
}

void ChestIsland::SetAnimTrigger(const std::string& trigger) {
    if (!_lastAnimation.empty() && trigger.find(_lastAnimation) != std::string::npos) return;
    _lastAnimation = trigger;
    if (_animator) _animator->SetTrigger(trigger);
}

void ChestIsland::UpdateProgress(int earned, int goal) {
    if (goal <= 0) {
        // A chest that asks for nothing is broken design data; the gauge keeps what it showed.
        SRLog::LogErrorFormat("ChestIsland::UpdateProgress - goal {}", goal);
        return;
    }
    const int shown = std::min(earned, goal);
    _txtProgress->SetText(fmt::format("{}/{}", shown, goal));
    _sliderProgress->SetValue(static_cast<float>(shown) / static_cast<float>(goal));
}

void ChestIsland::ShowSlider(bool show) {
    _sliderProgress->Object().SetActive(show);
}

void ChestIsland::ShowProgress(bool show) {
    _txtProgress->Object().SetActive(show);
}

void ChestIsland::ShowCollect(bool show) {
    _goCollectText->SetActive(show);
}

std::optional<Rect> ChestIsland::CollectHintArea() const {
    if (!_goCollectText || !_goCollectText->IsActive()) return std::nullopt;
    return Widget::Of(*_goCollectText).WorldRect();
}
