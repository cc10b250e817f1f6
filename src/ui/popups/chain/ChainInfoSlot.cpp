#include "ui/popups/chain/ChainInfoSlot.h"

#include <cmath>

#include <fmt/format.h>

#include "base/text/Format.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"

REGISTER_COMPONENT(ChainInfoSlot);

namespace {

constexpr char Hidden[] = "???";
constexpr int PowerString = 500057;
constexpr int StaminaString = 500058;
constexpr float PulseSeconds = 0.5f;
/// "Discover it", under a level with nothing to show yet.
constexpr int DiscoverString = 612001;
/// "Next to find", under a hinted level: its description is shown as a clue to the find that comes next.
constexpr int NextToFindString = 511440;
/// "Clue: {0}": a hinted level's description reads as a clue, as its name is still unknown.
constexpr int ClueString = 511590;
/// "{0} is in your book now.": said as an entry goes in, as the flourish is short and a silent device plays nothing.
constexpr int EnteredString = 512068;
/// "Not found yet: make it on your land first, then tap it here to add it to your book."
constexpr int NotFoundYetString = 512069;
/// Dark enough that a hinted level shows its shape and nothing of its face, as its name stays unknown.
constexpr Color ShadowColour{0.1f, 0.07f, 0.06f, 1};

MPUserExperienceData* Experience() {
    return Global::DataMgr().UserExperienceData().get();
}

}  // namespace

void ChainInfoSlot::Bind() {
    _textName = Require<Label>("textName");
    _textLevel = Require<Label>("textLevel");
    _textDescription = Require<Label>("textDescription");
    _imgIcon = Require<Image>("imgIcon");
    _lockContainer = Require("lockContainer");
    _lockIconContainer = Require("lockContainer/lockIcon");
    _lockTextContainer = Require("lockContainer/lockText");
    _coverAT = Require<Animator>("cover");
}

void ChainInfoSlot::Init() {
    if (std::exchange(_bInit, true)) return;
    Require<Button>()->OnClick.Add(this, &ChainInfoSlot::OnUnlock);
}

void ChainInfoSlot::ReadStatus() {
    const MPUserExperienceData* experience = Experience();
    _isDiscovered = experience && experience->IsAlreadyDiscoverd(_objectID);
    _isUnlocked = experience && experience->IsChainInfoUnlocked(_objectID);
    _isShadow = false;
}

void ChainInfoSlot::SetObjectData(const ObjectSpec& spec) {
    Init();
    _objectID = spec.ObjectID;
    ReadStatus();
    _strName = Utils::GetLocalString(spec.StrIdObjName);
    _strLevel = Utils::GetLocalString(spec.StrIdLevel);
    _strDescription = Utils::GetLocalString(spec.StrIdObjDesc);
    ShowTexts();
    ShowIcon();
}

void ChainInfoSlot::SetCreatureEggInfo(const ObjectSpec& spec) {
    Init();
    _objectID = spec.ObjectID;
    ReadStatus();
    _strName = Utils::GetLocalString(spec.StrIdObjName);
    _strLevel = _strName;
    _strDescription = Utils::GetLocalString(spec.StrIdObjDesc);
    ShowTexts();
    ShowIcon();
}

void ChainInfoSlot::SetCreatureData(const CreatureSpec& spec) {
    Init();
    _objectID = spec.CreatureID;
    ReadStatus();
    _strName = Utils::GetLocalString(spec.StrIdName);
    _strLevel = Utils::GetLocalStringForCommonLevel(spec.Level);
    _strDescription = fmt::format("{} {}\n{} {}", Utils::GetLocalString(PowerString), spec.Power,
                                  Utils::GetLocalString(StaminaString), spec.MaxStamina);
    ShowTexts();
    ShowIcon();
}

void ChainInfoSlot::ShowTexts() {
    _textName->SetText(_isDiscovered ? _strName : Hidden);
    _textLevel->SetText(_strLevel);
    _textDescription->SetText(_isDiscovered ? _strDescription : Hidden);
}

void ChainInfoSlot::ShowIcon() {
    const Vec2 size = _imgIcon->Object().GetComponent<Widget>()->Size();
    const auto whole = [](float value) { return std::isinf(value) ? value : std::trunc(value); };
    IconManager::Instance().SetIconIntoImage(*_imgIcon, _objectID, whole(size.x), whole(size.y));
}

void ChainInfoSlot::SetSilhouette() {
    _isShadow = true;
    _textDescription->SetText(fmt::format(fmt::runtime(Utils::GetLocalString(ClueString)), _strDescription));
}

void ChainInfoSlot::RefreshLockedStatus() {
    if (_isUnlocked) {
        _look = "Unlock";
    } else if (_isDiscovered) {
        _look = "ReadyToUnLock";
    } else if (_isShadow) {
        _look = "LockShadow";
    } else {
        _look = "LockEmpty";
    }
    _coverAT->SetTrigger(_look);
    _lockTextContainer->GetComponent<LocalizationText>()->SetStringID(_look == "LockShadow" ? NextToFindString
                                                                                            : DiscoverString);
    // A hinted level shows its outline only.
    _imgIcon->SetColor(_look == "LockShadow" ? ShadowColour : Color(1, 1, 1, 1));
}

void ChainInfoSlot::StopPulses() const {
    if (_tweenerScale) _tweenerScale->Kill();
    if (_tweenerScale2) _tweenerScale2->Kill();
}

void ChainInfoSlot::Clear() {
    StopPulses();
    _tweenerScale.reset();
    _tweenerScale2.reset();
}

void ChainInfoSlot::TweenUnlockAnim() {
    const auto pulse = [](SceneObject& part, std::optional<Tween>& tween) {
        if (tween) {
            tween->Kill();
            return;
        }
        part.SetLocalScale(0.9f);
        tween = Tweens::Scale(part, 1.1f, PulseSeconds).Ease(Ease::Linear).Yoyo();
    };
    pulse(*_lockIconContainer, _tweenerScale);
    pulse(*_lockTextContainer, _tweenerScale2);
}

void ChainInfoSlot::OnUnlock() {
    // A level not yet found shows only its lock, and a tap on it would otherwise seem to go unseen.
    if (!_isDiscovered) return ToastMessage::ShowAnswerOverTheWindow(Utils::GetLocalString(NotFoundYetString));
    if (_isUnlocked) return;
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_encyclopedia);
    ToastMessage::ShowAnswerOverTheWindow(Text::Format(Utils::GetLocalString(EnteredString), _strName));
    StopPulses();
    _isUnlocked = true;
    _look = "Unlock";
    _coverAT->SetTrigger("TaptoUnlock");
    if (MPUserExperienceData* experience = Experience()) experience->UnlockChainInfo(_objectID);
}

std::string ChainInfoSlot::NameText() const {
    return _textName->Text();
}

std::string ChainInfoSlot::DescriptionText() const {
    return _textDescription->Text();
}
