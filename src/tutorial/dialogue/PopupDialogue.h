#pragma once

#include <map>
#include <vector>

#include "engine/streams/Subject.h"
#include "tutorial/dialogue/DialogueData.h"
#include "ui/popups/AbstractPopup.h"

class Animator;
class Image;
class Label;

namespace Quillmara::UI::Dialogue {

/// Shows one conversation page by page: its title, text and topic, with the speaker's icon and figure. The player
/// pages back and forth, and closes it on the last page; only that ends the conversation.
class PopupDialogue : public AbstractPopup {
public:
    /// `data` must outlive the conversation; the scripts do.
    void SetDialogue(const std::vector<DialogueData>& data, Callback<> onComplete, bool isDimmed);

    bool IsPlaying() const { return _isPlaying; }
    void SetIsPlaying(bool isPlaying) { _isPlaying = isPlaying; }
    int CurrentIndex() const { return _currentIndex.Value(); }
    DialogueType CurrentType() const { return _currentType; }

    /// How high the panel, with its ribbon and speaker, reaches from the bottom of the screen at rest, in canvas units.
    float PanelReach();

    void Show() override;
    void Hide() override;
    /// The back key closes the last page, as its button does, and is ignored on the others.
    void AndroidBackButton() override;

private:
    void Bind() override;

    void OnClickPreviousButton();
    void OnClickNextButton();
    void OnClickCheckButton();
    void SetDim(bool isDimmed);
    void UpdateDialogue();
    void SetIcon(DialogueType type);
    void SetAnimation(const DialogueData& data);

    ReactiveValue<int> _currentIndex{0};
    bool _isPlaying = false;

    Handle<SceneObject> _window;
    Handle<SceneObject> _ribbon;
    Handle<SceneObject> _figures;
    Handle<Button> _previousButton;
    Handle<Button> _nextButton;
    Handle<Button> _checkButton;
    Handle<Label> _stateText;
    Handle<Image> _blocker;
    Handle<Label> _titleText;
    Handle<Label> _descriptionText;
    Handle<Label> _typeText;
    std::map<DialogueType, Handle<SceneObject>> _iconDict;
    std::map<DialogueType, Handle<Animator>> _creatureDict;

    DialogueType _currentType = DialogueType::None;
    DialogueType _currentIconType = DialogueType::None;
    DialogueType _currentCreatureType = DialogueType::None;
    const std::vector<DialogueData>* _data = nullptr;
    Callback<> _onComplete;
};

}  // namespace Quillmara::UI::Dialogue
