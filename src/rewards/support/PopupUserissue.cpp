/*
 * Shows one support or coupon reward in a popup and hands it over when the player presses the
 * button. SetSpec keeps the entry and its callbacks, Fill asks CheckEntry whether the entry can be
 * given and then dresses the container of its kind. A refused entry goes straight to Finish,
 * without waiting for a press. Otherwise OnButtonClaim runs Grant, reports the grant, saves and
 * ends in Finish, which passes the entry's id and a state to the caller. Grant reads the spec
 * pointers that Fill stored, so it must follow a Fill that refused nothing.
 */
#include "rewards/support/PopupUserissue.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampInitParam.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/WaitingCampRewards.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/services/CardCollection.h"
#include "board/engine/services/DiamondPass.h"
#include "board/engine/services/GachaCurrency.h"
#include "board/engine/services/TempleCurrency.h"
#include "board/engine/services/WeeklyPass.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/FireFlyMagicBoxConsume.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/popups/Popups.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/raw/RawContainers.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/camps/PremiumAreaData.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventSettingSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "rewards/mail/MailBoxRewardController.h"
#include "rewards/support/UserCsManager.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/camps/SideCampData.h"
#include "save/features/MPGachaData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/PassUserData.h"
#include "save/player/SUserData.h"
#include "ui/lobby/LobbyCamps.h"
#include "ui/lobby/LobbyPassPanels.h"

REGISTER_COMPONENT(PopupUserissue);

namespace {

constexpr float BubbleRadius = 50;
constexpr float FireflyBubbleRadius = 100;
constexpr int MilestoneText = 500225;
constexpr int ClaimedRewardsText = 500226;
constexpr int EventAreaText = 500228;
constexpr int EventAreaOpenedText = 500230;
constexpr int HalloweenCurrencyText = 510678;
constexpr int NewYearCurrencyText = 510694;
// Base of the tier names: Fill adds a tier from 1 to 5, so the texts used run from 510806 to
// 510810.
constexpr int CardPackTierTexts = 510805;
/// A diamond-pass progress index is 990000 + claimed rewards x 100 + milestone.
constexpr int PassProgressBase = 990000;
constexpr float BonusIconSize = 76;
constexpr float ItemIconSize = 150;

// Both subscription categories count, and CheckEntry turns down a pack of either one.
constexpr bool IsSubscriptionCategory(int category) {
    return category == DiamondShopSpec::SubscriptionCategory || category == DiamondShopSpec::IOSSubscriptionCategory;
}

// Turns the exception for a service that is not running into a null pointer, so that callers can
// refuse an entry with a plain test. Other exceptions pass through. The result is a borrowed
// pointer: look it up again at each use instead of keeping it, since a pass or season can end
// while the popup is open.
template <typename Service>
Service* RunningOrNull() {
    try {
        return &CampModuleRegistry::Running<Service>();
    } catch (const EmptyHandleError&) {
        return nullptr;
    }
}

// The middle of the view with the camera's own depth dropped, so that what is spawned there lies
// on the plane z = 0.
Vec3 CameraSpot() {
    Vec3 spot = CampEngine::MainCameraPosition();
    spot.z = 0;
    return spot;
}

// Hatches one creature at the position. A creature that could not be made is skipped without a
// report, so a caller that loops over a count may end with fewer.
void MakeCreature(int creatureID, Vec3 position) {
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(creatureID);
    if (!creature) return;
    creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
    creature->SetPosition(position);
}

// The two halves of a diamond-pass index: the milestone to set, and how many rewards count as
// already claimed.
struct PassProgress {
    int milestone;
    int claimed;
};

// For 990307 the milestone is 307's last two digits, 7, and the claimed count is 307 / 100 = 3.
// Two digits hold the milestone, so 99 is the highest that fits. An index below the base is not
// caught here: 989950 gives -50 / 100, which truncates to 0 claimed and looks valid, so CheckEntry
// compares the index with the base as well.
PassProgress DecodePassProgress(int index) {
    return {.milestone = index % 100, .claimed = (index - PassProgressBase) / 100};
}

// Without the raw creature-camp table no object qualifies, and the entry is refused.
bool IsCreatureCampObject(int objectID) {
    const auto raw = RawDataManager::RawSubCCDataContainer();
    return raw && std::ranges::any_of(raw->ObjGenerals, [objectID](const auto& row) { return row.objID == objectID; });
}

void HidePopup(E_Resource id) {
    if (Popups* popups = ServiceSlot<Popups>::Get()) popups->Hide(id);
}

void ShowPopup(E_Resource id) {
    if (Popups* popups = ServiceSlot<Popups>::Get()) popups->Show(id);
}

// Moves the player to a camp, with goods for it if there are any. When WaitingCampRewards takes
// the goods, the parameter is emptied so that the camp change does not carry them a second time.
// When it does not, they travel with the change itself.
void ChangeCamp(eCampType camp, std::optional<CampInitParam> param) {
    // The goods wait in the saved state, which the grant's save writes, for the camp to hand out when it is built: a
    // quit, or a change that the lobby refuses, loses none.
    if (param && WaitingCampRewards::Add(*param)) param.reset();
    if (LobbyCamps* camps = ServiceSlot<LobbyCamps>::Get()) camps->ChangeCamp(camp, std::move(param));
}

}  // namespace

// Looks up the widgets that the other methods use without testing them. The claim and confirm
// buttons share one handler, so they differ in looks and not in effect.
void PopupUserissue::Bind() {
    buttonClaim = BindButton("buttonClaim", &PopupUserissue::OnButtonClaim);
    buttonConfirm = BindButton("buttonConfirm", &PopupUserissue::OnButtonClaim);
    textComent = Require<Label>("textComent");
    // The node name comes from the enum name, as container_OBJECT for OBJECT. A new reward kind
    // therefore needs a node of that name in the layout.
    for (const E_CsInfoType type : EnumValues<E_CsInfoType>()) {
        containers[type] = Require<SceneObject>(fmt::format("container_{}", EnumName(type)));
    }
    _textDiamondCount = Require<Label>("container_DIAMONDPACK/count");
    containerSpecialBadge = Require<SceneObject>("containerSpecialBadge");
    for (int i = 0; i < 3; ++i) imgItemIcon[i] = Require<Image>(fmt::format("imgItemIcon_{}", i));
    // One label more than there are icons: the first three count the bonuses of a firefly box, the
    // fourth its diamonds.
    for (int i = 0; i < 4; ++i) textItemCount[i] = Require<Label>(fmt::format("textItemCount_{}", i));
    _imgObject = Require<Image>("container_OBJECT/icon");
    textGeneralItemCount = Require<Label>("textGeneralItemCount");
    _imgCreature = Require<Image>("container_CREATURE/icon");
    _textGeneralCreatureCount = Require<Label>("textGeneralCreatureCount");
    textDiamonPassProgress = Require<Label>("textDiamonPassProgress");
    textDiamonPassReward = Require<Label>("textDiamonPassReward");
    _imgEventObject = Require<Image>("container_EVENT_OBJECT/icon");
    textGeneralItemCount_Event = Require<Label>("textGeneralItemCount_Event");
    eventPrefParent_object = Require<SceneObject>("eventPrefParent_object");
    eventPrefParent_unlock = Require<SceneObject>("eventPrefParent_unlock");
    textEventName = Require<LocalizationText>("textEventName");
    textEventAreaUnlock = Require<Label>("textEventAreaUnlock");
    _imgCreatureCampObject = Require<Image>("container_CREATURE_OBJECT/icon");
    textGeneralItemCount_CreatureCamp = Require<Label>("textGeneralItemCount_CreatureCamp");
    _textGachaCurrencyName = Require<LocalizationText>("textGachaCurrencyName");
    _textGachaCurrencyAmount = Require<Label>("textGachaCurrencyAmount");
    _textAncientTempleCurrencyAmount = Require<Label>("textAncientTempleCurrencyAmount");
    _textLumoraCollectionCardPackCount = Require<Label>("textLumoraCollectionCardPackCount");
}

// A coupon reward carries no id or message of its own, so both callbacks receive 0 as the id and
// cannot tell one coupon reward from another by it.
void PopupUserissue::SetSpec(const EventCouponReward& reward, Callback<int, int> complete, Callback<int> granted) {
    SetSpec(CsInfo{.id = 0, .r_type = reward.r_type, .r_idx = reward.r_idx, .r_cnt = reward.r_cnt, .message = ""},
            std::move(complete), std::move(granted));
}

// Opens the popup for one entry. The completion callback may run before this returns, when the
// entry is refused, so the caller must be ready for it at the time of the call. The spec pointers
// are cleared first so that nothing of an earlier entry is left for Grant.
void PopupUserissue::SetSpec(const CsInfo& entry, Callback<int, int> complete, Callback<int> granted) {
    info = entry;
    callbackComplete = std::move(complete);
    callbackGranted = std::move(granted);
    _isOpen = true;
    diamondShopSpec = nullptr;
    fireflyMagicBoxSpec = nullptr;
    objectSpec = nullptr;
    // Must come before the kind is used to choose a container: Bind filled the map from the
    // defined kinds, and a number outside them has no container.
    if (!IsEnumDefined(static_cast<E_CsInfoType>(info.r_type))) {
        SRLog::LogErrorFormat("[User Issue Popup] Unknown reward kind {} of entry {}", info.r_type, info.id);
        return Finish(NotFound);
    }
    infoType = static_cast<E_CsInfoType>(info.r_type);
    ShowContainer(infoType);
    // Claim is the default button. This has to precede Fill, which swaps in the confirm button for
    // pass progress and for event areas.
    buttonClaim->Object().SetActive(true);
    buttonConfirm->Object().SetActive(false);
    textComent->SetText(info.message);
    // A refusal ends here, before the event and pass popups below are hidden, so they stay as they
    // were when there is nothing to claim.
    if (const std::optional<int> refused = Fill()) return Finish(*refused);
    for (const E_Resource covered :
         {E_Resource::Event_PopupNotice2, E_Resource::Event_PopupNotice3, E_Resource::Event_PopupProgress,
          E_Resource::Event_PopupProgress2, E_Resource::DiamondPass_PopupNotice, E_Resource::DiamondPass_Main}) {
        HidePopup(covered);
    }
}

// Leaves the container of one kind active and turns off the rest. The state is compared first so
// that a container already right is not switched again.
void PopupUserissue::ShowContainer(E_CsInfoType type) {
    for (const auto& [kind, container] : containers) {
        if (container->IsActiveSelf() != (kind == type)) container->SetActive(kind == type);
    }
}

// A count of 0 or 1 hides the label; 2 shows as x2. The text is set even while hidden, so it does
// not keep the count of an earlier entry.
void PopupUserissue::ShowCount(Label& text) const {
    text.Object().SetActive(info.r_cnt > 1);
    text.SetText(fmt::format("x{}", info.r_cnt));
}

// Gives the state to finish with when the entry cannot be granted, or nothing when it can. It
// works from its argument and the game's data and touches no widget or member, so it can judge an
// entry that is not on display. Things can change between this check and the press of the button,
// which is why Grant tests several of the same conditions again.
std::optional<int> PopupUserissue::CheckEntry(const CsInfo& entry) {
    const SpecManager& specs = Global::SpecMgr();
    DataManager& data = Global::DataMgr();
    using enum E_CsInfoType;
    if (!IsEnumDefined(static_cast<E_CsInfoType>(entry.r_type))) return NotFound;
    // A count below zero would take back what it names, and one past all reason would make that many objects at once.
    if (entry.r_cnt < 0 || entry.r_cnt > Mail::MailBoxRewardController::MaxItemCount) {
        SRLog::LogErrorFormat("[User Issue Popup] Count out of range for reward type: {} - {} - {}",
                              EnumName(static_cast<E_CsInfoType>(entry.r_type)), entry.r_idx, entry.r_cnt);
        return NotFound;
    }
    switch (static_cast<E_CsInfoType>(entry.r_type)) {
        case DIAMONDPACK: {
            const auto spec = specs.TryGetDiamonShopSpec(entry.r_idx);
            if (!spec) return NotFound;
            if (IsSubscriptionCategory(spec->Category)) return NotAvailable;
            return std::nullopt;
        }
        case PREMIUMLAND: {
            const auto spec = specs.TryGetPremiumLandSpec(entry.r_idx);
            if (!spec) return NotFound;
            // The area is known by the spec's IID, which is what has to be compared here, not the
            // entry's index that found the spec.
            if (data.IsAreaUnlocked(eCampType::MAIN, spec->IID)) return AlreadyOwned;
            return std::nullopt;
        }
        case FIREFLYBOX: return specs.TryGetFireflyMagicBoxSpec(entry.r_idx) ? std::nullopt : std::optional(NotFound);
        case OBJECT: return specs.TryGetObjectSpec(entry.r_idx) ? std::nullopt : std::optional(NotFound);
        case PREMIUMDIAMONDPASS: {
            const DiamondPass* pass = RunningOrNull<DiamondPass>();
            return pass && pass->IsDiamondPassRunning() ? std::nullopt : std::optional(NotAvailable);
        }
        case DIAMONDPASS_PROGRESS: {
            const DiamondPass* pass = RunningOrNull<DiamondPass>();
            if (!pass || !pass->IsDiamondPassRunning()) return NotAvailable;
            const PassProgress progress = DecodePassProgress(entry.r_idx);
            const int milestones = pass->MileStoneCount();
            // With 30 milestones, 990512 passes as 5 claimed at milestone 12, while 993100 fails
            // because it claims 31. The upper bounds keep Grant from writing reward indexes or a
            // milestone beyond the running pass.
            const bool inRange = entry.r_idx >= PassProgressBase && progress.claimed <= milestones &&
                                 progress.milestone >= 0 && progress.milestone <= milestones;
            return inRange ? std::nullopt : std::optional(NotFound);
        }
        case EVENT_OBJECT:
            if (!data.AbleEvent() || !specs.GetEventCampSpec()) return NotAvailable;
            return specs.TryGetObjectSpec(entry.r_idx) ? std::nullopt : std::optional(NotFound);
        case EVENT_UNLOCK_AREA: {
            const auto camp = specs.GetEventCampSpec();
            if (!data.AbleEvent() || !camp) return NotAvailable;
            const auto record = data.CurUserEventData();
            if (!record) return NotAvailable;
            // Goal areas are kept in the player's event record and other areas in the
            // unlocked-area data, so each sort is looked up in its own place. Unlike the lands of
            // the main and creature camps, an event area already open is answered with NotFound,
            // not AlreadyOwned.
            if (camp->IsGoalArea(entry.r_idx)) {
                return record->IsGoalAreaActivated(entry.r_idx) ? std::optional(NotFound) : std::nullopt;
            }
            if (!camp->GetAreaData(entry.r_idx) || data.IsAreaUnlocked(eCampType::EVENT, entry.r_idx)) {
                return NotFound;
            }
            return std::nullopt;
        }
        case CREATURE_PREMIUMLAND: {
            const auto user = data.CurUserData();
            if (!user || !user->IsPlayableCreatureCamp()) return NotAvailable;
            const auto camp = specs.CreatureCampSpec();
            if (!camp || !camp->GetPremiumAreaData(entry.r_idx)) return NotFound;
            // The record may be absent, and the area then counts as not activated.
            const auto record = data.CurSubCreatureCampData();
            if (record && record->IsGoalAreaActivated(entry.r_idx)) return AlreadyOwned;
            return std::nullopt;
        }
        case CREATURE_OBJECT: {
            const auto user = data.CurUserData();
            if (!user || !user->IsPlayableCreatureCamp() || !specs.CreatureCampSpec()) return NotAvailable;
            // The object must belong to the creature camp and also have a general spec. An
            // ordinary object of another camp fails the first test.
            if (!IsCreatureCampObject(entry.r_idx) || !specs.TryGetObjectSpec(entry.r_idx)) return NotFound;
            return std::nullopt;
        }
        case CREATURE: return specs.TryGetCreatureSpec(entry.r_idx) ? std::nullopt : std::optional(NotFound);
        // Accepted here whatever the state of their events. Grant looks at whether the currency is
        // active, so a refusal comes after the press, as NotAvailable.
        case GACHACURRENCY:
        case ANCIENT_TEMPLE: return std::nullopt;
        case PREMIUMWEEKLYPASS: {
            const WeeklyPass* pass = RunningOrNull<WeeklyPass>();
            return pass && pass->IsWeeklyPassRunning() ? std::nullopt : std::optional(NotAvailable);
        }
        case LUMORACOLLECTION: {
            const CardCollection* cards = RunningOrNull<CardCollection>();
            if (!cards || !cards->IsSeasonActive()) return NotAvailable;
            // A tier of 0 or less marks a pack id that the collection does not know.
            return cards->GetPackTierByID(entry.r_idx) > 0 ? std::nullopt : std::optional(NotFound);
        }
    }
    return NotFound;
}

// Dresses the container for the entry, or returns the refusal and leaves the widgets alone. The
// check has to come first, because the cases below dereference specs and services that it has just
// found present.
std::optional<int> PopupUserissue::Fill() {
    if (const std::optional<int> refused = CheckEntry(info)) return refused;
    const SpecManager& specs = Global::SpecMgr();
    IconManager& icons = IconManager::Instance();
    SceneObject& container = *containers[infoType];
    using enum E_CsInfoType;
    switch (infoType) {
        case DIAMONDPACK:
            // Kept in the member because Grant pays out from it.
            diamondShopSpec = specs.TryGetDiamonShopSpec(info.r_idx);
            _textDiamondCount->SetText(fmt::format("x{}", diamondShopSpec->DiamondCount));
            containerSpecialBadge->SetActive(false);
            break;
        case PREMIUMLAND: {
            // The container holds one child for each land, named by its number. The matching one
            // and the shared frame are shown and the others turned off, so a land without a
            // picture leaves just the frame.
            const std::string shown = std::to_string(specs.TryGetPremiumLandSpec(info.r_idx)->IID);
            for (SceneObject* child : container.Children()) {
                child->SetActive(child->Name() == shown || child->Name() == "frame");
            }
            break;
        }
        case FIREFLYBOX: {
            fireflyMagicBoxSpec = specs.TryGetFireflyMagicBoxSpec(info.r_idx);
            const FireflyMagicBoxSpec& box = *fireflyMagicBoxSpec;
            const std::pair<int, int> bonuses[] = {{box.BonusID_1, box.BonusCount_1},
                                                   {box.BonusID_2, box.BonusCount_2},
                                                   {box.BonusID_3, box.BonusCount_3}};
            for (int i = 0; i < 3; ++i) {
                // A bonus whose id has no object spec hides both its icon and its count, which
                // also covers unused slots. Both are set on every pass, so a slot hidden by an
                // earlier box comes back.
                const bool shows = specs.TryGetObjectSpec(bonuses[i].first) != nullptr;
                imgItemIcon[i]->Object().SetActive(shows);
                textItemCount[i]->Object().SetActive(shows);
                if (!shows) continue;
                icons.SetIconIntoImage(*imgItemIcon[i], bonuses[i].first, BonusIconSize, BonusIconSize);
                textItemCount[i]->SetText(fmt::format("x{}", bonuses[i].second));
            }
            // Written as a bare number, without the x of the bonus counts.
            textItemCount[3]->SetText(std::to_string(box.DiamondCount));
            break;
        }
        case OBJECT:
            objectSpec = specs.TryGetObjectSpec(info.r_idx);
            icons.SetIconIntoImage(*_imgObject, info.r_idx, ItemIconSize, ItemIconSize);
            ShowCount(*textGeneralItemCount);
            break;
        case PREMIUMDIAMONDPASS: break;
        case DIAMONDPASS_PROGRESS: {
            const PassProgress progress = DecodePassProgress(info.r_idx);
            textDiamonPassProgress->SetText(
                fmt::format("{} {}", Utils::GetLocalString(MilestoneText), progress.milestone));
            textDiamonPassReward->SetText(
                fmt::format("{} {}", Utils::GetLocalString(ClaimedRewardsText), progress.claimed));
            // Pass progress is acknowledged with the confirm button. The press still runs the
            // whole claim.
            buttonClaim->Object().SetActive(false);
            buttonConfirm->Object().SetActive(true);
            break;
        }
        case EVENT_OBJECT:
            icons.SetIconIntoImage(*_imgEventObject, info.r_idx, ItemIconSize, ItemIconSize);
            ShowCount(*textGeneralItemCount_Event);
            CampEngine::Mod_BindedAssetMgr().SetEventPref(eventPref_object, eventPrefParent_object,
                                                          eEventPrefType::ProgressImg);
            break;
        case EVENT_UNLOCK_AREA:
            if (const auto setting = specs.GetEventSetting()) textEventName->SetStringID(setting->EventNameStringID());
            textEventAreaUnlock->SetText(fmt::format("{}\n{}", Utils::GetLocalString(EventAreaText),
                                                     Utils::GetLocalString(EventAreaOpenedText)));
            CampEngine::Mod_BindedAssetMgr().SetEventPref(eventPref_unlock, eventPrefParent_unlock,
                                                          eEventPrefType::ProgressImg);
            buttonClaim->Object().SetActive(false);
            buttonConfirm->Object().SetActive(true);
            break;
        case CREATURE_PREMIUMLAND: {
            // Here the children are named by the entry's index itself, whereas a main-camp land
            // goes through its spec to find the number.
            const std::string shown = std::to_string(info.r_idx);
            for (SceneObject* child : container.Children()) {
                child->SetActive(child->Name() == shown || child->Name() == "frame");
            }
            break;
        }
        case CREATURE_OBJECT:
            icons.SetIconIntoImage(*_imgCreatureCampObject, info.r_idx, ItemIconSize, ItemIconSize);
            ShowCount(*textGeneralItemCount_CreatureCamp);
            break;
        case CREATURE:
            icons.SetIconIntoImage(*_imgCreature, info.r_idx, ItemIconSize, ItemIconSize);
            ShowCount(*_textGeneralCreatureCount);
            break;
        case GACHACURRENCY: {
            const GachaEventType gacha = static_cast<GachaEventType>(info.r_idx);
            // The child to show is found by the enum name of the currency, so the layout's names
            // must match the enum's. An index without a matching name hides them all.
            for (SceneObject* child : Require<SceneObject>("gachaTypes")->Children()) {
                child->SetActive(child->Name() == EnumName(gacha));
            }
            const int name = GetGachaCurrencyStringID(info.r_idx);
            _textGachaCurrencyName->SetStringID(name);
            _textGachaCurrencyAmount->SetText(fmt::format("x{}", info.r_cnt));
            break;
        }
        case ANCIENT_TEMPLE: _textAncientTempleCurrencyAmount->SetText(fmt::format("x{}", info.r_cnt)); break;
        case PREMIUMWEEKLYPASS: break;
        case LUMORACOLLECTION: {
            // The service is used without a null test because CheckEntry found it running at the
            // top of this call. The tier is above 0 by then, so in effect the clamp limits the
            // top: tier 3 gives text 510808, and a tier of 7 would show as 5, text 510810.
            const int tier = std::clamp(RunningOrNull<CardCollection>()->GetPackTierByID(info.r_idx), 1, 5);
            Require<LocalizationText>("textLumoraCollectionCardPackTier")->SetStringID(CardPackTierTexts + tier);
            _textLumoraCollectionCardPackCount->SetText(fmt::format("x{}", info.r_cnt));
            break;
        }
    }
    return std::nullopt;
}

// An unknown currency is logged and shown under the Halloween name, so the popup has a valid text.
// This affects the label alone and does not refuse the entry.
int PopupUserissue::GetGachaCurrencyStringID(int gachaEventType) {
    switch (static_cast<GachaEventType>(gachaEventType)) {
        case GachaEventType::Halloween: return HalloweenCurrencyText;
        case GachaEventType::NewYear: return NewYearCurrencyText;
        default: break;
    }
    SRLog::LogErrorFormat("[User Issue Popup] Unknown GachaEventType: {}", gachaEventType);
    return HalloweenCurrencyText;
}

void PopupUserissue::OnButtonClaim() {
    // The flag is taken and cleared in one step, so a second press, on either button, or a press
    // after Finish grants nothing more.
    if (!std::exchange(_isOpen, false)) return;
    // Hidden before the grant, because the diamond-pass rewards open the pass popup from within
    // Grant.
    AbstractPopup::Hide();
    // Nothing was granted, so the granted callback and the save are both skipped, and the caller
    // learns that the entry is still unclaimed.
    if (!Grant()) return Finish(NotAvailable);
    // The note that it was granted goes out in the same save as the grant.
    callbackGranted(info.id);
    // The reward is already in the running game when the save fails, so this must not be reported
    // as a refusal. The separate state lets the caller tell a grant that is not yet on disk from
    // one that is.
    if (!Global::DataMgr().SaveAll(eSaveOrigin::SAVE_GET_CS_REWARD)) {
        SRLog::LogErrorFormat("[User Issue Popup] The save after entry {} failed; it is not reported yet", info.id);
        return Finish(ClaimedUnsaved);
    }
    Finish(Claimed);
}

// Every path out of an entry ends here. The callback is moved out of the member before it runs, so
// it may open the next entry through SetSpec without its own storage being replaced under it.
void PopupUserissue::Finish(int state) {
    _isOpen = false;
    // Claimed comes from OnButtonClaim, which has hidden the popup by then. A refusal out of
    // SetSpec has not, so it is done here.
    if (state != Claimed) AbstractPopup::Hide();
    std::exchange(callbackComplete, {})(info.id, state);
}

// Gives the reward in the running game and leaves the saving to OnButtonClaim. False means that
// the service behind the reward is gone or would not take it, and the entry is then reported as
// NotAvailable. True means the entry is settled, which includes a land that was opened in the
// meantime and needs nothing more.
bool PopupUserissue::Grant() {
    const SpecManager& specs = Global::SpecMgr();
    DataManager& data = Global::DataMgr();
    ModuleObjectFactory& factory = CampEngine::Mod_ObjectFct();
    ModuleFloatingObjectManager& floating = CampEngine::Mod_FloatingObjectMgr();
    // Objects the factory could not make are left out, so the list never holds an empty handle
    // from here but may be shorter than the count.
    const auto makeObjects = [&factory](int objectID, int count, ModuleFloatingObjectManager::Objects& into) {
        for (int i = 0; i < count; ++i) {
            if (const Handle<CampObjectBase> made = factory.Make(objectID)) into.push_back(made);
        }
    };
    using enum E_CsInfoType;
    switch (infoType) {
        case DIAMONDPACK: {
            // The pack's own amounts are paid once. The entry's count plays no part, and the popup
            // shows the pack's diamonds for the same reason.
            Wallet::EarnDiamonds(diamondShopSpec->DiamondCount, DiamondEarn::WHERE::ETC, "cs");
            const Vec3 spot = CameraSpot();
            ModuleFloatingObjectManager::Objects objects;
            for (const DiamondShopBonus& bonus : diamondShopSpec->BonusList) {
                // Bonus ids cover two sorts of things: an id that is not an object id is taken for
                // a creature. Creatures hatch one by one, while objects are gathered and bubbled
                // together below.
                if (!Utils::IsObjectID(bonus.BonusID)) {
                    for (int i = 0; i < bonus.Count; ++i) MakeCreature(bonus.BonusID, spot);
                } else {
                    makeObjects(bonus.BonusID, bonus.Count, objects);
                }
            }
            floating.SpawnExceptionMakeBubblesReward(eFloatingObjType::BUBBLE_REWARD, objects, spot, BubbleRadius);
            return true;
        }
        case PREMIUMLAND: {
            const auto spec = specs.TryGetPremiumLandSpec(info.r_idx);
            // Tested again because the land may have been opened while the popup was waiting.
            if (!spec || data.IsAreaUnlocked(eCampType::MAIN, spec->IID)) return true;
            // A main-camp land belongs to the main camp, wherever the entry is claimed.
            if (CampEngine::CurrentCampType() != eCampType::MAIN) {
                data.AddUnlockAreaData(eCampType::MAIN, spec->IID);
                return true;
            }
            // When the camp does not open the land, the area displays are left as they are and the
            // entry still counts as settled.
            if (!CampEngine::Mod_CampMgr().OpenPremiumLand(spec->IID)) return true;
            if (const auto camp = specs.CampSpec()) {
                for (const auto& area : camp->PremiumAreas) {
                    if (area && area->IsThisPremiumLand(spec->IID)) area->HideUI();
                }
            }
            return true;
        }
        case FIREFLYBOX: {
            const FireflyMagicBoxSpec& box = *fireflyMagicBoxSpec;
            Handle<CampObjectBase> target;
            // A locked box of the same kind that the player already has is opened in preference to
            // making another. The first match wins, so with two such boxes one stays locked.
            for (const auto& object : CampEngine::GetCampObjectsFromChainType(eChainType::FIRE_FLY_BOX, 1, true)) {
                const auto& record = object ? object->Data() : nullptr;
                if (record && record->IsLocked && record->FireflymboxData &&
                    record->FireflymboxData->Fid() == box.IID) {
                    target = object;
                    break;
                }
            }
            if (!target) {
                target = factory.Make(Utils::MakeObjectIDByChainType(eChainType::FIRE_FLY_BOX, 1));
                if (!target || !target->Data()) return true;
                if (!target->Data()->FireflymboxData) {
                    // Created when the factory supplied none, so that the box can carry its id.
                    target->Data()->FireflymboxData = std::make_shared<FireFlyMagicBoxDataToSave>();
                }
                // The id has to be set before OnUnlockSuccess below, so that a new box reaches the
                // unlock in the same condition as one found on the board, which already has its
                // id.
                target->Data()->FireflymboxData->SetFid(box.IID);
            }
            if (auto* consume = target->Object().GetComponent<FireFlyMagicBoxConsume>().Get()) {
                consume->OnUnlockSuccess();
            }
            // A box found on a cell stays where it is. One that is new, or was off the board,
            // still needs a place.
            if (target->IsAssignedToCell()) return true;
            CampBase* camp = CampEngine::GetCamp();
            // No camp or no free cell of the box's size leaves this null. The box then floats in a
            // bubble, as it also does when attaching fails, so it does not end up without a place.
            CampCell* cell = camp ? camp->FindRandomEmptyCellWithSize(target->ObjSize()) : nullptr;
            if (cell && target->TryForceAttachToCampCell(cell, eAttachType::USER_CS_FIREFLYBOX)) {
                target->RefreshPosition();
            } else {
                floating.SpawnExceptionMakeBubble(target, FireflyBubbleRadius);
            }
            return true;
        }
        case OBJECT: {
            ModuleFloatingObjectManager::Objects objects;
            // Here the entry's count decides: with a count of 3 the factory is asked three times.
            makeObjects(objectSpec->ObjectID, info.r_cnt, objects);
            floating.SpawnExceptionMakeBubbles(objects, CameraSpot(), BubbleRadius);
            return true;
        }
        case PREMIUMDIAMONDPASS: {
            DiamondPass* pass = RunningOrNull<DiamondPass>();
            if (!pass) return false;
            pass->PurchasePremiumPass();
            ShowPopup(E_Resource::DiamondPass_Main);
            return true;
        }
        case DIAMONDPASS_PROGRESS: {
            DiamondPass* pass = RunningOrNull<DiamondPass>();
            const auto contents = data.SystemContentsUserData();
            // The pass and its saved record are both needed, and each can be missing apart from
            // the other. Nothing has been changed yet at this point, so refusing is clean.
            if (!pass || !contents || !contents->diamondPass) return false;
            const PassProgress progress = DecodePassProgress(info.r_idx);
            DiamondPassUserData& record = *contents->diamondPass;
            // The progress is replaced, not added to. For 990307 the milestone becomes 7 and,
            // after both lists are emptied, rewards 0, 1 and 2 are marked as claimed.
            record.mileStoneIndex = progress.milestone;
            record.listClaimedBasicRewardIndexs.clear();
            record.listClaimedDiamondPassRewardIndexs.clear();
            // An entry for the premium pass known to UserCsManager counts as having it, so the
            // premium rewards are marked to match even when that entry has not been granted yet.
            const bool premium = pass->HasPremiumPass() ||
                                 UserCsManager::Instance().HasOtherCsType(static_cast<int>(PREMIUMDIAMONDPASS));
            for (int i = 0; i < progress.claimed; ++i) {
                record.listClaimedBasicRewardIndexs.push_back(i);
                if (premium) record.listClaimedDiamondPassRewardIndexs.push_back(i);
            }
            record.mileStoneProgress = 0;
            // Called after the whole record is rewritten, so that the pass restarts from the new
            // milestone with no progress towards the next. The lobby panel and the popup follow,
            // to show the result.
            pass->ReStartMileStone();
            if (auto* panels = ServiceSlot<LobbyPassPanels>::Get()) panels->RefreshDiamondPass();
            ShowPopup(E_Resource::DiamondPass_Main);
            return true;
        }
        case EVENT_OBJECT: {
            if (!specs.GetEventCampSpec()) return true;
            // In the event camp the objects can be made on the spot. From any other camp they go
            // into the parameter of a camp change, one item for each object, so a count of 3 gives
            // three items.
            if (CampEngine::CurrentCampType() == eCampType::EVENT) {
                for (int i = 0; i < info.r_cnt; ++i) {
                    CampEngine::TryMakeBubbledObjectReward(info.r_idx, eRewardPostion::CAMERA_CENTER);
                }
                return true;
            }
            CampInitParam param{.type = eCampType::EVENT};
            for (int i = 0; i < info.r_cnt; ++i) {
                param.listInstantRewardBubbledObjects.push_back({info.r_idx, eRewardPostion::CAMERA_CENTER});
            }
            ChangeCamp(eCampType::EVENT, param);
            return true;
        }
        case EVENT_UNLOCK_AREA: {
            // Outside the event camp just the area's number is passed on. Whether it is a goal
            // area is decided below only when the player is already there.
            if (CampEngine::CurrentCampType() != eCampType::EVENT) {
                ChangeCamp(eCampType::EVENT, CampInitParam{.type = eCampType::EVENT, .unlockAreas = {info.r_idx}});
                return true;
            }
            const auto camp = specs.GetEventCampSpec();
            const auto record = data.CurUserEventData();
            if (!camp || !record) return true;
            // The same split as in CheckEntry: a goal area goes into the event record, any other
            // into the unlocked areas. Each has its own skill call, and the data is written before
            // it.
            if (camp->IsGoalArea(info.r_idx)) {
                record->AddGoalAreaActivated(info.r_idx);
                CampEngine::Mod_SkillMgr().AddCampAcitvateGoalAreaSkill(info.r_idx);
            } else {
                data.AddUnlockAreaData(eCampType::EVENT, info.r_idx);
                CampEngine::Mod_SkillMgr().AddCampUnlockAreaSkill(info.r_idx, 0, false);
            }
            return true;
        }
        case CREATURE_PREMIUMLAND: {
            // The area displays are hidden only after an activation that succeeded. The move to
            // the creature camp follows in either case.
            if (CampEngine::Mod_CampMgr().ActivatePremiumLnadGoalArea(info.r_idx)) {
                if (const auto camp = specs.CreatureCampSpec()) {
                    for (const auto& area : camp->GetPremiumAreaDatas()) {
                        if (area && area->IsThisPremiumLand(info.r_idx)) area->HideUI();
                    }
                }
            }
            // No goods travel along, because the activation above has already been made.
            ChangeCamp(eCampType::SUB_CREATURE, std::nullopt);
            return true;
        }
        case CREATURE_OBJECT: {
            // Works as for event objects, with the creature camp as the destination.
            if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) {
                for (int i = 0; i < info.r_cnt; ++i) {
                    CampEngine::TryMakeBubbledObjectReward(info.r_idx, eRewardPostion::CAMERA_CENTER);
                }
                return true;
            }
            CampInitParam param{.type = eCampType::SUB_CREATURE};
            for (int i = 0; i < info.r_cnt; ++i) {
                param.listInstantRewardBubbledObjects.push_back({info.r_idx, eRewardPostion::CAMERA_CENTER});
            }
            ChangeCamp(eCampType::SUB_CREATURE, param);
            return true;
        }
        case CREATURE: {
            const Vec3 spot = CameraSpot();
            // Every creature is placed at the same spot, read once before the loop.
            for (int i = 0; i < info.r_cnt; ++i) MakeCreature(info.r_idx, spot);
            return true;
        }
        case GACHACURRENCY: {
            GachaCurrency* gacha = RunningOrNull<GachaCurrency>();
            // This is the test that CheckEntry leaves out for this currency, so an entry shown
            // while the event is inactive is turned down here.
            if (!gacha || !gacha->GetActiveState()) return false;
            gacha->AddCurrency(info.r_cnt, "cs");
            return true;
        }
        case ANCIENT_TEMPLE: {
            TempleCurrency* temple = RunningOrNull<TempleCurrency>();
            // As with the gacha currency, the state is first tested here.
            if (!temple || !temple->GetActiveState()) return false;
            temple->AddCurrency(info.r_cnt, AncientTempleAcquisitionSource::user_issue);
            return true;
        }
        case PREMIUMWEEKLYPASS: {
            WeeklyPass* pass = RunningOrNull<WeeklyPass>();
            if (!pass) return false;
            pass->PurchasePremiumPass();
            return true;
        }
        case LUMORACOLLECTION: {
            CardCollection* cards = RunningOrNull<CardCollection>();
            // The collection's own answer decides: if it is gone or does not open the packs, the
            // entry is reported as not available and no save is made.
            return cards && cards->OpenCardPackByID(info.r_idx, info.r_cnt);
        }
    }
    // Reached by a kind that has no case above, so a new kind is refused until its grant is
    // written.
    return false;
}
