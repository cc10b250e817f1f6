#include "ui/selection/UIDescriptionBar.h"

#include <algorithm>

#include "base/Log.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/Classification.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "save/DataManager.h"
#include "ui/popups/PopupAdsBalloon.h"

REGISTER_COMPONENT(UIDescriptionBar);

namespace {

constexpr auto DescriptionHide = SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_HIDE_REQUESTED;
constexpr auto DescriptionShow = SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_SHOW_REQUESTED;
constexpr int DefaultHintString = 510020;
/// While nothing is selected in the first missions, the bar says what the mission's lesson teaches, from the first
/// mission's line on, one line a mission.
constexpr int FirstLessonHintString = 510940;
constexpr int LessonHintMissions = 10;
/// From the bar's right edge to the idle hint, which has the buttons' room.
constexpr float IdleHintRightMargin = 24;
constexpr int StaminaString = 500058;
constexpr int UnlimitedString = 510240;
constexpr float FadeSeconds = 0.2f;
/// The picture of the selection, in its slot.
constexpr float IconSize = 68;
constexpr char ChangeCountKey[] = "qeust_change";
constexpr char ChangeTimeKey[] = "qeust_change_time";

/// A creature's stamina against its maximum. A new creature starts with some to spare above the maximum, which is
/// shown as a plus beside a full gauge rather than as a count past it.
std::string StaminaLine(int current, int maximum) {
    if (current > maximum) {
        return fmt::format("{} {} / {} +{}", Utils::GetLocalString(StaminaString), maximum, maximum, current - maximum);
    }
    return fmt::format("{} {} / {}", Utils::GetLocalString(StaminaString), current, maximum);
}

/// The five ducks quack each in its own voice.
constexpr int FirstDuck = 1103101;
constexpr int DuckCount = 5;
constexpr int DuckSoundOffset = 1103060;

void PlayClickSound(int objectID) {
    if (objectID >= FirstDuck && objectID < FirstDuck + DuckCount) {
        Global::SoundMgr().Sfx().Play(static_cast<E_SFX>(objectID - DuckSoundOffset));
    } else {
        Global::SoundMgr().PlayTap();
    }
}

/// The bar's line while nothing is selected.
std::string IdleHint() {
    const int mission =
        CampEngine::IsInited() && CampEngine::CurrentCampType() == eCampType::MAIN && Global::Registered()
            ? Global::DataMgr().MissionLevel()
            : 0;
    const bool isLesson = mission >= 1 && mission <= LessonHintMissions;
    return Utils::GetLocalString(isLesson ? FirstLessonHintString + mission - 1 : DefaultHintString);
}

std::string NameAndLevel(const ObjectSpec& spec) {
    std::string name = Utils::GetLocalString(spec.StrIdObjName);
    if (spec.StrIdLevel == 0) return name;
    return fmt::format("{} - {}", name, Utils::GetLocalString(spec.StrIdLevel));
}

}  // namespace

void UIDescriptionBar::Bind() {
    _rootTransform = Require<Widget>("root");
    _btnShowAndHide = Require<Button>("btnShowAndHide");
    _rectShowAndHide = Require("btnShowAndHide/arrow");
    _textMain = Require<Label>("textMain");
    _textSub = Require<Label>("textSub");
    _mainMargins = _textMain->GetWidget().Margins();
    _imageObject = Require<Image>("imageObject");
    _imageHint = Require("imageHint");
    _textQuestTitle = Require<Label>("textQuestTitle");
    _textQuestDescription = Require<Label>("textQuestDescription");
    _textQuestCount = Require<Label>("textQuestCount");
    _textQuestRewardName = Require<Label>("textQuestRewardName");
    _textQuestRewardLevel = Require<Label>("textQuestRewardLevel");
    _imageQuest = Require<Image>("imageQuest");
    _moduleFunctionButtons = Require<UIDescriptionBar_Module_Buttons>("buttons");
    _canvasGroupNormalAll = Require<FadeGroup>("normal");
    _canvasGroupNormalPanelOnly = Require<FadeGroup>("normal/panel");
    _canvasGroupQuestAll = Require<FadeGroup>("quest");
    _btnShowChagneQuest = Require<Button>("btnShowChagneQuest");
}

void UIDescriptionBar::Init() {
    // The lobby starts again after a restart of the run; the buttons and listeners stay bound once.
    if (!std::exchange(_isInited, true)) {
        _btnShowAndHide->OnClick.Add(this, &UIDescriptionBar::OnClickShowAndHide);
        _btnShowChagneQuest->OnClick.Add(this, &UIDescriptionBar::OnClickChangeQuest);
        ListenForHideRequests(DescriptionHide, DescriptionShow);
        EventManager::AddSimpleEventListner(SimpleEventType::CHANGE_LANGUAGE, this,
                                            &UIDescriptionBar::OnLanguageChanged);
        // A new island brings a new lesson, and the idle line with it.
        EventManager::AddSimpleEventListner(SimpleEventType::START_MISSION, this, &UIDescriptionBar::OnLanguageChanged);
    }
    _moduleFunctionButtons->Init();
    InitChangeQuest();
    CancelSelect();
}

void UIDescriptionBar::Release() {
    if (!std::exchange(_isInited, false)) return;
    _btnShowAndHide->OnClick.Remove(this, &UIDescriptionBar::OnClickShowAndHide);
    _btnShowChagneQuest->OnClick.Remove(this, &UIDescriptionBar::OnClickChangeQuest);
    StopListeningForHideRequests(DescriptionHide, DescriptionShow);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHANGE_LANGUAGE, this,
                                            &UIDescriptionBar::OnLanguageChanged);
    EventManager::RemoveSimpleEventListener(SimpleEventType::START_MISSION, this, &UIDescriptionBar::OnLanguageChanged);
}

void UIDescriptionBar::OnDestroy() {
    Release();
}

void UIDescriptionBar::Refresh() {
    _canvasGroupNormalAll->Object().SetActive(CampEngine::CurrentCampType() != eCampType::SUB_CREATURE);
}

// What is shown.

void UIDescriptionBar::ShowCampObjectInfo(CampObjectBase& object) {
    CancelSelect();
    PlayClickSound(object.ObjectID());
    _currentObject = Handle<CampObjectBase>(object);
    _currentType = E_DESCTYPE::OBJECT;
    ShowTexts(*object.Spec());
    IconManager::Instance().SetIconIntoImage(*_imageObject, object.ObjectID(), IconSize, IconSize);
    _moduleFunctionButtons->SetButtonsForObject(object);
    object.NotificationObjectEvt.Add(this, &UIDescriptionBar::OnObjectEvent);
    SetInteractable(_currentType);
    Redraw();
}

void UIDescriptionBar::ShowObjectInfo(const ObjectSpec& spec) {
    CancelSelect();
    Global::SoundMgr().PlayTap();
    _currentType = E_DESCTYPE::OBJECT;
    ShowTexts(spec);
    IconManager::Instance().SetIconIntoImage(*_imageObject, spec.ObjectID, IconSize, IconSize);
    SetInteractable(_currentType);
    Redraw();
}

void UIDescriptionBar::ShowPicture(bool isShown) {
    _imageObject->Object().SetActive(isShown);
    _imageHint->SetActive(!isShown);
    // The hint with nothing selected has no line under it and no buttons beside it: it takes their room rather than
    // shrink.
    Borders margins = _mainMargins;
    if (!isShown) {
        margins.bottom = _textSub->GetWidget().Margins().bottom;
        margins.right = IdleHintRightMargin;
    }
    _textMain->GetWidget().SetMargins(margins);
}

void UIDescriptionBar::ShowTexts(const ObjectSpec& spec) {
    _textMain->SetText(NameAndLevel(spec));
    _textSub->SetText(Utils::GetLocalString(spec.StrIdObjDesc));
    ShowPicture(true);
}

void UIDescriptionBar::ShowRoruzeInfo(RoruzeBase& creature) {
    CancelSelect();
    Global::SoundMgr().PlayTap();
    _currentType = E_DESCTYPE::RORUZE;
    _currentCreature = Handle<RoruzeBase>(creature);
    const auto& spec = creature.Spec();
    if (!spec) {
        Log::Error("A creature without its design record was selected.");
        return;
    }
    _textMain->SetText(Utils::GetLocalString(spec->StrIdName));
    std::string sub;
    if (spec->ChainID != CreatureSpec::ID_CHAIN_FRIEND_NIGHT) {
        switch (CampEngine::CurrentCampType()) {
            case eCampType::MAIN: sub = StaminaLine(creature.CurrentStamina(), spec->MaxStamina); break;
            case eCampType::EVENT:
                sub =
                    fmt::format("{} {}", Utils::GetLocalString(StaminaString), Utils::GetLocalString(UnlimitedString));
                break;
            case eCampType::SUB_CREATURE: break;
        }
    }
    _textSub->SetText(sub);
    IconManager::Instance().SetIconIntoImage(*_imageObject, spec->CreatureID, IconSize, IconSize);
    ShowPicture(true);
    _moduleFunctionButtons->SetButtonsForCreature(creature);
    SetInteractable(_currentType);
    Redraw();
}

void UIDescriptionBar::ShowQuestInfo(CampObjectBase& object) {
    CancelSelect();
    const Handle<QuestBehaviour> quest = object.GetQuestBehaviour();
    if (!quest) return;
    _currentQuestBehaviour = quest;
    Global::SoundMgr().PlayTap();
    _currentQuest = Handle<CampObjectBase>(object);
    _currentType = E_DESCTYPE::QUEST;
    SetQuestUI(*quest);
}

void UIDescriptionBar::SetQuestUI(const QuestBehaviour& quest) {
    auto& specs = Global::SpecMgr();
    const int rewardID = Utils::MakeObjectIDByChainType(eChainType::ANCIENT_STATUE, quest.RewardLv());
    const auto reward = specs.TryGetObjectSpec(rewardID);
    _textQuestTitle->SetText(Utils::GetLocalString(quest.StrIdName()));
    _textQuestDescription->SetText(Utils::GetLocalString(quest.StrIdDesc()));
    _textQuestCount->SetText(fmt::format("{}/{}", quest.CurrentCount(), quest.GoalCount()));
    _textQuestRewardName->SetText(reward ? Utils::GetLocalString(reward->StrIdObjName) : "Undefined");
    // Without the reward's record its level is unknown: the line stays empty rather than stale.
    _textQuestRewardLevel->SetText(reward ? Utils::GetLocalString(reward->StrIdLevel) : "");
    _imageQuest->SetSprite(CampEngine::Mod_BindedAssetMgr().GetQuestImage(quest.ImageID()));
    SetInteractable(_currentType);
    _btnShowChagneQuest->Object().SetActive(IsAbleChangeQuest(quest));
    Redraw();
}

bool UIDescriptionBar::IsAbleChangeQuest(const QuestBehaviour& quest) const {
    return _adsChangeQuestCount >= 1 && CampEngine::CurrentCampType() == eCampType::MAIN &&
           quest.CurrentCount() < quest.GoalCount() && quest.QType() != QuestType::DISCORVER_CREATURE &&
           !Global::DataMgr().IsFirstPlayUser();
}

bool UIDescriptionBar::IsChangeQuestShown() const {
    return _currentType == E_DESCTYPE::QUEST && _btnShowChagneQuest->Object().IsActiveSelf();
}

void UIDescriptionBar::CancelSelect() {
    switch (_currentType) {
        case E_DESCTYPE::OBJECT:
            if (_currentObject) _currentObject->NotificationObjectEvt.Remove(this, &UIDescriptionBar::OnObjectEvent);
            _currentObject = nullptr;
            _currentType = E_DESCTYPE::NONE;
            break;
        case E_DESCTYPE::RORUZE:
            _currentCreature = nullptr;
            _currentType = E_DESCTYPE::NONE;
            break;
        case E_DESCTYPE::QUEST:
            _textQuestTitle->SetText("");
            _textQuestDescription->SetText("");
            _currentQuest = nullptr;
            _currentQuestBehaviour = nullptr;
            _currentType = E_DESCTYPE::NONE;
            break;
        default: break;
    }
    _textMain->SetText(IdleHint());
    _textSub->SetText("");
    ShowPicture(false);
    _moduleFunctionButtons->Cancel();
    SetInteractable(_currentType);
}

void UIDescriptionBar::CancelQuestInfo() {
    if (_currentType == E_DESCTYPE::QUEST) CancelSelect();
}

void UIDescriptionBar::OnLanguageChanged() {
    // The texts are set from the string table when shown: those on show now are told again, in the new language or
    // for the new mission.
    switch (_currentType) {
        case E_DESCTYPE::NONE: _textMain->SetText(IdleHint()); break;
        case E_DESCTYPE::OBJECT:
            if (_currentObject && _currentObject->Spec()) ShowTexts(*_currentObject->Spec());
            break;
        default: break;
    }
}

void UIDescriptionBar::OnObjectEvent(CampObjectBase&, EVT_OBJECT event) {
    if (EndsSelection(event)) CancelSelect();
}

std::string UIDescriptionBar::MainText() const {
    return _textMain->Text();
}

std::string UIDescriptionBar::SubText() const {
    return _textSub->Text();
}

// The two faces.

void UIDescriptionBar::SetInteractable(E_DESCTYPE type) {
    switch (type) {
        case E_DESCTYPE::NONE:
        case E_DESCTYPE::RORUZE:
        case E_DESCTYPE::OBJECT:
            _canvasGroupNormalAll->SetInteractable(true);
            _canvasGroupQuestAll->SetInteractable(false);
            _canvasGroupQuestAll->SetBlocksHits(false);
            Tweens::Fade(*_canvasGroupQuestAll, 0, FadeSeconds);
            break;
        case E_DESCTYPE::QUEST:
            _canvasGroupNormalAll->SetInteractable(false);
            _canvasGroupQuestAll->SetInteractable(true);
            _canvasGroupQuestAll->SetBlocksHits(true);
            Tweens::Fade(*_canvasGroupQuestAll, 1, FadeSeconds);
            break;
        default: break;
    }
}

void UIDescriptionBar::SetShow(E_DESCTYPE type) {
    switch (type) {
        case E_DESCTYPE::QUEST: Tweens::Fade(*_canvasGroupQuestAll, 1, FadeSeconds); break;
        case E_DESCTYPE::NONE:
        case E_DESCTYPE::RORUZE:
        case E_DESCTYPE::OBJECT: Tweens::Fade(*_canvasGroupQuestAll, 0, FadeSeconds); break;
        default: break;
    }
}

void UIDescriptionBar::Redraw() {
    _rootTransform->RebuildLayout();
}

void UIDescriptionBar::OnClickShowAndHide() {
    _bShowingBar = !_bShowingBar;
    FadeGroup& panel = *_canvasGroupNormalPanelOnly;
    panel.SetInteractable(_bShowingBar);
    if (_bShowingBar) panel.Object().SetActive(true);
    const auto hideWhenShut = [this] {
        if (!_bShowingBar) _canvasGroupNormalPanelOnly->Object().SetActive(false);
    };
    Tweens::Fade(panel, _bShowingBar ? 1.f : 0.f, FadeSeconds).OnComplete({this, hideWhenShut});
    const Vec2 scale = _rectShowAndHide->LocalScale();
    _rectShowAndHide->SetLocalScale(Vec2(-scale.x, scale.y));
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
