#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class Animator;
class Image;
class Label;
struct CreatureSpec;
struct ObjectSpec;

/// One level of a chain in the chain information popup, in one of four looks: hidden, hinted, ready to unlock and
/// unlocked. A tap on a discovered level records it in the chain book.
class ChainInfoSlot : public Component {
public:
    void Init();
    void SetObjectData(const ObjectSpec& spec);
    void SetCreatureEggInfo(const ObjectSpec& spec);
    void SetCreatureData(const CreatureSpec& spec);
    /// The hint that a discovered neighbour gives: the description shows, the name stays hidden.
    void SetSilhouette();
    void RefreshLockedStatus();
    void Clear();
    void TweenUnlockAnim();
    void OnUnlock();
    void SetUnlock() {}

    bool IsDiscovered() const { return _isDiscovered; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsShadow() const { return _isShadow; }
    int ObjectID() const { return _objectID; }
    /// The name of the look that the cover shows.
    const std::string& Look() const { return _look; }
    std::string NameText() const;
    std::string DescriptionText() const;

private:
    void Bind() override;
    void ReadStatus();
    void ShowTexts();
    void ShowIcon();
    void StopPulses() const;

    Handle<Label> _textName;
    Handle<Label> _textLevel;
    Handle<Label> _textDescription;
    Handle<Image> _imgIcon;
    Handle<SceneObject> _lockContainer;
    Handle<SceneObject> _lockIconContainer;
    Handle<SceneObject> _lockTextContainer;
    Handle<Animator> _coverAT;
    bool _isDiscovered = false;
    bool _isUnlocked = false;
    bool _isShadow = false;
    int _objectID = 0;
    bool _bInit = false;
    std::string _strName;
    std::string _strLevel;
    std::string _strDescription;
    std::string _look;
    // A pulse once stopped stays stopped until the slot is cleared.
    std::optional<Tween> _tweenerScale;
    std::optional<Tween> _tweenerScale2;
};
