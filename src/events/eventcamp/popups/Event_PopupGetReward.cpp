/*
 * Presents a tier reward in three stages. SetInfo writes the text, asks for the goal area's figure
 * and starts the frame animation; when the figure arrives, SetInnerSkin puts the reward's own art
 * inside it and makes it pop. The close button stays hidden until the animation sends event 1. The
 * callback given to SetInfo is taken out of its field before it is called, so it runs once, either
 * in Hide or when another reward replaces this one.
 */
#include "events/eventcamp/popups/Event_PopupGetReward.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "board/objects/skins/AnimEvtHandler.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/AnimationPlayer.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/events/EventSettingSpec.h"
#include "data/specs/events/EventTierRewardSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/lobby/LobbyCamps.h"

REGISTER_COMPONENT(Event_PopupGetReward);

namespace {

/// The reward's line under its name, for an event without settings.
constexpr int DefaultRewardLine = 108600004;
// The figure's tier labels are searched by the names txt_num_1 to txt_num_20. A tier above 20
// would leave all those found switched off.
constexpr int MaxTierLabels = 20;
constexpr float PopSeconds = 0.3f;
/// The art sits in front of its frame.
constexpr float ArtDepth = -35;

// Builds a string id from the event's uid: uid 108 gives 108 * 1000000 + 600004 = 108600004, which
// is also the default.
int RewardLine() {
    const auto setting = Global::SpecMgr().GetEventSetting();
    return setting ? setting->EventUID() * 1000000 + 600004 : DefaultRewardLine;
}

}  // namespace

void Event_PopupGetReward::Bind() {
    _btnClose = Require<Button>("close");
    _textObjectName = Require<Label>("textObjectName");
    _animator = Require<Animator>("frame");
    _rewardArea = Require<Image>("frame/RewardArea");
    // The close button runs `onClose` before it hides; it replaces the plain close of the base.
    _btnClose->OnClick.Clear();
    _btnClose->OnClick.Add(this, &Event_PopupGetReward::OnButtonClose);
    // The animator's events arrive on the frame object, and the relay hands them to this popup.
    // Without it the close button would not appear.
    if (const auto relay = Require<AnimEvtHandler>("frame")) {
        relay->AnimEvtIntNotification = {this, &Event_PopupGetReward::OnAnimationEvent};
    }
}

void Event_PopupGetReward::SetInfo(const EventTierReward& rewardSpec, int targetID, bool isLast, Callback<> onClose) {
    _btnClose->Object().SetActive(false);
    // The old callback runs before the new one is stored. In the other order the new callback
    // would be spent at once and the old one lost.
    _textObjectName->SetText({});
    // Filled again while it shows or waits its turn: the reward it held is done with, and its object goes.
    if (auto pending = std::exchange(_onClose, {})) pending();
    _onClose = std::move(onClose);
    // The popup keeps its own copy, because SetInnerSkin reads the reward at least a frame later,
    // when the caller's reference may no longer be valid.
    _reward = std::make_shared<EventTierReward>(rewardSpec);
    _isLast = isLast;
    const int id = rewardSpec.RewardID;
    std::string text;
    if (Utils::IsObjectID(id)) {
        if (const auto spec = Global::SpecMgr().TryGetObjectSpec(id)) {
            text = Utils::GetLocalString(spec->StrIdObjName);
            // With a level the text reads like "Name (Level)", and the event's line follows below
            // it. If no spec is found the text stays empty, and that line is left out too.
            if (spec->StrIdLevel != 0) text += " (" + Utils::GetLocalString(spec->StrIdLevel) + ")";
        }
    } else if (const auto spec = Global::SpecMgr().TryGetCreatureSpec(id)) {
        text = Utils::GetLocalString(spec->StrIdName);
    }
    if (!text.empty()) text += "\n" + Utils::GetLocalString(RewardLine());
    _textObjectName->SetText(text);

    // The figure is dressed by the board's assets. The manager is made on first use; nothing else makes it.
    if (CampEngine::IsConstructed()) {
        ObjectUIManager::Instance().SetObjectIntoImage(
            *_rewardArea, targetID,
            [this](SceneObject& figure) { ::StartRoutine(OwnedBy(*this), SetInnerSkin(Handle<SceneObject>(&figure))); },
            0, 0, true);
    }
    AnimationPlayer::PlayMecanim(*_animator, "EffEventReward_108");
}

Routine Event_PopupGetReward::SetInnerSkin(Handle<SceneObject> skin) {
    co_await NextFrame();
    // The figure, the reward and the board are checked after the wait, since the figure or the
    // board may have gone during that frame.
    if (!skin || !_reward || !CampEngine::IsConstructed()) co_return;
    const Handle<SceneObject> pivot = skin->FindDescendant("pivotSkin");
    const Handle<SceneObject> frame = skin->FindDescendant("InnerObjectFrame");
    for (int n = 1; n <= MaxTierLabels; ++n) {
        if (const auto label = skin->FindDescendant(fmt::format("Img_b/txt_num_{0}", n))) {
            // For tier 3 only txt_num_3 stays on.
            label->SetActive(n == _reward->Tier);
        }
    }
    ModuleBindedAssetManager& assets = CampEngine::Mod_BindedAssetMgr();
    Handle<SceneObject> art;
    if (Utils::IsObjectID(_reward->RewardID)) {
        const auto spec = Global::SpecMgr().TryGetObjectSpec(_reward->RewardID);
        if (!spec) co_return;
        if (const auto made =
                assets.GetObjectSkinWithoutCollider(spec->SkinName, spec->Level, spec->IsUsingCommonRss)) {
            art = Handle<SceneObject>(&made->Object());
        }
    } else {
        const auto spec = Global::SpecMgr().TryGetCreatureSpec(_reward->RewardID);
        if (!spec) co_return;
        if (const auto made = assets.GetCreatureSkinWithoutCollider(spec->SkinName, spec->Level)) {
            if (const auto animator = made->Object().GetComponentInChildren<Animator>(Search::All)) {
                // The art is measured and shown as a still picture, so the creature's own animator
                // must not move it.
                animator->SetEnabled(false);
            }
            // A creature's parts are sorted for the board; in the frame they draw in their own order.
            DimensionConsume::SetOrderInLayerToZero(
                made->Object().GetComponentsInChildren<SpriteRenderer>(Search::All));
            art = Handle<SceneObject>(&made->Object());
        }
    }
    if (art && pivot && frame) {
        const IconManager::Measure size = IconManager::TryGetOptimizedSize(*art);
        const Vec2 frameSize = frame->LocalScale() * 4.0f;
        // The smaller ratio makes the art fit both ways. In a frame of 4 by 4, art of 8 by 5 gives
        // min(0.5, 0.8) = 0.5. Art without a measurable size keeps scale 1, which also avoids a
        // division by zero.
        float scale =
            size.size.x > 0 && size.size.y > 0 ? std::min(frameSize.x / size.size.x, frameSize.y / size.size.y) : 1.0f;
        // RewardSize multiplies the fitted scale, so 1.2 turns 0.5 into 0.6; 0 means that the fit
        // is kept.
        if (_reward->RewardSize != 0) scale *= _reward->RewardSize;
        pivot->SetLocalScale(scale);
        // The measured offset is scaled along with the art and then taken away: an offset of 1 in
        // x at scale 0.5 moves the pivot back by 0.5.
        const Vec2 place =
            Vec2(frame->Position()) + Vec2(_reward->RewardPosOffsetX, _reward->RewardPosOffsetY) - size.offset * scale;
        pivot->SetPosition(Vec3(place, ArtDepth));
        art->SetParent(pivot);
        // The pivot carries the whole scale, so the art's own must be 1 or the two would multiply.
        art->SetLocalScale(1);
        art->SetLocalPosition(Vec3(1, 1, 1));
    }
    co_await Seconds(PopSeconds);
    // The figure may have been destroyed during the wait, for instance when the popup was filled
    // again.
    if (!skin) co_return;
    if (const auto animator = skin->GetComponentInChildren<Animator>(Search::All)) animator->SetTrigger("pop");
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_unlock_jar);
}

void Event_PopupGetReward::OnAnimationEvent(int evt) {
    if (evt == 1) _btnClose->Object().SetActive(true);
}

void Event_PopupGetReward::OnButtonClose() {
    Hide();
}

void Event_PopupGetReward::Hide() {
    // Without this check a second call would show the event clear again for the last reward.
    if (IsHide()) return;
    // Every way out spends the reward object: the close button, the back key, a newer popup.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
    if (_isLast) {
        if (LobbyCamps* const camps = ServiceSlot<LobbyCamps>::Get()) camps->ShowEventClear();
    }
    AbstractPopup::Hide();
}

const std::string& Event_PopupGetReward::RewardText() const {
    return _textObjectName->Text();
}
