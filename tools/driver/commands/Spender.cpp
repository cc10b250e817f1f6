/*
 * Plays a paying player against the desktop test store and checks that money and goods agree. Each
 * call of Act either finishes a payment that came late or picks something on offer, sets the
 * store's answer and taps the buy button. Book compares the holdings before and after with the
 * design tables, and leaves a receipt and, on a difference, a fault. Audit belongs at the end,
 * when the receipts are in: it sets the reloaded save against the store's ledger and throws if any
 * fault was gathered, then or during play.
 */
#include "driver/commands/Spender.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventOnetimeOfferSpec.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSearch.h"
#include "platform/store/DesktopStore.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/OfferRecords.h"
#include "save/objects/MPFloatingObj.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/player/MPRewardData.h"
#include "save/player/SUserData.h"
#include "shop/cells/ShopDiamondSlots.h"
#include "shop/offers/ModuleStarterPack.h"

namespace {

/// Between two purchases a player plays this long, in seconds of play, at random.
constexpr double FewestSecondsBetween = 600;
// Act adds a random share of the gap between the two bounds: a fraction of 0.5 makes the next
// purchase due 600 + 0.5 * 1800 = 1500 seconds on. Settle uses this same number as the spread of a
// late payment, which falls due 300 to 2700 seconds after the purchase, so a change here moves
// both.
constexpr double MostSecondsBetween = 2400;
/// A payment held back comes after this long at the soonest.
constexpr double LateSeconds = 300;
/// How long a player watches for the store's answer, and for a popup or button that a tap brings up.
constexpr double AnswerSeconds = 15;
constexpr double ButtonSeconds = 3;

/// What the store's sheet answers, by weight: most purchases are paid, some later.
struct Answer {
    StoreOutcome outcome;
    int weight;
};
// The weights add up to 10, so on average six purchases in ten are paid at once and two later. Buy
// sums them itself, so a weight can change without touching it.
constexpr std::array Answers{Answer{StoreOutcome::Success, 6}, Answer{StoreOutcome::Cancel, 1},
                             Answer{StoreOutcome::Decline, 1}, Answer{StoreOutcome::Pending, 2}};

/// The popups that sell one thing, and what comes up after a purchase, with the button that closes each.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Closers{{{"Event_PopupReward2", "btnOk"},
                                                                                {"Event_Onetimeoffer", "close"},
                                                                                {"DiamondPass_PopupNotice", "close"},
                                                                                {"DiamondPass_Main", "close"},
                                                                                {"Popup_Starter_Pack", "close"},
                                                                                {"PopupMainShop", "close"}}};

// The cast to a reference throws std::bad_cast when the ambient store is of another kind. The
// Spender constructor calls this too, so such a setup fails before any purchase.
DesktopStore& Store() {
    return dynamic_cast<DesktopStore&>(Ambient<PurchaseStore>::Get());
}

// The pointer leads into the ledger and holds only until the ledger changes, so CompleteLate looks
// the entry up again at each check. Null means that no purchase has this transaction.
const LedgerEntry* FindEntry(std::string_view transaction) {
    const auto& ledger = Store().Ledger();
    const auto found = std::ranges::find(ledger, transaction, &LedgerEntry::transactionId);
    return found != ledger.end() ? &*found : nullptr;
}

// Audit compares these lines with the save's history and cuts the product off again at the first
// space. The product must therefore come first, and its id must hold no space.
std::string Line(std::string_view product, std::string_view transaction) {
    return fmt::format("{} {}", product, transaction);
}

// The map is ordered by id, so equal goods read alike: two of 101 and one of 205 give "101 x2, 205
// x1".
std::string Describe(const std::map<int, int>& goods) {
    std::vector<std::string> parts;
    parts.reserve(goods.size());
    for (const auto& [id, count] : goods) parts.push_back(fmt::format("{} x{}", id, count));
    return parts.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(parts, ", "));
}

}  // namespace

// _driver must stay declared before _dueAt, since Now reads through it while _dueAt is being set.
// The first purchase is due after exactly 600 seconds, without a random part.
Spender::Spender(Driver& driver)
    : _driver(driver), _dueAt(Now() + FewestSecondsBetween), _boughtBefore(Store().Ledger().size()) {}

double Spender::Now() {
    return _driver.State("seconds").AsDouble();
}

// Nothing is waited for here: false means that the widget is not visible at this moment, or that
// another one covers it and would take the tap.
bool Spender::TapShown(const std::string& path) {
    const Handle<Widget> widget = WidgetSearch::FindVisible(path);
    if (!widget || WidgetSearch::CoverOf(*widget)) return false;
    _driver.Tap(*widget);
    return true;
}

// A late payment goes before a new purchase, and one call does at most one of the two, so that the
// goods of one are not counted for the other.
bool Spender::Act() {
    if (!CampEngine::IsInited() || !CampEngine::GetCamp()) return false;
    if (CompleteLate()) return true;
    if (Now() < _dueAt) return false;
    const std::vector<Kind> offered = Offered();
    if (offered.empty()) return false;
    // The next time is set before Buy runs, so an attempt that finds no button also uses up its
    // turn. With nothing on offer the method has already returned, and the purchase stays due
    // until something shows.
    _dueAt =
        Now() + FewestSecondsBetween + _driver.Chance().NextFraction() * (MostSecondsBetween - FewestSecondsBetween);
    // The upper bound has to be an excluded one, as the result is an index: three kinds give 0, 1
    // or 2.
    Buy(offered[_driver.Chance().NextInteger(0, static_cast<std::int64_t>(offered.size()))]);
    return true;
}

/// What the screen offers for money now: from a popup that sells one thing, or else from the buttons that open
/// the shop and the offers.
std::vector<Spender::Kind> Spender::Offered() {
    const std::string popup = _driver.State("popup").AsString();
    const Holdings held = Hold();
    if (popup == "Popup_Starter_Pack") return {Kind::Starter};
    if (popup == "DiamondPass_PopupNotice" && !held.premiumPass) return {Kind::Pass};
    if (popup == "Event_Onetimeoffer" && !held.offerBought) return {Kind::Offer};
    // Reached with a popup open when it is none of the three above or its thing is already bought;
    // the buttons behind it are then left alone.
    if (!popup.empty()) return {};
    const auto shows = [](std::string_view path) {
        const Handle<Widget> widget = WidgetSearch::FindVisible(path);
        return widget && !WidgetSearch::CoverOf(*widget);
    };
    std::vector<Kind> offered;
    const bool isHome = _driver.State("camp").AsString() == "MAIN";
    // The pack needs the main camp and the one-time offer needs another one, so these two never
    // stand in the same list.
    if (isHome && shows("btnMainShop/btnSelf")) offered.push_back(Kind::Pack);
    if (!held.premiumPass && shows("diamondPassPanel/btnSelf")) offered.push_back(Kind::Pass);
    if (!isHome && !held.offerBought && shows("oneTimeOffer/parts/btnSelf")) offered.push_back(Kind::Offer);
    if (shows("starterPackButton/btnSelf")) offered.push_back(Kind::Starter);
    return offered;
}

void Spender::Buy(Kind kind) {
    // Both marks are taken before any tap: Settle knows a new purchase by the ledger having grown,
    // and Book measures what came as the difference from these holdings.
    const Holdings before = Hold();
    const std::size_t ledgerBefore = Store().Ledger().size();
    int total = 0;
    for (const Answer& answer : Answers) total += answer.weight;
    std::int64_t pick = _driver.Chance().NextInteger(0, total);
    StoreOutcome outcome = StoreOutcome::Success;
    // The pick loses each weight in turn until it falls below zero. A pick of 7 goes 7 - 6 = 1, 1
    // - 1 = 0, 0 - 1 = -1 and lands on Decline; 0 to 5 give Success, 6 gives Cancel, 8 and 9 give
    // Pending.
    for (const Answer& answer : Answers) {
        if ((pick -= answer.weight) < 0) {
            outcome = answer.outcome;
            break;
        }
    }
    // The outcome has to be set before TapBuy, whose last tap starts the purchase that it answers.
    Store().SetOutcome(outcome);
    // Indexed by the value of Kind, so the order must follow the enum; at() throws if a kind is
    // added there without a name here.
    constexpr std::array Names{"a diamond pack", "the premium pass", "the one-time offer", "the starter pack"};
    _driver.Output() << fmt::format("autoplay: buy {}, and the store answers {}\n", Names.at(static_cast<int>(kind)),
                                    EnumName(outcome));
    if (!TapBuy(kind)) {
        _driver.Output() << "autoplay: no way to buy it shows\n";
        // The outcome waits for a purchase that did not come.
        Store().SetOutcome(StoreOutcome::Success);
        LeavePopups();
        return;
    }
    Settle(before, ledgerBefore);
}

bool Spender::TapBuy(Kind kind) {
    const auto waitFor = [&](std::string_view popup) {
        return _driver.WaitUntil([&] { return _driver.State("popup").AsString() == popup; }, ButtonSeconds);
    };
    // The check itself does the tapping. It is repeated until the widget is free, and the first
    // tap ends the wait, so one call taps at most once.
    const auto tapWhenShown = [&](const std::string& path) {
        bool tapped = false;
        _driver.WaitUntil([&] { return tapped = TapShown(path); }, ButtonSeconds);
        return tapped;
    };
    // Read before any tap: when the popup that sells the thing is already up, the steps that would
    // open it are skipped.
    const std::string popup = _driver.State("popup").AsString();
    switch (kind) {
        case Kind::Pack: {
            if (!TapShown("btnMainShop/btnSelf") || !waitFor("PopupMainShop")) return false;
            _driver.Wait(1);
            if (!tapWhenShown("tabWindow_MainShop/tab3")) return false;
            _driver.Wait(1);
            // Any pack that shows whole on the screen.
            std::vector<Handle<Widget>> prices;
            // Several slots can have a price label at this same path, so the widgets are gone
            // through one by one, where FindVisible would hand back a single one. Covered labels
            // are passed over, as a tap would not reach them.
            for (Handle<Widget>& price : World::Current().Scenes().FindAll<Widget>()) {
                if (WidgetSearch::HasPath(price->Object(), "ShopDiamondSlot/textPrice") &&
                    WidgetSearch::IsVisible(*price) && !WidgetSearch::CoverOf(*price)) {
                    prices.push_back(std::move(price));
                }
            }
            if (prices.empty()) return false;
            _driver.Tap(*prices[_driver.Chance().NextInteger(0, static_cast<std::int64_t>(prices.size()))]);
            return true;
        }
        case Kind::Pass:
            // The pass takes two popups: the button on DiamondPass_Main opens
            // DiamondPass_PopupNotice, which has the purchase button. Each must be up before its
            // button is looked for.
            if (popup != "DiamondPass_PopupNotice") {
                if (!TapShown("diamondPassPanel/btnSelf") || !waitFor("DiamondPass_Main")) return false;
                if (!tapWhenShown("DiamondPass_Main/activatePremiumPass") || !waitFor("DiamondPass_PopupNotice"))
                    return false;
            }
            return tapWhenShown("DiamondPass_PopupNotice/purchase");
        case Kind::Offer:
            if (popup != "Event_Onetimeoffer" &&
                (!TapShown("oneTimeOffer/parts/btnSelf") || !waitFor("Event_Onetimeoffer"))) {
                return false;
            }
            return tapWhenShown("Event_Onetimeoffer/btnPurchase");
        case Kind::Starter:
            if (popup != "Popup_Starter_Pack" &&
                (!TapShown("starterPackButton/btnSelf") || !waitFor("Popup_Starter_Pack"))) {
                return false;
            }
            return tapWhenShown("Popup_Starter_Pack/buttonBuy");
    }
    return false;
}

void Spender::Settle(const Holdings& before, std::size_t ledgerBefore) {
    // The newest entry is taken to be this purchase, which holds as long as one purchase runs at a
    // time. Deferred counts as an answer, while Open means that the game has yet to confirm it.
    const auto answered = [&] {
        const auto& ledger = Store().Ledger();
        if (ledger.size() == ledgerBefore) return false;
        return ledger.back().state != LedgerState::Open;
    };
    // A cancelled or declined purchase leaves the ledger as it was.
    if (!_driver.WaitUntil(answered, AnswerSeconds)) {
        _driver.Wait(1);
        if (Store().Ledger().size() == ledgerBefore) _driver.Output() << "autoplay: nothing was paid\n";
    }
    const auto& ledger = Store().Ledger();
    if (ledger.size() > ledgerBefore) {
        // A copy, because the game plays on in the waits below and the ledger may change
        // meanwhile.
        const LedgerEntry entry = ledger.back();
        if (entry.state == LedgerState::Deferred) {
            _driver.Output() << fmt::format("autoplay: {} waits for its payment\n", entry.transactionId);
            // Added at the end, so CompleteLate takes these in the order they were bought. There
            // is no receipt yet; Book makes it once the payment has come.
            _late.push_back({.transaction = entry.transactionId,
                             .product = entry.productId,
                             .at = Now() + LateSeconds + _driver.Chance().NextFraction() * MostSecondsBetween});
        } else if (entry.state == LedgerState::Open) {
            // No receipt is made on this path, so Audit will also count the purchase as delivered
            // 0 times.
            _faults.push_back(fmt::format("{} was paid and is still open after {} s",
                                          Line(entry.productId, entry.transactionId), AnswerSeconds));
        } else {
            // What a purchase hands over shows in a popup first, or flies in.
            _driver.Wait(2);
            LeavePopups();
            Book(entry.transactionId, entry.productId, before);
        }
    }
    // This also serves a cancelled or declined purchase, after which the shop or offer may still
    // be open. After a booked one it returns at once if nothing is left to close.
    LeavePopups();
}

bool Spender::CompleteLate() {
    // The front entry alone is looked at, so a later one whose time has come waits behind it. An
    // open popup or another camp puts the payment off to a later call.
    if (_late.empty() || Now() < _late.front().at || !_driver.State("popup").AsString().empty() ||
        _driver.State("camp").AsString() != "MAIN") {
        return false;
    }
    // Copied out before the erase, which destroys the entry's strings. The entry is gone even if a
    // step below fails, so each late payment is tried once.
    const auto [transaction, product, at] = _late.front();
    _late.erase(_late.begin());
    // Taken before Complete, since goods that are handed over at once would otherwise count as
    // held already.
    const Holdings before = Hold();
    _driver.Output() << fmt::format("autoplay: the payment of {} comes\n", transaction);
    if (!Store().Complete(transaction)) {
        _faults.push_back(
            fmt::format("{} waited for its payment and the store has no such purchase", Line(product, transaction)));
        return true;
    }
    // Some products are handed over at once; others ask first, on the claim popup.
    const auto confirmed = [&] {
        const LedgerEntry* entry = FindEntry(transaction);
        if (entry && entry->state == LedgerState::Confirmed) return true;
        // Closers does not list this popup, so LeavePopups would not close it. The tap is tried at
        // each check until the entry is confirmed.
        if (_driver.State("popup").AsString() == "PopupItempayment") TapShown("PopupItempayment/buttonClaim");
        return false;
    };
    if (!_driver.WaitUntil(confirmed, AnswerSeconds)) {
        _faults.push_back(fmt::format("{} was paid late and stays open", Line(product, transaction)));
        return true;
    }
    _driver.Wait(2);
    LeavePopups();
    Book(transaction, product, before);
    return true;
}

// Takes the holdings at the moment of the call, so the goods must have landed by then. The receipt
// is kept even when it differs from the payout, because Audit counts receipts to see that each
// payment was delivered once.
void Spender::Book(const std::string& transaction, const std::string& product, const Holdings& before) {
    const Holdings after = Hold();
    Receipt receipt{.transaction = transaction, .product = product, .diamonds = after.diamonds - before.diamonds};
    const Payout payout = PayoutOf(product);
    // Only ids that the product pays are counted. With 1 of an id before and 3 after, 2 were
    // gained. A gain of 0 is not entered, so goods that did not come are missing from the receipt
    // and the maps differ.
    for (const auto& [id, count] : payout.goods) {
        const auto had = before.goods.find(id);
        const auto has = after.goods.find(id);
        const int gained = (has != after.goods.end() ? has->second : 0) - (had != before.goods.end() ? had->second : 0);
        if (gained != 0) receipt.goods[id] = gained;
    }
    _driver.Output() << fmt::format("autoplay: {} brought {} diamonds and {}\n", Line(product, transaction),
                                    receipt.diamonds, Describe(receipt.goods));
    const std::string where = Line(product, transaction);
    if (receipt.diamonds != payout.diamonds) {
        _faults.push_back(
            fmt::format("{} brought {} diamonds where it pays {}", where, receipt.diamonds, payout.diamonds));
    }
    if (receipt.goods != payout.goods) {
        _faults.push_back(
            fmt::format("{} brought {} where it pays {}", where, Describe(receipt.goods), Describe(payout.goods)));
    }
    // Holdings has no mark for a diamond pack, so a pack passes this check.
    const bool isMarked = payout.kind == Kind::Pass      ? after.premiumPass
                          : payout.kind == Kind::Offer   ? after.offerBought
                          : payout.kind == Kind::Starter ? after.starterBought
                                                         : true;
    if (!isMarked) _faults.push_back(fmt::format("{} was delivered and is not marked bought", where));
    _receipts.push_back(std::move(receipt));
}

// Closing one popup can uncover or bring up another, so the name is read anew in each of at most
// six rounds. No popup, or one that Closers does not list, ends the loop.
void Spender::LeavePopups() {
    for (int tries = 0; tries < 6; ++tries) {
        const std::string popup = _driver.State("popup").AsString();
        const auto closer = std::ranges::find(Closers, popup, &std::pair<std::string_view, std::string_view>::first);
        if (closer == Closers.end()) return;
        // Escape is the way out when the closing button is not visible or is covered.
        if (!TapShown(fmt::format("{}/{}", popup, closer->second))) _driver.Press(Key::Escape);
        _driver.Wait(1);
    }
}

Spender::Holdings Spender::Hold() {
    Holdings held;
    // Until the globals are registered there is nothing to read, and the holdings stay at zero and
    // unmarked.
    if (!Global::Registered()) return held;
    DataManager& data = Global::DataMgr();
    if (const auto user = data.CurUserData()) held.diamonds = user->Diamond;
    if (CampEngine::IsInited() && CampEngine::GetCamp()) {
        // Board, bubbles and reward queue go into one sum, so an object that moves from one to
        // another looks like neither a gain nor a loss.
        for (const auto& object : CampEngine::GetCamp()->GetAllCampObjects()) {
            if (object) ++held.goods[object->ObjectID()];
        }
    }
    if (const auto& floating = data.FloatingData()) {
        for (const auto& bubble : floating->Datas) {
            if (!bubble) continue;
            for (const auto* list : {&bubble->ObjectDatas, &bubble->OverlappingData}) {
                for (const auto& record : *list) {
                    if (record) ++held.goods[record->ObjectID];
                }
            }
        }
    }
    if (const auto& rewards = data.RewardData()) {
        for (const auto& entry : rewards->Datas) {
            // One queued reward can stand for several objects, so its count is added, where the
            // board and the bubbles add one for each object.
            if (entry) held.goods[entry->_reward.RewardObjectID] += entry->_reward.Count;
        }
    }
    held.premiumPass = _driver.State("dpPremium").AsBool();
    held.offerBought = _driver.State("eventRun.offerBought").AsBool();
    if (const auto& contents = data.SystemContentsUserData(); contents && contents->starterPack)
        held.starterBought = contents->starterPack->isPurchase;
    return held;
}

// The tables are asked in turn, and the first that knows the product decides. A product that none
// knows comes back as a Pack that pays nothing, so Book reports any diamonds it brought.
Spender::Payout Spender::PayoutOf(const std::string& product) {
    const SpecManager& specs = Global::SpecMgr();
    Payout payout;
    if (const auto pack = specs.TryGetDiamonShopSpecByPID(product)) {
        payout.diamonds = pack->DiamondCount;
        for (const DiamondShopBonus& bonus : pack->BonusList) {
            // Bonuses that are not objects are left out, as Hold counts goods by object id. Rows
            // with the same id are added up: 1 and 2 make 3.
            if (bonus.Count > 0 && Utils::IsObjectID(bonus.BonusID)) payout.goods[bonus.BonusID] += bonus.Count;
        }
    } else if (const auto offer = specs.TryGetventOnetimeOfferSpecByPID(product)) {
        payout.kind = Kind::Offer;
        for (const EventOnetimeOfferItem& item : offer->Items) {
            if (item.Count > 0) payout.goods[item.ObjectID] += item.Count;
        }
    } else if (FindByPID(specs.TryGetStarterPackList(), product)) {
        payout.kind = Kind::Starter;
        payout.diamonds = ModuleStarterPack::Diamonds;
        const ModuleStarterPack& pack = CampEngine::Mod_StarterPack();
        // The two lists belong together by index, and the shorter one sets the end.
        for (std::size_t i = 0; i < pack.RewardList.size() && i < pack.RewardCountList.size(); ++i)
            payout.goods[pack.RewardList[i]] += pack.RewardCountList[i];
    } else if (std::ranges::any_of(specs.TryGetDiamondPassSpecs(),
                                   [&](const auto& pass) { return pass && pass->pid == product; })) {
        // The pass has no diamonds or goods to compare; Book looks at its premium mark instead.
        payout.kind = Kind::Pass;
    }
    return payout;
}

void Spender::Audit() {
    // What the save holds, as the next start reads it.
    _driver.Relaunch();
    _driver.Run("lobby");
    _driver.Wait(3);
    std::vector<std::string> paid;
    // What an earlier player of the same script bought is in the save, but this one did not see it come.
    std::vector<std::string> paidHere;
    const auto& ledger = Store().Ledger();
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const LedgerEntry& entry = ledger[i];
        const std::string line = Line(entry.productId, entry.transactionId);
        // An open purchase is a fault and still counts as paid, so the save must have it too. A
        // deferred one is left out, and if the save has it, it shows up below as never paid.
        if (entry.state == LedgerState::Open)
            _faults.push_back(fmt::format("{} is paid and still open at the store", line));
        if (entry.state == LedgerState::Deferred) continue;
        paid.push_back(line);
        if (i >= _boughtBefore) paidHere.push_back(line);
    }
    std::vector<std::string> history;
    if (const auto& records = Global::DataMgr().InappPurchaseData()) {
        for (const InAppPurchaseResultData& record : records->listInAppPurchaseResult)
            history.push_back(Line(record.productID, record.transactionID));
    }
    // adjacent_find sees only neighbours and set_difference needs sorted input, so both lists are
    // sorted first.
    std::ranges::sort(paid);
    std::ranges::sort(history);
    // Going on from twice + 1 reports each extra copy: three equal lines give two faults.
    // set_difference pairs copies one to one, so an extra copy also ends up in unpaid.
    for (auto twice = std::ranges::adjacent_find(history); twice != history.end();
         twice = std::ranges::adjacent_find(twice + 1, history.end())) {
        _faults.push_back(fmt::format("{} is in the purchase history twice", *twice));
    }
    std::vector<std::string> missing;
    std::vector<std::string> unpaid;
    std::ranges::set_difference(paid, history, std::back_inserter(missing));
    std::ranges::set_difference(history, paid, std::back_inserter(unpaid));
    for (const std::string& line : missing) _faults.push_back(fmt::format("{} is paid and the save lacks it", line));
    for (const std::string& line : unpaid) _faults.push_back(fmt::format("{} is in the save and was never paid", line));
    // Each payment was seen to bring its goods once.
    std::multiset<std::string> booked;
    for (const Receipt& receipt : _receipts) booked.insert(Line(receipt.product, receipt.transaction));
    int diamonds = 0;
    for (const std::string& line : paidHere) {
        // The multiset keeps repeats: a purchase booked twice gives 2 and one that was not booked
        // gives 0, and both are faults.
        const std::size_t seen = booked.count(line);
        if (seen != 1) _faults.push_back(fmt::format("{} is paid and was delivered {} times", line, seen));
        // The part before the first space is the product, so "pack1 t7" is looked up as "pack1".
        diamonds += PayoutOf(line.substr(0, line.find(' '))).diamonds;
    }
    int received = 0;
    for (const Receipt& receipt : _receipts) received += receipt.diamonds;
    if (received != diamonds) {
        _faults.push_back(
            fmt::format("the purchases brought {} diamonds where the ledger pays for {}", received, diamonds));
    }
    _driver.Output() << fmt::format(
        "autoplay: spent: {} purchases paid, {} waiting for their payment, {} diamonds from the store; the save {}\n",
        paid.size(), _late.size(), received, _faults.empty() ? "matches the ledger" : "differs from the ledger");
    // The list also holds what Settle, CompleteLate and Book noted during play. Every fault is
    // printed, while the exception carries the first.
    if (!_faults.empty()) {
        for (const std::string& fault : _faults) _driver.Output() << "autoplay: FAULT " << fault << '\n';
        throw DriveError(fmt::format("the save differs from the store's ledger: {}", _faults.front()));
    }
}
