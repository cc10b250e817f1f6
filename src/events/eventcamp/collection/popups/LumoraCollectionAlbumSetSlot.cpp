/*
 * Fills one album slot from the preset's set and the player's progress. The two setup methods find
 * the set by index or by id, wire the tap, and pass on to Setup, which works out whether the set
 * is incomplete, claimable or claimed and shows the parts for that state. Progress and completion
 * come from the module, while the claim is read from the saved user data. RefreshReward is a
 * separate step that replaces the claim button's action and sets the status line.
 */
#include "events/eventcamp/collection/popups/LumoraCollectionAlbumSetSlot.h"

#include <cmath>

#include <fmt/format.h>

#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/seasons/LumoraCollectionPreset.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "net/content/AddressableManager.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "ui/icons/ItemNameButton.h"

REGISTER_COMPONENT(LumoraCollectionAlbumSetSlot);

namespace {

constexpr Color Bright{1, 1, 1, 1};
constexpr Color Dark{0.2f, 0.2f, 0.2f, 1};
constexpr int CardsPerSet = LumoraCollectionAlbumSetSpec::CARDS_PER_SET;
// The set's reward line: taken, ready, or what is still to do.
constexpr int SetRewardClaimedText = 820001;
constexpr int ClaimSetRewardText = 820002;
constexpr int CollectTheSetText = 820003;

// Returns the first set that passes the test, or null; the callers search by index or by id.
template <typename Test>
std::shared_ptr<const LumoraCollectionAlbumSetSpec> FindSet(Test test) {
    for (const auto& set : LumoraCollectionPreset::AlbumSetSpecs()) {
        if (test(*set)) return set;
    }
    return nullptr;
}

// Missing user data counts as not claimed.
bool IsClaimed(int albumSetID) {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    return contents && contents->lumoraCollection && contents->lumoraCollection->IsSetRewardClaimed(albumSetID);
}

// The icon is asked for in whole units, so a width of 127.9 becomes 127.
void SetIcon(Image& image, int id, Vec2 size) {
    IconManager::Instance().SetIconIntoImage(image, id, static_cast<int>(std::trunc(size.x)),
                                             static_cast<int>(std::trunc(size.y)), false);
}

}  // namespace

void LumoraCollectionAlbumSetSlot::Bind() {
    _goLockedOverlay = Require("locked");
    _imgBackground = Require<Image>("background");
    _imgCover = Require<Image>("cover");
    _imgCompleteMark = Require("completeMark");
    _txtSetName = Require<Label>("setName");
    _goProgressRow = Require("progressRow");
    _txtProgress = Require<Label>("progressRow/progress");
    _imgProgressGauge = Require<Image>("progressRow/gauge/fill");
    _imgRewardA = Require<Image>("rewardA");
    _imgRewardB = Require<Image>("rewardB");
    _btnSlot = Require<Button>();
    _btnClaimReward = Require<Button>("btnClaim");
    _txtRewardStatus = Require<Label>("rewardStatus");
    _redDotObject = Require("redDot");
    // The prize sizes are measured once here, before any icon is set, and each later icon is
    // requested at these sizes.
    _originSizeA = _imgRewardA->GetWidget().Size();
    _originSizeB = _imgRewardB->GetWidget().Size();
}

void LumoraCollectionAlbumSetSlot::WireSlotButton(OnSet onClick) {
    _onClickCallback = std::move(onClick);
    _btnSlot->OnClick.Clear();
    // The id is read at the moment of the tap, not captured here. That lets the button be wired
    // before Setup has stored the set's id, and a reused slot reports the set it shows now.
    _btnSlot->OnClick.Add(this, [this] { _onClickCallback(_albumSetID); });
}

void LumoraCollectionAlbumSetSlot::SetupWithIndex(int setIndex, ModuleLumoraCollection* module, OnSet onClick,
                                                  OnSet onClaimReward) {
    _setIndex = setIndex;
    // Wired ahead of the module check, so the tap action is replaced even when there is no module
    // and the rest of the slot stays as it was.
    WireSlotButton(onClick);
    if (!module) return;
    Setup(FindSet([setIndex](const auto& set) { return set.SetIndex == setIndex; }), module, std::move(onClick),
          std::move(onClaimReward));
}

void LumoraCollectionAlbumSetSlot::SetupWithID(int albumID, ModuleLumoraCollection* module, OnSet onClick) {
    const auto set = FindSet([albumID](const auto& spec) { return spec.AlbumSetID == albumID; });
    // Index 0 stands for an id that matches no set.
    _setIndex = set ? set->SetIndex : 0;
    WireSlotButton(onClick);
    if (!module) return;
    // No claim action is given, so in Setup the claim button falls back to the slot's own click
    // action.
    Setup(set, module, std::move(onClick), {});
}

// Shows one of three states. Incomplete has the locked overlay, a dark cover and the progress;
// claimable swaps cover, progress and prize B for prize A and the claim button; claimed has a
// bright cover and the complete mark. Without a set the id becomes 0 and the texts and pictures
// keep their earlier content.
void LumoraCollectionAlbumSetSlot::Setup(const std::shared_ptr<const LumoraCollectionAlbumSetSpec>& spec,
                                         ModuleLumoraCollection* module, OnSet onClick, OnSet onClaimReward) {
    if (!module) return;
    _albumSetID = spec ? spec->AlbumSetID : 0;
    const int progress = module->GetSetProgress(_albumSetID);
    const bool complete = module->IsSetCompleted(_albumSetID);
    const bool claimed = IsClaimed(_albumSetID);
    const bool claimable = complete && !claimed;

    _goLockedOverlay->SetActive(!complete);
    _imgCompleteMark->SetActive(complete && claimed);
    for (SceneObject* part : {&*_goProgressRow, &_imgCover->Object(), &_imgRewardB->Object()})
        part->SetActive(!claimable);
    _imgRewardA->Object().SetActive(claimable);
    _btnClaimReward->Object().SetActive(claimable);

    // Chosen once and captured by value, because both arguments end with this call while the
    // button lives on.
    OnSet claim = onClaimReward ? std::move(onClaimReward) : std::move(onClick);
    _btnClaimReward->OnClick.Clear();
    _btnClaimReward->OnClick.Add(this, [this, claim] { claim(_albumSetID); });

    if (!spec) return;
    _txtSetName->SetText(Utils::GetLocalString(spec->SetNameStringKey));
    LoadBackground(spec->BackgroundImageAsset);
    if (!claimable) {
        SetIcon(*_imgCover, spec->FeaturedCreatureID, _imgCover->GetWidget().Size());
        // Claimable sets never get here, so a complete one in this branch has already been
        // claimed.
        _imgCover->SetColor(complete ? Bright : Dark);
        // The cast comes before the division; dividing whole numbers would leave the gauge at 0
        // until the set was full.
        _imgProgressGauge->SetFillAmount(static_cast<float>(progress) / CardsPerSet);
        _txtProgress->SetText(fmt::format("{0} / {1}", progress, CardsPerSet));
    }
    if (claimable) {
        SetIcon(*_imgRewardA, spec->CompletionRevealObject, _originSizeA);
    } else {
        SetIcon(*_imgRewardB, spec->CompletionRevealObject, _originSizeB);
        // The prize is a small picture beside words that speak only of "the reward": a tap names it, where the slot
        // heads a set's page. In the album a tap anywhere on the slot opens the set.
        if (const auto prize = _imgRewardB->Object().GetComponent<ItemNameButton>()) {
            prize->SetItem(spec->CompletionRevealObject);
            prize->SetEnabled(!_onClickCallback);
        }
    }
    // New cards are marked in every state, claimed sets included.
    _redDotObject->SetActive(module->GetAlbumNewCardCount(_albumSetID) > 0);
}

void LumoraCollectionAlbumSetSlot::LoadBackground(const std::string& key) {
    if (key.empty() || key == _cachedBackgroundAsset) return;
    // The earlier load is stopped so that its picture can't arrive late and cover the one
    // requested now.
    _backgroundLoad.Stop();
    // A picture that is not there keeps the one before, the template's own at first.
    _backgroundLoad = StartRoutine(Global::AddressableManager().LoadAssetAsync<Sprite>(
        key,
        {this,
         [this, key](const AddressableManager::AssetPtr<Sprite>& picture) {
             _imgBackground->SetSprite(*picture);
             // Remembered only once the picture has arrived, so a load that failed or was stopped
             // is tried again at the next setup.
             _cachedBackgroundAsset = key;
         }},
        false));
}

// Works from the id it is given, not from the slot's stored one. It clears the action that Setup
// put on the claim button, so it has to run after Setup for `onClaim` to remain.
void LumoraCollectionAlbumSetSlot::RefreshReward(int albumSetID, ModuleLumoraCollection* module, Callback<> onClaim) {
    if (!module) return;
    const bool complete = module->IsSetCompleted(albumSetID);
    const bool claimed = IsClaimed(albumSetID);
    _btnClaimReward->SetInteractable(complete && !claimed);
    _btnClaimReward->OnClick.Clear();
    _btnClaimReward->OnClick.Add(std::move(onClaim));
    _txtRewardStatus->Object().SetActive(true);
    // Claimed is tested before complete, since a claimed set is normally complete too and would
    // otherwise still be offered.
    _txtRewardStatus->SetText(Utils::GetLocalString(claimed    ? SetRewardClaimedText
                                                    : complete ? ClaimSetRewardText
                                                               : CollectTheSetText));
}
