/*
 * Builds, changes and gives back everything that shows a cell. Tile, clouds, gauge, effect and
 * hints are pooled items held in CellItem members, taken when first needed and returned by Release
 * at the latest. InitGrid makes the first picture from the flags and record; later changes of the
 * land go through SetStatus, which reads the flags without setting them, so they must be right
 * beforehand. Telling the occupant is mostly a separate step, RefreshObjectStatus. Taps show a
 * hint for a few seconds, and each kind of hint has its own timer.
 */
#include <algorithm>
#include <optional>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/engine/cells/TileMono.h"
#include "board/extras/missions/MissionCloud.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/world/UILifeGauge.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/pools/PoolItemDespawner.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/camps/MPSubCreatureCamp.h"

namespace {

/// How long a tapped cell shows what keeps it locked.
constexpr float GaugeShowSeconds = 3;
constexpr float CompleteDeadStatusShowSeconds = 3;
constexpr float CloudedStatusShowSeconds = 2;

// Used when an area of the main camp is unlocked, and in every camp when a goal area's cloud
// replaces the area cloud.
constexpr float MainCloudFadeSeconds = 0.5f;
/// How much of an area cloud shows while the land under its edge is healed: enough to see it is there.
constexpr float ThinCloudAlpha = 0.45f;
// Used by SetUnlock in the camps other than the main one.
constexpr float OtherCloudFadeSeconds = 0.9f;
constexpr float UnlockEffectSeconds = 3;
constexpr float PurifyEffectSeconds = 3;
/// How long a goal area's lifting cloud plays, on a special cell of the event camp and elsewhere.
constexpr float SpecialCloudLiftSeconds = 4;
constexpr float CloudLiftSeconds = 2;

// Gives all the child sprites the same alpha, so differences between them are lost: setting 1
// afterwards makes each one fully opaque.
void SetSpriteRendererAlpha(SceneObject& object, float alpha) {
    for (const Handle<SpriteRenderer>& sprite : object.GetComponentsInChildren<SpriteRenderer>(Search::All)) {
        sprite->SetAlpha(alpha);
    }
}

/// A pooled effect that goes back by itself.
void PlayPooledEffect(const std::string& name, Vec3 position, float seconds) {
    // Without an item the effect is simply left out, and the caller is not told.
    const Handle<CampPoolItemContainer> item = CampEngine::Mod_PrefabFct().GetItem(name);
    if (!item) return;
    SceneObject& effect = item->GetItem();
    effect.SetPosition(position);
    effect.AddComponent<PoolItemDespawner>().Tick(item, seconds);
}

}  // namespace

// A cell without a record gets the look of unopened land. With one, playable land is dressed by
// its status, a dummy cell gets a bare tile, and other disabled cells get no tile. Clouds come
// last, over whatever was built.
void CampCell::InitGrid(bool isDynamicCell) {
    _isRaiseOnTop = false;
    if (!_celldata) {
        InitNotYetOpenGrid();
        return;
    }
    if (!_isDisabled) {
        SetStatus();
        // SetStatus prepares the gauge but not this hint, and without it a tap on completely dead
        // land would skip its branch in SetTab.
        if (_isCompleteDead) ConstructCompleteDeadIndicator();
    } else if (_isDummy) {
        CreateGrid();
        _tile.SetShown(true);
    }
    if (TrySetMissionCloud()) {
        _isRaiseOnTop = true;
        ShowMissionCloud(!isDynamicCell);
    }
    if (_isDeactivated) SetDeactivated();
}

// Unlike InitDeadGrid this prepares no gauge and tells no occupant: the land lies under its area
// cloud and cannot be healed yet.
void CampCell::InitNotYetOpenGrid() {
    SetDeadGridSkin();
    SetCloudGridSkin();
}

void CampCell::InitDeadGrid() {
    SetDeadGridSkin();
    SetDeadObject();
}

void CampCell::InitNormalGrid() {
    SetBaseGridSkin();
}

void CampCell::InitCompleteDead() {
    ConstructCompleteDeadIndicator();
}

// Clears the display only; the record, the occupant and the flags of the land stay as they are.
void CampCell::Release() {
    // Ends the delayed calls and tweens that the cell has started.
    RenewLife();
    _twStatusShowing.Kill();
    _twCompleteDeadStatusShowing.Kill();
    _twCloudedStatus.Kill();
    _twTransparency.Kill();
    // Must happen while the gauge is still held. A pooled gauge that kept this listener would
    // report its next user's healing to this cell.
    if (const Handle<UILifeGauge> gauge = Gauge()) gauge->COMPLETE.RemoveAll(this);
    // The COMPLETE signal that would clear this can no longer arrive.
    _bHealing = false;
    // Each CellItem member has to be in this list, or its object would stay shown and out of the
    // pool after the release.
    for (CellItem* item : {&_tile, &_areaCloud, &_missionCloud, &_deactivatedCloud, &_completeDeadEffect, &_gauge,
                           &_completeDeadStatus, &_cloudedStatus}) {
        item->SetShown(false);
        item->Release();
    }
}

// Also null when the tile has no TileMono component, so callers test the handle even after
// CreateGrid.
Handle<TileMono> CampCell::TryGetTile() const {
    return _tile ? _tile.Object().GetComponent<TileMono>() : nullptr;
}

bool CampCell::IsActiveGrid() const {
    return _tile.IsShown();
}

// A tile already held is kept, which lets the skin methods call this each time. A new one starts
// inactive, so that it can be dressed before it is seen. If the pool gives none, the cell goes on
// without a tile.
void CampCell::CreateGrid() {
    if (_tile) return;
    const std::string assetName = GetTileAssetName();
    if (!_tile.Take(assetName, _displayPos)) return;
    SceneObject& tile = _tile.Object();
    tile.SetName(fmt::format("[{},{}]{}", _position.x, _position.y, assetName));
    CampDisplayManager::Instance().AddGrid(tile);
    tile.SetPosition(_displayPos);
    tile.SetActive(false);
}

// The new tile has neither skin nor paint from the old one. SetUnlock and SetDeactivated therefore
// call SetStatus after the fade has been started, since starting it may come through here.
void CampCell::RefreshGrid() {
    const bool wasShown = _tile.IsShown();
    _tile.SetShown(false);
    _tile.Release();
    CreateGrid();
    _tile.SetShown(wasShown);
}

// The dead branch also tells the occupant and prepares the gauge. The healthy branch does neither,
// so whoever heals or opens a cell calls RefreshObjectStatus as well.
void CampCell::SetStatus() {
    if (_isRequiredHeal) {
        SetDeadGridSkin();
        SetDeadObject();
    } else {
        SetBaseGridSkin();
    }
}

void CampCell::SetDeadGridSkin() {
    CreateGrid();
    _tile.SetShown(true);
    if (const Handle<TileMono> tile = TryGetTile()) {
        if (_isCompleteDead) {
            tile->SetDeepMono();
        } else {
            tile->SetMono();
        }
    }
}

// In a creature camp the paint goes on after the default skin: the record's own, or the default
// colour at level 0 when it has none. The finished look of a cleared diorama comes last.
void CampCell::SetBaseGridSkin() {
    CreateGrid();
    if (const Handle<TileMono> tile = TryGetTile()) {
        tile->SetDefault();
        _tile.SetShown(true);
    }
    if (CampEngine::CurrentCampType() != eCampType::SUB_CREATURE || !_celldata) return;
    if (_celldata->CellPaint().empty()) {
        DoPaintGrid(GameConst::CREATURE_GRID_DEFAULT_COLOR, 0);
    } else {
        DoPaintGrid(_celldata->CellPaint(), _celldata->CellDecoLV());
    }
    if (_celldata->IsDioramaClearCell()) SetCompleteDiorama();
}

void CampCell::SetDeadObject() {
    if (_campobject) _campobject->SetCellStatus(true, false, true);
    ConstructLandStatusIndicator();
}

Handle<UILifeGauge> CampCell::Gauge() const {
    return _gauge ? _gauge.Object().GetComponentInChildren<UILifeGauge>(Search::All) : nullptr;
}

void CampCell::ConstructLandStatusIndicator() {
    // One gauge while the land is dead; another call refills the same one.
    if (!_gauge && !_gauge.Take("PotionGauge", _displayPos)) return;
    const Handle<UILifeGauge> gauge = Gauge();
    if (_celldata && gauge) {
        gauge->maxlife = _celldata->RequiredHeal();
        // Setting both values makes the gauge start at the saved state: at 3 of 8 it stands at 3
        // from the beginning.
        gauge->currentlife = gauge->showinglife = _celldata->CurrentHeal();
        gauge->Refresh();
        // Removed before it is added, so that refilling the same gauge does not make
        // OnHealingComplete run twice for one filling.
        gauge->COMPLETE.RemoveAll(this);
        gauge->COMPLETE.Add(this, &CampCell::OnHealingComplete);
    }
    // It stays hidden until a tap, an orb or the deep patch message shows it.
    _gauge.SetShown(false);
}

// The listener goes first, since Gauge() finds nothing once the item is released. The hide timer
// ends here too.
void CampCell::ReleaseGauge() {
    if (const Handle<UILifeGauge> gauge = Gauge()) gauge->COMPLETE.RemoveAll(this);
    ClearStatusShowing();
    _gauge.Release();
}

void CampCell::ConstructCompleteDeadIndicator() {
    if (!_completeDeadStatus && !_completeDeadStatus.Take("CompleteDeadStatus2", _displayPos)) return;
    _completeDeadStatus.SetShown(false);
}

// The aura is taken the first time it is switched on; switching off one that was never taken does
// nothing. Afterwards it is only hidden and shown, until RemoveDeadEffect or Release gives it
// back.
void CampCell::SetDeadEffect(bool isActive) {
    if (!_completeDeadEffect) {
        if (isActive && _completeDeadEffect.Take("Eff_Deadland_aura", _displayPos)) _completeDeadEffect.SetShown(true);
        return;
    }
    _completeDeadEffect.SetShown(isActive);
}

void CampCell::SetCloudGridSkin() {
    const std::string cloudName = GetCloudSkinName();
    if (!_areaCloud.Take(cloudName, _displayPos)) return;
    SceneObject& cloud = _areaCloud.Object();
    cloud.SetName(fmt::format("[{}, {}] {}", _position.x, _position.y, cloudName));
    CampDisplayManager::Instance().AddCloud(cloud);
    cloud.SetPosition(_displayPos);
    // A cloud from the pool may have been faded to 0 by FadeOutAreaCloud in its last use.
    SetSpriteRendererAlpha(cloud, 1);
}

void CampCell::SetColudAlpha(float alpha) {
    if (_areaCloud) SetSpriteRendererAlpha(_areaCloud.Object(), alpha);
}

// Disabled pictures and those without bounds count as not covering the point. The bounds are
// tested first, so that ShowsAt is asked only about points inside them.
bool CampCell::IsAreaCloudOver(Vec2 world) const {
    if (!_areaCloud) return false;
    const auto pictures = _areaCloud.Object().GetComponentsInChildren<SpriteRenderer>(Search::All);
    return std::ranges::any_of(pictures, [world](const Handle<SpriteRenderer>& picture) {
        const std::optional<Rect> drawn = picture->IsEnabled() ? picture->Bounds() : std::nullopt;
        return drawn && drawn->Contains(world) && ShowsAt(*picture, world);
    });
}

void CampCell::ThinAreaCloud(bool isThin) {
    // The fade sets the alpha itself as it runs, and a value set here would make the cloud
    // flicker.
    if (_twTransparency.IsPlaying()) return;
    SetColudAlpha(isThin ? ThinCloudAlpha : 1);
}

void CampCell::CheckEnableSide() {
    const Handle<TileMono> tile = TryGetTile();
    const CampBase* camp = CampEngine::GetCamp();
    if (tile && camp) tile->ShowSide(camp->HasNoFrontCellI(*this));
}

// Shows one hint at most, and the outermost obstacle wins: the mission cloud, then completely dead
// land, then land that orbs can heal. Cells of a goal area that is still covered show neither of
// the last two.
void CampCell::SetTab() {
    if (IsClouded()) {
        // The cloud has not been shown in its place yet, as on an island still rising.
        if (!_isRaiseOnTop) return;
        // Ends the earlier timer, so another tap gives the hint its full time again, whereas
        // another tap on a gauge closes it.
        CloseCloudStatus();
        _cloudedStatus.SetShown(true);
        _twCloudedStatus = Tweens::DelayedCall(CloudedStatusShowSeconds, {this, [this] { CloseCloudStatus(); }});
    } else if (_isCompleteDead && _completeDeadStatus && !_isDeactivated) {
        CancelCompleteDeadStatusShow();
        _completeDeadStatus.SetShown(true);
        _twCompleteDeadStatusShowing =
            Tweens::DelayedCall(CompleteDeadStatusShowSeconds, {this, &CampCell::OnCompleteDeadStatusShowComplete});
    } else if (_isRequiredHeal && !_isDisabled && _gauge && !_bHealing && !_isDeactivated) {
        // A second tap while it shows closes it.
        if (_twStatusShowing.IsPlaying()) {
            ClearStatusShowing();
            return;
        }
        _gauge.SetShown(true);
        _twStatusShowing = Tweens::DelayedCall(GaugeShowSeconds, {this, &CampCell::OnStatusShowComplete});
    }
}

void CampCell::CloseCloudStatus() {
    _twCloudedStatus.Kill();
    _cloudedStatus.SetShown(false);
}

void CampCell::CancelCompleteDeadStatusShow() {
    _twCompleteDeadStatusShowing.Kill();
    _completeDeadStatus.SetShown(false);
}

void CampCell::OnCompleteDeadStatusShowComplete() {
    CancelCompleteDeadStatusShow();
}

// A gauge that is filling stays up; OnHealingComplete decides what becomes of it.
void CampCell::OnStatusShowComplete() {
    _twStatusShowing.Kill();
    if (!_bHealing) _gauge.SetShown(false);
}

// Hides the gauge even while it is filling, which ClarifyByMerge relies on.
void CampCell::ClearStatusShowing() {
    _twStatusShowing.Kill();
    _gauge.SetShown(false);
}

// Event and creature camps exchange the tile here, under the cloud that is about to fade. In a
// creature camp the land's colour and decoration level come from the area's spec.
void CampCell::ShowUnLockEffect(Vec3 position, bool isPremiumArea) {
    std::string effect;
    switch (CampEngine::CurrentCampType()) {
        case eCampType::EVENT:
            RefreshGrid();
            effect = "EffEventUnlock";
            break;
        case eCampType::SUB_CREATURE: {
            RefreshGrid();
            const auto spec = Global::SpecMgr().CreatureCampSpec();
            if (spec && _celldata) {
                const std::string colour = spec->GetLandColor(_celldata->Areaid());
                const int decoLv = spec->GetLandDeco(_celldata->Areaid());
                const auto camp = Global::DataMgr().CurSubCreatureCampData();
                // The new colour is painted only if the save accepts it, so the tile does not show
                // a paint that was refused.
                if (camp && camp->TrySetCellPaint(_position.x, _position.y, colour, decoLv)) {
                    DoPaintGrid(colour, decoLv);
                }
            }
            effect = "EffCCUnlock";
            break;
        }
        // Only here does a premium area change the effect; the sound below depends on it in every
        // camp.
        default: effect = isPremiumArea ? "EffPremiumUnlock" : "EffSnowUnlock";
    }
    PlayPooledEffect(effect, position, UnlockEffectSeconds);
    Global::SoundMgr().Sfx().Play(isPremiumArea ? E_SFX::tovo_sfx_premium_purify : E_SFX::tovo_sfx_object_extinction);
}

void CampCell::ShowPurifyEffect() {
    PlayPooledEffect("EffPurifyObject", _displayPos, PurifyEffectSeconds);
}

// Does nothing at all without an area cloud, not even the effect or the reveal. Otherwise the
// cloud goes from alpha 1 to 0, and only then is it released and the occupant revealed.
void CampCell::FadeOutAreaCloud(bool isPremiumArea, float seconds) {
    if (!_areaCloud) return;
    ShowUnLockEffect(_areaCloud.Object().Position(), isPremiumArea);
    _twTransparency.Kill();
    // The cloud may have been thinned to 0.45 by ThinAreaCloud; the fade starts from a whole one.
    SetColudAlpha(1);
    _twTransparency = Tweens::Value<float>(this, 1, 0, seconds, [this](float alpha) {
                          SetColudAlpha(alpha);
                      }).OnComplete({this, [this] {
                                         _areaCloud.Release();
                                         if (_campobject) _campobject->Reveal();
                                         RefreshObjectStatus(true);
                                     }});
}

// Leaves the flags alone, so they must describe the opened land already. The tile is dressed at
// once and comes into view as the cloud above it fades.
void CampCell::SetUnlock(bool isPremiumArea) {
    const bool isMain = CampEngine::CurrentCampType() == eCampType::MAIN;
    FadeOutAreaCloud(isPremiumArea, isMain ? MainCloudFadeSeconds : OtherCloudFadeSeconds);
    SetStatus();
    RefreshObjectStatus(true);
}

void CampCell::SetDeactivated() {
    // When called from InitGrid for a cell without an area cloud this returns at once, and only
    // the goal area's cloud is set up.
    FadeOutAreaCloud(false, MainCloudFadeSeconds);
    if (!_deactivatedCloud) {
        const char* name = _isEventCampSpecialCell ? "DeactivatedCloud2" : "DeactivatedCloud";
        if (_deactivatedCloud.Take(name, _displayPos)) {
            CampDisplayManager::Instance().AddCloud(_deactivatedCloud.Object());
            _deactivatedCloud.Object().SetPosition(_displayPos);
        }
    }
    SetStatus();
    RefreshObjectStatus(true);
}

bool CampCell::TryActivate() {
    if (!_isDeactivated) return false;
    _celldata->SetDeactivated(false);
    // The flags follow from the record, so the record has to change first.
    ApplyData();
    if (_isEventCampSpecialCell) {
        PlayPooledEffect("EffDeactivatedCloud2", _displayPos, SpecialCloudLiftSeconds);
    } else {
        PlayPooledEffect("EffDeactivatedCloud", _displayPos, CloudLiftSeconds);
    }
    _deactivatedCloud.Release();
    RefreshObjectStatus(true);
    EventManager::TriggerSimpleEvent(SimpleEventType::OBJECT_ON_CAMP_CHANGED);
    return true;
}

// Drops the area cloud without a fade or an unlock effect. UNLOCKED goes out last, when the cell
// is already enabled and its cloud gone.
void CampCell::UnlockBySkill() {
    if (!_isDisabled) return;
    _isDisabled = false;
    RefreshObjectStatus(true);
    _areaCloud.Release();
    UNLOCKED.Emit(*this);
}

// An empty paint leaves the tile as it is.
void CampCell::DoPaintGrid(const std::string& paintData, int decoLv) {
    const Handle<TileMono> tile = TryGetTile();
    if (!paintData.empty() && tile) tile->DoPaintGrid(paintData, decoLv);
}

void CampCell::DoPaintGridActive(const std::string& paintData_1, const std::string& paintData_2, int decoLv) {
    constexpr float SplashSeconds = 1;
    constexpr float PaintAfterSeconds = 0.6f;
    // Without the first paint the second is not applied either.
    if (paintData_1.empty()) {
        SRLog::LogError("DoPaintGridActive without a first paint");
        return;
    }
    const Handle<TileMono> tile = TryGetTile();
    if (!tile) return;
    // The splash lasts 1 second and the second paint is set at 0.6, so the change happens while
    // the splash still covers the tile.
    CampEngine::Mod_SkillMgr().AddCampFX("EffGridColoring", SplashSeconds, tile->Object(), paintData_1, paintData_2);
    // The tile may go back to its pool meanwhile, and the paint with it.
    Tweens::DelayedCall(PaintAfterSeconds, {&*tile, [tile, paintData_2, decoLv] {
                                                // The paint is captured as a copy, since the
                                                // caller's string may be gone by the time this runs.
                                                if (tile) tile->DoPaintGrid(paintData_2, decoLv);
                                            }});
}

void CampCell::DioramaClear() {
    const auto camp = Global::DataMgr().CurSubCreatureCampData();
    // The finished look appears only when the save accepts the cell; SetBaseGridSkin brings it
    // back later from the record.
    if (camp && camp->TrySetDioramaClearCell(_position.x, _position.y)) SetCompleteDiorama();
}

void CampCell::SetCompleteDiorama() {
    if (const Handle<TileMono> tile = TryGetTile()) tile->SetCompleteDiorama();
}

// The tile is hidden but kept, while the mission cloud and the dead land effect go back to the
// pool.
void CampCell::SetHide() {
    _tile.SetShown(false);
    _missionCloud.SetShown(false);
    _missionCloud.Release();
    _completeDeadEffect.Release();
    // A sunk tile lies 1500 below its place and would otherwise be there when it is next shown.
    RefreshPosition();
    _twTransparency.Kill();
}

void CampCell::RefreshPosition() {
    if (_tile) _tile.Object().SetPosition(_displayPos);
}
