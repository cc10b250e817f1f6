#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;
struct CampChangeEvent;

namespace Mail {

/// The main camp's mail button, with the number of unread mails and a red dot; hidden until the mailbox opens at a
/// mission level above 10, and in every other camp.
class ButtonMail final : public Component {
public:
    /// Only the first call acts.
    void Init();
    void RefreshMail();
    void OnClearMission();
    void OnClickMail();

private:
    void Bind() override;
    void OnChangeCampType(const CampChangeEvent& event);
    void ShowIn(bool mainCamp);

    Handle<SceneObject> _redDot;
    Handle<Label> _mailCountText;
    Handle<Button> _mailButton;
    bool _isInitialized = false;
    bool _isListening = false;
};

}  // namespace Mail
