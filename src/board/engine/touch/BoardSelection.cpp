#include "board/engine/touch/BoardSelection.h"

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/WordsSubjects.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ChargeBehaviourNew.h"
#include "board/objects/behaviours/HarvestBehaviour.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "data/specs/objects/Classification.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "save/objects/SCampObjectData.h"

namespace {

/// "The creatures are busy just now: they'll harvest again soon."
constexpr int HarvestHeldText = 510983;
/// "No creature can harvest just now: each one is busy or needs a rest."
constexpr int NoCreatureFreeText = 510997;
/// "Tap twice quickly to send a creature to harvest this."
constexpr int TapTwiceQuicklyText = 511310;
/// "This is resting now: it can be harvested again soon."
constexpr int HarvestRestingText = 511311;
/// "It's already being harvested: there's no room for one more creature."
constexpr int HarvestFullText = 511312;
/// "No creature lives here yet: hatch one from an egg, and it will harvest this."
constexpr int NoCreatureYetText = 511371;
/// "Held down, this is only picked out. Tap it quickly to use it."
constexpr int HeldOnlyPicksText = 511504;
/// "Picked out for the Magnet: now tap the small magnet beside it."
constexpr int PickedForMagnetText = 512070;

/// An object that merges into nothing can only be swapped when it is an egg; an unlocked chest no longer merges.
GridHighlight::STATE HighlightState(const CampObjectBase& object) {
    if (object.MergeResultID() == -1) {
        return object.ChainType() == eChainType::EGG ? GridHighlight::STATE::NORMAL
                                                     : GridHighlight::STATE::NON_SWAPPABLE;
    }
    const bool isUnlockedChest =
        Utils::IsLockedChestType(object.ConsumeType()) && object.IsHasData() && !object.Data()->IsLocked;
    return isUnlockedChest ? GridHighlight::STATE::NON_SWAPPABLE : GridHighlight::STATE::NORMAL;
}

void ShowInfo(CampObjectBase& object) {
    SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get();
    if (!panes) return;
    object.HasQuestBehaviour() ? panes->ShowQuestInfo(object) : panes->ShowObjectInfo(object);
}

void CancelInfo() {
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelInfo();
}

/// How long before a double tap's first half a creature's work on the thing may have begun and still be news to the
/// player: the beat a person takes between seeing the board and tapping it.
constexpr double SeenJustBeforeSeconds = 0.5;

/// Whether a creature set to work on the thing while the player was already double tapping it.
bool IsWorkBegunAmidTheTaps(const CampObjectBase& object, double firstTapAt) {
    const Handle<HarvestBehaviour> harvest = object.GetHarvestBehaviour();
    const std::optional<double> joined = harvest ? harvest->LatestJoinedAt() : std::nullopt;
    return joined && *joined >= firstTapAt - BoardSelection::LongTapSeconds - SeenJustBeforeSeconds;
}

/// Whether every creature at work on the thing went there of its own accord: the harvest a double tap asks for is
/// then already under way, though nobody ordered it.
bool IsWorkedOnlyUnasked(const CampObjectBase& object) {
    const Handle<HarvestBehaviour> harvest = object.GetHarvestBehaviour();
    if (!harvest || harvest->Workers().empty()) return false;
    return std::ranges::all_of(harvest->Workers(), [](const Handle<RoruzeBase>& creature) {
        if (!creature) return false;
        const RoruzeBase::STATE state = creature->CurrentStateID();
        return state == RoruzeBase::STATE::A_HARVEST_MOVE_TARGET || state == RoruzeBase::STATE::A_HARVEST_ING;
    });
}

/// A new event camp has no creature until one of its eggs hatches: no tap sends one there, busy or not.
bool IsBoardWithoutCreatures() {
    return CampEngine::Mod_CreatureMgr().CountRoruze() == 0;
}

}  // namespace

void BoardSelection::SelectObject(CampObjectBase& object) {
    if (_selected.Get() == &object && _bSelectObjectConfirmed) return;
    TakeSelection(object);
    object.NotificationObjectEvt.Add(this, &BoardSelection::HoveringObjectHandler);
    EventManager::TriggerEvent(CampEngineSelectEvent(_selected));
}

void BoardSelection::SelectObject_QuestOnly(CampObjectBase& object) {
    object.HideArrowGuide();
    if (_selected.Get() == &object && _bSelectObjectConfirmed) return;
    TakeSelection(object);
}

void BoardSelection::TakeSelection(CampObjectBase& object) {
    // A player who picks out something while the word for a late tap waits has moved on from the tapped one.
    _tapTwiceWords.Kill();
    const Handle<CampObjectBase> chosen = Handle<CampObjectBase>(object);
    ShowHighlight(chosen);
    if (_selected) {
        // A selection can end without a release, as when a pinch cuts a drag short: what was picked stops being
        // watched here, or each pick would add another watcher that stays for good.
        _selected->NotificationObjectEvt.Remove(this, &BoardSelection::HoveringObjectHandler);
        _selected->OnDeselect();
    }
    _selected = chosen;
    _bSelectObjectConfirmed = false;
    object.OnSelect();
    ShowInfo(object);
}

void BoardSelection::DeselectObject(const Handle<CampObjectBase>& object, bool reverse) {
    if (!object || object != _selected) return;
    object->NotificationObjectEvt.Remove(this, &BoardSelection::HoveringObjectHandler);
    if (reverse && !_bSelectObjectConfirmed) {
        _bSelectObjectConfirmed = true;
        return;
    }
    CampEngine::HideGridHighlight();
    _bSelectObjectConfirmed = false;
    object->OnDeselect();
    _selected = nullptr;
    CancelInfo();
}

void BoardSelection::ForceDeselectObject(const Handle<CampObjectBase>& object) {
    if (!object) return;
    object->NotificationObjectEvt.Remove(this, &BoardSelection::HoveringObjectHandler);
    CampEngine::HideGridHighlight();
    _bSelectObjectConfirmed = false;
    object->OnDeselect();
    CancelInfo();
}

void BoardSelection::HoveringObjectHandler(CampObjectBase& object, EVT_OBJECT event) {
    if (&object != _selected.Get()) return;
    switch (event) {
        case EVT_OBJECT::MERGED:
        case EVT_OBJECT::SOLD:
        case EVT_OBJECT::BUBBLED:
        case EVT_OBJECT::TERMINATED: DeselectObject(_selected, false); break;
        default: break;
    }
}

void BoardSelection::Tap(CampObjectBase& object, float heldSeconds, bool hasTravelled) {
    const Handle<CampObjectBase> tapped = Handle<CampObjectBase>(object);
    const LobbyControls* const controls = ServiceSlot<LobbyControls>::Get();
    const bool isMagnetOn = controls && controls->IsCCMagnetOn();
    const bool isMagnetPicking = CampEngine::CurrentCampType() == eCampType::SUB_CREATURE && isMagnetOn;
    const bool isMainMagnetOn =
        CampEngine::CurrentCampType() != eCampType::SUB_CREATURE && controls && controls->IsMagnetOn();
    if (heldSeconds > LongTapSeconds) {
        HandleLongTab();
        // One carried about and brought back was dragged, and its drop has said what it needs to.
        if (!isMagnetPicking && !hasTravelled) SayHeldOnlyPicks(object, isMainMagnetOn);
    } else if (!isMagnetPicking) {
        HandleTab(object);
    }
    // A tap action may have used the object up.
    if (tapped) DeselectObject(tapped, true);
}

void BoardSelection::HandleTab(CampObjectBase& object) {
    if (object.IsQuestBehaviourReadyToClear()) {
        object.SetQuestBehaviourClear();
        return;
    }
    if (object.HasSingleTapAction() && object.PlaySingleTabAction()) {
        ForgetPreviousTap();
        return;
    }
    if (!object.HasDoubleTapAction()) return;
    if (_previousTabObject.Get() == &object) {
        OnDoubleTapExtractableObject(object);
        ForgetPreviousTap();
        return;
    }
    if (_selected.Get() == &object && _bSelectObjectConfirmed && object.IsHarvestable()) SayTapTwiceQuickly(object);
    _previousTabObject = Handle<CampObjectBase>(object);
    _previousTapAt = Time::Now();
}

void BoardSelection::SayTapTwiceQuickly(CampObjectBase& object) {
    // A second tap too late for a double tap only lets the object go, which is also how a player closes its pane on
    // purpose. Where the hand asks for the double tap, the tap was surely meant as its second half; elsewhere the word
    // is for a player still learning the gesture, and one who has double tapped on this board needs it no more.
    const bool isAsked = object.IsDoubleTabGuideShown();
    if (!isAsked && (_hasDoubleTapped || _unaskedTapTwiceWords >= UnaskedTapTwiceWords)) return;
    // The tap may yet turn out to be the first half of a double tap, which needs no word: the word waits out the
    // time for the second half.
    _tapTwiceWords.Kill();
    _tapTwiceWords = Tweens::DelayedCall(DoubleTapSeconds + LongTapSeconds,
                                         {this, [this, isAsked, tapped = Handle<CampObjectBase>(object)] {
                                              if (!tapped) return;
                                              if (!isAsked) ++_unaskedTapTwiceWords;
                                              // Where no creature lives yet, a double tap would send none either: the
                                              // words say what will.
                                              const int text =
                                                  IsBoardWithoutCreatures() ? NoCreatureYetText : TapTwiceQuicklyText;
                                              ToastMessage::ShowToastMessage(text, tapped->GetCenterPosition(), false);
                                          }});
}

void BoardSelection::SayHeldOnlyPicks(const CampObjectBase& object, bool isMagnetOn) {
    // A held press runs no tap action, and what it picks out looks just as a tap that did nothing: a player who meant
    // to use the thing, a spark say, is told how.
    const Handle<ChargeBehaviourNew> charge = object.GetChargeBehaviour();
    const bool isChargeReady = object.HasChargeBehaviour() && charge && charge->IsTapable();
    if (!object.HasConsumeBehaviour() && !object.HasCreationPackBehaviourForTap() && !isChargeReady) return;
    // With the Magnet on, holding is how such a thing is picked out for it, and its small magnet now stands beside it.
    const bool isMagnetBeside = isMagnetOn && object.IsMoveable();
    ToastMessage::ShowToastMessage(isMagnetBeside ? PickedForMagnetText : HeldOnlyPicksText, object.GetCenterPosition(),
                                   false);
    // From its middle the words would cover the top of the thing they are about.
    ToastMessage::KeepInSightOnTheBoard([held = Handle<const CampObjectBase>(&object)] {
        return held ? WordsSubjects::DrawnHereAndWhereItSlides(*held) : std::vector<Rect>{};
    });
}

void BoardSelection::SayWhyNotHarvestable(const CampObjectBase& object, std::optional<double> firstTapAt) {
    // Dead land and things that give no harvest say nothing: a double tap there asks for no harvest.
    if (!object.IsOpenToHarvest()) return;
    // A creature that set to work on it of its own accord while the finger was tapping: the player sees the harvest
    // they asked for begin, and a refusal then would read as if the tap had failed.
    if (firstTapAt && IsWorkBegunAmidTheTaps(object, *firstTapAt)) return;
    const int text = object.IsHarvestableForDrag() ? HarvestFullText : HarvestRestingText;
    ToastMessage::ShowToastMessage(text, object.GetCenterPosition(), false);
}

void BoardSelection::OnDoubleTapExtractableObject(CampObjectBase& object) {
    _hasDoubleTapped = true;
    _tapTwiceWords.Kill();
    if (!object.IsHarvestable() && object.IsOpenToHarvest() && object.IsHarvestableForDrag() &&
        IsWorkedOnlyUnasked(object)) {
        // A creature went to it on its own while the player read the hand's words or the bar: the harvest the double
        // tap asks for is under way, so the tap is answered as a granted one rather than refused. It sends nobody,
        // so it is not the double tap a hand counts.
        object.ShowDoubleTabEffect();
        return;
    }
    if (!object.IsHarvestable()) {
        const bool isSecondHalf = _previousTabObject.Get() == &object;
        SayWhyNotHarvestable(object, isSecondHalf ? std::optional(_previousTapAt) : std::nullopt);
        return;
    }
    object.DeductDoubleTabCount();
    CampBase* camp = CampEngine::GetCamp();
    if (!camp || !camp->FindCenterEmptyCell()) {
        const Vec3 where = object.Campcell() ? object.Campcell()->DisplayPos() : object.Object().Position();
        CampEngine::Mod_SkillMgr().AddCampNotEnoughCellEffectSkill(where);
        return;
    }
    if (const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().TryGetHarvestOrderTargetCreature(object)) {
        // While a lesson or a clear holds the harvesting, the creature goes but can start only once it is let go:
        // the board says so, or the walk there and back would seem to have done nothing.
        if (!CampEngine::Mod_CreatureMgr().IsHarvestable()) {
            ToastMessage::ShowToastMessage(HarvestHeldText, object.GetCenterPosition(), false);
        }
        SendCreatureToExtraction(*creature, object);
        object.ShowDoubleTabEffect();
    } else {
        // The sign alone does not say why the tree gives nothing; with no creature at all, none is busy or tired.
        const int text = IsBoardWithoutCreatures() ? NoCreatureYetText : NoCreatureFreeText;
        ToastMessage::ShowToastMessage(text, object.GetCenterPosition(), false);
        CampEngine::Mod_SkillMgr().AddCampNoMoreRoruzeEffectSkill(object);
    }
}

bool BoardSelection::TakeAsSecondTap(CampObjectBase& object, float sinceTap, float fromTap) {
    // The press on the control ends only at its release, so its hold counts on top of the double tap's time.
    if (_previousTabObject.Get() != &object || sinceTap > DoubleTapSeconds + LongTapSeconds ||
        fromTap > DoubleTapReachInPixel) {
        return false;
    }
    OnDoubleTapExtractableObject(object);
    ForgetPreviousTap();
    return true;
}

void BoardSelection::SendCreatureToExtraction(RoruzeBase& creature, CampObjectBase& object) {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_creature_comming);
    DeselectObject(Handle<CampObjectBase>(object), false);
    creature.OnOrderHarvest(object);
}

void BoardSelection::ShowHighlight(const Handle<CampObjectBase>& object) const {
    if (!object || !object->IsAssignedToCell()) {
        CampEngine::HideGridHighlight();
        return;
    }
    CampEngine::PlaceGridHighlight(object->Campcell()->DisplayPos());
    if (object->ConsumeType() == eConsumeType::CREATURE_CAMP_DYE) {
        const auto spec = Global::SpecMgr().TryGetCreatureObjectSpec(object->ObjectID());
        if (!spec) {
            SRLog::LogErrorFormat("[ERROR : CreatureDyeConsume] Init spec is NUll! -> objectID : {}",
                                  object->ObjectID());
            return;
        }
        CampEngine::ShowGridHighlightWithPainting(*spec);
        return;
    }
    CampEngine::ShowGridHighlight(HighlightState(*object), object->Size());
}
