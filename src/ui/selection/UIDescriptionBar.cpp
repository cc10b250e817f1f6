#include "ui/selection/UIDescriptionBar.h"

#include <algorithm>

#include "base/Log.h"
#include "base/text/Format.h"
#include "board/creatures/ModuleCreatureManager.h"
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
/// With the Magnet on and the lesson's egg tapped, what is left of the lesson is the small magnet next to the egg.
constexpr int MagnetNextHintString = 511502;
/// From the bar's right edge to the idle hint, which has the buttons' room: about as far as below it.
constexpr float IdleHintRightMargin = 18;
/// Below the idle hint, more than under the second line it replaces: a third line of it must not touch the frame.
constexpr float IdleHintBottomMargin = 16;
/// The height of the box of the name, over the notes: one line of the heading, as the bar is drawn in its template.
constexpr float NameLineHeight = 40;
/// The row of buttons stands this far in from the bar's right edge, and the lines keep this far clear of it.
constexpr float ButtonsInset = 14;
constexpr float LinesToButtonsGap = 14;
constexpr int StaminaString = 500058;
/// "+{0} extra": the stamina above the maximum.
constexpr int SpareStaminaString = 511316;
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
        return fmt::format("{} {} / {} {}", Utils::GetLocalString(StaminaString), maximum, maximum,
                           Text::Format(Utils::GetLocalString(SpareStaminaString), current - maximum));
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

bool IsOnBoard(const Handle<RoruzeBase>& creature) {
    if (!creature || !CampEngine::IsConstructed()) return false;
    return std::ranges::any_of(CampEngine::Mod_CreatureMgr().TryGetAllCreatureList(),
                               [&](const Handle<RoruzeBase>& listed) { return listed.Get() == creature.Get(); });
}

}  // namespace

std::string UIDescriptionBar::NameAndLevel(const ObjectSpec& spec) {
    std::string name = Utils::GetLocalString(spec.StrIdObjName);
    if (spec.StrIdLevel == 0) return name;
    return fmt::format("{} - {}", name, Utils::GetLocalString(spec.StrIdLevel));
}

void UIDescriptionBar::Bind() {
    _rootTransform = Require<Widget>("root");
    _btnShowAndHide = Require<Button>("btnShowAndHide");
    _rectShowAndHide = Require("btnShowAndHide/arrow");
    _textMain = Require<Label>("textMain");
    _textSub = Require<Label>("textSub");
    _mainMargins = _textMain->GetWidget().Margins();
    _subMargins = _textSub->GetWidget().Margins();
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
    _lessonCard = Require("lessonCard");
    _textLesson = Require<Label>("lessonCard/textLesson");
}

void UIDescriptionBar::Init() {
    // The lobby starts again after a restart of the run; the buttons and listeners stay bound once.
    if (!std::exchange(_isInited, true)) {
        _btnShowAndHide->OnClick.Add(this, &UIDescriptionBar::OnClickShowAndHide);
        _btnShowChagneQuest->OnClick.Add(this, &UIDescriptionBar::OnClickChangeQuest);
        ListenForHideRequests(DescriptionHide, DescriptionShow);
        EventManager::AddSimpleEventListner(SimpleEventType::CHANGE_LANGUAGE, this,
                                            &UIDescriptionBar::OnLanguageChanged);
        // A new island brings a new lesson, and the idle line with it once the lesson has begun.
        EventManager::AddSimpleEventListner(SimpleEventType::START_MISSION, this, &UIDescriptionBar::OnMissionStarted);
        EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this, &UIDescriptionBar::OnMissionCleared);
    }
    _moduleFunctionButtons->Init();
    InitChangeQuest();
    ReleaseLessonLine();
    _isHoldChecked = false;
    CancelSelect();
}

void UIDescriptionBar::Release() {
    if (!std::exchange(_isInited, false)) return;
    _btnShowAndHide->OnClick.Remove(this, &UIDescriptionBar::OnClickShowAndHide);
    _btnShowChagneQuest->OnClick.Remove(this, &UIDescriptionBar::OnClickChangeQuest);
    StopListeningForHideRequests(DescriptionHide, DescriptionShow);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHANGE_LANGUAGE, this,
                                            &UIDescriptionBar::OnLanguageChanged);
    EventManager::RemoveSimpleEventListener(SimpleEventType::START_MISSION, this, &UIDescriptionBar::OnMissionStarted);
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this, &UIDescriptionBar::OnMissionCleared);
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
    // The buttons come first: the lines end before them.
    _moduleFunctionButtons->SetButtonsForObject(object);
    ShowTexts(*object.Spec(), object.Spec()->StrIdObjDesc);
    IconManager::Instance().SetIconIntoImage(*_imageObject, object.ObjectID(), IconSize, IconSize);
    object.NotificationObjectEvt.Add(this, &UIDescriptionBar::OnObjectEvent);
    SetInteractable(_currentType);
    Redraw();
}

void UIDescriptionBar::KeepLessonWords() {
    _isKeepingLessonWords = true;
    _textSub->SetText(Utils::GetLocalString(MagnetNextHintString));
    Redraw();
}

void UIDescriptionBar::ShowObjectInfo(const ObjectSpec& spec, int description) {
    CancelSelect();
    Global::SoundMgr().PlayTap();
    _currentType = E_DESCTYPE::OBJECT;
    ShowTexts(spec, description);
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
        margins.bottom = IdleHintBottomMargin;
        margins.right = IdleHintRightMargin;
    } else {
        margins.bottom = NameBottomMargin();
    }
    _textMain->GetWidget().SetMargins(margins);
    _textSub->GetWidget().SetMargins(_subMargins);
}

float UIDescriptionBar::NameBottomMargin() const {
    // The taller bar of an upright window gives its extra height to the notes under the name, which is one line.
    const Handle<SceneObject> panel = _textMain->Object().Parent();
    if (!panel) return _mainMargins.bottom;
    return std::max(_mainMargins.bottom, Widget::Of(*panel).Size().y - _mainMargins.top - NameLineHeight);
}

void UIDescriptionBar::KeepTheNameToItsLine() {
    if (!_imageObject->Object().IsActiveSelf()) return;
    Borders margins = _textMain->GetWidget().Margins();
    const float bottom = NameBottomMargin();
    if (margins.bottom == bottom) return;
    margins.bottom = bottom;
    _textMain->GetWidget().SetMargins(margins);
}

void UIDescriptionBar::FitLinesBesideButtons() {
    // A row that reaches further in than the lines' box allows, as with the inventory button beside the others,
    // would lie over their ends: the lines end before it.
    const float reach = ButtonsInset + _moduleFunctionButtons->ShownWidth() + LinesToButtonsGap;
    for (const Handle<Label>& line : {_textMain, _textSub}) {
        Borders margins = line->GetWidget().Margins();
        margins.right = std::max(margins.right, reach);
        line->GetWidget().SetMargins(margins);
    }
}

void UIDescriptionBar::ShowTexts(const ObjectSpec& spec, int description) {
    // The lines take their boxes first: a text fits its font to the box that it is given.
    ShowPicture(true);
    FitLinesBesideButtons();
    _textMain->SetText(NameAndLevel(spec));
    _textSub->SetText(Utils::GetLocalString(description));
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
    ShowPicture(true);
    ShowCreatureTexts(creature);
    IconManager::Instance().SetIconIntoImage(*_imageObject, spec->CreatureID, IconSize, IconSize);
    _moduleFunctionButtons->SetButtonsForCreature(creature);
    SetInteractable(_currentType);
    Redraw();
}

void UIDescriptionBar::ShowCreatureTexts(RoruzeBase& creature) {
    const auto& spec = creature.Spec();
    if (!spec) return;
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
    _isKeepingLessonWords = false;
    ShowIdleHint();
    _textSub->SetText("");
    ShowPicture(false);
    _moduleFunctionButtons->Cancel();
    SetInteractable(_currentType);
}

void UIDescriptionBar::CancelQuestInfo() {
    if (_currentType == E_DESCTYPE::QUEST) CancelSelect();
}

bool UIDescriptionBar::IsPartOfQuestInfo(const SceneObject& object) const {
    if (_currentType != E_DESCTYPE::QUEST) return false;
    for (const SceneObject* up = &object; up; up = up->Parent().Get()) {
        if (up == &_canvasGroupQuestAll->Object()) return true;
    }
    return false;
}

void UIDescriptionBar::OnLanguageChanged() {
    // The texts are set from the string table when shown: those on show now are told again, in the new language.
    _cardLine = 0;
    switch (_currentType) {
        case E_DESCTYPE::NONE: ShowIdleHint(); break;
        case E_DESCTYPE::OBJECT:
            if (_currentObject && _currentObject->Spec())
                ShowTexts(*_currentObject->Spec(), _currentObject->Spec()->StrIdObjDesc);
            break;
        case E_DESCTYPE::RORUZE:
            if (_currentCreature) ShowCreatureTexts(*_currentCreature);
            break;
        case E_DESCTYPE::QUEST:
            if (_currentQuestBehaviour) SetQuestUI(*_currentQuestBehaviour);
            break;
        default: break;
    }
}

// Late in the frame, so that the line changes in the frame that its lesson moves on.
void UIDescriptionBar::LateUpdate() {
    UpdateLessonLine();
    // The bar changes its height with the window's shape, after the selection has placed the name.
    KeepTheNameToItsLine();
    // A creature tells no one when it is merged away or despawned: one that has left the board leaves the bar too.
    if (_currentType == E_DESCTYPE::RORUZE && !IsOnBoard(_currentCreature)) CancelSelect();
    // The lesson's action being done, or its island healed, changes the line without telling the bar.
    if (_currentType == E_DESCTYPE::NONE && IdleHintString() != _shownIdleHint) ShowIdleHint();
    ShowLessonCard();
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
            Tweens::Fade(*_canvasGroupNormalAll, 1, FadeSeconds);
            Tweens::Fade(*_canvasGroupQuestAll, 0, FadeSeconds);
            break;
        case E_DESCTYPE::QUEST:
            // The quest face takes the place of the normal one: the idle line under it would show through wherever
            // the bar thins, letter over letter with the quest. A lesson's step stays on the card above.
            _canvasGroupNormalAll->SetInteractable(false);
            _canvasGroupQuestAll->SetInteractable(true);
            _canvasGroupQuestAll->SetBlocksHits(true);
            Tweens::Fade(*_canvasGroupNormalAll, 0, FadeSeconds);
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
