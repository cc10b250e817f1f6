/*
 * Fills and runs two layouts of the event progress popup on top of a shared base. The base's
 * SetInfo first lets the layout pick the tier being worked towards and the last tier, then fills
 * the slots and texts, and finally the selection and the last reward, which read those picks. A
 * click on a slot comes back through the virtual SetCurrentReward, so a layout can add its own
 * details. OK hides the popup, which runs the close callback, and when opened from the main camp
 * goes on to join the event if the period and the camp allow it. Bind has to run before SetInfo,
 * because it finds the slots and labels.
 */
#include "events/eventcamp/popups/Event_PopupProgress.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/services/FirebaseWrapper.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "core/utils/Texts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventSettingSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/eventcamp/popups/EventRewardItems.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "ui/lobby/LobbyCamps.h"

REGISTER_COMPONENT(EventRewardSlot);
REGISTER_COMPONENT(Event_PopupProgress);
REGISTER_COMPONENT(Event_PopupProgress2);

namespace {

constexpr int OkFromMainText = 510229;
constexpr int OkFromEventText = 510230;
/// The slots of the larger layout.
constexpr size_t MaxSlots = 20;

// Null without an event camp spec, which callers treat as a track without tiers. The pointer
// reaches into the spec, so callers fetch it anew instead of keeping it.
const SpecList<EventTierReward>* Tiers() {
    const auto spec = Global::SpecMgr().GetEventCampSpec();
    return spec ? &spec->tierRewardSpec.TierRewards : nullptr;
}

// Searches by the tier's own number, not by its position. A number without a row gives null, and
// that is how the point track notices that no next tier exists.
std::shared_ptr<EventTierReward> TierNumbered(int tier) {
    const auto* tiers = Tiers();
    if (!tiers) return nullptr;
    for (const auto& row : *tiers) {
        if (row && row->Tier == tier) return row;
    }
    return nullptr;
}

}  // namespace

// A slot of the track.

void EventRewardSlot::Bind() {
    _imgIcon = Require<Image>("imgIcon");
    _goCheck = Require("goCheck");
    // Bound once: a reused slot is filled again and again.
    Require<Button>("btnSelect")->OnClick.Add(this, &EventRewardSlot::OnSelect);
}

// Stores the item and index so that a later press can hand them back; filling the slot again
// replaces the earlier callback.
void EventRewardSlot::SetInfo(int itemID, bool check, int index, Click click) {
    _itemID = itemID;
    _check = check;
    _index = index;
    _click = std::move(click);
    EventRewardItems::SetIcon(*_imgIcon, itemID);
    _goCheck->SetActive(check);
}

void EventRewardSlot::OnSelect() {
    // The callback is empty until the first SetInfo, so a press before that does nothing.
    if (_click) _click(_itemID, _index);
}

// What both layouts share.

void EventProgressPopupBase::BindBase() {
    _textTitle = Optional<LocalizationText>("ribbon/title");
    _textScript = Optional<LocalizationText>("textScript");
    _lastRewardName = Require<Label>("last/name");
    _lastRewardPower = Optional<Label>("last/power");
    _textLeftTime = Require<Label>("timer/time");
    _textOk = Require<LocalizationText>("btnOk/label");
    _eventPrefPanel = Require("eventPrefPanel");
    _slots.clear();
    _selectMarks.clear();
    // Slots must be numbered from 0 without gaps, because the search stops at the first missing
    // one: slot0 to slot9 give ten slots. The marks grow in step, with an empty handle where a
    // slot has none, so one index serves both lists.
    for (size_t i = 0; i < MaxSlots; ++i) {
        const auto slot = Optional<EventRewardSlot>(fmt::format("slots/slot{}", i));
        if (!slot) break;
        _slots.push_back(slot);
        _selectMarks.push_back(slot->Object().FindDescendant("selected"));
    }
    BindButton("btnOk", &EventProgressPopupBase::OnButtonOk);
    BindButton("close", &EventProgressPopupBase::Hide);
}

void EventProgressPopupBase::SetInfo(E_FROM from, E_EVENTENTER_FROM enterfrom, Callback<> closeCallback) {
    _from = from;
    _enterfrom = enterfrom;
    _closeCallback = std::move(closeCallback);
    _eventEndTime = Global::DataMgr().GetEventEndTime();
    // Without a camp engine the event art is left as it was, and the rest of the popup is still
    // filled.
    if (CampEngine::IsConstructed()) {
        CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel, eEventPrefType::ProgressImg, 0);
    }
    const auto setting = Global::SpecMgr().GetEventSetting();
    if (setting && _textScript) _textScript->SetStringID(setting->EventCreatureScriptStringID());
    SetMyTier();
    SetIcon();
    // The label depends on the origin because the button does: from the event camp it just closes
    // the popup.
    _textOk->SetStringID(from == E_FROM::MAIN_CAMP ? OkFromMainText : OkFromEventText);
    if (setting && _textTitle) _textTitle->SetStringID(setting->EventNameStringID());
    SetLayoutTexts();
    // Tiers count from 1 and slots from 0, so tier 4 selects slot 3.
    if (_currentshowingtier) SetCurrentReward(_currentshowingtier->RewardID, _currentshowingtier->Tier - 1);
    SetLastReward();
}

// Matches slots to tier rows by position. Slots without a row are hidden and get reward 0, which
// lets the layout clear their label.
void EventProgressPopupBase::SetIcon() {
    const auto* tiers = Tiers();
    const auto record = Global::DataMgr().CurUserEventData();
    const size_t count = tiers ? tiers->size() : 0;
    for (size_t i = 0; i < _slots.size(); ++i) {
        const bool used = i < count && (*tiers)[i];
        _slots[i]->Object().SetActive(used);
        if (!used) {
            FillSlotLabel(i, 0);
            continue;
        }
        const EventTierReward& row = *(*tiers)[i];
        // The claim is looked up by position plus one, so slot 2 asks about tier 3. The rows must
        // therefore be listed in tier order, starting at tier 1.
        const bool claimed = record && record->IsTierClaimed(static_cast<int>(i) + 1);
        _slots[i]->SetInfo(row.RewardID, claimed, static_cast<int>(i),
                           [this](int id, int index) { SetCurrentReward(id, index); });
        FillSlotLabel(i, row.RewardID);
    }
    // Rows beyond the last slot are not shown; the log tells that the layout has too few slots for
    // the event.
    if (count > _slots.size()) {
        SRLog::LogErrorFormat("[Event progress] {} tiers; the popup shows {}", count, _slots.size());
    }
}

// Moves the selection to one slot by setting every mark, so the previous one goes out. An index
// outside the slots clears them all.
void EventProgressPopupBase::SetCurrentReward(int /*rewardID*/, int index) {
    for (size_t i = 0; i < _selectMarks.size(); ++i) {
        if (_selectMarks[i]) _selectMarks[i]->SetActive(static_cast<int>(i) == index);
    }
}

// The ID alone decides whether the reward is an object or a creature. Power belongs to creatures,
// so an object hides that label where the layout has one.
void EventProgressPopupBase::SetLastReward() {
    if (!_lasttier) return;
    const int id = _lasttier->RewardID;
    if (Utils::IsObjectID(id)) {
        if (const auto spec = Global::SpecMgr().TryGetObjectSpec(id)) {
            _lastRewardName->SetText(Utils::GetLocalString(spec->StrIdObjName));
        }
        if (_lastRewardPower) _lastRewardPower->Object().SetActive(false);
    } else if (const auto spec = Global::SpecMgr().TryGetCreatureSpec(id)) {
        _lastRewardName->SetText(Utils::GetLocalString(spec->StrIdName));
        if (_lastRewardPower) {
            // An earlier object reward may have hidden the label, so it is turned on again.
            _lastRewardPower->Object().SetActive(true);
            _lastRewardPower->SetText(std::to_string(spec->Power));
        }
    }
}

void EventProgressPopupBase::Update() {
    const std::string left = Global::DataMgr().GetStrEventEndTime();
    // Comparing first avoids setting the label again while the remaining time still reads the
    // same.
    if (_textLeftTime->Text() != left) _textLeftTime->SetText(left);
}

void EventProgressPopupBase::OnButtonOk() {
    try {
        // Hiding comes first, so the close callback runs before the join, and also when Join then
        // turns the player away.
        Hide();
        if (_from == E_FROM::EVENT_CAMP) return;
        Join();
    } catch (const std::exception& error) {
        // Collecting the keys may throw as well; the inner try makes sure the first error still
        // gets logged.
        try {
            RecordOkFailure();
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the report goes out without its keys
        }
        SRLog::LogException(error);
    }
}

void EventProgressPopupBase::Join() {
    // A popup left open past the end must not take the player into the ended camp.
    if (Global::DataMgr().GetEventPeriodStatus() != eEventCheckStatus::PLAYABLE || !CanJoinFromHere()) return;
    Global::EventCampMgr().JoinEvent(_enterfrom);
}

// A missing main camp does not block the join here, but a missing engine does, and so does a main
// camp whose clear mission effect is on.
bool EventProgressPopupBase::CanJoinFromHere() const {
    if (!CampEngine::IsConstructed()) return false;
    const Camp* main = CampEngine::Mod_CampMgr().GetMainCamp();
    return !main || !main->IsClearMissionEffect();
}

void EventProgressPopupBase::Hide() {
    // Read before the base hide changes the state; a second Hide then returns without touching the
    // callback.
    const bool wasShowing = !IsHide();
    AbstractPopup::Hide();
    if (!wasShowing) return;
    // The member is emptied before the call, so a callback that fills this popup again can store a
    // new one without losing it.
    if (auto callback = std::exchange(_closeCallback, {})) callback();
}

// The point track.

void Event_PopupProgress::Bind() {
    BindBase();
    _currentItemImg = Require<Image>("current/icon");
    _currentItemName = Require<Label>("current/name");
    _currentItemDesc = Require<Label>("current/desc");
    _currentItemLevel = Require<Label>("current/level");
    _gaugebar = Require("gauge");
    _textProgress = Require<Label>("gauge/label");
}

// Picks the tiers and works out the gauge. Everything is reset first, so a missing record or spec
// leaves an empty gauge rather than the figures of an earlier opening.
void Event_PopupProgress::SetMyTier() {
    const auto record = Global::DataMgr().CurUserEventData();
    const auto* tiers = Tiers();
    _currentshowingtier = nullptr;
    _lasttier = nullptr;
    _myPointTier = 0;
    _nowGauge = 0;
    _maxGauge = 0;
    if (!tiers || !record) return;
    const EventCampManager& events = Global::EventCampMgr();
    const int display = record->GetDisplayCurrency();
    for (const auto& row : *tiers) {
        if (!row) continue;
        _lasttier = row;
        // The first match stays. With nothing claimed, a display currency of 250 and Points of
        // 100, 200 and 300, tier 3 is picked.
        if (!_currentshowingtier && !record->IsTierClaimed(row->Tier) && row->Point > display) {
            _currentshowingtier = row;
        }
        // There is no break, so the last row whose need is met wins; this relies on rows in
        // ascending order.
        if (record->Currency >= events.GetNeedPoint(row->Tier)) _myPointTier = row->Tier;
    }
    // When no row qualifies, the popup shows the last tier.
    if (!_currentshowingtier) _currentshowingtier = _lasttier;
    const auto reached = TierNumbered(_myPointTier);
    auto next = TierNumbered(_myPointTier + 1);
    // Between two tiers the gauge counts from the reached one: Currency 350 with a need of 300
    // gives 50. Before the first tier and at the last one it takes the display currency, and at
    // the last one the maximum is that tier's own Point.
    if (reached && next) {
        _nowGauge = record->Currency - events.GetNeedPoint(reached->Tier);
    } else {
        _nowGauge = display;
        if (!next) next = reached;
    }
    _maxGauge = next ? next->Point : 0;
}

// With tier 3 reached and 50 of 200 gathered, the fill is 0.025 + 0.3 = 0.325. At tier 10 the bar
// is full, and the clamp absorbs further progress. A maximum of 0 counts as no progress, which
// avoids a division by zero.
float Event_PopupProgress::GaugeFill() const {
    const float part = _maxGauge > 0 ? static_cast<float>(_nowGauge) / static_cast<float>(_maxGauge) : 0.0f;
    return std::min(1.0f, part * 0.1f + static_cast<float>(_myPointTier) * 0.1f);
}

void Event_PopupProgress::SetLayoutTexts() {
    if (const auto fill = _gaugebar->FindDescendant("fill")) {
        if (const auto image = fill->GetComponent<Image>()) {
            image->SetFillAmount(GaugeFill());
            if (const auto setting = Global::SpecMgr().GetEventSetting()) image->SetColor(setting->ImgEventColor());
        }
    }
    const auto record = Global::DataMgr().CurUserEventData();
    // Falls back to the reached tier when there is no next one, the same choice SetMyTier makes
    // for the gauge's maximum.
    auto target = TierNumbered(_myPointTier + 1);
    if (!target) target = TierNumbered(_myPointTier);
    _textProgress->SetText(fmt::format("{0}/{1}",
                                       Utils::GetThreeDigitSeperatedString(record ? record->GetDisplayCurrency() : 0),
                                       Utils::GetThreeDigitSeperatedString(target ? target->Point : 0)));
}

void Event_PopupProgress::SetCurrentReward(int rewardID, int index) {
    EventProgressPopupBase::SetCurrentReward(rewardID, index);
    EventRewardItems::SetIcon(*_currentItemImg, rewardID);
    if (Utils::IsObjectID(rewardID)) {
        const auto spec = Global::SpecMgr().TryGetObjectSpec(rewardID);
        if (!spec) return;
        _currentItemName->SetText(Utils::GetLocalString(spec->StrIdObjName));
        _currentItemDesc->SetText(Utils::GetLocalString(spec->StrIdObjDesc));
        // String ID 0 means the object has no level text, so the label is hidden; the creature
        // branch below has to show it again.
        _currentItemLevel->Object().SetActive(spec->StrIdLevel != 0);
        if (spec->StrIdLevel != 0) _currentItemLevel->SetText(Utils::GetLocalString(spec->StrIdLevel));
        return;
    }
    const auto spec = Global::SpecMgr().TryGetCreatureSpec(rewardID);
    if (!spec) return;
    _currentItemName->SetText(Utils::GetLocalString(spec->StrIdName));
    _currentItemDesc->SetText(Utils::GetLocalString(spec->StrIdDesc));
    _currentItemLevel->Object().SetActive(true);
    _currentItemLevel->SetText(Utils::GetLocalStringForCommonLevel(spec->Level));
}

// Runs while a failure is being handled, so it checks that the engine and Global exist before
// reading or reporting what they hold. An absent object is recorded as "null".
void Event_PopupProgress::RecordOkFailure() const {
    constexpr std::string_view Prefix = "Event_PopupProgress.OnButtonOk / ";
    const auto key = [Prefix](std::string_view name, bool present, std::string_view text) {
        FirebaseWrapper::SetCustomKey(fmt::format("{}{}", Prefix, name), present ? text : "null");
    };
    const bool engine = CampEngine::IsConstructed();
    key("CampEngine.Instance", engine, "CampEngine");
    if (engine) key("CampEngine.Mod_CampMgr", true, "ModuleCampManager");
    const bool global = static_cast<bool>(Global::Registered());
    key("Global.Instance", global, "Global");
    if (global) {
        key("Global.EventCampMgr", true, "EventCampManager");
        key("Global.DataMgr", true, "DataManager");
        key("Global.DataMgr.CurUserEventData", static_cast<bool>(Global::DataMgr().CurUserEventData()), "SEventData");
    }
    key("AppEventManager.Instance", true, "AppEventManager");
    key("Lobby.Instance", ServiceSlot<LobbyCamps>::Get() != nullptr, "Lobby");
}

// The goal areas.

void Event_PopupProgress2::Bind() {
    // Must come first: the number of slots it finds decides how many name labels are required.
    BindBase();
    _rewardNames.clear();
    for (size_t i = 0; i < _slots.size(); ++i) _rewardNames.push_back(Require<Label>(fmt::format("slots/name{}", i)));
}

// Points play no part here: the first unclaimed tier is picked, so with tier 1 claimed it is tier
// 2. A player without a record counts as having claimed nothing, and once all are claimed the last
// tier stays.
void Event_PopupProgress2::SetMyTier() {
    const auto record = Global::DataMgr().CurUserEventData();
    const auto* tiers = Tiers();
    _currentshowingtier = nullptr;
    _lasttier = nullptr;
    if (!tiers || tiers->empty()) return;
    _lasttier = tiers->back();
    for (const auto& row : *tiers) {
        if (row && (!record || !record->IsTierClaimed(row->Tier))) {
            _currentshowingtier = row;
            break;
        }
    }
    if (!_currentshowingtier) _currentshowingtier = _lasttier;
}

// The name label sits beside its slot, not inside it, so hiding the slot does not hide the text.
// Reward 0 or an ID without a spec therefore writes an empty string.
void Event_PopupProgress2::FillSlotLabel(size_t index, int rewardID) {
    if (index >= _rewardNames.size()) return;
    int stringId = 0;
    if (rewardID != 0 && Utils::IsObjectID(rewardID)) {
        if (const auto spec = Global::SpecMgr().TryGetObjectSpec(rewardID)) stringId = spec->StrIdChainName;
    } else if (rewardID != 0) {
        if (const auto spec = Global::SpecMgr().TryGetCreatureSpec(rewardID)) stringId = spec->StrIdChainName;
    }
    _rewardNames[index]->SetText(stringId != 0 ? Utils::GetLocalString(stringId) : std::string());
}

bool Event_PopupProgress2::CanJoinFromHere() const {
    // The engine test has to stand first, since the camp manager is reached through the engine.
    return CampEngine::IsConstructed() && CampEngine::Mod_CampMgr().GetMainCamp() &&
           EventProgressPopupBase::CanJoinFromHere();
}
