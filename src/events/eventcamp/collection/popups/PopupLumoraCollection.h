/*
 * Declares the album popup, a screen that holds two panels as parts of itself: one for the cards
 * of a single set and one for the star store. Each panel is opened with a callback, through which
 * it tells its opener that something may need redrawing. Handles to widgets, panels, slots and
 * running routines are kept as members, so they outlast any one call.
 */
#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class Image;
class Label;
class LumoraCollectionAlbumSetSlot;
class ModuleLumoraCollection;
class PopupLumoraCollectionCardSet;
class PopupLumoraCollectionStarStore;
class RewardElement;
class Slider;

/// The card album: the season's title and time left, the cards collected, the whole album's reward, the fifteen
/// sets, and the star store on its own tab. The first time it is asked for, the tutorial comes instead.
class PopupLumoraCollection : public AbstractPopup {
public:
    static constexpr int TimerLabelStringKey = 510216;
    // Equals the fifteen sets times the nine cards of a set, 15 * 9 = 135, so the two counts have
    // to change together.
    static constexpr int AlbumCardCount = 135;
    static constexpr int AlbumSetCount = 15;

    void Show() override;
    void Hide() override;
    void Refresh();

    // Dereferences the handle without a check, so the panel must have been found before this is
    // called.
    PopupLumoraCollectionCardSet& CardSetPanel() const { return *_cardSetPanel; }

private:
    void Bind() override;
    void WireButtons();
    void RefreshFinalReward(int collected);
    void RefreshSetSlots();
    void RefreshTabRedDots();
    Routine MakeSlots();
    Routine TickTimer();
    void ShowAlbumTab(bool album);
    void OnClickStarStore();
    void OnClickMainCollection();
    void OnClickClaimFinalReward();
    void OnClickTutorial();
    void OnClickAlbumSet(int albumSetID);
    void OnClickClaimSetReward(int albumSetID);
    void OnCardSetClosed();
    void StopListening();

    Handle<Label> _txtSeasonTitle;
    Handle<Label> _txtTimerLabel;
    Handle<Label> _txtTimer;
    Handle<Label> _txtProgress;
    Handle<Label> _txtStarBalance;
    Handle<Label> _finalProcessText;
    Handle<Slider> _progressSlider;
    Handle<SceneObject> _goFinalRewardArea;
    Handle<SceneObject> _progressContainer;
    Handle<SceneObject> _completeSignObject;
    Handle<Button> _btnClaimFinalReward;
    Handle<Image> _finalProgressSliderImage;
    std::vector<Handle<RewardElement>> _finalRewardElements;
    Handle<SceneObject> _albumSetContainer;
    Handle<Button> _btnClose;
    Handle<Button> _btnStarStore;
    Handle<Button> _btnMainCollection;
    Handle<Button> _btnTutorial;
    Handle<SceneObject> _starStoreOffImage;
    Handle<SceneObject> _mainCollectionOffImage;
    Handle<SceneObject> _redDotStarStore;
    Handle<SceneObject> _redDotMainCollection;
    // Runs its callback on opening, after a claim and on closing, so that callback must tolerate
    // being called while the panel is still active.
    Handle<PopupLumoraCollectionCardSet> _cardSetPanel;
    // Runs its callback only after a box was opened; its Close just hides it.
    Handle<PopupLumoraCollectionStarStore> _starStorePanel;
    std::vector<Handle<SceneObject>> _collectionMainContentDecorObject;
    Handle<SceneObject> _collectionMainContentObject;
    Handle<ModuleLumoraCollection> _module;
    RoutineHandle _timerRoutine;
    RoutineHandle _slotRoutine;
    std::vector<Handle<LumoraCollectionAlbumSetSlot>> _albumSetSlots;
    bool _listening = false;
};
