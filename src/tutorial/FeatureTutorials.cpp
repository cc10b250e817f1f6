// The lessons that explain a feature of the board the first time the player meets it, whatever the mission, and the
// picture pages of the creature camp.
#include <algorithm>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/services/InventoryIsland.h"
#include "board/extras/skills/CampSkillThrows.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/SRLog.h"
#include "core/resources/E_Resource.h"
#include "core/toasts/ToastMessage.h"
#include "engine/tweens/Tweens.h"
#include "tutorial/ModuleTutorialManager.h"

namespace {

using Quillmara::UI::Dialogue::DialogueType;
using enum eTutorialType;

constexpr Vec2Int ManaStoneCell{8, 10};
constexpr float ManaStoneFlight = 2;
constexpr float ManaStoneHold = 0.3f;
/// "Your Mana Stone went to the chest on the Chest Island. A look at it, and the view comes back to your stones."
constexpr int ManaStoneLookText = 511790;
constexpr float PageGap = 0.2f;
/// How often the coins' talk looks whether the gain over the coin tapped still shows.
constexpr float GainLookSeconds = 0.1f;
constexpr int WelcomePages = 5;
/// "Someone woke up, so the green button has gone. It comes back the next time everyone naps."
constexpr int NapWakeWithdrawnText = 511500;

/// Whether a "+" and an amount rise over the board.
bool IsAGainRising() {
    if (!CampEngine::IsInited()) return false;
    return std::ranges::any_of(CampEngine::Mod_SkillMgr().RunningSkills(), [](const auto& skill) {
        return dynamic_cast<const CampSkillCurrencyFX*>(skill.get()) != nullptr && !skill->IsDone();
    });
}

AppEventManager& Events() {
    return AppEventManager::Instance();
}

/// The house whose clock offers the wake-up, the given one first: one house at a time offers it, and any wake takes
/// it back from all of them until everyone sleeps again.
Handle<CreatureHouse> HouseOfferingWake(const CampBase& camp, const Handle<CreatureHouse>& first) {
    if (first && first->IsShowAdButton()) return first;
    const std::vector<Handle<CreatureHouse>> houses = camp.TryGetAllCreatureHouse();
    const auto offering =
        std::ranges::find_if(houses, [](const Handle<CreatureHouse>& one) { return one->IsShowAdButton(); });
    return offering == houses.end() ? nullptr : *offering;
}

}  // namespace

void ModuleTutorialManager::StartFirstManaStoneConsume() {
    const Script script{TUTORIALMANASTONECONSUME, CampGuard::None, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowFirstManaStoneConsumePopup1));
}

void ModuleTutorialManager::ShowFirstManaStoneConsumePopup1() {
    _isTutorialPlaying = true;
    SetHarvest(false);
    Events().SendTutorialManaStone(ManaStoneType::TabTheManaStone);
    // The stone comes from the player's own tap, most often one of a few on the stones a parcel spilt: the flight to
    // the chest waits for those taps to pause, so that it does not carry the stones left from under the finger.
    CampEngine::Mod_CameraMgr().AfterTapsPause(
        {this, [this] {
             // The chest is shown, not gone to: once it has been seen the view goes back to where the player was, as
             // a mission's parcels and stones wait there.
             NotePlayersView();
             // No talk comes with this look: without a word the view seems to slide off by itself, and back.
             ToastMessage::ShowWordsToReadNearTheTop(ManaStoneLookText);
             const Vec3 chest = CampEngine::CellPositionToWorldPosition(ManaStoneCell);
             CampEngine::SetCameraFocusOnPoint(ManaStoneFlight, ManaStoneHold, chest.x, chest.y, FocusSize,
                                               {this, [this] {
                                                    GiveViewBack({});
                                                    SetHarvest(true);
                                                    EndLesson();
                                                }});
         }});
}

void ModuleTutorialManager::StartCoinAppear() {
    const Script script{TUTORIALCOINAPPEAR, CampGuard::None, Marking::ByItsScript};
    if (!Admit(script)) return;
    if (PlayOrQueue(script, Step(&ModuleTutorialManager::ShowCoinConsumePopup1))) {
        Events().SendTutorialCoin(CoinType::GetTheCoin);
    }
}

void ModuleTutorialManager::ShowCoinConsumePopup1() {
    _isTutorialPlaying = true;
    TalkOfTheCoinsOnceTheirGainIsSeen();
}

void ModuleTutorialManager::TalkOfTheCoinsOnceTheirGainIsSeen() {
    // The talk's dim would cover the "+" and the amount that rise over the coin just tapped: the player sees what the
    // tap paid before the talk opens.
    if (IsAGainRising()) {
        Tweens::DelayedCall(GainLookSeconds, Step(&ModuleTutorialManager::TalkOfTheCoinsOnceTheirGainIsSeen))
            .InRealTime();
        return;
    }
    HoldBoardAndTalk(DialogueType::Tutorial_Coin, {this, [this] {
                                                       SetTutorialDone(TUTORIALCOINAPPEAR);
                                                       FinishTutorial();
                                                   }});
}

void ModuleTutorialManager::StartPearlConsumeTutorial() {
    const Script script{TUTORIAL_PERAL_CONSUME, CampGuard::None, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowPearlConsumePopup));
}

void ModuleTutorialManager::ShowPearlConsumePopup() {
    _isTutorialPlaying = true;
    HoldBoardAndTalk(DialogueType::Tutorial_Pearl, Step(&ModuleTutorialManager::FinishTutorial));
}

void ModuleTutorialManager::StartFirstAncientStatue(CampObjectBase& /*host*/) {
    const Script script{TUTORIAL_FIRST_ANCIENT_STATUE, CampGuard::None, Marking::UpFront, Holds::Nothing};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowFirstAncientEarn));
}

void ModuleTutorialManager::ShowFirstAncientEarn() {
    HoldBoardAndTalk(DialogueType::Tutorial_Ancient, Step(&ModuleTutorialManager::FinishTutorial));
}

void ModuleTutorialManager::StartTuto_18() {
    const Script script{TUTO_18, CampGuard::None, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTuto18));
}

void ModuleTutorialManager::ShowTuto18() {
    _isTutorialPlaying = true;
    Events().SendTutorialMysteriousSeal(MysteriousSealType::Discover);
    HoldBoardAndTalk(DialogueType::Tutorial_Mysterious, Step(&ModuleTutorialManager::FinishTutorial));
}

void ModuleTutorialManager::StartTuto_21(Handle<CampObjectBase> seal) {
    if (Admit({TUTO_21, CampGuard::None, Marking::UpFront}) && seal) seal->ShowArrowGuid();
}

const ModuleTutorialManager::Script ModuleTutorialManager::NapLesson{TUTO_19, CampGuard::None, Marking::ByItsScript};

void ModuleTutorialManager::StartTuto_19() {
    if (Admit(NapLesson)) PlayOrQueueBehindDialogue(NapLesson, Step(&ModuleTutorialManager::ShowTuro19));
}

void ModuleTutorialManager::ShowTuro19() {
    // Everyone fell asleep again while the talk ran, and the talk's close let this copy in while the view still goes
    // to the other house: it waits behind, and goes once the lesson there is marked.
    if (_isNapViewMoving) return Queue(NapLesson, Step(&ModuleTutorialManager::ShowTuro19));
    // Held back behind another lesson, it may come when someone is awake again, and then no wake-up is offered for
    // it to point at: it waits for the next time that everyone sleeps, and gives back the turn it was given.
    if (!CampEngine::Mod_CreatureMgr().IsAllCreatureSleep()) return EndLesson();
    // A healed island wakes the sleepers, as its angel comes and as the next island rises: the green button would go
    // while the talk asks for it. The lesson waits for the next time that everyone sleeps.
    if (IsWakeComing()) return EndLesson();

    // The talk asks for the green button by the clock: it goes to the house whose clock offers the wake-up, which
    // need not be the one where most sleep. While none is offered (none left for now), there is no button to show,
    // and the lesson waits for the next time that everyone sleeps.
    const CampBase* camp = CampEngine::GetCamp();
    Handle<CreatureHouse> house = camp ? camp->TryGetMostSleepHouse() : nullptr;
    if (house) {
        house = HouseOfferingWake(*camp, house);
        // Started as everyone fell asleep, it was given the turn: it lets the others in while it waits.
        if (!house) {
            _isTutorialPlaying = false;
            return ResumeTutorial();
        }
    }

    Events().SendTutorialCreatureAwake(RoruzeAwakeType::AllSleep);
    _isTutorialPlaying = true;
    // The last creature falls asleep from the player's own taps on a tree, or while they tap the HUD: the view goes
    // to the house once those taps pause, so that the double tap in hand is not cut in two and a button the player
    // went for is not covered by the talk.
    CampEngine::Mod_CameraMgr().AfterTapsPause({this, [this, house] { ShowSleepHouse(house); }});
}

bool ModuleTutorialManager::IsWakeComing() {
    return CampEngine::CurrentCampType() == eCampType::MAIN && CampEngine::Mod_CampMgr().IsMissionIslandHealed();
}

void ModuleTutorialManager::ShowSleepHouse(const Handle<CreatureHouse>& house) {
    // The island may have been healed while the taps went on.
    if (IsWakeComing()) return EndLesson();
    if (!house) {
        // Without a house there is nothing to show; the lesson waits for the next time, and lets the others in.
        SRLog::LogError("Tutorial all sleep creature - Sleep House not found.");
        _isTutorialPlaying = false;
        return ResumeTutorial();
    }
    CampEngine::PlayMoveAndZoomCamera(house->Object().Position(), 0,
                                      {this, [this, house] {
                                           // The view takes its time to get there, and the next island may rise
                                           // meanwhile and wake the sleepers: with no one asleep, the talk would ask
                                           // for a button that has gone.
                                           if (!CampEngine::Mod_CreatureMgr().IsAllCreatureSleep() || IsWakeComing())
                                               return EndLesson();
                                           Events().SendTutorialCreatureAwake(RoruzeAwakeType::Popup);
                                           Talk(DialogueType::FreeIslandUnlock,
                                                {this, [this, house] { PointAtWakeAfterNapTalk(house); }}, true);
                                       }});
}

void ModuleTutorialManager::PointAtWakeAfterNapTalk(const Handle<CreatureHouse>& house) {
    // Someone may have woken while the talk ran, taking the wake-up back, and everyone may have fallen asleep again
    // since: the button the talk asked for is then offered afresh, and not always over the house in view.
    const CampBase* camp = CampEngine::GetCamp();
    const Handle<CreatureHouse> offering = camp ? HouseOfferingWake(*camp, house) : nullptr;
    if (offering && offering != house) {
        // The view goes there as it went to the first house, and the lesson keeps its turn until it is there: the
        // arrow and the lesson's mark wait for a button that the player can see, and that may go again on the way.
        _isNapViewMoving = true;
        return CampEngine::PlayMoveAndZoomCamera(offering->Object().Position(), 0,
                                                 {this, [this, offering] {
                                                      _isNapViewMoving = false;
                                                      PointAtWakeAfterNapTalk(offering);
                                                  }});
    }
    if (offering) {
        offering->ShowArrowGuidForAdButton();
        SetTutorialDone(TUTO_19);
    } else if (!house) {
        SRLog::LogError("Tutorial all sleep creature - Sleep House not found.");
        SetTutorialDone(TUTO_19);
    } else {
        // The wake-up the talk asked for has gone with whoever woke: the player hears why, and the lesson waits for
        // everyone to sleep again.
        ToastMessage::ShowScreenMessage(NapWakeWithdrawnText);
    }
    EndLesson();
}

void ModuleTutorialManager::ShowTutorialBubble() {
    CheckAndSetDone(TUTORIALBUBBLE);
}

void ModuleTutorialManager::ShowMainCellHealTutorial() {
    CheckAndSetDone(TUTORIALMAINCELLHEAL);
}

void ModuleTutorialManager::ShowTutorialLockedScreen() {
    const Script script{TUTORIALLOCKEDSCREEN, CampGuard::None, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowLockedScreenPopup));
}

void ModuleTutorialManager::ShowLockedScreenPopup() {
    _isTutorialPlaying = true;
    CampEngine::SetStateSuspend();
    OpenPicture(E_Resource::PopupTutorial, "img_tutorial_025", false,
                {this, [this] {
                     Tweens::DelayedCall(PageGap, {this,
                                                   [this] {
                                                       OpenPicture(E_Resource::PopupTutorial, "img_tutorial_025_1",
                                                                   false, Step(&ModuleTutorialManager::FinishTutorial));
                                                   }})
                         .InRealTime();
                 }});
}

void ModuleTutorialManager::StartInventoryTutorial() {
    const Script script{TutorialInventory, CampGuard::None, Marking::ByItsScript, Holds::Nothing};
    if (Admit(script)) PlayOrQueueBehindDialogue(script, Step(&ModuleTutorialManager::ShowInventoryTutorial));
}

void ModuleTutorialManager::ShowInventoryTutorial() {
    SetTutorialDone(TutorialInventory);
    // A lesson that the island declines never calls back, and the steps queued behind it would wait for ever.
    if (!CampModuleRegistry::Running<InventoryIsland>().ShowInventoryTutorial(
            Step(&ModuleTutorialManager::EndLesson))) {
        ResumeTutorial();
    }
}

void ModuleTutorialManager::StartWelcomeCreatureCamp() {
    const Script script{CC_TUTO_WELCOME, CampGuard::CreatureCampOnly, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowCreatureCampWelcome_Step1));
}

void ModuleTutorialManager::ShowCreatureCampWelcome_Step1() {
    _isTutorialPlaying = true;
    CampEngine::SetStateSuspend();
    ShowCreatureCampWelcomePage(1);
}

void ModuleTutorialManager::ShowCreatureCampWelcomePage(int page) {
    const bool isLast = page == WelcomePages;
    Callback<> next = isLast
                          ? Step(&ModuleTutorialManager::FinishTutorial)
                          : Callback<>{this, [this, page] {
                                           Tweens::DelayedCall(
                                               PageGap, {this, [this, page] { ShowCreatureCampWelcomePage(page + 1); }})
                                               .InRealTime();
                                       }};
    OpenPicture(E_Resource::CC_tutorial, fmt::format("Img_CC_tutorial_{:03}", page), isLast, std::move(next));
}

void ModuleTutorialManager::ShowQObject(int step) {
    OpenPicture(E_Resource::CC_tutorial, fmt::format("Img_CC_tutorial_Set_{}", step), true, {});
}
