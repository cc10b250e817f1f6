/*
 * Fills widgets that the caller hands over, keeping no state between calls. A gauge, a quest's
 * icon and texts, a toast and an end timer are worked out from plain values, so the caller must
 * call again whenever its record changes.
 */
#include "events/passes/PassQuestPanels.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/quests/QuestSpec.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

void PassQuestPanels::ShowGauge(Image& bar, std::span<Label* const> texts, int milestone, int currentMilestone,
                                int progress, int goal) {
    // With progress 3 of 12 the current milestone fills to 0.25. A goal of 0 leaves the bar empty
    // instead of dividing by zero, and progress past the goal stops at a full bar, though the text
    // still reads the raw numbers, such as "15/12".
    float fill = 0;
    if (milestone < currentMilestone) {
        fill = 1;
    } else if (milestone == currentMilestone && goal > 0) {
        fill = std::min(1.0f, static_cast<float>(progress) / static_cast<float>(goal));
    }
    bar.SetFillAmount(fill);
    const std::string text = fmt::format("{}/{}", progress, goal);
    for (Label* label : texts) label->SetText(text);
}

void PassQuestPanels::ShowQuest(const QuestSpec& quest, Image& icon, std::span<Label* const> descriptions) {
    if (const Sprite sprite = CampEngine::Mod_BindedAssetMgr().GetQuestImage(quest.ImageID)) icon.SetSprite(sprite);
    const std::string description = Utils::GetLocalString(quest.StrIdDesc);
    for (Label* label : descriptions) label->SetText(description);
}

void PassQuestPanels::SayWhatUnlocks(const QuestSpec* quest, int progress, bool needsPremium) {
    constexpr int QuestFirstId = 511381;
    constexpr int PremiumTooId = 511382;
    // The pattern comes from the string table at run time, hence fmt::runtime: argument 0 is the
    // description, 1 the progress, 2 the goal.
    std::string text = quest ? fmt::format(fmt::runtime(Utils::GetLocalString(QuestFirstId)),
                                           Utils::GetLocalString(quest->StrIdDesc), progress, quest->GoalCount)
                             : std::string();
    if (needsPremium) text += (text.empty() ? "" : " ") + Utils::GetLocalString(PremiumTooId);
    if (!text.empty()) ToastMessage::Show(std::move(text));
}

void PassQuestPanels::TickEndTimer(SceneObject& timer, SceneObject& endBadge, Label& text, TimeSpan left, bool comesUp,
                                   bool counts) {
    // A false `comesUp` hides nothing: a timer already up stays up.
    if (comesUp) {
        timer.SetActive(true);
        endBadge.SetActive(true);
    }
    if (timer.IsActive() && counts) text.SetText(Utils::GetStringTimeLeft(left));
}
