/*
 * Plays a store on the desktop: a price list becomes a catalogue, and each purchase taken becomes
 * a ledger entry that ends as `Confirmed`. `Initialize` comes first, since requests are refused
 * until its routine has filled the catalogue. A paid request is written to the ledger, handed to
 * the listener a frame later, and closed by the listener's answer or by `ConfirmPendingPurchase`.
 * Refusals also wait a frame, while `Complete` and `Deliver` call the listener directly. Routines
 * carry transaction ids, not pointers to entries, because the ledger may grow and move its entries
 * meanwhile.
 */
#include "platform/store/DesktopStore.h"

#include "base/Guard.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/codec/Json.h"
#include "base/text/Parse.h"
#include "base/time/DateTime.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "platform/store/TestStoreSheet.h"

namespace {

// The result is a view into `text`, not a copy, so it must not outlive it. Stripping "\r" lets a
// list with Windows line ends read like any other.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Without this, a blank text would pass npos to `substr`, which throws.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

/// Dollars with at most two decimals, as "4.99"; none for anything else.
std::optional<double> ReadDollars(std::string_view text) {
    const std::optional<double> value = Text::TryParse<double>(text);
    // Both ends belong to the range: 0 is a price, 10000.01 is not.
    if (!value || *value < 0 || *value > 10000) return std::nullopt;
    return value;
}

}  // namespace

// A line `gems = 4.99 | Bag of gems | 100 gems` gives the price "4.99", the title "Bag of gems"
// and the description "100 gems". Prices stay text here; `MakeProduct` turns them into numbers and
// reports a bad one. `emplace` keeps what is there, so the first price given for an id holds.
DesktopStore::DesktopStore(Path ledger, const Path& prices, Form form) : _ledgerFile(std::move(ledger)), _form(form) {
    if (const auto text = Files::ReadIfExists(prices)) {
        // `rest`, `line` and the views cut from them all point into this string, so it has to live
        // through the whole loop.
        const std::string all(text->begin(), text->end());
        std::string_view rest = all;
        while (!rest.empty()) {
            const auto end = rest.find('\n');
            // When no newline is left, `end` is npos and `substr` takes all that remains, so a
            // last line without a line end still counts.
            const std::string_view line = Trim(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
            if (line.empty() || line.front() == '#') continue;
            const auto equals = line.find('=');
            if (equals == std::string_view::npos) continue;
            // After the price, a bar may give the name that the store's sheet shows, and a second one what it gives.
            const std::string id(Trim(line.substr(0, equals)));
            const std::string_view value = line.substr(equals + 1);
            const auto bar = value.find('|');
            // Without a bar, `bar` is npos and the whole value is the price.
            _prices.emplace(id, std::string(Trim(value.substr(0, bar))));
            if (bar == std::string_view::npos) continue;
            const std::string_view named = value.substr(bar + 1);
            const auto second = named.find('|');
            _titles.emplace(id, std::string(Trim(named.substr(0, second))));
            if (second != std::string_view::npos)
                _descriptions.emplace(id, std::string(Trim(named.substr(second + 1))));
        }
    } else {
        Log::Warning("Test store: no price list at {}; nothing can be bought", prices.string());
    }
    ReadLedger();
}

// The ledger.

void DesktopStore::ReadLedger() {
    std::optional<Bytes> bytes;
    try {
        bytes = Files::ReadIfExists(_ledgerFile);
    } catch (const std::exception& error) {
        Log::Error("Test store: the ledger cannot be read, and is left alone: {}", error.what());
        // The store goes on with an empty ledger in memory. With the flag down, `WriteLedger`
        // cannot replace a file whose contents are unknown.
        _isLedgerWritable = false;
        return;
    }
    // No file means a first run: the ledger is empty, numbering starts at 1, and the first write
    // creates the file.
    if (!bytes) return;

    const auto json = Json::TryParse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const Json* purchases = json && json->IsObject() ? json->Find("purchases") : nullptr;
    if (!json || !purchases || !purchases->IsArray()) {
        // Keep the broken file for whoever looks into it, and start a new ledger beside it.
        Path aside = _ledgerFile;
        // Adds to the file name itself, without a separator: "ledger.json" becomes
        // "ledger.json.unreadable".
        aside += ".unreadable";
        Log::Error("Test store: the ledger {} is broken; it is kept as {} and a new one is started",
                   _ledgerFile.string(), aside.string());
        try {
            Files::Move(_ledgerFile, aside);
        } catch (const std::exception& error) {
            Log::Error("Test store: the broken ledger cannot be set aside, and is left alone: {}", error.what());
            // The broken file is still at the ledger's path, so the next write would destroy it.
            _isLedgerWritable = false;
        }
        return;
    }
    // The next number is never below 1, whatever the file says.
    _nextNumber = std::max<std::int64_t>(1, json->Get("next").AsInt64(1));
    for (const Json& element : purchases->Elements()) {
        LedgerEntry entry{.transactionId = element.Get("transaction").AsString(),
                          .productId = element.Get("product").AsString()};
        const auto state = TryParseEnum<LedgerState>(element.Get("state").AsString());
        if (state) entry.state = *state;
        // A skipped line does not enter `_ledger`, so the next write leaves it out of the file;
        // the log message keeps its text.
        if (entry.transactionId.empty() || entry.productId.empty() || !state) {
            Log::Error("Test store: a ledger line without transaction, product or state is skipped: {}",
                       element.Dump());
            continue;
        }
        _ledger.push_back(std::move(entry));
    }
}

void DesktopStore::WriteLedger() const {
    // The change that led here still holds in memory for this run.
    if (!_isLedgerWritable) {
        Log::Error("Test store: the ledger is not written, as the one on disk could not be read");
        return;
    }
    Json::Array purchases;
    for (const LedgerEntry& entry : _ledger) {
        purchases.emplace_back(Json::Object{
            {"transaction", entry.transactionId}, {"product", entry.productId}, {"state", EnumName(entry.state)}});
    }
    // The counter is saved with the purchases, so numbering goes on after a restart instead of
    // starting over.
    const Json ledger(Json::Object{{"next", _nextNumber}, {"purchases", std::move(purchases)}});
    Files::WriteText(_ledgerFile, ledger.Dump(1));
}

std::string DesktopStore::NewTransactionId() {
    // The number counts within this ledger; the random part keeps the ids apart from those of a ledger that was lost.
    // It is drawn from the game's own chance, so that a run with a given seed pays with the same ids.
    const auto salt = static_cast<unsigned>(Random::Range(std::int64_t{0}, std::int64_t{1} << 32));
    // Number 7 with salt 0x1a2b gives "QS000007-00001a2b". The raised counter reaches the disk
    // only with the next `WriteLedger`, so callers add their entry and write straight after.
    return fmt::format("QS{:06}-{:08x}", _nextNumber++, salt);
}

// Gives the oldest match, or null. The pointer leads into the `_ledger` vector and is good only
// until an entry is added.
LedgerEntry* DesktopStore::FindOpen(std::string_view productId, bool deferredToo) {
    for (LedgerEntry& entry : _ledger) {
        if (entry.productId != productId) continue;
        if (entry.state == LedgerState::Open || (deferredToo && entry.state == LedgerState::Deferred)) return &entry;
    }
    return nullptr;
}

std::string DesktopStore::DescribeOpen() const {
    std::string text;
    for (const LedgerEntry& entry : _ledger) {
        if (entry.state == LedgerState::Confirmed) continue;
        text += fmt::format("{} {} {}\n", entry.transactionId, entry.productId, entry.state);
    }
    return text;
}

// The catalogue.

StoreProduct DesktopStore::MakeProduct(const StoreProductDefinition& definition) const {
    StoreProduct product{.id = definition.id, .storeSpecificId = definition.id, .type = definition.type};
    for (const auto& [store, id] : definition.storeIds) {
        if (store == "GooglePlay") product.storeSpecificId = id;
    }
    const auto found = _prices.find(definition.id);
    // The product is returned all the same, with `availableToPurchase` still false: `FindProduct`
    // knows it, but `InitiatePurchase` refuses it.
    if (found == _prices.end()) {
        Log::Warning("Test store: {} has no price, so it cannot be bought", definition.id);
        return product;
    }
    const auto dollars = ReadDollars(found->second);
    if (!dollars) {
        Log::Error("Test store: the price \"{}\" of {} is not an amount of dollars, so it cannot be bought",
                   found->second, definition.id);
        return product;
    }
    product.availableToPurchase = true;
    product.localizedPrice = *dollars;
    // Always two decimals: 4.5 shows as "$4.50".
    product.localizedPriceString = fmt::format("${:.2f}", *dollars);
    product.isoCurrencyCode = "USD";
    if (const auto title = _titles.find(definition.id); title != _titles.end()) product.localizedTitle = title->second;
    if (const auto words = _descriptions.find(definition.id); words != _descriptions.end()) {
        product.localizedDescription = words->second;
    }
    return product;
}

const StoreProduct* DesktopStore::FindProduct(std::string_view productId) const {
    // Callers get null before the set-up has finished, just as for an unknown id. Afterwards the
    // pointer stays good while other products are added, since a map does not move its elements.
    if (!_isSetUp) return nullptr;
    const auto found = _catalogue.find(productId);
    return found == _catalogue.end() ? nullptr : &found->second;
}

// Set-up.

void DesktopStore::Initialize(StoreListener& listener, std::vector<StoreProductDefinition> products) {
    _listener = &listener;
    // The outcome is taken now, not when the routine gets to it, so one that is set after this
    // call waits for the set-up after this one.
    const StoreSetupOutcome outcome = _setupOutcome.value_or(StoreSetupOutcome::Normal);
    _setupOutcome.reset();
    StartRoutine(this, SetUp(std::move(products), outcome));
}

void DesktopStore::Detach(const StoreListener& listener) {
    // A listener that has already been replaced must not cut off its successor.
    if (_listener == &listener) _listener = nullptr;
}

Routine DesktopStore::SetUp(std::vector<StoreProductDefinition> products, StoreSetupOutcome outcome) {
    if (outcome == StoreSetupOutcome::Silent) {
        // A silent set-up is only late: after the wait it goes on like a normal one.
        co_await Seconds(SilentSetupSeconds);
    } else {
        co_await NextFrame();
    }
    // The listener may have detached during the wait. The store then stays without a catalogue
    // until `Initialize` is called again.
    if (!_listener) co_return;
    if (outcome == StoreSetupOutcome::Fail) {
        Log::Info("Test store: the set-up fails, as it was told to");
        _listener->OnInitializeFailed(StoreSetupFailure::PurchasingUnavailable, "The test store was told to fail");
        co_return;
    }
    for (const StoreProductDefinition& definition : products) _catalogue[definition.id] = MakeProduct(definition);
    // Set before the listener hears of it, so that it can look up products and start purchases
    // from within `OnInitialized`.
    _isSetUp = true;
    _listener->OnInitialized();

    // Every purchase that is still open comes again.
    std::vector<std::string> open;
    // The ids are copied out first, because the game may start another purchase while it handles
    // one, and the grown `_ledger` would break a loop over it. Deferred purchases are left out
    // until their payment comes.
    for (const LedgerEntry& entry : _ledger) {
        if (entry.state == LedgerState::Open) open.push_back(entry.transactionId);
    }
    for (const std::string& transactionId : open) DeliverEntry(transactionId);
}

void DesktopStore::FetchAdditionalProducts(std::vector<StoreProductDefinition> products, Callback<> onSuccess,
                                           Callback<StoreSetupFailure, std::string> onFail) {
    // Taken and cleared at the call, so that of two fetches in the same frame only the first one
    // fails.
    const bool fails = std::exchange(_failsNextFetch, false);
    // The lambda captures nothing and gets everything as parameters. A coroutine keeps its
    // parameters in its own frame, while captures would vanish with the temporary lambda at the
    // first wait.
    StartRoutine(this,
                 [](DesktopStore* store, std::vector<StoreProductDefinition> products, bool fails, Callback<> onSuccess,
                    Callback<StoreSetupFailure, std::string> onFail) -> Routine {
                     co_await NextFrame();
                     if (fails || !store->_isSetUp) {
                         onFail(StoreSetupFailure::NoProductsAvailable, "The test store was told to fail this fetch");
                         co_return;
                     }
                     for (const StoreProductDefinition& definition : products) {
                         store->_catalogue[definition.id] = store->MakeProduct(definition);
                     }
                     onSuccess();
                 }(this, std::move(products), fails, std::move(onSuccess), std::move(onFail)));
}

// Purchases.

void DesktopStore::InitiatePurchase(std::string_view productId) {
    // The routines below run after this call has returned, when the caller's text may be gone, so
    // they work from a copy.
    const std::string id(productId);
    const StoreProduct* product = FindProduct(id);
    // Asked before the product is looked at, since `FindProduct` also gives null before the
    // set-up, and the game would then hear the wrong reason.
    if (!_isSetUp) return Fail(id, PurchaseFailureReason::PurchasingUnavailable, "The store is not set up");
    if (!product || !product->availableToPurchase) {
        return Fail(id, PurchaseFailureReason::ProductUnavailable, "The store does not sell it");
    }
    // A deferred purchase blocks a new one just as a paid one does, so a product has at most one
    // unfinished purchase from requests made in the scripted form.
    if (const LedgerEntry* open = FindOpen(id, true)) {
        // The paid one comes back to the game after the refusal.
        const bool isPaid = open->state == LedgerState::Open;
        const std::string transactionId = open->transactionId;
        Fail(id, PurchaseFailureReason::ExistingPurchasePending, "An earlier purchase of it is not finished");
        if (isPaid) {
            StartRoutine(this, [](DesktopStore* store, std::string transactionId) -> Routine {
                // `Fail` waits one frame and this waits two, which puts the refusal before the
                // delivery.
                co_await NextFrame();
                co_await NextFrame();
                store->DeliverEntry(transactionId);
            }(this, transactionId));
        }
        return;
    }

    // The sheet form leaves `_outcome` untouched; a scripted answer waits until the form is
    // switched back.
    if (_form == Form::Sheet) {
        StartRoutine(this, AskOnSheet(id));
        return;
    }
    const StoreOutcome outcome = _outcome.value_or(StoreOutcome::Success);
    // Used up only here, so a purchase refused further up does not spend the scripted answer.
    _outcome.reset();
    switch (outcome) {
        case StoreOutcome::Success: return Pay(id);
        case StoreOutcome::Cancel: return Fail(id, PurchaseFailureReason::UserCancelled, "The player cancelled");
        case StoreOutcome::Decline: return Fail(id, PurchaseFailureReason::PaymentDeclined, "The payment was declined");
        case StoreOutcome::Pending:
            // The game hears of a failure, yet the entry stays in the ledger. `Complete` later
            // turns it to `Open` and delivers it.
            _ledger.push_back({.transactionId = NewTransactionId(), .productId = id, .state = LedgerState::Deferred});
            WriteLedger();
            Log::Info("Test store: the purchase of {} waits for its payment ({})", id, _ledger.back().transactionId);
            return Fail(id, PurchaseFailureReason::PaymentPending, "The payment is pending");
        case StoreOutcome::Silent: Log::Info("Test store: the purchase of {} is never answered", id); return;
    }
}

Routine DesktopStore::AskOnSheet(std::string productId) {
    co_await NextFrame();
    // Looked up again after the wait, so no pointer has to be carried over from
    // `InitiatePurchase`.
    const StoreProduct* product = FindProduct(productId);
    if (!product) co_return Fail(productId, PurchaseFailureReason::ProductUnavailable, "The store does not sell it");
    const Handle<TestStoreSheet> sheet = Template::Get("TestStoreSheet").Instantiate<TestStoreSheet>();
    // The player may take any time to answer, so the sheet has to outlive a change of scene.
    World::Current().Scenes().KeepAcrossLoads(sheet->Object());
    sheet->SetProduct(product->localizedTitle.empty() ? product->id : product->localizedTitle,
                      product->localizedDescription, product->localizedPriceString);
    // A sheet that is destroyed from elsewhere also ends the wait, and then counts as cancelled.
    co_await Until([sheet] { return !sheet || sheet->Answer() != TestStoreSheet::Waiting; });
    // The answer has to be read before the sheet is destroyed.
    const bool bought = sheet && sheet->Answer() == TestStoreSheet::Bought;
    if (sheet) sheet->Object().Destroy();
    if (bought) {
        Pay(productId);
    } else {
        Fail(productId, PurchaseFailureReason::UserCancelled, "The player cancelled");
    }
}

void DesktopStore::Pay(const std::string& productId) {
    _ledger.push_back({.transactionId = NewTransactionId(), .productId = productId, .state = LedgerState::Open});
    const std::string transactionId = _ledger.back().transactionId;
    // Written before the delivery: if the game quits in between, the entry is still `Open` on
    // disk, and the next set-up delivers it.
    WriteLedger();
    Log::Info("Test store: {} is paid ({})", productId, transactionId);
    StartRoutine(this, [](DesktopStore* store, std::string transactionId) -> Routine {
        co_await NextFrame();
        store->DeliverEntry(transactionId);
    }(this, transactionId));
}

// Leaves the ledger alone. The texts are taken by value and moved into the routine, which outlives
// this call.
void DesktopStore::Fail(std::string productId, PurchaseFailureReason reason, std::string message) {
    StartRoutine(
        this,
        [](DesktopStore* store, std::string productId, PurchaseFailureReason reason, std::string message) -> Routine {
            co_await NextFrame();
            // Checked after the wait, as the listener may have detached in that frame.
            if (store->_listener) store->_listener->OnPurchaseFailed(productId, reason, message);
        }(this, std::move(productId), reason, std::move(message)));
}

void DesktopStore::DeliverEntry(const std::string& transactionId) {
    if (!_listener) return;
    const auto find = [this, &transactionId]() -> LedgerEntry* {
        for (LedgerEntry& entry : _ledger) {
            if (entry.transactionId == transactionId) return &entry;
        }
        return nullptr;
    };
    const LedgerEntry* entry = find();
    // Several deliveries of one purchase may be under way; once it is confirmed, the later ones
    // end here.
    if (!entry || entry->state != LedgerState::Open) return;
    // A copy, because `ProcessPurchase` may start a purchase that makes `_ledger` grow, after
    // which `entry` would point nowhere.
    const StorePurchase purchase{.productId = entry->productId, .transactionId = entry->transactionId};
    // Stands if the call gives no answer, so the purchase stays open and comes again after the
    // next set-up.
    PurchaseProcessing answer = PurchaseProcessing::Pending;
    Guard("the store's purchase", [&] { answer = _listener->ProcessPurchase(purchase); });
    // The game may have confirmed it meanwhile; that holds whatever it answers.
    if (answer == PurchaseProcessing::Complete) ConfirmPendingPurchase(purchase.productId, purchase.transactionId);
}

// An empty `transactionId` confirms the oldest open purchase of the product. Only `Open` entries
// count, so a second confirmation changes nothing and a deferred purchase cannot be confirmed
// before it is paid.
void DesktopStore::ConfirmPendingPurchase(std::string_view productId, std::string_view transactionId) {
    for (LedgerEntry& entry : _ledger) {
        if (entry.productId != productId || entry.state != LedgerState::Open) continue;
        if (!transactionId.empty() && entry.transactionId != transactionId) continue;
        entry.state = LedgerState::Confirmed;
        WriteLedger();
        Log::Info("Test store: {} is confirmed ({})", entry.productId, entry.transactionId);
        return;
    }
}

bool DesktopStore::Complete(std::string_view id) {
    for (LedgerEntry& entry : _ledger) {
        if (entry.state != LedgerState::Deferred || (entry.transactionId != id && entry.productId != id)) continue;
        entry.state = LedgerState::Open;
        const std::string transactionId = entry.transactionId;
        WriteLedger();
        Log::Info("Test store: the payment of {} has come ({})", entry.productId, transactionId);
        // Before the set-up the entry is only marked `Open`, and `SetUp` delivers it. `entry` must
        // not be used after this call, since the game may add to the ledger during it.
        if (_isSetUp) DeliverEntry(transactionId);
        return true;
    }
    return false;
}

bool DesktopStore::Deliver(std::string_view productId) {
    // Before the set-up there is no catalogue to check against, so every id is accepted and
    // recorded. Afterwards the product must be known, but it need not have a price.
    if (_isSetUp && !FindProduct(productId)) return false;
    _ledger.push_back(
        {.transactionId = NewTransactionId(), .productId = std::string(productId), .state = LedgerState::Open});
    const std::string transactionId = _ledger.back().transactionId;
    WriteLedger();
    Log::Info("Test store: {} was bought elsewhere ({})", productId, transactionId);
    if (_isSetUp) DeliverEntry(transactionId);
    return true;
}
