// The test store, as a script drives it.
#include "core/Global.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/templates/Template.h"
#include "platform/store/DesktopStore.h"
#include "platform/store/TestStoreSheet.h"
#include "save/DataManager.h"
#include "save/player/MPInAppPurchaseData.h"
#include "shop/InAppPurchaser.h"

namespace {

// Throws std::bad_cast when the ambient store is not the desktop one, so these commands and keys
// work with that store alone.
DesktopStore& Store() {
    return dynamic_cast<DesktopStore&>(Ambient<PurchaseStore>::Get());
}

// Words with an action of their own are handled first and return; whatever is left is read as a
// StoreOutcome. A new word must therefore be handled above that last step, or it ends as an
// unknown word.
void Script(Driver& driver, Arguments& arguments) {
    const std::string word = arguments.Word();
    DesktopStore& store = Store();
    if (word == "fail-setup") return store.SetSetupOutcome(StoreSetupOutcome::Fail);
    if (word == "silent-setup") return store.SetSetupOutcome(StoreSetupOutcome::Silent);
    if (word == "fail-fetch") return store.FailNextFetch();
    if (word == "sheet") return store.SetForm(DesktopStoreForm::Sheet);
    if (word == "scripted") return store.SetForm(DesktopStoreForm::Scripted);
    if (word == "complete") {
        const std::string id = arguments.Word();
        // A refusal by the store becomes an exception, so a script with a wrong id stops here
        // instead of playing on without the payment.
        if (!store.Complete(id)) throw std::runtime_error("store: no purchase of " + id + " waits for its payment");
        return;
    }
    if (word == "deliver") {
        const std::string id = arguments.Word();
        if (!store.Deliver(id)) throw std::runtime_error("store: " + id + " is no product of the store");
        return;
    }
    if (word == "buy") {
        // As the diamond shop's cell starts a purchase.
        Global::IAPMgr().PurchaseDiamond(arguments.Word(), {}, {});
        return;
    }
    if (word == "open") {
        // DescribeOpen's text is printed as it comes, and an empty one is replaced by a line of
        // its own, so the command always answers something.
        const std::string open = store.DescribeOpen();
        driver.Output() << (open.empty() ? std::string("store: nothing is open\n") : open);
        return;
    }
    // The words success, cancel, decline, pending and silent from the help text arrive here.
    const auto outcome = TryParseEnum<StoreOutcome>(word, true);
    if (!outcome) throw std::runtime_error("store: unknown word " + word);
    store.SetOutcome(*outcome);
}

const Register<Command> Command_(
    "store", {"success|cancel|decline|pending|silent|fail-setup|silent-setup|fail-fetch | sheet|scripted | "
              "complete ID | deliver ID | buy ID | open",
              "what the test store answers next; whether it asks on its sheet from now on; finish "
              "a pending payment (by transaction or product id); a purchase made elsewhere; buy a "
              "diamond pack as its shop cell does; list the purchases not yet confirmed",
              Script});

// Open and confirmed purchases both count as paid; a deferred one joins the list once its state
// changes. The entries have the form "product transaction" in ledger order, the same form as
// purchaseHistory, so that a script can compare the two.
struct Paid {
    Json operator()(Driver&) const {
        Json::Array paid;
        for (const LedgerEntry& entry : Store().Ledger()) {
            if (entry.state != LedgerState::Deferred) paid.emplace_back(entry.productId + " " + entry.transactionId);
        }
        return Json(std::move(paid));
    }
};

const Register<StateKey> OpenCount("storeOpen", {[](Driver&) -> Json {
                                       int open = 0;
                                       for (const LedgerEntry& entry : Store().Ledger()) {
                                           // Deferred entries are not counted here but listed by
                                           // storePending, so 0 does not mean that every payment
                                           // has come.
                                           if (entry.state == LedgerState::Open) ++open;
                                       }
                                       return open;
                                   }});
const Register<StateKey> PaidList("storePaid", {Paid{}});
/// The purchases whose payment has not come yet, by transaction.
const Register<StateKey> Pending("storePending", {[](Driver&) -> Json {
                                     Json::Array pending;
                                     for (const LedgerEntry& entry : Store().Ledger()) {
                                         // The transaction alone is listed, a form that "store
                                         // complete" accepts as its id.
                                         if (entry.state == LedgerState::Deferred)
                                             pending.emplace_back(entry.transactionId);
                                     }
                                     return Json(std::move(pending));
                                 }});

/// The saved purchase history, as "product transaction".
const Register<StateKey> History("purchaseHistory", {[](Driver&) -> Json {
                                     const auto& history = Global::DataMgr().InappPurchaseData();
                                     // Null tells that there is no purchase record to read,
                                     // whereas a record without purchases gives an empty array.
                                     if (!history) return nullptr;
                                     Json::Array records;
                                     for (const InAppPurchaseResultData& record : history->listInAppPurchaseResult) {
                                         records.emplace_back(record.productID + " " + record.transactionID);
                                     }
                                     return Json(std::move(records));
                                 }});

// The page builds the sheet from its template and fills in sample texts directly, so it shows
// without a purchase being under way.
const Register<GalleryPage> Page("TestStoreSheet", Gallery::Staged([] {
                                     Template::Get("TestStoreSheet")
                                         .Instantiate<TestStoreSheet>()
                                         .SetProduct("Pouch of Diamonds", "275 diamonds", "$4.99");
                                 }));

}  // namespace
