#include "ui/selection/UIDescriptionBar.h"

#include <algorithm>

#include "base/Log.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Classification.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "net/content/ModuleBindedAssetManager.h"
#include "save/DataManager.h"
#include "ui/icons/IconManager.h"
#include "ui/popups/PopupAdsBalloon.h"

REGISTER_COMPONENT(UIDescriptionBar);

namespace {

constexpr int DefaultHintString = 510020;
constexpr int StaminaString = 500058;
constexpr int UnlimitedString = 510240;
constexpr float FadeSeconds = 0.2f;
/// The picture of the selection, in its slot.
constexpr float IconSize = 68;
constexpr char ChangeCountKey[] = "qeust_change";
constexpr char ChangeTimeKey[] = "qeust_change_time";

/// The five ducks quack each in its own voice.
constexpr int FirstDuck = 1103101;
constexpr int DuckCount = 5;
constexpr int DuckSoundOffset = 1103060;

void PlayTap() {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
}

void PlayClickSound(int objectID) {
    if (objectID >= FirstDuck && objectID < FirstDuck + DuckCount) {
        Global::SoundMgr().Sfx().Play(static_cast<E_SFX>(objectID - DuckSoundOffset));
    } else {
        PlayTap();
    }
}

std::string NameAndLevel(const ObjectSpec& spec) {
    std::string name = Utils::GetLocalString(spec.StrIdObjName);
    if (spec.StrIdLevel == 0) return name;
    return fmt::format("{} - {}", name, Utils::GetLocalString(spec.StrIdLevel));
}

}  // namespace

void UIDescriptionBar::Bind() {
    rootTransform = Require<Widget>("root");
    btnShowAndHide = Require<Button>("btnShowAndHide");
    rectShowAndHide = Require("btnShowAndHide/arrow");
    textMain = Require<Label>("textMain");
    textSub = Require<Label>("textSub");
    imageObject = Require<Image>("imageObject");
    imageHint = Require("imageHint");
    textQuestTitle = Require<Label>("textQuestTitle");
    textQuestDescription = Require<Label>("textQuestDescription");
    textQuestCount = Require<Label>("textQuestCount");
    textQuestRewardName = Require<Label>("textQuestRewardName");
    textQuestRewardLevel = Require<Label>("textQuestRewardLevel");
    imageQuest = Require<Image>("imageQuest");
    moduleFunctionButtons = Require<UIDescriptionBar_Module_Buttons>("buttons");
    canvasGroupNormalAll = Require<FadeGroup>("normal");
    canvasGroupNormalPanelOnly = Require<FadeGroup>("normal/panel");
    canvasGroupQuestAll = Require<FadeGroup>("quest");
    btnShowChagneQuest = Require<Button>("btnShowChagneQuest");
}

void UIDescriptionBar::Init() {
    // The lobby starts again after a restart of the run; the buttons and listeners stay bound once.
    if (!std::exchange(_isInited, true)) {
        btnShowAndHide->OnClick.Add(this, &UIDescriptionBar::OnClickShowAndHide);
        btnShowChagneQuest->OnClick.Add(this, &UIDescriptionBar::OnClickChangeQuest);
        EventManager::AddSimpleEventListner(SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_HIDE_REQUESTED, this,
                                            &UIDescriptionBar::OnHideRequested);
        EventManager::AddSimpleEventListner(SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_SHOW_REQUESTED, this,
                                            &UIDescriptionBar::OnShowRequested);
    }
    moduleFunctionButtons->Init();
    InitChangeQuest();
    CancelSelect();
}

void UIDescriptionBar::Release() {
    if (!std::exchange(_isInited, false)) return;
    btnShowAndHide->OnClick.Remove(this, &UIDescriptionBar::OnClickShowAndHide);
    btnShowChagneQuest->OnClick.Remove(this, &UIDescriptionBar::OnClickChangeQuest);
    EventManager::RemoveSimpleEventListener(SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_HIDE_REQUESTED, this,
                                            &UIDescriptionBar::OnHideRequested);
    EventManager::RemoveSimpleEventListener(SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_SHOW_REQUESTED, this,
                                            &UIDescriptionBar::OnShowRequested);
}

void UIDescriptionBar::OnDestroy() {
    Release();
}

void UIDescriptionBar::Refresh() {
    canvasGroupNormalAll->Object().SetActive(CampEngine::CurrentCampType() != eCampType::SUB_CREATURE);
}

// What is shown.

void UIDescriptionBar::ShowCampObjectInfo(CampObjectBase& object) {
    CancelSelect();
    PlayClickSound(object.ObjectID());
    currentObject = Handle<CampObjectBase>(object);
    currentType = E_DESCTYPE::OBJECT;
    ShowTexts(*object.Spec());
    IconManager::Instance().SetIconIntoImage(*imageObject, object.ObjectID(), IconSize, IconSize);
    moduleFunctionButtons->SetButtonsForObject(object);
    object.NotificationObjectEvt.Add(this, &UIDescriptionBar::OnObjectEvent);
    SetInteractable(currentType);
    Redraw();
}

void UIDescriptionBar::ShowObjectInfo(const ObjectSpec& spec) {
    CancelSelect();
    PlayTap();
    currentType = E_DESCTYPE::OBJECT;
    ShowTexts(spec);
    IconManager::Instance().SetIconIntoImage(*imageObject, spec.ObjectID, IconSize, IconSize);
    SetInteractable(currentType);
    Redraw();
}

void UIDescriptionBar::ShowPicture(bool isShown) {
    imageObject->Object().SetActive(isShown);
    imageHint->SetActive(!isShown);
}

void UIDescriptionBar::ShowTexts(const ObjectSpec& spec) {
    textMain->SetText(NameAndLevel(spec));
    textSub->SetText(Utils::GetLocalString(spec.StrIdObjDesc));
    ShowPicture(true);
}

void UIDescriptionBar::ShowRoruzeInfo(RoruzeBase& creature) {
    CancelSelect();
    PlayTap();
    currentType = E_DESCTYPE::RORUZE;
    currentCreature = Handle<RoruzeBase>(creature);
    const auto& spec = creature.Spec();
    if (!spec) {
        Log::Error("A creature without its design record was selected.");
        return;
    }
    textMain->SetText(Utils::GetLocalString(spec->StrIdName));
    std::string sub;
    if (spec->ChainID != CreatureSpec::ID_CHAIN_FRIEND_NIGHT) {
        switch (CampEngine::CurrentCampType()) {
            case eCampType::MAIN:
                sub = fmt::format("{} {} / {}", Utils::GetLocalString(StaminaString), creature.CurrentStamina(),
                                  spec->MaxStamina);
                break;
            case eCampType::EVENT:
                sub =
                    fmt::format("{} {}", Utils::GetLocalString(StaminaString), Utils::GetLocalString(UnlimitedString));
                break;
            case eCampType::SUB_CREATURE: break;
        }
    }
    textSub->SetText(sub);
    IconManager::Instance().SetIconIntoImage(*imageObject, spec->CreatureID, IconSize, IconSize);
    ShowPicture(true);
    moduleFunctionButtons->SetButtonsForCreature(creature);
    SetInteractable(currentType);
    Redraw();
}

void UIDescriptionBar::ShowQuestInfo(CampObjectBase& object) {
    CancelSelect();
    const Handle<QuestBehaviour> quest = object.GetQuestBehaviour();
    if (!quest) return;
    _currentQuestBehaviour = quest;
    PlayTap();
    currentQuest = Handle<CampObjectBase>(object);
    currentType = E_DESCTYPE::QUEST;
    SetQuestUI(*quest);
}

void UIDescriptionBar::SetQuestUI(const QuestBehaviour& quest) {
    auto& specs = Global::SpecMgr();
    const int rewardID = Utils::MakeObjectIDByChainType(eChainType::ANCIENT_STATUE, quest.RewardLv());
    const auto reward = specs.TryGetObjectSpec(rewardID);
    textQuestTitle->SetText(Utils::GetLocalString(quest.StrIdName()));
    textQuestDescription->SetText(Utils::GetLocalString(quest.StrIdDesc()));
    textQuestCount->SetText(fmt::format("{}/{}", quest.CurrentCount(), quest.GoalCount()));
    textQuestRewardName->SetText(reward ? Utils::GetLocalString(reward->StrIdObjName) : "Undefined");
    // Without the reward's record its level is unknown: the line stays empty rather than stale.
    textQuestRewardLevel->SetText(reward ? Utils::GetLocalString(reward->StrIdLevel) : "");
    imageQuest->SetSprite(CampEngine::Mod_BindedAssetMgr().GetQuestImage(quest.ImageID()));
    SetInteractable(currentType);
    btnShowChagneQuest->Object().SetActive(IsAbleChangeQuest(quest));
    Redraw();
}

bool UIDescriptionBar::IsAbleChangeQuest(const QuestBehaviour& quest) const {
    return _adsChangeQuestCount >= 1 && CampEngine::CurrentCampType() == eCampType::MAIN &&
           quest.CurrentCount() < quest.GoalCount() && quest.QType() != QuestType::DISCORVER_CREATURE &&
           !Global::DataMgr().IsFirstPlayUser();
}

bool UIDescriptionBar::IsChangeQuestShown() const {
    return currentType == E_DESCTYPE::QUEST && btnShowChagneQuest->Object().IsActiveSelf();
}

void UIDescriptionBar::CancelSelect() {
    switch (currentType) {
        case E_DESCTYPE::OBJECT:
            if (currentObject) currentObject->NotificationObjectEvt.Remove(this, &UIDescriptionBar::OnObjectEvent);
            currentObject = nullptr;
            currentType = E_DESCTYPE::NONE;
            break;
        case E_DESCTYPE::RORUZE:
            currentCreature = nullptr;
            currentType = E_DESCTYPE::NONE;
            break;
        case E_DESCTYPE::QUEST:
            textQuestTitle->SetText("");
            textQuestDescription->SetText("");
            currentQuest = nullptr;
            _currentQuestBehaviour = nullptr;
            currentType = E_DESCTYPE::NONE;
            break;
        default: break;
    }
    textMain->SetText(Utils::GetLocalString(DefaultHintString));
    textSub->SetText("");
    ShowPicture(false);
    moduleFunctionButtons->Cancel();
    SetInteractable(currentType);
}

void UIDescriptionBar::CancelQuestInfo() {
    if (currentType == E_DESCTYPE::QUEST) CancelSelect();
}

void UIDescriptionBar::OnObjectEvent(CampObjectBase&, EVT_OBJECT event) {
    switch (event) {
        case EVT_OBJECT::MERGED:
        case EVT_OBJECT::BUBBLED:
        case EVT_OBJECT::TERMINATED: CancelSelect(); break;
        default: break;
    }
}

std::string UIDescriptionBar::MainText() const {
    return textMain->Text();
}

std::string UIDescriptionBar::SubText() const {
    return textSub->Text();
}

// The two faces.

void UIDescriptionBar::SetInteractable(E_DESCTYPE type) {
    switch (type) {
        case E_DESCTYPE::NONE:
        case E_DESCTYPE::RORUZE:
        case E_DESCTYPE::OBJECT:
            canvasGroupNormalAll->SetInteractable(true);
            canvasGroupQuestAll->SetInteractable(false);
            canvasGroupQuestAll->SetBlocksHits(false);
            Tweens::Fade(*canvasGroupQuestAll, 0, FadeSeconds);
            break;
        case E_DESCTYPE::QUEST:
            canvasGroupNormalAll->SetInteractable(false);
            canvasGroupQuestAll->SetInteractable(true);
            canvasGroupQuestAll->SetBlocksHits(true);
            Tweens::Fade(*canvasGroupQuestAll, 1, FadeSeconds);
            break;
        default: break;
    }
}

void UIDescriptionBar::SetShow(E_DESCTYPE type) {
    switch (type) {
        case E_DESCTYPE::QUEST: Tweens::Fade(*canvasGroupQuestAll, 1, FadeSeconds); break;
        case E_DESCTYPE::NONE:
        case E_DESCTYPE::RORUZE:
        case E_DESCTYPE::OBJECT: Tweens::Fade(*canvasGroupQuestAll, 0, FadeSeconds); break;
        default: break;
    }
}

void UIDescriptionBar::Redraw() {
    rootTransform->RebuildLayout();
}

void UIDescriptionBar::OnClickShowAndHide() {
    _bShowingBar = !_bShowingBar;
    FadeGroup& panel = *canvasGroupNormalPanelOnly;
    panel.SetInteractable(_bShowingBar);
    if (_bShowingBar) panel.Object().SetActive(true);
    Tweens::Fade(panel, _bShowingBar ? 1.f : 0.f, FadeSeconds).OnComplete({this, [this] {
                                                                               if (!_bShowingBar)
                                                                                   canvasGroupNormalPanelOnly->Object()
                                                                                       .SetActive(false);
                                                                           }});
    const Vec2 scale = rectShowAndHide->LocalScale();
    rectShowAndHide->SetLocalScale(Vec2(-scale.x, scale.y));
}

// Hide requests: visible exactly while none is open.

void UIDescriptionBar::SetShowUIs() {
    Object().SetActive(_intHideRequestedCount == 0);
}

void UIDescriptionBar::OnHideRequested() {
    ++_intHideRequestedCount;
    SetShowUIs();
}

void UIDescriptionBar::OnShowRequested() {
    --_intHideRequestedCount;
    SetShowUIs();
}

// The daily quest changes.

void UIDescriptionBar::InitChangeQuest() {
    const std::string now = DateTime::Now().ToString(TIME_FORMAT);
    if (PlayerPrefsManager::HasKey(ChangeTimeKey)) {
        _adsChangeQuestTime = PlayerPrefsManager::GetString(ChangeTimeKey);
        if (!Utils::IsLocalTimeOverNight(_adsChangeQuestTime)) {
            _adsChangeQuestCount = PlayerPrefsManager::GetInt(ChangeCountKey, CHANGE_QUEST_MAX);
            return;
        }
    }
    PlayerPrefsManager::SetInt(ChangeCountKey, CHANGE_QUEST_MAX);
    PlayerPrefsManager::SetString(ChangeTimeKey, now);
    _adsChangeQuestTime = now;
    _adsChangeQuestCount = CHANGE_QUEST_MAX;
}

void UIDescriptionBar::OnClickChangeQuest() {
    if (!_currentQuestBehaviour) return;
    PopupChangeQuest::Open(_currentQuestBehaviour, {this, &UIDescriptionBar::OnQuestChanged});
}

void UIDescriptionBar::OnQuestChanged() {
    _adsChangeQuestCount = std::max(_adsChangeQuestCount - 1, 0);
    PlayerPrefsManager::SetInt(ChangeCountKey, _adsChangeQuestCount);
    if (_currentQuestBehaviour) SetQuestUI(*_currentQuestBehaviour);
}
