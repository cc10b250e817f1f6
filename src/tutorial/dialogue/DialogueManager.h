#pragma once

#include <deque>

#include "base/Callback.h"
#include "core/Singleton.h"
#include "tutorial/dialogue/DialogueData.h"

namespace Quillmara::UI::Dialogue {

/// Hands the conversations to the dialogue popup one at a time. One that is asked for while another is on screen
/// waits, and comes up a moment after that one closes, always dimmed.
class DialogueManager : public Singleton<DialogueManager> {
public:
    /// `onComplete` runs when the player closes the last page; a type without a script shows nothing and never calls
    /// back. Unless `isHarvestable`, the creatures stop harvesting until then.
    void ShowDialogue(DialogueType type, Callback<> onComplete, bool isHarvestable, bool isDim);

    bool HasQueued() const { return !_dialogueQueue.empty(); }

private:
    struct QueuedDialogueData {
        DialogueType Type;
        Callback<> OnComplete;
        bool IsHarvestable;
    };

    void CheckQueue();

    std::deque<QueuedDialogueData> _dialogueQueue;
};

}  // namespace Quillmara::UI::Dialogue
