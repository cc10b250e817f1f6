#include "ui/popups/chain/ChainInfoSlot.h"

#include <cmath>

#include "core/Global.h"
#include "core/sound/SoundManager.h"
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
#include "ui/icons/IconManager.h"

REGISTER_COMPONENT(ChainInfoSlot);

namespace {

constexpr char Hidden[] = "???";
constexpr int PowerString = 500057;
constexpr int StaminaString = 500058;
constexpr float PulseSeconds = 0.5f;
constexpr Color ShadowColour{0.35f, 0.25f, 0.2f, 1};

MPUserExperienceData* Experience() {
    return Global::DataMgr().UserExperienceData().get();
}

}  // namespace

void ChainInfoSlot::Bind() {
    textName = Require<Label>("textName");
    textLevel = Require<Label>("textLevel");
    textDescription = Require<Label>("textDescription");
    imgIcon = Require<Image>("imgIcon");
    lockContainer = Require("lockContainer");
    lockIconContainer = Require("lockContainer/lockIcon");
    lockTextContainer = Require("lockContainer/lockText");
    coverAT = Require<Animator>("cover");
}

void ChainInfoSlot::Init() {
    if (std::exchange(_bInit, true)) return;
    Require<Button>()->OnClick.Add(this, &ChainInfoSlot::OnUnlock);
}

void ChainInfoSlot::ReadStatus() {
    const MPUserExperienceData* experience = Experience();
    isDiscovered = experience && experience->IsAlreadyDiscoverd(objectID);
    isUnlocked = experience && experience->IsChainInfoUnlocked(objectID);
    isShadow = false;
}

void ChainInfoSlot::SetObjectData(const ObjectSpec& spec) {
    Init();
    objectID = spec.ObjectID;
    ReadStatus();
    _strName = Utils::GetLocalString(spec.StrIdObjName);
    _strLevel = Utils::GetLocalString(spec.StrIdLevel);
    _strDescription = Utils::GetLocalString(spec.StrIdObjDesc);
    ShowTexts();
    ShowIcon();
}

void ChainInfoSlot::SetCreatureEggInfo(const ObjectSpec& spec) {
    Init();
    objectID = spec.ObjectID;
    ReadStatus();
    _strName = Utils::GetLocalString(spec.StrIdObjName);
    _strLevel = _strName;
    _strDescription = Utils::GetLocalString(spec.StrIdObjDesc);
    ShowTexts();
    ShowIcon();
}

void ChainInfoSlot::SetCreatureData(const CreatureSpec& spec) {
    Init();
    objectID = spec.CreatureID;
    ReadStatus();
    _strName = Utils::GetLocalString(spec.StrIdName);
    _strLevel = Utils::GetLocalStringForCommonLevel(spec.Level);
    _strDescription = fmt::format("{} {}\n{} {}", Utils::GetLocalString(PowerString), spec.Power,
                                  Utils::GetLocalString(StaminaString), spec.MaxStamina);
    ShowTexts();
    ShowIcon();
}

void ChainInfoSlot::ShowTexts() {
    textName->SetText(isDiscovered ? _strName : Hidden);
    textLevel->SetText(_strLevel);
    textDescription->SetText(isDiscovered ? _strDescription : Hidden);
}

void ChainInfoSlot::ShowIcon() {
    const Vec2 size = imgIcon->Object().GetComponent<Widget>()->Size();
    const auto whole = [](float value) { return std::isinf(value) ? value : std::trunc(value); };
    IconManager::Instance().SetIconIntoImage(*imgIcon, objectID, whole(size.x), whole(size.y));
}

void ChainInfoSlot::SetSilhouette() {
    isShadow = true;
    textDescription->SetText(_strDescription);
}

void ChainInfoSlot::RefreshLockedStatus() {
    if (isUnlocked) {
        _look = "Unlock";
    } else if (isDiscovered) {
        _look = "ReadyToUnLock";
    } else if (isShadow) {
        _look = "LockShadow";
    } else {
        _look = "LockEmpty";
    }
    coverAT->SetTrigger(_look);
    // A hinted level shows its outline only.
    imgIcon->SetColor(_look == "LockShadow" ? ShadowColour : Color(1, 1, 1, 1));
}

void ChainInfoSlot::StopPulses() const {
    if (tweenerScale) tweenerScale->Kill();
    if (tweenerScale2) tweenerScale2->Kill();
}

void ChainInfoSlot::Clear() {
    StopPulses();
    tweenerScale.reset();
    tweenerScale2.reset();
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
    pulse(*lockIconContainer, tweenerScale);
    pulse(*lockTextContainer, tweenerScale2);
}

void ChainInfoSlot::OnUnlock() {
    if (!isDiscovered || isUnlocked) return;
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_encyclopedia);
    StopPulses();
    isUnlocked = true;
    _look = "Unlock";
    coverAT->SetTrigger("TaptoUnlock");
    if (MPUserExperienceData* experience = Experience()) experience->UnlockChainInfo(objectID);
}

std::string ChainInfoSlot::NameText() const {
    return textName->Text();
}

std::string ChainInfoSlot::DescriptionText() const {
    return textDescription->Text();
}
