#pragma once

#include <map>
#include <vector>

#include "engine/streams/Subject.h"
#include "tutorial/dialogue/DialogueData.h"
#include "ui/popups/AbstractPopup.h"

class Animator;
class FadeGroup;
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

    /// Whether its panel still grows into place, and its buttons do not answer yet.
    bool IsGrowingIn() const;

    /// How high the panel, with its ribbon and speaker, reaches from the bottom of the screen at rest, in canvas units.
    float PanelReach();

    /// A press that begins this soon after the conversation opens amid the player's taps was aimed at what it covers:
    /// no one stops a tap already on its way. Such a press goes through to the board, and the conversation holds the
    /// board only once that tap has landed. A HUD button beneath it does not take such a press: it would answer under
    /// the conversation, unseen until it closes. The press is told to come again once it has closed.
    static constexpr double LetThroughSeconds = 0.3;
    /// Its panel grows into place this long as it opens: a press on its buttons meanwhile was aimed before they stood
    /// there, and turns no page.
    static constexpr double GrowsInSeconds = 0.3;
    /// However fast the player taps on, the conversation takes the taps that come after this long.
    static constexpr double LongestLetThroughSeconds = 1.0;
    /// A press that lands on no button this soon after the conversation opens, on the board or on the panel that came
    /// up under the finger, was aimed before the player could see it: it is told that the conversation took it. The
    /// beat a person takes to see what changed and stop the finger.
    static constexpr double TapTakenWordSeconds = 0.8;
    /// After that, a press on its dim, beside the panel, is told how the talk goes on, at most this often.
    static constexpr double DimWordEverySeconds = 1.0;
    /// A player who tapped or panned the board, or tapped the HUD, this lately may still be at it: their next tap or
    /// pan may be on its way as it opens.
    static constexpr double TapsGoOnSeconds = 2.0;
    /// Holds the board once the conversation takes the player's taps, at once when it does already. A talk that holds
    /// the board as it opens asks this, as the popup holds it for itself.
    void HoldBoardAsItTakesTaps();
    /// Whether a conversation that opens now lets the first taps through: the player may still be tapping the board or
    /// the HUD.
    static bool IsOpeningAmidTaps();
    /// Its next opening, also in a pause of the taps, lets a press begun in its first moment beside its panel through
    /// to the board: a talk that follows a reward comes while the player is still at play there, and a tap begun
    /// before it showed was aimed at the board. Its panel takes its own presses, as ever.
    void LetFirstTapsThroughAsItOpens() { _letsFirstTapsThrough = true; }

    void Show() override;
    void Hide() override;
    bool LetsTapsThrough() const override { return _holdsToTake > 0; }
    bool LetsHudTapsThrough() const override { return LetsTapsThrough() || _isHudMomentOn; }
    /// A HUD button tapped as the conversation opened asked for a window: the conversation says it comes after.
    void OnTapQueuedBehind() override;
    /// The back key closes the last page, as its button does, and is ignored on the others.
    void AndroidBackButton() override;

protected:
    void OnHide() override;

private:
    void Bind() override;
    void Update() override;
    /// Ends the first moment's letting through: the conversation takes the taps and holds the board.
    void TakeTheTaps();
    /// Says so when a press that the conversation took as it opened was aimed at what it covers, and later, when one
    /// lands on its dim or on its panel away from the buttons, how the talk goes on.
    void TellOfATapTakenAsItOpened(double open);
    /// Takes back, and tells of, a press begun on one of its buttons while they grow into place, or one let through
    /// in its first moment to a HUD button; whether it did.
    bool RefusePressAsItOpens(double open);
    /// Takes back a press on a HUD button beneath it, and tells of it; whether there was one.
    bool TakeBackHudPress();
    /// Whether the pointer is where the panel stands once it has opened, drawn there yet or not.
    bool IsWhereThePanelRests() const;
    /// Whether the pointer is on the dim that takes the presses beside the panel.
    bool IsOnTheDim() const;
    /// Whether, under the talk at the pointer, a button of the screen stands: the HUD's, covered by its dim.
    bool IsOverAButtonUnderIt() const;
    /// Whether the pointer is where the Quests button stood before the talk put it away with the description bar.
    bool IsWhereTheQuestButtonStood() const;
    /// Whether, opened in a pause with the board given back for its first moment, a press there has become the drag
    /// of a thing or a creature.
    bool IsDraggingUnderItsFirstMoment() const;
    /// A word above the panel, under the top bars.
    static void ShowWord(int stringId);
    /// As `ShowWord`, for as long as the words take to read.
    static void ShowWordToRead(int stringId);

    void OnClickPreviousButton();
    void OnClickNextButton();
    void OnClickCheckButton();
    void SetDim(bool isDimmed);
    void UpdateDialogue();
    /// Words about how the talk goes on, still up as the page turns, come to name the button that now shows.
    void NameTheButtonThatShows(bool isLastPage);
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
    Handle<FadeGroup> _group;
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
    /// While the conversation lets the first taps through, when it opened, and the holds of the board it takes once
    /// it takes the taps: its own and its callers'.
    double _openedAt = 0;
    int _holdsToTake = 0;
    /// Opened in a pause of the taps, its dim lets a press through in its first moment, and the board stays held.
    bool _isHudMomentOn = false;
    bool _letsFirstTapsThrough = false;
    /// When a press on the dim was last told how the talk goes on.
    double _dimWordAt = -DimWordEverySeconds;
};

}  // namespace Quillmara::UI::Dialogue
