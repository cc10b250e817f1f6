/*
 * Draws the end of a temple session and carries out its two claims: buying a creature's egg for
 * diamonds and taking the relic that follows. The bar compares the record's count of final objects
 * with what the running version asks for, and its button then runs the callback given to
 * `Initialize`. The page gives each cell an index and a copy of one callback. A cell shows its egg
 * or its relic by what the player owns, so a purchase turns it over, and a claim must pass
 * `EarnedFinalReward` before the callback gets the relic's id. Progress lives in the module and
 * its record; a cell needs `SetData` before it can sell or claim.
 */
#include "events/temple_gacha/temple/popups/AncientTempleFinalReward.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "base/text/Parse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleRelic.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/icons/IconManager.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/CurrencyType.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/RewardOutOfReach.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/features/MPAncientTempleData.h"
#include "save/player/MPRewardData.h"
#include "save/player/SUserData.h"
#include "shop/popups/PopupSoftCurrencyShortage.h"

REGISTER_COMPONENT(FinalRewardChecker);
REGISTER_COMPONENT(AncientTempleFinalRewardCell);
REGISTER_COMPONENT(AncientTempleFinalRewardPage);

namespace {

constexpr int MoreAltarsId = 511385;

// The time of one half of the turn: the egg closes and then the relic opens, 0.2 seconds together.
constexpr float FlipSeconds = 0.1f;

// Null while no board is constructed, so callers test the result before they use it.
ModuleAncientTemple* Temple() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_AncientTemple() : nullptr;
}

// When no icon is found for the id, the image keeps the sprite that it has.
void SetIcon(const Handle<Image>& image, int id) {
    if (!image) return;
    if (const auto sprite = IconManager::Instance().TryGetIconImage(id, false)) image->SetSprite(*sprite);
}

// Only the width changes; the height is kept, as a turn about the vertical axis needs.
void SetScaleX(const Handle<SceneObject>& object, float x) {
    if (!object) return;
    Vec2 scale = object->LocalScale();
    scale.x = x;
    object->SetLocalScale(scale);
}

}  // namespace

// The bar.

void FinalRewardChecker::Bind() {
    // The three lists grow together even when a part is absent, so index i means the same slot in
    // each of them. An absent part leaves an empty handle, which `SetSilhouette` skips.
    for (int i = 0; i < SlotCount; ++i) {
        const std::string slot = fmt::format("slot{}", i);
        _slots.push_back(Optional<SceneObject>(slot));
        _silhouettes.push_back(Optional<SceneObject>(slot + "/silhouette"));
        _earned.push_back(Optional<SceneObject>(slot + "/earned"));
    }
    _button = ExpectPart<Button>(*this, "button");
    _buttonLabel = Optional<LocalizationText>("button/label");
    _check = Optional<SceneObject>("check");
    if (_button) _button->OnClick.Add(this, &FinalRewardChecker::OnClickEarnFinalReward);
    // While objects are missing, `CheckFinalReward` leaves the button visible but not
    // interactable; a tap in that state is answered through this second event.
    if (_button) _button->OnRefusedClick.Add(this, &FinalRewardChecker::SayWhatIsMissing);
}

void FinalRewardChecker::SayWhatIsMissing() {
    const ModuleAncientTemple* temple = Temple();
    if (!_userData || !temple || !temple->EventData) return;
    const auto found = temple->EventData->FinalRewardDataDict().find(_userData->Session);
    if (found == temple->EventData->FinalRewardDataDict().end()) return;
    // The count is capped at the need: 4 objects against a need of 3 are passed as 3 and 3. The
    // text comes from the language table, so fmt can check its placeholders only at run time, and
    // each translation must fit these two numbers in this order.
    ToastMessage::Show(fmt::format(fmt::runtime(Utils::GetLocalString(MoreAltarsId)),
                                   std::min(_userData->GetFinalObjectCount(), found->second.RequiredObjectCount),
                                   found->second.RequiredObjectCount));
}

// The record may still be null here, when there is no board yet. `CheckFinalReward` fetches it
// again, but the callback stays the one from the first call.
void FinalRewardChecker::Initialize(Callback<> onFinalRewardEarned) {
    if (_isInit) return;
    _onFinalRewardEarned = std::move(onFinalRewardEarned);
    _isInit = true;
    const ModuleAncientTemple* temple = Temple();
    _userData = temple ? temple->GetUserData() : nullptr;
}

// Each call first puts the bar into its locked state and then unlocks it, so every early return
// leaves a defined picture. Too few objects leave a disabled button with the requirement text, a
// claimed reward leaves the check mark alone, and a reward that is due enables the button.
void FinalRewardChecker::CheckFinalReward() {
    // The record of the version that runs now: a popup kept from an earlier version would show that one's session.
    if (const ModuleAncientTemple* temple = Temple(); temple && temple->GetUserData()) {
        _userData = temple->GetUserData();
    }
    if (_button) {
        _button->Object().SetActive(true);
        _button->SetInteractable(false);
    }
    if (_check) _check->SetActive(false);
    if (_buttonLabel) _buttonLabel->SetStringID(RequireFinalObjectId);
    // `CheckEarnedObject` also draws the slots, so it has to come before the test for a claimed
    // reward. In the other order a claimed session would return with its slots undrawn.
    if (!_userData || !CheckEarnedObject()) return;
    if (CheckAlreadyEarnedReward()) {
        if (_button) _button->Object().SetActive(false);
        if (_check) _check->SetActive(true);
        return;
    }
    // From here a reward is due and unclaimed, and without the button the player has no way to it,
    // so the missing part is reported.
    if (!_button) return ShowRewardOutOfReach("[FinalRewardChecker] The final reward");
    _button->SetInteractable(true);
    if (_buttonLabel) _buttonLabel->SetStringID(CanEarnFinalRewardId);
}

// False also stands for no board, no running version or a session without a final reward. In those
// cases `SetSilhouette` is not reached and the slots keep their last drawing.
bool FinalRewardChecker::CheckEarnedObject() {
    const ModuleAncientTemple* temple = Temple();
    if (!_userData || !temple || !temple->EventData) return false;
    const int session = _userData->Session;
    const int count = _userData->GetFinalObjectCount();
    const auto& finals = temple->EventData->FinalRewardDataDict();
    const auto found = finals.find(session);
    if (found == finals.end()) {
        SRLog::LogErrorFormat("[FinalRewardChecker] Failed to get final reward data for Session: {}", session);
        return false;
    }
    const int required = found->second.RequiredObjectCount;
    SetSilhouette(count, required);
    // At least: objects counted ahead for the last session may pass its need.
    return count >= required;
}

// Slots past the need are hidden, and the first `earned` of the others are shown as filled. With a
// count of 1 and a need of 2, slot 0 is filled, slot 1 shows its silhouette and slot 2 is hidden.
// The cap on `earned` keeps a surplus from filling places beyond the need.
void FinalRewardChecker::SetSilhouette(int earnObjectCount, int silhouetteCount) {
    const int earned = std::min(earnObjectCount, silhouetteCount);
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i]) _slots[i]->SetActive(static_cast<int>(i) < silhouetteCount);
    }
    for (size_t i = 0; i < _silhouettes.size(); ++i) {
        if (_silhouettes[i]) _silhouettes[i]->SetActive(static_cast<int>(i) >= earned);
        if (i < _earned.size() && _earned[i]) _earned[i]->SetActive(static_cast<int>(i) < earned);
    }
}

bool FinalRewardChecker::CheckAlreadyEarnedReward() const {
    return _userData && _userData->CheckAlreadyEarnFinalReward();
}

// The change to the check mark is display only. This method writes no progress itself, and the
// next `CheckFinalReward` draws the bar from the record again.
void FinalRewardChecker::OnClickEarnFinalReward() {
    if (_button) _button->Object().SetActive(false);
    if (_check) _check->SetActive(true);
    if (_onFinalRewardEarned) _onFinalRewardEarned();
    const ModuleAncientTemple* temple = Temple();
    // Session and elapsed time fall back to 0 when the record or the board is not there, so the
    // event is sent in either case.
    AppEventManager::Instance().SendAncientTempleClickFinalReward(
        _userData ? _userData->Session : 0, temple ? static_cast<int>(temple->GetElapsedTime().TotalSeconds()) : 0);
}

// The page.

void AncientTempleFinalRewardPage::Bind() {
    for (int i = 0; i < CellCount; ++i) {
        // An absent cell is logged but still takes its place as an empty handle. Dropping it would
        // shift the later cells to other creatures, because the position in this list is the index
        // given to `SetData`.
        _cells.push_back(Optional<AncientTempleFinalRewardCell>(fmt::format("cell{}", i)));
        if (!_cells.back()) SRLog::LogErrorFormat("[AncientTempleFinalRewardPage] no cell{}", i);
    }
}

void AncientTempleFinalRewardPage::ShowPage(Callback<int> onClickEarnFinalReward) {
    Object().SetActive(true);
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (_cells[i]) _cells[i]->SetData(static_cast<int>(i), onClickEarnFinalReward);
    }
}

void AncientTempleFinalRewardPage::Hide() {
    Object().SetActive(false);
}

// A cell.

void AncientTempleFinalRewardCell::Bind() {
    // The parts needed to buy or claim are expected ones; labels and pictures are optional, and
    // the drawing code passes over those that are absent.
    _eggNest = ExpectPart(*this, "eggNest");
    _eggName = Optional<Label>("eggNest/name");
    _eggImage = Optional<Image>("eggNest/image");
    _purchase = ExpectPart<Button>(*this, "eggNest/purchase");
    _price = Optional<Label>("eggNest/purchase/row/price");
    _relic = ExpectPart(*this, "relic");
    _relicName = Optional<Label>("relic/name");
    _relicImage = Optional<Image>("relic/image");
    _creatureImage = Optional<Image>("relic/creature");
    _claim = ExpectPart<Button>(*this, "relic/claim");
    _done = ExpectPart<Button>(*this, "relic/done");
    if (_purchase) _purchase->OnClick.Add(this, &AncientTempleFinalRewardCell::OnClickPurchaseCreature);
    if (_claim) _claim->OnClick.Add(this, &AncientTempleFinalRewardCell::OnClickClaimRelic);
    if (_done) _done->OnClick.Add(this, &AncientTempleFinalRewardCell::OnClickRelicDone);
}

void AncientTempleFinalRewardCell::SetData(int index, Callback<int> onClickEarnFinalReward) {
    const ModuleAncientTemple* temple = Temple();
    // The cell does not own this data; it takes the pointer afresh at each `SetData`, so a page
    // shown again follows the reward that the module gives now.
    _data = temple ? temple->GetFinalRewardData() : nullptr;
    _index = index;
    _onClickEarnFinalReward = std::move(onClickEarnFinalReward);
    // A claim leaves this flag false, so showing the page again is what makes the cell accept taps
    // once more.
    _isClickable = true;
    if (!_data) {
        SRLog::LogErrorFormat("[AncientTempleFinalRewardCell] FinalRewardData is null");
        return;
    }
    SetType();
}

// An index outside the list gives 0, which stands for nothing there. With two chains in the list,
// cell 2 gets chain 0 and `SetType` hides it.
int AncientTempleFinalRewardCell::ListItem(const std::vector<int>& list) const {
    return _index >= 0 && static_cast<size_t>(_index) < list.size() ? list[_index] : 0;
}

int AncientTempleFinalRewardCell::TargetChain() const {
    return _data ? ListItem(_data->TargetCreatureChainList) : 0;
}

// A creature counts as owned when one of its chain exists, or when it was bought here and still
// waits in the reward queue. The purchase mark alone does not settle it: once the target has left
// the queue, the creatures of the chain decide.
void AncientTempleFinalRewardCell::SetType() {
    if (!_data) return;
    const int chain = TargetChain();
    const ModuleAncientTemple* temple = Temple();
    // A creature bought away from the main camp waits in the reward queue: its egg is not for sale a second time.
    const bool owned =
        (CampEngine::IsConstructed() && CampModuleRegistry::running<ModuleCreatureManager> &&
         !CampEngine::Mod_CreatureMgr().GetRoruzes(chain).empty()) ||
        (temple && temple->CheckPurchaseCreature(_index) && IsOnItsWay(ListItem(_data->TargetCreatureIdList)));
    Object().SetActive(chain != 0);
    if (!owned) {
        SetUIEggNest();
    } else {
        SetUIRelic(chain);
        SetRelicInfo();
    }
}

void AncientTempleFinalRewardCell::SetUIEggNest() {
    if (_eggNest) {
        _eggNest->SetActive(true);
        // A finished turn leaves the egg at zero width, so the full scale has to be restored
        // before it is shown again.
        _eggNest->SetLocalScale(1);
    }
    // The relic is active but has no width, which is the starting position that `TweenUIReverse`
    // opens it from.
    ShowPart(_relic, true);
    SetScaleX(_relic, 0);
    if (!_data) return;
    const int creatureId = ListItem(_data->TargetCreatureIdList);
    const int price = ModuleAncientTemple::GetCreaturePrice(*_data, _index);
    // The target can be a creature or a board object, and the creature table is asked first. An id
    // found in neither is logged, and the price is still written.
    if (const auto spec = Global::SpecMgr().TryGetCreatureSpec(creatureId)) {
        if (_eggName) _eggName->SetText(Utils::GetLocalString(spec->StrIdChainName));
        SetIcon(_eggImage, creatureId);
    } else if (const auto object = Global::SpecMgr().TryGetObjectSpec(creatureId)) {
        // An egg sold as a board object.
        if (_eggName) _eggName->SetText(Utils::GetLocalString(object->StrIdObjName));
        SetIcon(_eggImage, creatureId);
    } else {
        SRLog::LogErrorFormat("CreatureSpec not found. TargetCreature: {}", creatureId);
    }
    if (_price) _price->SetText(std::to_string(price));
    if (!_purchase) ShowRewardOutOfReach("[AncientTempleFinalRewardCell] A final creature's egg");
}

// Sets the relic's side in its final state, both for a direct draw and as the last step of the
// turn. Either `_done` or `_claim` is shown, by whether the chain has its relic; while the relic
// module is not running, the claim button shows.
void AncientTempleFinalRewardCell::SetUIRelic(int chainID) {
    ShowPart(_eggNest, false);
    if (_relic) {
        _relic->SetActive(true);
        // `SetUIEggNest` sets the width to 0, and a cell drawn without the turn would stay
        // invisible if it were not restored here.
        _relic->SetLocalScale(1);
    }
    const bool hasRelic = CampEngine::IsConstructed() && CampModuleRegistry::running<ModuleRelic> &&
                          CampEngine::Mod_Relic().HasRelicOnCreature(chainID);
    if (_done) _done->Object().SetActive(hasRelic);
    if (_claim) _claim->Object().SetActive(!hasRelic);
    if (!_claim && !hasRelic) ShowRewardOutOfReach("[AncientTempleFinalRewardCell] A relic");
}

void AncientTempleFinalRewardCell::SetRelicInfo() {
    if (!_data) return;
    const int relicId = ListItem(_data->RewardIdList);
    const auto spec = Global::SpecMgr().TryGetObjectSpec(relicId);
    if (!spec) {
        SRLog::LogErrorFormat("ObjectSpec not found. RelicId: {}", relicId);
        return;
    }
    if (_relicName) _relicName->SetText(Utils::GetLocalString(spec->StrIdObjName));
    SetIcon(_relicImage, relicId);
    // The icon's id is the chain written between a leading 2 and a trailing 01: chain 123 gives
    // 212301.
    SetIcon(_creatureImage, Text::Parse<int>(fmt::format("2{}01", TargetChain())));
}

void AncientTempleFinalRewardCell::OnClickPurchaseCreature() {
    if (!_isClickable || !_data) return;
    ModuleAncientTemple* temple = Temple();
    if (!temple) return;
    const int price = ModuleAncientTemple::GetCreaturePrice(*_data, _index);
    SUserData& user = *Global::DataMgr().CurUserData();
    // The balance has to be tested before `GiveTarget`, because the goods are handed over before
    // the diamonds are spent.
    if (!user.IsEnoughToSpendDiamond(price)) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
        PopupSoftCurrencyShortage::Open(eCurrencyType::GEM_STONE);
        return;
    }
    const int target = ListItem(_data->TargetCreatureIdList);
    // The egg or creature is made first: when it cannot be, nothing is spent and the offer stays.
    if (!GiveTarget(target)) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
        return;
    }
    // Blocks further taps until the turn is over, so that a quick second tap cannot buy the same
    // egg again.
    _isClickable = false;
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_common_usecoin);
    Wallet::SpendDiamonds(price, DiamondSpent::WHERE::AncientTempleFinalReward, target, "Egg");
    // For a purchase away from the main camp, this mark together with the queue entry makes
    // `SetType` show the relic's side.
    temple->SetPurchaseCreature(_index);
    // The creature, the diamonds and the mark go to the disk together.
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    TweenUIReverse();
}

// Takes one of three ways: the reward queue when another camp is on the board, a drop onto the
// board for an object, or a new creature made in place. A false result means that nothing was
// handed over, and the caller relies on that to leave the diamonds alone.
bool AncientTempleFinalRewardCell::GiveTarget(int target) {
    // Logs the cause and returns false, so a failed check can end the method in one statement.
    const auto refuse = [target](std::string_view why) {
        SRLog::LogErrorFormat("[AncientTempleFinalRewardCell] target {} cannot be given: {}", target, why);
        return false;
    };
    if (!CampEngine::IsConstructed()) return refuse("no board");
    const bool isObject = Utils::IsObjectID(target);
    // The id is looked up in the table of its own kind before the camp is considered, so a target
    // without a record does not get into the reward queue either.
    if (isObject ? !Global::SpecMgr().TryGetObjectSpec(target) : !Global::SpecMgr().TryGetCreatureSpec(target)) {
        return refuse("no design record");
    }
    if (CampEngine::CurrentCampType() != eCampType::MAIN) {
        // It belongs to the main camp: the reward queue hands it out there, as it does every other good won away.
        if (!Global::DataMgr().RewardData()) return refuse("no reward queue");
        Global::RewardedMgr().AddEventReward({target, 1});
        return true;
    }
    if (isObject) {
        if (!CampEngine::MakeAndDropFromShopBubblingGuranteed(target, eAttachType::ANCIENT_TEMPLE_FINAL_REWARD)) {
            return refuse("it could not be put on the board");
        }
        return true;
    }
    if (!CampModuleRegistry::running<ModuleCreatureManager>) return refuse("no creature module");
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(target);
    if (!creature) return refuse("the creature could not be made");
    creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
    // The creature is placed at the camera's x and y, with z set to 0 in place of the camera's own
    // depth. Without a main camera it stays where it was made.
    if (const Handle<Camera> camera = Camera::Main()) {
        const Vec3 at = camera->Object().Position();
        creature->SetPosition(Vec3(at.x, at.y, 0));
    }
    return true;
}

// Compares the id only, whatever put the entry into the queue, which is why `SetType` asks for the
// purchase mark as well. Null entries are passed over.
bool AncientTempleFinalRewardCell::IsOnItsWay(int target) {
    const auto& queue = Global::DataMgr().RewardData();
    if (!queue) return false;
    return std::ranges::any_of(
        queue->Datas, [target](const auto& entry) { return entry && entry->_reward.RewardObjectID == target; });
}

// The relic's name and pictures are filled in first, since they come into view during the second
// half of the turn, before `SetUIRelic` runs.
void AncientTempleFinalRewardCell::TweenUIReverse() {
    SetRelicInfo();
    const int chain = TargetChain();
    if (!_eggNest || !_relic) {
        // Nothing to turn over: the relic's side shows at once.
        SetUIRelic(chain);
        _isClickable = true;
        return;
    }
    _relic->SetActive(true);
    // The steps run one after the other: the egg narrows to 0, then the relic widens to 1. Taps
    // count again only in the closing callback, so the claim button does nothing while it is still
    // turning.
    Tweens::Sequence(this)
        .Append(Tweens::ScaleX(*_eggNest, 0, FlipSeconds).Ease(Ease::Linear))
        .Append(Tweens::ScaleX(*_relic, 1, FlipSeconds).Ease(Ease::Linear))
        .AppendCallback({this, [this, chain] {
                             SetUIRelic(chain);
                             _isClickable = true;
                         }});
}

void AncientTempleFinalRewardCell::OnClickClaimRelic() {
    if (!_isClickable || !_data) return;
    ModuleAncientTemple* temple = Temple();
    if (!temple) return;
    const int relicId = ListItem(_data->RewardIdList);
    // The module adds the relic and moves the session on, so the event and the callback below run
    // only after a claim that succeeded.
    if (!temple->EarnedFinalReward(relicId)) {
        // Nothing was taken: the reward stays to be claimed.
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
        return;
    }
    // Stays false until the next `SetData`, so one showing of the cell yields at most one relic.
    _isClickable = false;
    AppEventManager::Instance().SendAncientTempleAddRelic(relicId, temple->CheckPurchaseCreature(_index));
    if (_onClickEarnFinalReward) _onClickEarnFinalReward(relicId);
}

void AncientTempleFinalRewardCell::OnClickRelicDone() {
    if (_done) ToastMessage::Show(ToastMessageType::OwnedRelics, _done->Object().Position(), true);
}
