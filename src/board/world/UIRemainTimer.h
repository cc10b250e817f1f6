#pragma once

#include <limits>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

/// The time left over a sleeping creature's house, a seal or a magic box, with a button that wakes the sleeper after an
/// advertisement. It only shows what its owner tells it; the press goes to the creature wake popup. Over a house it
/// also shows whose nap the time is, and a tap on it opens the same popup for that sleeper.
class UIRemainTimer : public Component {
public:
    /// Draws `sec` as hours and minutes, minutes and seconds, or seconds; days are not shown.
    void UpdateTimer(int sec);
    /// Offers the advertisement for the creature `uID`, or takes the offer away.
    void SetCreatureAwakeAdButton(bool isShow, int uID);
    /// The timer and its advertisement button are both on screen.
    bool IsShowAdButton() const;
    /// Says over the time what it counts down to, from the string table; 0 says nothing.
    void SetCaption(int stringID);
    /// Shows the face of the creature whose nap the time counts down, in place of the clock, and lets a tap on the
    /// panel offer to wake it; 0 for a timer that counts down to something else.
    void SetSleeper(int uID);
    int Sleeper() const { return _sleeperUID; }
    /// The words over the time, as they read; empty with no caption.
    std::string CaptionText() const;
    /// The creature whose wake-up the button offers: the one that the popup it opens pictures.
    int WhomTheButtonOffers() const;
    /// Where the advertisement button stands in the board's world, when it shows.
    std::optional<Rect> AdButtonArea() const;
    /// The advertisement button has come to another place, as the panel steps aside off what stands about it.
    Signal<> AdButtonMoved;

    /// How `UpdateTimer` writes a number of seconds; the seal's purchase popup shows its time the same way.
    static std::string TimerText(int sec);

protected:
    void Bind() override;
    void OnDisable() override;
    void OnRecycle() override;
    void LateUpdate() override;

private:
    void OnClickAd();
    void OnClickPlate();
    /// Shows on the button the way that a press would take now; the lesson and the network change it.
    void RefreshAdButtonFace();
    /// Puts on the button the face of the creature `uID` that its video wakes, when the panel shows another; 0 for
    /// none.
    void ShowWhomTheVideoWakes(int uID);
    /// Names the sleeper over its time, when there is a caption and the panel knows whose nap it is.
    void RefreshCaption();

    Handle<Label> _txtTimer;
    Handle<SceneObject> _caption;
    Handle<Button> _btnAd;
    Handle<SceneObject> _iconVideo;
    Handle<SceneObject> _iconDiamond;
    Handle<SceneObject> _txtFree;
    Handle<SceneObject> _wakesRing;
    Handle<Image> _imgWakes;
    Handle<SceneObject> _clock;
    Handle<SceneObject> _sleeperRing;
    Handle<Image> _imgSleeper;
    Handle<Button> _btnPlate;
    /// So that the first update always draws.
    int displayedSec = std::numeric_limits<int>::max();
    int _roruzeUID = 0;
    int _sleeperUID = 0;
    int _captionID = 0;
    bool _isShowAdButton = false;
    /// Where the advertisement button was told to stand last.
    std::optional<Rect> _toldAdButtonArea;
};

/// The same timer over a pot.
class UIPotRemainTimer final : public UIRemainTimer {};
