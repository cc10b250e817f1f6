/*
 * Declares the album slot, which keeps its widgets, the id of the set it shows, its tap action and
 * its background load. The module is passed into each setup call and not stored, so the slot shows
 * the state at that call and has to be set up again after progress or a claim changes.
 */
#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Geometry.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class ModuleLumoraCollection;
struct LumoraCollectionAlbumSetSpec;

/// One set in the album: its picture, cover creature, progress and prize, with the claim once it is complete. Also
/// the header of the set's own page.
class LumoraCollectionAlbumSetSlot : public Component {
public:
    using OnSet = Callback<int>;

    void SetupWithIndex(int setIndex, ModuleLumoraCollection* module, OnSet onClick, OnSet onClaimReward);
    void SetupWithID(int albumID, ModuleLumoraCollection* module, OnSet onClick);
    // An empty `onClaimReward` makes the claim button run `onClick` instead.
    void Setup(const std::shared_ptr<const LumoraCollectionAlbumSetSpec>& spec, ModuleLumoraCollection* module,
               OnSet onClick, OnSet onClaimReward);
    void RefreshReward(int albumSetID, ModuleLumoraCollection* module, Callback<> onClaim);

    int AlbumSetID() const { return _albumSetID; }

private:
    void Bind() override;
    void WireSlotButton(OnSet onClick);
    void LoadBackground(const std::string& key);

    Handle<SceneObject> _goLockedOverlay;
    Handle<Image> _imgBackground;
    Handle<Image> _imgCover;
    // Sizes of the two prize pictures as laid out in the template, taken in Bind.
    Vec2 _originSizeA;
    Vec2 _originSizeB;
    Handle<SceneObject> _imgCompleteMark;
    Handle<Label> _txtSetName;
    Handle<Label> _txtProgress;
    Handle<Image> _imgProgressGauge;
    Handle<SceneObject> _goProgressRow;
    Handle<Image> _imgRewardA;
    Handle<Image> _imgRewardB;
    Handle<Button> _btnSlot;
    Handle<Button> _btnClaimReward;
    Handle<Label> _txtRewardStatus;
    Handle<SceneObject> _redDotObject;
    int _setIndex = 0;
    // 0 until a set has been shown, or when the last setup found none; the button actions pass
    // this value on.
    int _albumSetID = 0;
    OnSet _onClickCallback;
    // Key of the last background that finished loading, not of one still on its way.
    std::string _cachedBackgroundAsset;
    RoutineHandle _backgroundLoad;
};
