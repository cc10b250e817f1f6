#include <algorithm>
#include <functional>
#include <iterator>

#include "analytics/sources/EventCampState.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/EdgeArrows.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"
#include "ui/hud/UIMainShopButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/selection/UIDescriptionBar.h"

// The idle line through the first missions: what the bar says while nothing is selected, the card that keeps the
// lesson's step in sight above a selection, and how that line waits for the lesson it tells of.

namespace {

constexpr int DefaultHintString = 510020;
/// The event camp is played for its prize track's points, which the main island's line does not tell of. The second
/// layout hides the track from the top bar: its line sends the player to the Time left button, whose list shows the
/// gifts instead.
constexpr int EventCampHintString = 511373;
constexpr int EventCampListHintString = 512093;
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
constexpr int MagnetMission = 5;
constexpr int FirstArea = 1;
/// The idle hint's mark may be out of sight, with an arrow at the edge of the view that points the way to it: the line
/// says what that arrow is and how to follow it, since nothing else in sight does.
constexpr int EdgeArrowHintString = 511670;
/// Between the first missions' lessons there is no grey land to heal: while an island rises before its lesson, and
/// from its being healed until the next one rises, the bar says so.
constexpr int RisingIslandHintString = 510954;
constexpr int HealedIslandHintString = 510955;
/// Either, while the swirl where islands rise shows at the edge of the view: too briefly there for words of its own,
/// it would stand as a huge purple blur beside a line that speaks only of clouds.
constexpr int SwirlInSightHintString = ModuleBlackHoleManager::SwirlAtTheEdgeText;
/// Once the angel has touched an island whose things the clear sent home in bubbles: the clear gives those, and no
/// coins, so the line says where they went.
constexpr int BubbledHomeHintString = 512130;
/// While her light shows and she comes down: her own touch comes a few seconds after she stands, so the line tells the
/// player, before she lands, that she waits only a moment and then goes herself, and that a tap sends the island
/// sooner: nothing is lost by waiting, and a player who looks away for a while knows why she has gone.
constexpr int AngelComingHintString = 512076;
/// From the clear until her light comes down, as while a clear's talk comes first: the line keeps to what the player
/// has seen so far, and tells of the next island only once she has touched this one.
constexpr int AngelToComeHintString = 511530;
/// The same two lines on the first island, which name it as the island where Pip hatched. The player healed it with
/// the first merge and then watched new land open beside it with the bubble whose sprout completes it: "this island"
/// would read as that new land, where the angel comes down by the sprout.
constexpr int FirstAngelComingHintString = 512077;
constexpr int FirstAngelToComeHintString = 512012;
/// And once she has touched it, while it goes home and the next one is awaited, with the new land still in view.
constexpr int FirstHealedIslandHintString = 512013;
/// Once she stands ready her own touch is a few seconds off: the line is a few words read at a glance, pointing at the
/// clock under her, and on every island the same, since she is then in plain sight.
constexpr int AngelReadyHintString = 512098;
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

/// The island of the missions that stands on the main camp, if one does.
const MissionIsland* CurrentMissionIsland() {
    if (!CampEngine::IsInited()) return nullptr;
    const Camp* camp = CampEngine::Mod_CampMgr().GetMainCamp();
    return camp ? camp->CurrentMissionIsland() : nullptr;
}

/// Whether the lines about a healed island name it as the first one, where Pip hatched from the first merge's eggs:
/// without a creature the island has no such name. The mission level moves on once her healing has spread over the
/// island, which stays in view until the next one rises: the island itself says whether it is the first one, as an
/// island of the missions is numbered by its mission level.
bool IsPipsIsland() {
    if (CampEngine::Mod_CreatureMgr().Totalpower() == 0) return false;
    const MissionIsland* island = CurrentMissionIsland();
    return island && !island->IsBonusMission() && island->UID == FirstMission;
}

/// The island of the mission has been healed: its lesson is over, though the angel has not yet taken it away.
bool IsMissionIslandHealed() {
    return CampEngine::Mod_CampMgr().IsMissionIslandHealed();
}

/// Whether the swirl where the next island rises shows its rim in the open view.
bool IsSwirlInSight() {
    return CampEngine::IsInited() && CampEngine::Mod_BlackHoleMgr().IsRimInSight();
}

/// She is down on the healed island and a tap on her counts.
bool IsAngelWaitingForATap() {
    if (!CampEngine::IsConstructed()) return false;
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    return angel && angel->IsReadyToClick();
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

/// Where the Life Droplets that wear the arrow of their first finding are.
Arrowed WhereArrowedDropletsAre() {
    return WhereArrowed([](const CampObjectBase& object) {
        return object.IsArrowGuideShown() && object.Spec() && object.Spec()->ConsumeType == eConsumeType::ORB &&
               object.Spec()->Level == DropletLevel;
    });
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
    const MissionIsland* island = CurrentMissionIsland();
    return island ? island->UID : NoIsland;
}

/// Whether the lesson's opening talk is still to come: it waits behind a window over the board, the menu or the
/// player's taps, and the lesson has not begun until it has told what it teaches.
bool IsLessonTalkAhead() {
    if (PopupManager::Registered() && PopupManager::Instance().IsShowingPopup()) return true;
    return CampEngine::IsInited() && BoardTutorial::Running().IsOpeningTalkAhead();
}

}  // namespace

int UIDescriptionBar::IdleHintString() const {
    if (CampEngine::IsInited() && CampEngine::CurrentCampType() == eCampType::EVENT) {
        const EventCampState* event = ServiceSlot<EventCampState>::Get();
        return event && event->IsEventRewardType2() ? EventCampListHintString : EventCampHintString;
    }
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
    // angel is awaited or there, the line says where she comes, and once she stands, in a few words, to tap her now.
    if (IsMissionIslandHealed()) {
        // Once touched she asks for nothing more: the line goes on to the next island as she flies up.
        const bool isFirst = IsPipsIsland();
        if (!CampEngine::Mod_CampMgr().IsAngelStillToCome()) {
            if (IsSwirlInSight()) return SwirlInSightHintString;
            const MissionIsland* island = CurrentMissionIsland();
            if (island && island->BubbledHome() > 0) return BubbledHomeHintString;
            return isFirst ? FirstHealedIslandHintString : HealedIslandHintString;
        }
        if (IsAngelWaitingForATap()) return AngelReadyHintString;
        if (CampEngine::IsShowAngel()) return isFirst ? FirstAngelComingHintString : AngelComingHintString;
        return isFirst ? FirstAngelToComeHintString : AngelToComeHintString;
    }
    if (mission == _heldLessonLine) {
        // The cleared island stays a while after its clear; the next one rises once another stands in its place.
        const int island = MissionIslandUid();
        const bool isNextRising = island != NoIsland && island != _clearedIsland;
        if (IsSwirlInSight()) return SwirlInSightHintString;
        if (_hasIslandRisen || _isHeldUntilLessonDone || isNextRising) return RisingIslandHintString;
        return IsPipsIsland() ? FirstHealedIslandHintString : HealedIslandHintString;
    }
    // A droplet may come from a tree's harvest before the talk that tells of droplets: the arrow of its first finding
    // asks for a tap that spends it at once, so the line says what it does before that tap, whatever the mission.
    // What the angel asks of a healed island comes first, and so does the Shop's arrow, one lesson at a time.
    if (!IsArrowOnShop(mission)) {
        switch (WhereArrowedDropletsAre()) {
            case Arrowed::InSight: return DropletArrowHintString;
            case Arrowed::OutOfSight: return EdgeArrowHintString;
            case Arrowed::None: break;
        }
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
        case EventCampListHintString:
        case RisingIslandHintString:
        case HealedIslandHintString:
        case SwirlInSightHintString:
        case BubbledHomeHintString:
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

void UIDescriptionBar::UpdateLessonLine() {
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
