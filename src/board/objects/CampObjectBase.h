#pragma once

// A board object lives many lives: the factory pools it by object id and hands it out again. Nothing of one life
// reaches the next, and no class has to see to that for itself:
//
// - Pooling recycles the scene object. Every handle to it goes empty, and every listener, routine and tween that it
//   or its parts own ends. Pooled effects that stand under it go home.
// - Behaviours last one life. They are removed at its end and made anew for the next.
// - The skin puts its parts back as its template has them.
// - All else that changes is a field of `CampObjectBase::LifeState`, which is made anew as well.
//
// An object may therefore vanish inside any call that can remove it. Take what is needed from it first.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "base/time/DateTime.h"
#include "board/engine/AttachType.h"
#include "board/engine/BoardGeometry.h"
#include "board/objects/AbstractCampObject.h"
#include "board/objects/CurvePlayer.h"
#include "board/objects/ISelectable.h"
#include "board/objects/ObjectEvent.h"
#include "core/events/QuestType.h"
#include "data/specs/curves/CurveType.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/tweens/Tween.h"

class CampCell;
class CampPoolItemContainer;
class ChargeBehaviourNew;
class ConsumeBehaviour;
class CreationPackBehaviour;
class GrowBehaviour;
class HarvestBehaviour;
class MergeBehaviour;
class ObjectBehaviour;
class ObjectSkin;
class QuestBehaviour;
class RoruzeBase;
class SpawnBehaviour;
struct MergeResult;

/// A thing that stands on the board. It ties together a design record, a saved record, the cells that it covers, a
/// skin, and the behaviours that give it its abilities.
class CampObjectBase : public AbstractCampObject, public ISelectable {
public:
    // What it is.

    /// Once, when the instance is built. Builds the skin.
    void SetSpec(std::shared_ptr<ObjectSpec> spec);
    /// When it is taken from the pool, before it gets its behaviours.
    void BeginLife();
    /// Binds the saved record of this life.
    void Initialize(std::shared_ptr<SCampObjectData> record);

    const std::shared_ptr<ObjectSpec>& Spec() const { return _objectSpec; }
    int ObjectID() const { return _objectSpec->ObjectID; }
    int ChainID() const { return _objectSpec->ChainID; }
    eChainType ChainType() const { return _objectSpec->ChainType; }
    eConsumeType ConsumeType() const { return _objectSpec->ConsumeType; }
    int Level() const { return _objectSpec->Level; }
    eSizeType Size() const { return _objectSpec ? _objectSpec->SizeType : eSizeType::ONE_ONE; }
    Vec2Int ObjSize() const { return Utils::SizeTypeToVector2(Size()); }
    int MergeResultID() const { return _objectSpec->MergeResultObjectID; }

    bool IsMergeable() const;
    bool IsMaxLevel() const { return _objectSpec->TotalChainCount == Level(); }
    bool IsMoveable() const;
    bool IsTerminated() const { return _now->isTerminated; }
    void SetTerminated() { _now->isTerminated = true; }
    bool IsInBubble() const { return _now->isInBubble; }

    /// A statue keeps its place and its look, but no longer moves, merges, charges or is consumed.
    void SetStatuObject();
    bool IsStatueObject() const;

    // Its look.

    /// Empty when not even the stand-by skin could be had.
    Handle<ObjectSkin> NewSkin() const { return _skin; }
    /// Drawn with the stand-in skin of a design whose own skin is missing.
    bool IsFallbackSkin() const { return SkinNameContains("UNKNOWN"); }
    void UpdateSkinScale(float posY);
    /// Shows an object smaller while its stock is low.
    void UpdateShinkingScale(float scale, float posY);
    float ShrinkingScale() const { return _now->shrinkingScale; }
    /// Mirrors it, or mirrors it back. In the creature camp only.
    void SetLookInverted();
    bool SkinNameContains(std::string_view text) const;

    // Its cells.

    /// The origin of its footprint; null while it is not on the board.
    CampCell* Campcell() const { return IsAssignedToCell() ? _now->cells.front() : nullptr; }
    /// Every covered cell, column by column from the origin.
    const std::vector<CampCell*>& Campcells() const { return _now->cells; }
    bool IsAssignedToCell() const { return !_now->cells.empty(); }

    /// Neither of these moves the object: follow with `RefreshPosition` or `SetMoveTo`.
    bool TryAttachToActiveCampCellOnly(CampCell* origin, eAttachType type);
    bool TryForceAttachToCampCell(CampCell* origin, eAttachType type);
    bool TryAssignToCampCells(std::vector<CampCell*> cells, bool enableDiscorver);
    void DetachFromCampCells();
    void UnassignFromCampCells() { DetachFromCampCells(); }
    void RefreshPosition();
    /// The middle of its footprint, in the world.
    Vec3 GetCenterPosition() const;
    /// Where its origin cell stands, or where it is itself while it has no cell.
    Vec3 CellPosition() const;
    bool IsRequiredHeal() const;
    /// A cell calls this whenever its state or its occupant changes.
    void SetCellStatus(bool isDead, bool isLocked, bool enableDiscorver);

    // Its life.

    virtual void OnCreated();
    virtual void OnSpawn();
    virtual void OnDespawn();
    virtual void OnMerged();
    virtual void OnSold();
    virtual void OnDiscard();
    virtual void OnInactiveTab();

    /// Tells the listeners, and then reacts itself.
    void OnObjectEvt(EVT_OBJECT evt);
    /// Its listeners hear of this life only.
    Signal<CampObjectBase&, EVT_OBJECT> NotificationObjectEvt;

    /// Leaves the save and the board, and goes back to the pool.
    void Despawn() override;
    /// Despawns for good, not to come back from a bubble or the inventory. A house first wakes its creatures.
    virtual void Terminate() { Despawn(); }
    /// Leaves the board, but not the save: the whole camp is being released.
    void Release();
    /// Leaves the save and the board at once, while a closing animation may still play.
    void ClearSelfData();
    /// Leaves the save, but keeps its record for what it has yet to do: its next despawn finds it gone already.
    void LeaveSave();
    /// Gives up its saved record, which stays in the save until the caller removes it.
    std::shared_ptr<SCampObjectData> TakeData();
    /// Despawns, and gives a copy of its record for a bubble to hold. Null, and nothing happens, without a record.
    std::shared_ptr<SCampObjectData> TryMakeBubbleDettachSelf();
    void SpawnExtraRewardAfterDespawn(CampCell* origin);

    void DespawnByGrow() { DespawnLeavingReward(); }
    void DespawnByHarvest() { DespawnLeavingReward(); }
    void DespawnByTapCharge() { DespawnLeavingReward(); }
    void DespawnBySpawn() { DespawnLeavingReward(); }
    void DespawnByAreaUnlock() { Despawn(); }
    void DespawnByDimension() { Despawn(); }
    void DespawnByGiveReward() { Despawn(); }
    void DespawnByConsume();
    void DespawnByQuest();
    void DespawnByEventQuest();
    void DespawnByCCQuest(QuestType type);
    void OnQuestAssignFailed() { Despawn(); }
    void OnQuestCompleted() { DespawnByQuest(); }
    void OnEventQuestCompleted() { DespawnByEventQuest(); }
    void OnCCQuestCompleted(QuestType type) { DespawnByCCQuest(type); }

    // Its behaviours.

    /// Adds a behaviour for this life. Empty when it finds its design record missing and removes itself.
    template <typename Behaviour>
    Handle<Behaviour> AssignBehaviour() {
        const Handle<Behaviour> behaviour = Object().AddComponent<Behaviour>();
        Adopt(*behaviour);
        return behaviour;
    }

    Handle<MergeBehaviour> GetMergeBehaviour() const { return _now->merge; }
    Handle<HarvestBehaviour> GetHarvestBehaviour() const { return _now->harvest; }
    Handle<ChargeBehaviourNew> GetChargeBehaviour() const { return _now->charge; }
    Handle<SpawnBehaviour> GetSpawnBehaviour() const { return _now->spawn; }
    Handle<GrowBehaviour> GetAutoConversionBehaviour() const { return _now->grow; }
    Handle<QuestBehaviour> GetQuestBehaviour() const { return _now->quest; }
    /// For one kind: `GetConsumeBehaviour().As<ChestConsume>()`.
    Handle<ConsumeBehaviour> GetConsumeBehaviour() const { return _now->consume; }

    bool HasHarvestBehaviour() const { return _now->harvest && _objectSpec->IsHarvestable && !IsTerminated(); }
    bool HasSpawnBehaviour() const { return _now->spawn && _objectSpec->IsSpawnable; }
    bool HasChargeBehaviour() const { return _now->charge && _objectSpec->IsChargable; }
    bool HasQuestBehaviour() const { return static_cast<bool>(_now->quest); }
    bool HasCreationPackBehaviour() const { return static_cast<bool>(_now->creationPack); }
    bool HasCreationPackBehaviourForTap() const;
    bool HasConsumeBehaviour() const { return _now->consume && ConsumeType() != eConsumeType::NONE; }
    bool HasChestConsumeBehaviour() const;
    bool HasCCSilhouetteConsumeBehaviour() const { return Consumes(eConsumeType::CREATURE_CAMP_SILHOUETTE); }
    bool HasFireflyMagicBoxConsumeBehaviour() const { return Consumes(eConsumeType::FIREFLYMAGICBOX); }
    bool HasDimesionBehaviour() const { return Consumes(eConsumeType::DIMENSION); }

    /// Rolls the outcome of merging `count` objects like this one.
    MergeResult GetMergetResult(int count);

    int GetHarvestCount() const;
    float HarvestTime() const;
    void AssignHarvestCreature(Handle<RoruzeBase> creature);
    void ReleaseHarvestCreature(const Handle<RoruzeBase>& creature);
    Handle<CampObjectBase> TryGetHarvestedItem();
    bool IsHarvestable() const;
    /// It gives a harvest and stands on land where one may be taken, ready or not.
    bool IsOpenToHarvest() const;
    /// For a creature that is dropped on it, however many are at work already.
    bool IsHarvestableForDrag() const;
    void OnHarvestFinish();

    int RemainSpawnCount() const;
    void SetRemainSpawnCount(int count);
    void SetConsumeCount(int count);
    void DecreaseConsumeCount();
    bool IsConsumed() const;
    int RemainCreationPackItemCount() const;

    bool IsQuestBehaviourReadyToClear() const;
    bool IsQuestBehaviourReadyToClearWithQuestType(QuestType type) const;
    void SetQuestBehaviourClear();

    /// Pauses charging, or lets it go on. In the creature camp only.
    void SetChargePause();
    bool GetChargePause() const;

    // What the player does to it.

    bool HasSingleTapAction() const;
    bool HasDoubleTapAction() const { return HasHarvestBehaviour(); }
    /// False when the tap is left over for the double-tap test.
    bool PlaySingleTabAction();
    void OnCreationPackTap();
    void OnConsume(bool isAd);
    void OnConsumeResult(bool isSuccess);
    void OnChargeTap();
    void OnChargeTapResult(bool isSuccess);

    void OnSelect() override;
    void OnDeselect() override;
    /// Has the engine deselect it, if it is the selected object.
    virtual void UnselectObject();
    void ShowForgottenStatueSelectedHighlight();
    void HideForgottenStatueSelectedHighlight();

    /// The caller credits the coins.
    void Sell();
    void Trash();

    // The weather asks every object. No kind minds it so far.

    virtual void SetReadyRained() {}
    virtual bool SetRainyTick() { return false; }
    virtual void SetRainyFinished() {}
    virtual void SetReadySnowed() {}
    virtual bool SetSnowyTick() { return false; }
    virtual void SetSnowyFinished() {}

    // Guides, and being seen for the first time. A visible arrow or hand holds one of the camp's idle-hint counts.

    Handle<SceneObject> ShowArrowGuid();
    /// The arrow that shows names what it points at when that is not the object itself, such as a button beside it,
    /// with the text `stringID`, until the arrow is taken down.
    void NameArrowAs(int stringID);
    void HideArrowGuide();
    /// Takes down the arrow of a thing's first finding for good, so that a restart does not bring it back: a lesson
    /// has asked for something else of the thing.
    void RetireFindingArrow();
    /// Take down the marks that ask for this object to be dragged onto its equals, or for an equal to be set beside it,
    /// when it wears one.
    void HideDragToMergeGuide(bool immediately);
    void HideMergeNextmeGuide(bool immediately);
    bool IsArrowGuideShown() const;
    /// After a restart, or a return to the main camp, puts back the arrows that the main camp's coins, sparks,
    /// droplets, mana stones and the like wore from their first finding and that were not yet followed: the save keeps
    /// their cells until then.
    static void ShowFindingArrowsAgain();
    /// Whether this is a thing that wears an arrow asking for a tap when first found.
    bool InvitesTapWhenFound() const;
    /// The hand stays until the object has been double-tapped `count` times.
    Handle<SceneObject> ShowDoubleTabGuideGuid(int count);
    void HideDoubleTabGuide();
    bool IsDoubleTabGuideShown() const;
    /// Where the arrow or the double-tap hand over the object stands in the world, while one of them shows.
    std::optional<Vec3> ShownGuidePosition() const;
    /// Whether the arrow's or the hand's own picture shows over the object: while it would not lie whole in the open
    /// part of the view, an arrow at the view's edge or beside the thing stands for it, and it is hidden.
    bool IsGuideInSight() const;
    /// While the arrow or the hand shows: around the object's cells, the mark and the name over it, which a bubble
    /// resting there would hide and whose tap it would take.
    std::optional<Rect> MarkedArea() const;
    /// Around the object's middle and the arrow or the hand that would stand over it, whether or not one shows: what a
    /// player must see of it to follow the mark.
    Rect ReachOfGuide(bool isArrow) const;
    /// While the arrow shows: whether the arrow's picture or the name over it shows at `world`, where a finger means
    /// the object it points at. The see-through corners of the arrow's picture are left to what shows through them.
    bool IsArrowAt(Vec2 world) const;
    void DeductDoubleTabCount();
    /// Asked whenever its land heals or its cell changes, so that a kind with a lesson of its own can show it then.
    /// No kind has one.
    virtual void CheckTutorialGuide() {}

    void SetSuspendDiscover() { _now->isDiscoverSuspended = true; }
    void ReleaseSuspendDiscover() { _now->isDiscoverSuspended = false; }
    void CheckDiscover();

    // Motion. Without its curve a motion is skipped, and what was to follow it happens at once.

    /// A short move that replaces any running one, whose `onComplete` is then never called.
    void SetMoveTo(Vec3 displayPos, Callback<CampObjectBase&> onComplete = {});
    /// Where it was shown as its latest short move began, and when by the scene's clock: what is put down or dropped
    /// onto its cell is seen, for a moment, where it was before.
    struct MoveStart {
        Vec3 from{0};
        double at = 0;
        /// Let go from a creature's hands: the middle of its picture as the creature held it up over its head.
        std::optional<Vec3> heldUpMiddle;
    };
    const std::optional<MoveStart>& LatestMoveStart() const { return _now->latestMoveStart; }
    /// The middle of its picture while a creature holds it up, drawn over the creature's head; none otherwise. Taken
    /// before it is let go onto a cell, for `SetMoveStartInHands`.
    std::optional<Vec3> HeldUpMiddle() const;
    /// Its latest short move began from a creature's hands, where its picture's middle showed at `heldUpMiddle`.
    void SetMoveStartInHands(Vec3 heldUpMiddle) {
        if (std::optional<MoveStart>& start = _now->latestMoveStart) start->heldUpMiddle = heldUpMiddle;
    }
    void ReturnToCampCell();
    /// Leans towards the place of a coming merge.
    void PullABit(Vec3 target);
    void CancelPull();
    /// Flies into a merge, and is terminated there.
    void SetMergeTo(Vec3 displayPos, bool isLumoraMerge);

    /// Pops up on the cell that it has just been given.
    void AppearOnCell();
    void PlayGenerate();
    void Reveal();
    void Hide();
    void DoSelectTween();
    void DoSpawnBehaviourTween();
    void DoConsumeTween(Callback<> onFinished);
    void DoSoldTween(Callback<> onFinished);

    /// One scaling and one move may run together. `onFinished` is also called when another takes its place.
    void DoCurveScaling(const Curve& curve, Callback<> onFinished = {});
    void DoCurveScaling(const Curve& curveX, const Curve& curveY, Callback<> onFinished = {});
    /// These move the skin, not the object. `onFinished` hears false when the move is cancelled.
    void DoCurveMoving(Vec3 worldTarget, const Curve& curve, Callback<bool> onFinished = {});
    void DoCurveDirectionMoving(Vec3 direction, const Curve& curve, Callback<bool> onFinished = {});
    void CancelCurveMoving() { _now->moving.Cancel(); }
    void CancelCurveScaling() { _now->scaling.Cancel(); }

    // Effects, which stand under its pivot.

    void ShowFXEffectByName(const std::string& name, float duration);
    void ShowNewObjectEffect();
    void ShowDoubleTabEffect();
    void ShowTabHarvestEffect();
    void HideTabHarvestEffect();
    void ShowSpitChargeEffect();
    void ShowChargedEffect();
    void HideChargedEffect();
    /// Stops its move, and returns its guides and lasting effects to their pools.
    void DestroyFX();

protected:
    // A subclass that overrides these calls them too.
    void Bind() override;
    void OnRecycle() override;
    void OnDestroy() override;
    /// A creature lifting the thing, or putting it anywhere, changes how its skin looks.
    void OnParentChanged(Keep keep) override;

private:
    using PooledEffect = Handle<CampPoolItemContainer>;

    /// All that belongs to one life.
    struct LifeState {
        std::vector<CampCell*> cells;

        /// In the order of their assignment, in which they are also called.
        std::vector<Handle<ObjectBehaviour>> behaviours;
        Handle<MergeBehaviour> merge;
        Handle<HarvestBehaviour> harvest;
        Handle<ChargeBehaviourNew> charge;
        Handle<SpawnBehaviour> spawn;
        Handle<GrowBehaviour> grow;
        Handle<QuestBehaviour> quest;
        Handle<CreationPackBehaviour> creationPack;
        Handle<ConsumeBehaviour> consume;

        bool isTerminated = false;
        bool isLeaving = false;
        bool isInBubble = false;
        bool isMoveLock = false;
        bool isDiscoverSuspended = false;
        bool isShowOneTimeTutoArrow = false;

        /// Its x is -1 while the whole object is mirrored.
        Vec2 pivotScaleBase{1};
        float shrinkingScale = 1;
        Tween currentTween;
        Tween pullBack;
        CurvePlayer moving;
        CurvePlayer scaling;
        std::optional<DateTime> latestSelectTweenPlayTime;
        std::optional<MoveStart> latestMoveStart;

        PooledEffect arrowGuide;
        /// What the arrow's name says instead of the object's own, or 0.
        int arrowNameString = 0;
        PooledEffect doubleTabGuide;
        int doubleTabCount = 0;
        PooledEffect dragToMergeGuide;
        PooledEffect mergeNextMeGuide;
        PooledEffect fxTabHarvest;
        PooledEffect fxCharged;
    };

    void InitSkin();
    void ApplyLookDirection();

    bool ImplTryAttachToCell(CampCell* origin, eAttachType type, bool activeCellOnly);

    void Adopt(ObjectBehaviour& behaviour);
    void TellBehaviours(void (ObjectBehaviour::*hook)());
    bool Consumes(eConsumeType type) const { return _now->consume && ConsumeType() == type; }
    bool CanPauseCharge() const;

    void CleanData();
    void DespawnLeavingReward();
    void HandOverPushedPlace(const Handle<CampObjectBase>& successor);
    void Discard(const std::string& effect);

    void RaiseQuestEvent(QuestType type, int targetID) const;
    void TestTapShowEffect() const;

    void OnDiscover();
    /// The main camp's things that wear the arrow of their first finding are noted in the save, without this one once
    /// its arrow goes.
    void NoteFindingArrows(bool isOwnArrowGoing) const;
    void CheckTutorialSelect() const;
    void CheckTutorialFirstAppered();
    void CheckEventCampHints();
    void ShowGuide(PooledEffect& guide, const std::string& name, float scale, float height);
    /// Sets the arrow over this thing so that its tip comes down just over the thing's picture.
    void BringArrowTipToPicture();
    /// Writes the name of what the arrow points at, in the current language, on the pill over it.
    void NameArrow();
    void HideGuides();

    void ScaleBy(CurveType type, Callback<> onFinished = {});
    void ScalePivot(Vec2 scale);
    void OnMergeComplete(bool hasArrived);
    PooledEffect AttachEffect(const std::string& name);

    std::shared_ptr<ObjectSpec> _objectSpec;
    Handle<ObjectSkin> _skin;
    std::unique_ptr<LifeState> _now = std::make_unique<LifeState>();
};
