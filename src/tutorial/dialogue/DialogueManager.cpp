/*
 * Shows a conversation at once if the popup is idle and queues it if one is playing. The
 * completion handed to the popup runs the caller's callback, then schedules the front of the
 * queue. That request goes through ShowDialogue again, with all its checks.
 */
#include "tutorial/dialogue/DialogueManager.h"

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "engine/tweens/Tweens.h"
#include "tutorial/dialogue/PopupDialogue.h"
#include "ui/popups/PopupManager.h"

namespace Quillmara::UI::Dialogue {

namespace {

constexpr float ReplayDelay = 0.1f;

void SetHarvest(bool isOn) {
    if (CampEngine::IsConstructed()) CampEngine::Mod_CreatureMgr().SetHarvest(isOn);
}

}  // namespace

void DialogueManager::ShowDialogue(DialogueType type, Callback<> onComplete, bool isHarvestable, bool isDim) {
    const std::vector<DialogueData>& pages = DialoguePages(type);
    if (pages.empty()) return;

    PopupManager& popups = PopupManager::Instance();
    const Handle<PopupDialogue> waiting = popups.Get<PopupDialogue>(E_Resource::Popup_Dialogue);
    if (!waiting) return;
    if (waiting->IsPlaying()) {
        _dialogueQueue.push_back({type, std::move(onComplete), isHarvestable});
        return;
    }

    // Reached only when the talk is about to show, so a queued one leaves harvesting alone while
    // it waits.
    if (!isHarvestable) SetHarvest(false);
    auto completion = [onComplete = std::move(onComplete), isHarvestable, this] {
        // Harvesting comes back before the callback runs: a callback that opens another talk with
        // harvesting off would otherwise have that undone.
        if (!isHarvestable) SetHarvest(true);
        onComplete();
        CheckQueue();
    };
    popups.Show<PopupDialogue>(E_Resource::Popup_Dialogue)->SetDialogue(pages, {this, std::move(completion)}, isDim);
}

void DialogueManager::CheckQueue() {
    if (_dialogueQueue.empty()) return;
    Tweens::DelayedCall(ReplayDelay, {this,
                                      [this] {
                                          if (_dialogueQueue.empty()) return;
                                          QueuedDialogueData next = std::move(_dialogueQueue.front());
                                          // Removed before the call, because ShowDialogue appends
                                          // the request again if another talk is playing by then.
                                          _dialogueQueue.pop_front();
                                          ShowDialogue(next.Type, std::move(next.OnComplete), next.IsHarvestable, true);
                                      }})
        .InRealTime();
}

}  // namespace Quillmara::UI::Dialogue
