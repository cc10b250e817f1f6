#include "ui/selection/UIDescriptionBar.h"

#include <algorithm>
#include <functional>

#include "base/Log.h"
#include "base/text/Format.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "board/objects/chestisland/ChestIslandManager.h"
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
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"
#include "ui/hud/UIMainShopButton.h"
#include "ui/popups/PopupAdsBalloon.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(UIDescriptionBar);

namespace {

constexpr auto DescriptionHide = SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_HIDE_REQUESTED;
constexpr auto DescriptionShow = SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_SHOW_REQUESTED;
constexpr int DefaultHintString = 510020;
/// The event camp is played for its prize track's points, which the main island's line does not tell of.
constexpr int EventCampHintString = 511373;
/// While nothing is selected in the first missions, the bar says what the mission's lesson teaches, from the first
/// mission's line on, one line a mission. The first, of popping a bubble, comes too while a bubble wears its arrow.
constexpr int FirstLessonHintString = 510940;
constexpr int LessonHintMissions = 10;
/// The first mission's line until its merge brings a bubble, which the mission's own line tells how to open.
constexpr int BeforeBubbleHintString = 510952;
/// While the first lesson's hand shows, only the egg it carries merges: the line names that egg by its ring.
constexpr int EggHandHintString = 511981;
constexpr int BubbleComingHintString = 510992;
/// The fifth mission's line once the magnet has gathered the eggs, until they merge.
constexpr int GatheredEggsHintString = 510953;
/// The fifth mission's line once its magnet lesson is done: what is left to clear the island. The board waits, and
/// harvests nothing, until the land under the clouds is opened with its padlock, which the line says first, once the
/// view turns to it.
constexpr int AfterMagnetHintString = 510951;
constexpr int OpenTheLandHintString = 510956;
/// While a lesson's arrow points at something, the line says what to do with it: the Forgotten Statue that the first
/// new area shows, or the wake-up button of a house where everyone naps.
constexpr int StatueArrowHintString = 510981;
/// Once the statue's task is done before that tap, the tap wakes it: the line asks for that instead.
constexpr int DoneStatueArrowHintString = 511811;
/// A statue panned under the side buttons, or off the window, is reached through its arrow at the view's edge: a tap
/// where it shows through a button is the button's, so the line says to bring it into view first.
constexpr int StatueEdgeArrowHintString = 512041;
constexpr int NapArrowHintString = 510982;
/// Coins found for the first time wear an arrow until they are tapped, also on an island that is healed.
constexpr int CoinArrowHintString = 510984;
/// A Life Droplet found for the first time wears an arrow that asks for its tap: the line tells of that tap, not of
/// the merge of sparks that the mission's line teaches beside it.
constexpr int DropletArrowHintString = 511503;
constexpr int DropletLevel = 2;
/// Once the coins' talk is over, the Shop button wears an arrow until it is tapped.
constexpr int ShopArrowHintString = 511501;
/// With the Magnet on and the lesson's egg tapped, what is left of the lesson is the small magnet under the egg.
constexpr int MagnetNextHintString = 511502;
constexpr int MagnetMission = 5;
constexpr int FirstArea = 1;
/// The idle hint's mark may be out of sight, with an arrow at the edge of the view that points the way to it: the line
/// says what that arrow is and how to follow it, since nothing else in sight does.
constexpr int EdgeArrowHintString = 511670;
/// Between the first missions' lessons there is no grey land to heal: while an island rises before its lesson, and
/// from its being healed until the next one rises, the bar says so.
constexpr int RisingIslandHintString = 510954;
constexpr int HealedIslandHintString = 510955;
constexpr int AngelComingHintString = 511470;
/// From the clear until her light comes down, as while a clear's talk comes first: the line keeps to what the player
/// has seen so far, and tells of the next island only once she has touched this one.
constexpr int AngelToComeHintString = 511530;
/// The same two lines on the first island, which name it as the island where Pip hatched. The player healed it with
/// the first merge and then watched new land open beside it with the bubble whose sprout completes it: "this island"
/// would read as that new land, where the angel comes down by the sprout.
constexpr int FirstAngelComingHintString = 512011;
constexpr int FirstAngelToComeHintString = 512012;
/// And once she has touched it, while it goes home and the next one is awaited, with the new land still in view.
constexpr int FirstHealedIslandHintString = 512013;
constexpr int FirstMission = 1;
/// The second mission's tree has grown, and the island it heals is not healed yet.
constexpr int TreeGrownHintString = 511980;
/// The second mission's line asks the player to follow its hand, which shows only while its lesson plays.
constexpr int HandMission = 2;
/// The seventh mission's line tells of the merge onto grey land that its hand shows; the talk after that merge moves
/// on to the Bone Pile's hand, which the line does not tell of.
constexpr int GreyMergeMission = 7;
/// The eighth mission's line tells of the parcels whose Mana Stones fill the chest on the Chest Island. Once that chest
/// is full the stones have done their work and the island's tap is what is left: the line tells of it until the chest
/// has been collected for the first time.
constexpr int ParcelMission = 8;
constexpr int FullChestHintString = 511671;
/// That line while the island lies out of sight, and the arrow at the view's edge points the way to it.
constexpr int FullChestEdgeHintString = 511890;
/// The fourth mission's line tells of its merge of five while its hand shows; once they have merged, the line is the
/// third mission's, of the sparks.
constexpr int FiveMission = 4;
/// The sixth mission's line tells of three Life Sparks merging into a Life Droplet: it has done its work once the
/// player has found a droplet.
constexpr int DropletMission = 6;
constexpr int LifeDropletID = 1200102;
/// The ninth mission's line asks for a sale: once the player has sold something, it has done its work.
constexpr int SellMission = 9;
constexpr int AfterFiveHintString = FirstLessonHintString + 2;
/// A lesson that opens with a talk starts it within this time of its island's rise (after the view has moved to
/// its place); one that has none leaves the bar showing, and its line comes then.
constexpr float LessonTalkSeconds = 1.5f;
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

/// The first missions' opening lessons, by mission level from 1.
constexpr eTutorialType OpeningLessons[] = {
    eTutorialType::TUTORIALMISSION1,   eTutorialType::TUTORIALMISSION2, eTutorialType::TUTORIALMISSION3,
    eTutorialType::TUTORIALMISSION4_0, eTutorialType::TUTORIALMISSION5, eTutorialType::TUTORIALMISSION6,
    eTutorialType::TUTORIALMISSION7,   eTutorialType::TUTORIALMISSION8, eTutorialType::TUTORIALMISSION9,
    eTutorialType::TUTORIALMISSION10,
};
static_assert(std::size(OpeningLessons) == LessonHintMissions);

/// The mission level whose lesson the main camp plays, or 0 elsewhere and after the first missions.
int LessonMission() {
    if (!CampEngine::IsInited() || CampEngine::CurrentCampType() != eCampType::MAIN || !Global::Registered()) return 0;
    const int mission = Global::DataMgr().MissionLevel();
    return mission >= 1 && mission <= LessonHintMissions ? mission : 0;
}

bool IsLessonDone(eTutorialType type) {
    return CampEngine::IsInited() && BoardTutorial::Running().IsTutorialDone(type);
}

/// Whether the lines about a healed island name it as the first one, where Pip hatched from the first merge's eggs:
/// without a creature the island has no such name.
bool IsPipsIsland(int mission) {
    return mission == FirstMission && CampEngine::Mod_CreatureMgr().Totalpower() != 0;
}

/// The island of the mission has been healed: its lesson is over, though the angel has not yet taken it away.
bool IsMissionIslandHealed() {
    return CampEngine::Mod_CampMgr().IsMissionIslandHealed();
}

/// Whether a lesson's arrow stands over a thing of this kind on the board.
bool IsArrowOn(eChainType kind) {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return false;
    const auto marked = camp->GetAllObjects(kind, 0);
    return std::ranges::any_of(marked,
                               [](const Handle<CampObjectBase>& object) { return object->IsArrowGuideShown(); });
}

/// Whether a Forgotten Statue that wears a lesson's arrow has its task done, and waits for the tap that wakes it.
bool IsArrowedStatueDone() {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return false;
    return std::ranges::any_of(
        camp->GetAllObjects(eChainType::FORGOTTEN_STATUE, 0), [](const Handle<CampObjectBase>& statue) {
            const Handle<QuestBehaviour> quest = statue->GetQuestBehaviour();
            return statue->IsArrowGuideShown() && quest && quest->CurrentCount() >= quest->GoalCount();
        });
}

/// Where the things that wear a lesson's arrow are: none wear it, some show in sight, or every one is out of sight, the
/// arrow at the view's edge standing for theirs.
enum class Arrowed { None, InSight, OutOfSight };

/// Whether any of the things that match wears its arrow in sight, or all of them are reached by the arrow at the
/// view's edge that stands for theirs.
Arrowed WhereArrowed(const std::function<bool(const CampObjectBase&)>& isArrowed) {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp || !CampEngine::IsInited()) return Arrowed::None;
    const auto marked = camp->GetAllObjects(isArrowed);
    if (marked.empty()) return Arrowed::None;
    EdgeArrows& arrows = CampEngine::Mod_CampMgr().Arrows();
    const bool isOneInSight = std::ranges::any_of(marked, [&arrows](const Handle<CampObjectBase>& object) {
        return !arrows.ArrowOf(object.Get()) || arrows.IsBesideThing(object.Get());
    });
    return isOneInSight ? Arrowed::InSight : Arrowed::OutOfSight;
}

/// Where the coins that wear the arrow of their first finding are.
Arrowed WhereArrowedCoinsAre() {
    return WhereArrowed([](const CampObjectBase& object) {
        return object.IsArrowGuideShown() && object.Spec() && object.Spec()->ConsumeType == eConsumeType::COIN;
    });
}

/// Whether a Life Droplet wears the arrow of its first finding.
bool IsArrowOnDroplet() {
    const CampBase* camp = CampEngine::GetCamp();
    return camp && !camp->GetAllObjects([](const CampObjectBase& object) {
                            return object.IsArrowGuideShown() && object.Spec() &&
                                   object.Spec()->ConsumeType == eConsumeType::ORB &&
                                   object.Spec()->Level == DropletLevel;
                        })
                        .empty();
}

/// Whether the HUD's Shop button wears the arrow that came in this mission. One that has been left alone since an
/// earlier mission gives the later missions' lines their place.
bool IsArrowOnShop(int mission) {
    return std::ranges::any_of(
        World::Current().Scenes().FindAll<UIMainShopButton>(),
        [mission](const Handle<UIMainShopButton>& shop) { return shop->GuideArrowMission() == mission; });
}

/// Whether a bubble wears the arrow that asks for its tap, such as those that a lesson's parcel opens into.
bool IsArrowOnBubble() {
    return std::ranges::any_of(CampEngine::Mod_FloatingObjectMgr().GetBubbles(), [](const Handle<FloatingObj>& bubble) {
        return bubble && bubble->IsTutorialArrowShown();
    });
}

/// Where the arrow over a house that points at the button that wakes its nappers is.
Arrowed WhereWakeArrowIs() {
    return WhereArrowed([](const CampObjectBase& object) {
        if (object.ChainType() != eChainType::CREATURE_HOUSE) return false;
        const Handle<CreatureHouse> nap = object.Object().GetComponent<CreatureHouse>();
        return nap && nap->IsArrowOnAdButton();
    });
}

/// The uid of the island that stands on the main camp, or this while none does.
constexpr int NoIsland = -1;
int MissionIslandUid() {
    if (!CampEngine::IsInited()) return NoIsland;
    const Camp* camp = CampEngine::Mod_CampMgr().GetMainCamp();
    const MissionIsland* island = camp ? camp->CurrentMissionIsland() : nullptr;
    return island ? island->UID : NoIsland;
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
    ShowTexts(*object.Spec());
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

void UIDescriptionBar::ShowTexts(const ObjectSpec& spec) {
    // The lines take their boxes first: a text fits its font to the box that it is given.
    ShowPicture(true);
    FitLinesBesideButtons();
    _textMain->SetText(NameAndLevel(spec));
    _textSub->SetText(Utils::GetLocalString(spec.StrIdObjDesc));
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
            if (_currentObject && _currentObject->Spec()) ShowTexts(*_currentObject->Spec());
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

// The idle line through the first missions.

int UIDescriptionBar::IdleHintString() const {
    if (CampEngine::IsInited() && CampEngine::CurrentCampType() == eCampType::EVENT) return EventCampHintString;
    const int mission = LessonMission();
    if (mission == 0) return DefaultHintString;
    // Panned under the side buttons or out of the window, the wake-up button is reached through the arrow at the
    // edge, as the coins are: a tap where it shows through a button is the button's.
    switch (WhereWakeArrowIs()) {
        case Arrowed::InSight: return NapArrowHintString;
        case Arrowed::OutOfSight: return EdgeArrowHintString;
        case Arrowed::None: break;
    }
    if (mission == MagnetMission && IsArrowOn(eChainType::FORGOTTEN_STATUE)) {
        if (CampEngine::IsInited() && CampEngine::Mod_CampMgr().IsEdgeArrowOutOfSight()) {
            return StatueEdgeArrowHintString;
        }
        return IsArrowedStatueDone() ? DoneStatueArrowHintString : StatueArrowHintString;
    }
    if (CampEngine::IsInited() && CampEngine::Mod_CampMgr().IsEdgeArrowOutOfSight()) {
        return CampEngine::Mod_CampMgr().IsFullChestAwaited() ? FullChestEdgeHintString : EdgeArrowHintString;
    }
    // Coins found out of sight are asked for once their arrow at the edge has led the player to them.
    switch (WhereArrowedCoinsAre()) {
        case Arrowed::InSight: return CoinArrowHintString;
        case Arrowed::OutOfSight: return EdgeArrowHintString;
        case Arrowed::None: break;
    }
    // Between a clear and the next lesson's start, and once an island is healed, no lesson is under way. While the
    // angel is awaited or there, the line says where she comes and that she does not wait for a touch for ever.
    if (IsMissionIslandHealed()) {
        // Once touched she asks for nothing more: the line goes on to the next island as she flies up.
        const bool isFirst = IsPipsIsland(mission);
        if (!CampEngine::Mod_CampMgr().IsAngelStillToCome()) {
            return isFirst ? FirstHealedIslandHintString : HealedIslandHintString;
        }
        if (CampEngine::IsShowAngel()) return isFirst ? FirstAngelComingHintString : AngelComingHintString;
        return isFirst ? FirstAngelToComeHintString : AngelToComeHintString;
    }
    if (mission == _heldLessonLine) {
        // The cleared island stays a while after its clear; the next one rises once another stands in its place.
        const int island = MissionIslandUid();
        const bool isNextRising = island != NoIsland && island != _clearedIsland;
        if (_hasIslandRisen || _isHeldUntilLessonDone || isNextRising) return RisingIslandHintString;
        return IsPipsIsland(mission) ? FirstHealedIslandHintString : HealedIslandHintString;
    }
    // The arrow over a bubble asks to pop it, whatever the mission's line tells of beside it.
    if (IsArrowOnBubble()) return FirstLessonHintString;
    // Once the eggs have merged, the creature they made has promised the bubble that comes after its land opens: the
    // bar says so until the bubble is there to tap.
    if (mission == 1 && CampEngine::Mod_FloatingObjectMgr().GetBubbles().empty()) {
        if (CampEngine::Mod_CreatureMgr().Totalpower() != 0) return BubbleComingHintString;
        return BoardTutorial::Running().IsTutorialAnimationPlay() ? EggHandHintString : BeforeBubbleHintString;
    }
    if (mission == MagnetMission) {
        if (IsLessonDone(eTutorialType::TUTORIALMISSION5_2)) {
            if (Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, FirstArea)) return AfterMagnetHintString;
            // The line names the padlock once the lesson turns the view to it: while the new creature's talk is still
            // to come, nothing on the screen shows what it tells of.
            return BoardTutorial::Running().IsHatchingTalkAhead() ? DefaultHintString : OpenTheLandHintString;
        }
        if (BoardTutorial::Running().IsGuidingEggMerge()) return GatheredEggsHintString;
    }
    // Once the fourth mission's five have merged, its talk turns to the sparks that heal the rest.
    const bool isLessonOver = mission == _passedLessonLine || (IsLessonDone(OpeningLessons[mission - 1]) &&
                                                               !BoardTutorial::Running().IsTutorialPlaying());
    if (mission == FiveMission && isLessonOver) return AfterFiveHintString;
    // The second mission's tree, once grown, has done what its line asks: the clear's talk comes after the reward
    // moment, with no hand before it. The island is healed only as that talk ends, so until then the line tells of
    // the tree and of the healing to come, not of the angel.
    if (mission == HandMission && IsLessonDone(eTutorialType::TUTORIALMISSION2CLEAR) &&
        BoardTutorial::Running().IsTutorialPlaying()) {
        return TreeGrownHintString;
    }
    // A lesson ended early, its move gone before its hand could show, leaves no hand to follow; one past the merge
    // that its line tells of leaves the rest to the hints.
    if ((mission == HandMission || mission == GreyMergeMission) && isLessonOver) return DefaultHintString;
    if (mission == ParcelMission) {
        if (IsLessonDone(eTutorialType::TutorialChestIslandCollect)) return DefaultHintString;
        if (ChestIslandManager::Instance().IsCompleted()) return FullChestHintString;
    }
    // Once the mission's lesson has played, its line stays as a reminder; an arrow that asks for something else is
    // what the player sees to do, and the line tells of that instead. The Shop's comes from the coins' talk.
    if (isLessonOver && IsArrowOnShop(mission)) return ShopArrowHintString;
    if (isLessonOver && IsArrowOnDroplet()) return DropletArrowHintString;
    // Told again after the droplet has been made and used, it would read as a step still to do.
    if (mission == DropletMission && isLessonOver &&
        Global::DataMgr().UserExperienceData()->IsAlreadyDiscoverd(LifeDropletID)) {
        return DefaultHintString;
    }
    if (mission == SellMission && isLessonOver && UIDescriptionBar_Module_Buttons::HasSoldOnMainCamp()) {
        return DefaultHintString;
    }
    return FirstLessonHintString + mission - 1;
}

bool UIDescriptionBar::IsStepUnderWay(int line) const {
    const int mission = LessonMission();
    if (mission == 0) return false;
    switch (line) {
        case DefaultHintString:
        case EventCampHintString:
        case RisingIslandHintString:
        case HealedIslandHintString:
        case FirstHealedIslandHintString: return false;
        default: break;
    }
    // Once its lesson is over, the mission's own line is a reminder rather than a step: a selection may take its place.
    const bool isReminder = line == FirstLessonHintString + mission - 1 && IsLessonDone(OpeningLessons[mission - 1]) &&
                            !BoardTutorial::Running().IsTutorialPlaying();
    return !isReminder || BoardTutorial::Running().IsLessonPointing();
}

void UIDescriptionBar::ShowLessonCard() {
    // The selection has the bar, as it always does; the step the player is on stays in sight above it.
    const int line = _currentType != E_DESCTYPE::NONE && !_isKeepingLessonWords ? IdleHintString() : 0;
    const bool isShown = line != 0 && IsStepUnderWay(line);
    if (isShown && line != _cardLine) _textLesson->SetText(Utils::GetLocalString(line));
    _cardLine = isShown ? line : 0;
    _lessonCard->SetActive(isShown);
}

std::string UIDescriptionBar::LessonCardText() const {
    return _lessonCard->IsActive() ? _textLesson->Text() : "";
}

void UIDescriptionBar::ShowIdleHint() {
    _shownIdleHint = IdleHintString();
    // A mission's line, once it has moved past its lesson, does not go back to it when another lesson, such as the
    // nap's, starts later in the mission.
    const int mission = LessonMission();
    if (mission != 0 && IsLessonDone(OpeningLessons[mission - 1]) && !BoardTutorial::Running().IsTutorialPlaying() &&
        (_shownIdleHint == DefaultHintString || _shownIdleHint == AfterFiveHintString)) {
        _passedLessonLine = mission;
    }
    _textMain->SetText(Utils::GetLocalString(_shownIdleHint));
}

namespace {

/// Whether the lesson's opening talk is still to come: it waits behind a window over the board, the menu or the
/// player's taps, and the lesson has not begun until it has told what it teaches.
bool IsLessonTalkAhead() {
    if (PopupManager::Registered() && PopupManager::Instance().IsShowingPopup()) return true;
    return CampEngine::IsInited() && BoardTutorial::Running().IsOpeningTalkAhead();
}

bool IsOnBoard(const Handle<RoruzeBase>& creature) {
    if (!creature || !CampEngine::IsConstructed()) return false;
    return std::ranges::any_of(CampEngine::Mod_CreatureMgr().TryGetAllCreatureList(),
                               [&](const Handle<RoruzeBase>& listed) { return listed.Get() == creature.Get(); });
}

}  // namespace

// Late in the frame, so that the line changes in the frame that its lesson moves on.
void UIDescriptionBar::LateUpdate() {
    // A game started or resumed before the mission's opening lesson has played keeps the line back until the lesson
    // begins. The board comes after the bar.
    if (!_isHoldChecked && LessonMission() != 0) {
        _isHoldChecked = true;
        const int mission = LessonMission();
        if (!IsLessonDone(OpeningLessons[mission - 1])) {
            _heldLessonLine = mission;
            _isHeldUntilLessonDone = true;
        }
    }
    if (_isHeldUntilLessonDone && IsLessonDone(OpeningLessons[_heldLessonLine - 1])) ReleaseLessonLine();
    // A lesson that opens with its hand, and no talk, has begun once the hand shows. One that points from its start,
    // as the magnet's does, while its talk is still to come, has not.
    if (_heldLessonLine != 0 && _hasIslandRisen && !_hiddenWhileHeld && CampEngine::IsInited() &&
        BoardTutorial::Running().IsLessonPointing() && !IsLessonTalkAhead()) {
        ReleaseLessonLine();
    }
    // The bar changes its height with the window's shape, after the selection has placed the name.
    KeepTheNameToItsLine();
    // A creature tells no one when it is merged away or despawned: one that has left the board leaves the bar too.
    if (_currentType == E_DESCTYPE::RORUZE && !IsOnBoard(_currentCreature)) CancelSelect();
    // The lesson's action being done, or its island healed, changes the line without telling the bar.
    if (_currentType == E_DESCTYPE::NONE && IdleHintString() != _shownIdleHint) ShowIdleHint();
    ShowLessonCard();
}

void UIDescriptionBar::OnMissionCleared() {
    _clearedIsland = MissionIslandUid();
    _isHoldChecked = true;
    _isHeldUntilLessonDone = false;
    _hasIslandRisen = false;
    _heldLessonLine = LessonMission();
    _hiddenWhileHeld = false;
}

void UIDescriptionBar::OnMissionStarted() {
    _isHoldChecked = true;
    _isHeldUntilLessonDone = false;
    _hasIslandRisen = true;
    _heldLessonLine = LessonMission();
    _hiddenWhileHeld = !Object().IsActiveSelf();
    if (_heldLessonLine != 0) ReleaseLineOfLessonWithoutTalk();
}

void UIDescriptionBar::ReleaseLineOfLessonWithoutTalk() {
    // A lesson without an opening talk leaves the bar showing: its line comes when the talk would have.
    Tweens::DelayedCall(LessonTalkSeconds,
                        {this, [this] {
                             if (_heldLessonLine == 0 || !_hasIslandRisen || _hiddenWhileHeld || !Object().IsActive()) {
                                 return;
                             }
                             // A window or the menu left open, or the player's taps, keep the lesson's talk waiting:
                             // the line waits for that talk too, rather than telling of a lesson not yet begun.
                             if (IsLessonTalkAhead()) return ReleaseLineOfLessonWithoutTalk();
                             ReleaseLessonLine();
                         }});
}

void UIDescriptionBar::OnDisable() {
    if (_heldLessonLine != 0 && _hasIslandRisen) _hiddenWhileHeld = true;
}

void UIDescriptionBar::OnEnable() {
    // The bar comes back as the lesson's opening talk closes.
    if (_heldLessonLine != 0 && _hasIslandRisen && _hiddenWhileHeld) ReleaseLessonLine();
}

void UIDescriptionBar::ReleaseLessonLine() {
    _heldLessonLine = 0;
    _isHeldUntilLessonDone = false;
    _hasIslandRisen = false;
    _hiddenWhileHeld = false;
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
