#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class Image;
class Label;
class Toggle;

/// Invites the player to the creature camp. It shows one picture when the HUD's button sent the player, another when
/// a quest statue did; then its words also tell of the reward that took the statue's place behind it.
class Popup_GOCreaturesCamp final : public AbstractPopup {
public:
    void SetObject(bool isIcon);

private:
    void Bind() override;
    void OnButtonOk();

    Handle<SceneObject> _objForgotten;
    Handle<SceneObject> _objIconOpen;
    Handle<SceneObject> _messageOpen;
    Handle<SceneObject> _messageQuest;
};

/// Tells that the creature camp holds nothing more to unlock for now.
class PopupCC_Commingsoon final : public AbstractPopup {
private:
    void Bind() override;
};

/// Asks before an object is given to a creature-camp silhouette, with a switch that stops the question.
class PopupCC_Donation final : public AbstractPopup {
public:
    void Show() override;
    /// Gives the object.
    void SetCallback(Callback<> callback) { _callBack = std::move(callback); }

    /// The player asked not to be asked again.
    static bool IsQuestionOff();

private:
    void Bind() override;
    void OnToggleChanged(bool isOn);
    void OnButtonOk();

    Handle<Toggle> _toggle;
    Callback<> _callBack;
};

/// Confirms that a creature-camp area opens. However it closes, the area opens.
class PopupCC_UnlockArea final : public AbstractPopup {
public:
    void SetInfo(Callback<> callback) { _callback = std::move(callback); }
    void Hide() override;

private:
    void Bind() override;

    Callback<> _callback;
};

/// Announces the creature found in a silhouette chest of the creature camp.
class PopupCC_UnlockCreature final : public AbstractPopup {
public:
    void SetInfo(int creatureID, Callback<> callback);
    void Hide() override;

private:
    void Bind() override;

    Handle<Label> _textName;
    Handle<Image> _imgCreatureIcon;
    Callback<> _callback;
};
