#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/Owner.h"
#include "base/files/FileSystem.h"
#include "engine/routines/Routine.h"
#include "platform/services/StoreProduct.h"
#include "platform/store/PurchaseStore.h"

/// What the scripted store answers to the next purchase; to a `Silent` one it never answers.
NAMED_ENUM(StoreOutcome, Success, Cancel, Decline, Pending, Silent);
/// How the scripted store answers the next set-up: at once, with a failure, or only after a long silence.
NAMED_ENUM(StoreSetupOutcome, Normal, Fail, Silent);
/// Whether a purchase asks the player on a sheet over the game, or answers as a script told it.
NAMED_ENUM(DesktopStoreForm, Scripted, Sheet);
/// Where a purchase stands: waiting for its payment, paid and open, or confirmed by the game.
NAMED_ENUM(LedgerState, Deferred, Open, Confirmed);

/// One purchase that the test store has taken.
struct LedgerEntry {
    std::string transactionId;
    std::string productId;
    LedgerState state = LedgerState::Open;
};

/// The desktop's store. It takes no money: prices come from a list in the content, and its ledger of purchases is a
/// file in the data folder that is always written whole. A purchase stays open until the game confirms it, and is
/// delivered again after every set-up. In its `Sheet` form a purchase asks the player on a sheet over the game; in
/// its `Scripted` form it answers as it was told.
class DesktopStore : public PurchaseStore, public Owner {
public:
    using Form = DesktopStoreForm;

    /// The silence of a `Silent` set-up, in game seconds.
    static constexpr double SilentSetupSeconds = 8;

    /// `prices` holds lines `product id = price in dollars | title`, the title being optional. A ledger that cannot be
    /// read is set aside, never overwritten.
    DesktopStore(Path ledger, const Path& prices, Form form);

    void Initialize(StoreListener& listener, std::vector<StoreProductDefinition> products) override;
    void Detach(const StoreListener& listener) override;
    const StoreProduct* FindProduct(std::string_view productId) const override;
    bool HasCatalogue() const override { return _isSetUp; }
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view productId, std::string_view transactionId = {}) override;
    void FetchAdditionalProducts(std::vector<StoreProductDefinition> products, Callback<> onSuccess,
                                 Callback<StoreSetupFailure, std::string> onFail) override;

    // For the driver and the tests.
    /// Once, for the next purchase of the scripted form.
    void SetOutcome(StoreOutcome outcome) { _outcome = outcome; }
    /// Once, for the next set-up.
    void SetSetupOutcome(StoreSetupOutcome outcome) { _setupOutcome = outcome; }
    /// Once, for the next fetch of further products.
    void FailNextFetch() { _failsNextFetch = true; }
    /// Whether the purchases that start from now on ask on the sheet or answer as scripted.
    void SetForm(Form form) { _form = form; }
    /// Takes the payment of a deferred purchase (by transaction or product id) and delivers it; false when none waits.
    bool Complete(std::string_view id);
    /// A purchase that the player made elsewhere, paid and delivered now without a request; false for an unknown
    /// product.
    bool Deliver(std::string_view productId);
    const std::vector<LedgerEntry>& Ledger() const { return _ledger; }
    /// One line per purchase that is not confirmed yet.
    std::string DescribeOpen() const;

private:
    void ReadLedger();
    void WriteLedger() const;
    std::string NewTransactionId();
    LedgerEntry* FindOpen(std::string_view productId, bool deferredToo);
    StoreProduct MakeProduct(const StoreProductDefinition& definition) const;
    /// Hands one paid purchase to the game; confirms it when the game says it is complete.
    void DeliverEntry(const std::string& transactionId);
    void Fail(std::string productId, PurchaseFailureReason reason, std::string message);
    void Pay(const std::string& productId);
    Routine SetUp(std::vector<StoreProductDefinition> products, StoreSetupOutcome outcome);
    Routine AskOnSheet(std::string productId);

    Path _ledgerFile;
    Form _form;
    std::map<std::string, std::string, std::less<>> _prices;
    std::map<std::string, std::string, std::less<>> _titles;
    /// What each product gives, as its sheet says it.
    std::map<std::string, std::string, std::less<>> _descriptions;
    StoreListener* _listener = nullptr;
    bool _isSetUp = false;
    std::map<std::string, StoreProduct, std::less<>> _catalogue;
    std::vector<LedgerEntry> _ledger;
    std::int64_t _nextNumber = 1;
    /// Whether the ledger may be written: false after it could not be read.
    bool _isLedgerWritable = true;

    std::optional<StoreOutcome> _outcome;
    std::optional<StoreSetupOutcome> _setupOutcome;
    bool _failsNextFetch = false;
};
