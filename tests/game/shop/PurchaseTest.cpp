#include <optional>

#include "base/Guard.h"
#include "base/OrderedMap.h"
#include "base/codec/Json.h"
#include "base/text/Text.h"
#include "board/engine/CampEngine.h"
#include "board/engine/services/EventCampPopups.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/language/LocalizationText.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventOnetimeOfferSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/passes/chest/ModuleChestEvent.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "platform/store/DesktopStore.h"
#include "platform/store/TestStoreSheet.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/features/MPAncientTempleData.h"
#include "save/features/MPGachaData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/player/SUserData.h"
#include "save/server/EventDataInfo.h"
#include "shop/InAppPurchaser.h"
#include "shop/SubscriptionProductManager.h"
#include "shop/cells/ShopDiamondSlots.h"
#include "shop/cells/ShopSubscriptionSlots.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/offers/ModuleStarterPack.h"
#include "shop/popups/PopupBlackFriday.h"
#include "shop/popups/PopupItempayment.h"
#include "support/BackendRecords.h"
#include "support/CapturedLog.h"
#include "support/ServerTest.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr char Pack[] = "quillmara_diamondpack_2";
constexpr int PackDiamonds = 275;
const Path Ledger = "/data/store-ledger.json";

/// A new player online, with the test store set up as the lobby sets it up: purchases that arrive without a request
/// wait for their claim.
class PurchaseTest : public ServerTest {
protected:
    PurchaseTest() { Open(); }

    /// Within the sale, with the main camp on the board, for a player of this level who joined today, whom the starter
    /// pack does not court: only the sale's popup shows.
    void StartTheSale(int missionLevel) {
        services.clock.SetUtcNow(DateTime(2025, 11, 28, 12, 0, 0));
        Data().CurUserData()->SetMissionlevel(missionLevel);
        Data().CurUserData()->SetNewmembertime(DateTime::Now().Ticks());
        SceneObject::Create("Camera").AddComponent<Camera>();
        SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
        Step();
        CampEngine::Instance().Init(eCampType::MAIN);
        Play(2);
    }

    void Open(std::optional<StoreSetupOutcome> setup = std::nullopt) {
        store.emplace(Ledger, prices, DesktopStoreForm::Scripted);
        if (setup) store->SetSetupOutcome(*setup);
        Purchaser().Initialize(
            {}, {lobby, [](const IAPSuccessResult& result) { Global::IAPMgr().ProcessPrePendingPurchase(result); }},
            {});
        Purchaser().AddPendingPurchaseListener({lobby, [] { Global::IAPMgr().OnPendingPurchaseQueued(); }});
        Step(3);
    }

    /// As when the process is killed: nothing is saved on the way out, and the store starts again from its ledger.
    void Kill(bool reopen = true) {
        Global::Instance().Object().Destroy();
        store.reset();
        Step();
        services.Relaunch();
        Global::Instance();
        LoadShippedDesignData();
        LoadSavedState();
        Step(3);
        if (reopen) Open();
    }

    static InAppPurchaser& Purchaser() { return Global::IAPMgr(); }
    static int Diamonds() { return Data().CurUserData()->Diamond; }
    static std::vector<std::string> History() {
        std::vector<std::string> ids;
        for (const auto& record : Data().InappPurchaseData()->listInAppPurchaseResult) {
            ids.push_back(record.transactionID);
        }
        return ids;
    }
    /// The transactions that the store took payment for, in order.
    std::vector<std::string> Paid() const {
        std::vector<std::string> ids;
        for (const LedgerEntry& entry : store->Ledger()) {
            if (entry.state != LedgerState::Deferred) ids.push_back(entry.transactionId);
        }
        return ids;
    }
    int OpenCount() const {
        int open = 0;
        for (const LedgerEntry& entry : store->Ledger()) open += entry.state == LedgerState::Open ? 1 : 0;
        return open;
    }

    /// Buys the pack through the shop's operation and plays until the store has answered.
    std::string BuyPack(const char* productId = Pack) {
        Outcome outcome;
        Purchaser().PurchaseDiamond(productId, outcome.OnSuccess(), {outcome, [&](PurchaseFailureReason reason) {
                                                                         outcome.calls += EnumName(reason);
                                                                     }});
        Step(5);
        return outcome.calls;
    }

    /// Claims every purchase that the claim popup offers.
    int ClaimAll() {
        int claimed = 0;
        for (; claimed < 20; ++claimed) {
            Step(3);
            const auto popup = PopupManager::Instance().GetShowingPopup();
            const auto payment =
                popup ? Handle<PopupItempayment>(dynamic_cast<PopupItempayment*>(popup.Get())) : nullptr;
            if (!payment) break;
            payment->OnButtonClaim();
        }
        Step(3);
        return claimed;
    }

    Path prices = services.folders.content / "store-prices.txt";
    Owner lobby;
    std::optional<Installed<PurchaseStore, DesktopStore>> store;
};

TEST_F(PurchaseTest, APaidPackIsDeliveredRecordedSavedAndThenConfirmed) {
    const int before = Diamonds();
    ASSERT_TRUE(Purchaser().IsInitialized());
    EXPECT_EQ(Purchaser().GetProductPriceString(Pack), "$4.99");
    EXPECT_EQ(BuyPack(), "ok");
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);

    // It was saved before it was confirmed: a death now loses nothing and gives nothing twice.
    Kill();
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(ClaimAll(), 0);
}

// A pack bought through its shop cell is logged as news, not as an error; a payment that does not go through is one.
TEST_F(PurchaseTest, APackBoughtThroughItsCellIsNoErrorAndARefusedPaymentIs) {
    const auto spec = Global::SpecMgr().TryGetDiamonShopSpecByPID(Pack);
    ASSERT_TRUE(spec);
    int paid = 0;
    const Handle<ShopDiamondSlot> cell = Template::Get("ShopDiamondSlot").Instantiate<ShopDiamondSlot>();
    cell->SetData(spec, [&](const DiamondShopSpec&, Vec3) { ++paid; });
    const auto errorsHolding = [&](std::string_view part) {
        return std::ranges::count_if(services.log.Errors(),
                                     [&](const std::string& line) { return Text::Contains(line, part); });
    };

    const int before = Diamonds();
    cell->OnBtn();
    Step(5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(services.log.Count(fmt::format("PurchaseDiamond : {}", Pack)), 1);
    EXPECT_EQ(services.log.Count("OnPurchaseSuccess"), 1);
    EXPECT_EQ(errorsHolding("PurchaseDiamond"), 0);
    EXPECT_EQ(errorsHolding("OnPurchaseSuccess"), 0);

    store->SetOutcome(StoreOutcome::Decline);
    cell->OnBtn();
    Step(5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(errorsHolding("OnPurchaseFail : reason => PaymentDeclined"), 1);

    // The player's own cancel is logged, and is no error.
    store->SetOutcome(StoreOutcome::Cancel);
    cell->OnBtn();
    Step(5);
    EXPECT_EQ(services.log.Count("OnPurchaseFail : reason => UserCancelled"), 1);
    EXPECT_EQ(errorsHolding("UserCancelled"), 0);
}

// While saving is suspended (a cloud copy is on its way) a confirmation would outlive the goods; the purchase stays
// open instead, and a death before the next save delivers it again.
TEST_F(PurchaseTest, APurchaseDeliveredWhileSavingIsSuspendedStaysOpenUntilItIsSaved) {
    const int before = Diamonds();
    Data().SaveSuspend(true);
    EXPECT_EQ(BuyPack(), "ok");
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(OpenCount(), 1);

    Kill();
    EXPECT_EQ(ClaimAll(), 1);
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
}

// A full disk: the pack is handed over, but no save holds it, so it stays open at the store. A death before the next
// good save delivers it again at the start; after one, the start finds it in the saved history and only confirms it.
TEST_F(PurchaseTest, APurchaseThatNoSaveHoldsStaysOpenAndIsNeitherLostNorDoubled) {
    const int before = Diamonds();
    const auto fillDisk = [this] {
        services.files.onOperation = [](std::string_view operation, const Path& path) {
            if (operation == "write" && path.filename().string().find("store-ledger") == std::string::npos)
                throw FileError(operation, path, "No space left on device");
        };
    };
    for (const bool isSavedLater : {false, true}) {
        SCOPED_TRACE(isSavedLater ? "saved later" : "killed first");
        const int start = Diamonds();
        fillDisk();
        EXPECT_EQ(BuyPack(), "ok");
        EXPECT_EQ(Diamonds(), start + PackDiamonds);
        EXPECT_EQ(OpenCount(), 1);
        EXPECT_GE(services.log.Count("is not saved; it stays open at the store until a save holds it"), 1);
        services.files.onOperation = nullptr;
        if (isSavedLater) Data().SaveAll(eSaveOrigin::CHEAT);

        Kill();
        EXPECT_EQ(Diamonds(), isSavedLater ? start + PackDiamonds : start);
        EXPECT_EQ(ClaimAll(), isSavedLater ? 0 : 1);
        EXPECT_EQ(Diamonds(), start + PackDiamonds);
        EXPECT_EQ(History(), Paid());
        EXPECT_EQ(OpenCount(), 0);
    }
    EXPECT_EQ(Diamonds(), before + 2 * PackDiamonds);
}

// Only the player's own cancel is told to the player as such: "nothing was charged" would be no answer to a payment
// that the bank declined or that is still on its way. Nor is a cancel logged as an error, which a refused payment is.
TEST_F(PurchaseTest, ARefusedPaymentGrantsNothingAndTellsTheScreenOnce) {
    constexpr int CancelledText = 512065;
    const struct {
        StoreOutcome outcome;
        const char* heard;
    } cases[] = {{StoreOutcome::Cancel, "UserCancelled"},
                 {StoreOutcome::Decline, "PaymentDeclined"},
                 {StoreOutcome::Pending, "PaymentPending"}};
    const int before = Diamonds();
    for (const auto& refused : cases) {
        const Installed<LogSink, CapturedLog> log;
        store->SetOutcome(refused.outcome);
        EXPECT_EQ(BuyPack("quillmara_diamondpack_1"), refused.heard) << refused.heard;
        EXPECT_TRUE(log.Contains(refused.heard)) << refused.heard;
        EXPECT_EQ(log.Errors().empty(), refused.outcome == StoreOutcome::Cancel) << refused.heard;
        EXPECT_EQ(ToastMessage::IsStillReading(CancelledText), refused.outcome == StoreOutcome::Cancel)
            << refused.heard;
        for (int frame = 0; frame < 1000 && ToastMessage::IsStillReading(CancelledText); ++frame) Step();
        EXPECT_EQ(Diamonds(), before) << refused.heard;
        EXPECT_TRUE(History().empty()) << refused.heard;
    }
    // The cover that blocked the input is gone again.
    EXPECT_FALSE(CoverManager::IsShowInHierarchy());
}

TEST_F(PurchaseTest, TheSheetNamesThePackByTheCataloguesTitleGoodsAndPriceAndACancelGrantsNothing) {
    const int before = Diamonds();
    store->SetForm(DesktopStoreForm::Sheet);
    Outcome outcome;
    Purchaser().PurchaseDiamond(Pack, outcome.OnSuccess(),
                                {outcome, [&](PurchaseFailureReason reason) { outcome.calls += EnumName(reason); }});
    Step(3);
    const auto sheets = World::Current().Scenes().FindAll<TestStoreSheet>();
    ASSERT_EQ(sheets.size(), 1u);
    SceneObject& sheet = sheets.front()->Object();
    EXPECT_EQ(sheet.FindDescendant("product")->GetComponent<Label>()->Text(), "Pouch of Diamonds");
    EXPECT_EQ(sheet.FindDescendant("goods")->GetComponent<Label>()->Text(), "275 diamonds");
    EXPECT_EQ(sheet.FindDescendant("price")->GetComponent<Label>()->Text(), "$4.99");

    sheet.FindDescendant("cancel")->GetComponent<Button>()->Click();
    Step(5);
    EXPECT_EQ(outcome.calls, "UserCancelled");
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(store->Ledger().empty());
}

// Words about the board that come while the store's sheet asks for the payment, as a creature's nap, wait behind it
// rather than show over the dimmed shop under it; the answer to the purchase still shows, and the board's words come
// back once the sheet has gone.
TEST_F(PurchaseTest, WordsAboutTheBoardWaitBehindTheSheetAndTheCancelIsTold) {
    constexpr int CancelledText = 512065;
    store->SetForm(DesktopStoreForm::Sheet);
    const auto toastShows = [] { return WidgetSearch::FindVisible("screenToastMessage") != nullptr; };
    Outcome outcome;
    Purchaser().PurchaseDiamond(Pack, outcome.OnSuccess(),
                                {outcome, [&](PurchaseFailureReason reason) { outcome.calls += EnumName(reason); }});
    Step(3);
    ASSERT_EQ(World::Current().Scenes().FindAll<TestStoreSheet>().size(), 1u);
    ToastMessage::ShowWordsToReadOver("Busy Emberkit is tiring", Vec3(40, 40, 0));
    Step(2);
    EXPECT_FALSE(toastShows());

    World::Current()
        .Scenes()
        .FindAll<TestStoreSheet>()
        .front()
        ->Object()
        .FindDescendant("cancel")
        ->GetComponent<Button>()
        ->Click();
    Step(5);
    EXPECT_EQ(outcome.calls, "UserCancelled");
    EXPECT_TRUE(ToastMessage::IsStillReading(CancelledText));
    EXPECT_TRUE(toastShows());

    ToastMessage::ShowWordsToReadOver("Busy Emberkit is tiring", Vec3(40, 40, 0));
    Step(2);
    EXPECT_TRUE(toastShows());
}

// The store's sheet names each product as the offer above it does.
TEST_F(PurchaseTest, TheSheetNamesEachProductAsTheOfferAboveItDoes) {
    std::vector<std::pair<std::string, int>> names;
    for (const auto& list :
         {Global::SpecMgr().TryGetNormalDiamondShopList(), Global::SpecMgr().TryGetSubscriptionDiamondShopList()}) {
        for (const auto& pack : list) names.emplace_back(pack->PID, pack->StrIdName);
    }
    for (const auto& box : Global::SpecMgr().TryGetFireflyMagicBoxList()) names.emplace_back(box->PID, box->StrIdName);
    // Every premium land is offered under the land popup's one title.
    constexpr int PremiumLandTitle = 611200;
    for (const auto& land : Global::SpecMgr().TryGetPremiumLandList()) names.emplace_back(land->PID, PremiumLandTitle);
    // The passes, the starter pack and the event offers are sold by their popups' titles; each sale bundle by the
    // heading of its page.
    constexpr int PremiumPassTitle = 622800, PremiumWeeklyPassTitle = 641700, SpecialOfferTitle = 633400;
    constexpr int StarterPackTitle = 638000, FirstSaleBundleHeading = 640204;
    for (const auto& pass : Global::SpecMgr().TryGetDiamondPassSpecs()) names.emplace_back(pass->pid, PremiumPassTitle);
    for (const auto& pass : Global::SpecMgr().TryGetWeeklyPassShopList()) {
        names.emplace_back(pass->PID, PremiumWeeklyPassTitle);
    }
    // Each event camp's offer, once its tables are read and its product fetched.
    for (const int event : {101, 102, 106}) {
        Data().SetEventInfo({.seq = 1, .id = event});
        Specs().ReInitEventData();
        Step(3);
        for (const auto& offer : Specs().TryGetEventOnetimeOfferSpecs())
            names.emplace_back(offer->PID, SpecialOfferTitle);
    }
    names.emplace_back(Global::SpecMgr().GetStarterPackSpec(1201)->PID, StarterPackTitle);
    for (const auto& [kind, record] : PopupBlackFriday::PackageStoreIdDict) {
        const int heading = FirstSaleBundleHeading + static_cast<int>(kind) - static_cast<int>(BlackFridayKind::BF_1);
        names.emplace_back(Global::SpecMgr().GetStarterPackSpec(record)->PID, heading);
    }
    ASSERT_GE(names.size(), 30u);
    for (const auto& [pid, name] : names) {
        const StoreProduct* product = store->FindProduct(pid);
        ASSERT_TRUE(product) << pid;
        EXPECT_EQ(product->localizedTitle, Global::SpecMgr().GetEnglishString(name)) << pid;
    }
}

// Its sheet says what a diamond pack gives as the offer above it shows it: the diamonds and each good that comes with
// them.
TEST_F(PurchaseTest, TheSheetSaysWhatEachDiamondPackGives) {
    const auto packs = Global::SpecMgr().TryGetNormalDiamondShopList();
    ASSERT_GE(packs.size(), 8u);
    for (const auto& pack : packs) {
        const StoreProduct* product = store->FindProduct(pack->PID);
        ASSERT_TRUE(product) << pack->PID;
        const std::string& words = product->localizedDescription;
        EXPECT_TRUE(words.starts_with(fmt::format("{} diamonds", pack->DiamondCount))) << pack->PID << ": " << words;
        for (const DiamondShopBonus& bonus : pack->BonusList) {
            const auto good = Global::SpecMgr().TryGetObjectSpec(bonus.BonusID);
            ASSERT_TRUE(good) << bonus.BonusID;
            EXPECT_TRUE(words.find(Global::SpecMgr().GetEnglishString(good->StrIdObjName)) != std::string::npos)
                << pack->PID << ": " << words;
        }
    }
}

// A store may take a purchase and never answer it. Its cover holds up play only for a while; an answer that comes after
// that is still the purchase's, and pays once.
TEST_F(PurchaseTest, AStoreThatNeverAnswersHoldsUpPlayOnlyForAWhileAndALateAnswerStillPays) {
    const int before = Diamonds();
    store->SetOutcome(StoreOutcome::Silent);
    EXPECT_EQ(BuyPack(), "");
    Play(InAppPurchaser::PurchaseAnswerSeconds - 1);
    EXPECT_TRUE(CoverManager::IsShowInHierarchy());
    Play(2);
    EXPECT_FALSE(CoverManager::IsShowInHierarchy());
    EXPECT_TRUE(services.log.Contains("the store has not answered the purchase of quillmara_diamondpack_2"));

    ASSERT_TRUE(store->Deliver(Pack));
    Step(3);
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
    // An answered purchase keeps its cover no longer than it takes.
    EXPECT_EQ(BuyPack(), "ok");
    Play(InAppPurchaser::PurchaseAnswerSeconds);
    EXPECT_EQ(services.log.Count("the store has not answered"), 1);
}

TEST_F(PurchaseTest, APendingPaymentArrivesLaterAsAClaimInThisRunOrTheNext) {
    const int before = Diamonds();
    for (const bool restarts : {false, true}) {
        store->SetOutcome(StoreOutcome::Pending);
        ASSERT_EQ(BuyPack(), "PaymentPending");
        if (restarts) Kill();
        ASSERT_TRUE(store->Complete(Pack));
        EXPECT_EQ(ClaimAll(), 1);
    }
    EXPECT_EQ(Diamonds(), before + 2 * PackDiamonds);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PurchaseTest, APurchaseMadeElsewhereWaitsForItsClaimAndIsNeverTakenForTheLastPurchase) {
    const int before = Diamonds();
    ASSERT_EQ(BuyPack(), "ok");
    // The diamond pack's handler has served its purchase; this one is not its.
    ASSERT_TRUE(store->Deliver("quillmara_diamondpack_1"));
    Step(3);
    EXPECT_EQ(Purchaser().GetPendingPurchaseCount(), 0) << "the claim popup takes it";
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(ClaimAll(), 1);
    EXPECT_EQ(Diamonds(), before + PackDiamonds + 100);
    EXPECT_EQ(History(), Paid());
}

TEST_F(PurchaseTest, ClaimsAreOfferedOneAtATimeUntilNoneIsLeft) {
    const int before = Diamonds();
    for (const char* pack : {"quillmara_diamondpack_1", "quillmara_diamondpack_2", "quillmara_diamondpack_3"}) {
        ASSERT_TRUE(store->Deliver(pack));
    }
    Step(3);
    EXPECT_EQ(Purchaser().GetPendingPurchaseCount(), 2);
    EXPECT_EQ(ClaimAll(), 3);
    EXPECT_EQ(Diamonds(), before + 100 + 275 + 600);
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PurchaseTest, AnOpenPurchaseOfTheSameProductIsHandedBackAndTheScreenHearsOfTheRefusal) {
    const int before = Diamonds();
    // Paid elsewhere, and left open by a death before its claim.
    ASSERT_TRUE(store->Deliver(Pack));
    Kill();
    EXPECT_EQ(BuyPack(), "ExistingPurchasePending");
    EXPECT_EQ(ClaimAll(), 1);
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
}

// A death between the save and the confirmation leaves a purchase open that is already in the saved history.
TEST_F(PurchaseTest, AnOpenPurchaseThatTheHistoryHoldsIsOnlyConfirmed) {
    const int before = Diamonds();
    ASSERT_EQ(BuyPack(), "ok");
    Json ledger = Json::Parse(Files::ReadText(Ledger));
    std::string text = ledger.Dump();
    text.replace(text.find("Confirmed"), 9, "Open");
    Files::WriteText(Ledger, text);

    Kill();
    EXPECT_EQ(ClaimAll(), 0);
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PurchaseTest, BrokenInputIsLoggedAndNothingIsGrantedOrLost) {
    const int before = Diamonds();
    // A ledger that is cut short is set aside, whole, and a new one begins.
    Files::WriteText(Ledger, R"({"next": 3, "purchases": [{"transaction": "QS1", "prod)");
    Kill();
    EXPECT_TRUE(services.log.Contains("the ledger /data/store-ledger.json is broken"));
    EXPECT_TRUE(Files::Exists("/data/store-ledger.json.unreadable"));
    EXPECT_EQ(BuyPack(), "ok");

    // An open purchase of a product that the tables lack stays open; nothing is granted for it.
    Files::WriteText(Ledger, R"({"next": 9, "purchases": [{"transaction": "QS8-x", "product": "quillmara_gone",
                                                           "state": "Open"}]})");
    Kill();
    EXPECT_EQ(ClaimAll(), 0);
    EXPECT_TRUE(services.log.Contains("quillmara_gone (QS8-x) is no product of this game"));
    EXPECT_EQ(OpenCount(), 1);

    // A price that the store cannot read makes its product unavailable.
    // A number that is no amount ("nan", "inf") is refused as well.
    Files::WriteText("/data/prices.txt",
                     "quillmara_diamondpack_1 = 1.99\nquillmara_diamondpack_2 = four\nquillmara_diamondpack_3 = nan\n");
    prices = "/data/prices.txt";
    Kill();
    EXPECT_TRUE(services.log.Contains("the price \"four\" of quillmara_diamondpack_2 is not an amount of dollars"));
    EXPECT_TRUE(services.log.Contains("the price \"nan\" of quillmara_diamondpack_3 is not an amount of dollars"));
    EXPECT_EQ(BuyPack(), "ProductUnavailable");
    EXPECT_EQ(BuyPack("quillmara_diamondpack_3"), "ProductUnavailable");
    EXPECT_EQ(BuyPack("quillmara_nothing"), "ProductUnavailable");
    EXPECT_EQ(Diamonds(), before + PackDiamonds);
}

TEST_F(PurchaseTest, AStoreThatFailsOrStaysSilentStillTellsItsListeners) {
    int heard = 0;
    Owner listener;
    Kill();
    store.reset();
    Global::Instance().Object().Destroy();
    Step();
    Global::Instance();
    LoadShippedDesignData();
    LoadSavedState();
    Step(3);
    Purchaser().NotificationInitialize.Add({listener, [&] { ++heard; }});
    Open(StoreSetupOutcome::Fail);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(Purchaser().IsInitialized());
    EXPECT_EQ(BuyPack(), "PurchasingUnavailable");

    // Silent past the cover's five seconds, it answers on a later frame.
    Global::Instance().Object().Destroy();
    store.reset();
    Step();
    Global::Instance();
    LoadShippedDesignData();
    LoadSavedState();
    Step(3);
    Purchaser().NotificationInitialize.Add({listener, [&] { ++heard; }});
    Open(StoreSetupOutcome::Silent);
    Play(6);
    EXPECT_FALSE(CoverManager::IsShowInHierarchy());
    EXPECT_FALSE(Purchaser().IsInitialized());
    Play(3);
    EXPECT_TRUE(Purchaser().IsInitialized());
    EXPECT_EQ(heard, 2);
}

TEST(ProductTypeTest, TheFirstKeywordDecidesAndTheWeeklyPassIsKnownByEitherSpelling) {
    const std::pair<const char*, E_ProductType> cases[] = {
        {"x_diamondpack_premiumland", E_ProductType::DIAMONDPACK},
        {"x_limitedperiod_subscribe", E_ProductType::LIMITEDPERIOD},
        {"x_diamondpass_weeklypass", E_ProductType::PREMIUMDIAMONDPASS},
        {"quillmara_weekly_pass", E_ProductType::PREMIUMWEEKLYPASS},
        {"quillmara_starterpack", E_ProductType::UNKNOWN},
    };
    for (const auto& [id, type] : cases) EXPECT_EQ(InAppPurchaser::GetProductType(id), type) << id;
}

// A later fetch of more products, here the offer of an event that starts after the store was set up, can fail alone:
// the store stays set up and sells what it had; only the new product stays unknown until a fetch succeeds.
TEST_F(PurchaseTest, AFailedFetchOfMoreProductsLeavesOnlyThoseUnknown) {
    constexpr char Offer[] = "quillmara_onetimeoffer_101";
    ASSERT_FALSE(Purchaser().GetProduct(Offer));
    // The new event's tables ask the store for its products.
    store->FailNextFetch();
    Data().SetEventInfo({.seq = 1, .id = 101});
    Specs().ReInitEventData();
    ASSERT_TRUE(Specs().TryGetventOnetimeOfferSpecByPID(Offer));
    Step(3);
    EXPECT_TRUE(services.log.Contains("the further products could not be fetched"));
    EXPECT_TRUE(Purchaser().IsInitialized());
    EXPECT_FALSE(Purchaser().GetProduct(Offer));
    EXPECT_EQ(BuyPack(), "ok");

    Purchaser().UpdateProducts();
    Step(3);
    EXPECT_TRUE(Purchaser().GetProduct(Offer));
}

/// The event's reward popup breaking off in the middle of a hand-out, as a fault in a grant would.
class BrokenRewardPopups final : public EventCampPopups {
public:
    void ShowRewards(std::vector<EventReward> /*rewards*/, Callback<> /*onClosed*/) override {
        throw std::runtime_error("the reward popup broke");
    }
    void OpenBalloonNotice() override {}
    void ShowTierReward(const EventTierReward& /*row*/, int /*targetID*/, bool /*isLast*/,
                        Callback<> /*onClosed*/) override {}
    void OpenGuideNotice() override {}
};

// A waiting pack whose grant breaks off stays open at the store, unrecorded, with one line. It is not tried again in
// the run, having perhaps handed over part of its goods, and the next start gives it once.
TEST_F(PurchaseTest, AWaitingPackWhoseGrantBreaksOffStaysOpenUntilTheNextStart) {
    constexpr char Offer[] = "quillmara_onetimeoffer_101";
    const auto runOffer = [this] {
        Data().SetEventInfo({.seq = 1, .id = 101});
        Specs().ReInitEventData();
        Step(3);
    };
    runOffer();
    ASSERT_TRUE(Purchaser().GetProduct(Offer));
    {
        BrokenRewardPopups popups;
        const ServiceSlot<EventCampPopups>::Binding binding(popups);
        ASSERT_TRUE(store->Deliver(Offer));
        EXPECT_EQ(ClaimAll(), 1);
        EXPECT_EQ(CountedErrors::Take(), 1);
        EventManager::TriggerEvent(CampChangeEvent(eCampType::MAIN));
        Play(3);
        EXPECT_EQ(CountedErrors::Take(), 0) << "not tried again in this run";
    }
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_EQ(services.log.Count("stays open at the store"), 1);

    Kill(false);
    runOffer();
    Open();
    EXPECT_EQ(ClaimAll(), 1);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
}

// Packs paid elsewhere wait at the store rather than go unpaid, until the camp, or the event that sells it, is on the
// board. Without a board here, every one stays open, none is offered for a claim, and each start tries again.
TEST_F(PurchaseTest, APackThatNoScreenCanGiveHereStaysOpen) {
    const char* const packs[] = {"quillmara_starterpack", "quillmara_chestevent_1", "quillmara_gachapack_1",
                                 "quillmara_templepack_1"};
    for (const char* pack : packs) {
        ASSERT_TRUE(store->Deliver(pack)) << pack;
        EXPECT_EQ(ClaimAll(), 0) << pack;
        Play(3);
        EXPECT_TRUE(services.log.Contains(std::string(pack) + " (")) << pack;
    }
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(OpenCount(), 4);
    EXPECT_EQ(services.log.Count("stays open at the store"), 4) << "each said once, whatever the retries";
    services.log.Clear();
    Kill();
    Play(3);
    EXPECT_EQ(ClaimAll(), 0);
    EXPECT_EQ(OpenCount(), 4);
    EXPECT_EQ(services.log.Count("stays open at the store"), 4);
}

// A pack whose goods its screen gives: the screen hears of it while the purchase is still open and unrecorded, so a
// death before the goods are saved delivers it again.
TEST_F(PurchaseTest, AScreenGivesItsPackBeforeThePurchaseIsRecordedAndConfirmed) {
    int opened = -1;
    bool recorded = true;
    Owner screen;
    Purchaser().PurchaseStarterPack(1201,
                                    {screen,
                                     [&] {
                                         opened = OpenCount();
                                         recorded = !History().empty();
                                     }},
                                    {});
    Step(5);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(recorded);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
}

// The subscription is given at once and the claims go on after it; every grant is on disk before its confirmation.
TEST_F(PurchaseTest, DailyDiamondProductsAreSavedAndTheClaimsGoOnPastASubscription) {
    for (const char* product :
         {"quillmara_subscribe_1w_usd_0.99_01", "quillmara_limitedperiod_30d", "quillmara_diamondpack_1"}) {
        ASSERT_TRUE(store->Deliver(product)) << product;
    }
    EXPECT_EQ(ClaimAll(), 2);
    EXPECT_EQ(Data().GetServerSubscriptionInfo().pay_cnt, 1);
    EXPECT_EQ(Data().GetServerPeriodInfo().reward_max_count, 30);
    EXPECT_EQ(OpenCount(), 0);
    Kill();
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(ClaimAll(), 0);
}

// The Diamond Post is sold no more: a press on a card that would sell it takes the card away, opens no purchase and
// says so, naming it, for the card going from under the finger would leave the player guessing whether it sold.
TEST_F(PurchaseTest, APressOnADiamondPostNoLongerSoldSaysSoAndSellsNothing) {
    SubscriptionProductManager::Instance().Initialize();
    PeriodProductManager::Instance().Initialize();
    Template::Get("Overlays").Instantiate();
    struct Case {
        const char* cell;
        std::shared_ptr<DiamondShopSpec> spec;
    };
    const Case cases[] = {
        {"ShopSubscriptionSlot", Global::SpecMgr().TryGetSubscriptionDiamondShopList().front()},
        {"ShopSubscriptionSlot_IOS", Global::SpecMgr().TryGetSubscriptionDiamondShopList_IOS().front()},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.spec) << c.cell;
        const int before = Diamonds();
        const Handle<ShopSubscriptionSlotBase> cell = Template::Get(c.cell).Instantiate<ShopSubscriptionSlotBase>();
        cell->SetData(c.spec, {}, {});
        cell->RefreshCellView();
        ASSERT_TRUE(cell->IsPurchaseable()) << c.cell;
        cell->OnBtn();
        Step();
        EXPECT_FALSE(cell->Object().IsActiveSelf()) << c.cell;
        const std::string name = Global::SpecMgr().GetLocalString(c.spec->StrIdName);
        const auto toast = ToastMessage::Instance()->Object().FindDescendant("screenToastMessage");
        ASSERT_TRUE(toast && toast->IsActive()) << c.cell;
        EXPECT_EQ(toast->FindDescendant("label")->GetComponent<Label>()->Text(),
                  name + " is no longer sold: nothing was charged.")
            << c.cell;
        for (const E_Resource popup :
             {E_Resource::PopupSubscriptionPurchase, E_Resource::PopupSubscriptionPurchase_IOS}) {
            const auto shown = PopupManager::Instance().Get<AbstractPopup>(popup);
            EXPECT_TRUE(!shown || shown->IsHide()) << c.cell;
        }
        EXPECT_EQ(Diamonds(), before) << c.cell;
        EXPECT_EQ(History(), Paid()) << c.cell;
    }
}

// A starter pack paid for and left open: once the main camp is on the board the claim popup offers it, with no goods
// view of a kind of its own, as it offers every purchase left open, and its claim gives the pack once.
TEST_F(PurchaseTest, AStarterPackLeftOpenIsOfferedForItsClaimOnceTheCampIsOnTheBoard) {
    ASSERT_TRUE(store->Deliver("quillmara_starterpack"));
    EXPECT_EQ(ClaimAll(), 0) << "no board to give it yet";
    const int before = Diamonds();
    SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
    Step();
    CampEngine::Instance().Init(eCampType::MAIN);
    EventManager::TriggerEvent(CampChangeEvent(eCampType::MAIN));
    Play(3);
    const auto payment = PopupManager::Instance().Get<PopupItempayment>(E_Resource::PopupItempayment);
    ASSERT_TRUE(payment && !payment->IsHide());
    for (const char* view :
         {"containerDiamondPack", "containerPremiumLand", "containerFireFlyBox", "containerDiamondPass"}) {
        EXPECT_FALSE(payment->Object().FindDescendant(view)->IsActiveSelf()) << view;
    }
    EXPECT_EQ(Diamonds(), before) << "given only by the claim";
    EXPECT_EQ(ClaimAll(), 1);
    EXPECT_EQ(Diamonds(), before + ModuleStarterPack::Diamonds);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
    Kill();
    EXPECT_EQ(ClaimAll(), 0);
    EXPECT_EQ(Diamonds(), before + ModuleStarterPack::Diamonds);
}

// Within the sale, with the main camp on the board: the package bought is the one shown at the tap, whatever the popup
// shows when the payment comes, and a package that is no longer offered cannot be bought.
TEST_F(PurchaseTest, TheSaleGivesThePackageShownAtTheTapAndRefusesOneNoLongerOffered) {
    StartTheSale(20);
    BlackFridayConditionController& sale = CampEngine::Mod_BlackFriday().Condition();
    ASSERT_TRUE(sale.Package(1) && sale.Package(2) && sale.Package(3));
    const auto popup = PopupManager::Instance().Show<PopupBlackFriday>(E_Resource::Popup_BlackFriday);
    ASSERT_TRUE(popup);
    Play(2);
    ASSERT_EQ(popup->CurrentPackage(), BlackFridayKind::BF_3);

    const int before = Diamonds();
    popup->OnClickPurchase();
    popup->OnClickPackageToggle(BlackFridayKind::BF_1);
    Play(2);
    EXPECT_TRUE(sale.CheckPurchase(BlackFridayKind::BF_3));
    EXPECT_FALSE(sale.CheckPurchase(BlackFridayKind::BF_1));
    EXPECT_EQ(Diamonds(), before + 150);
    EXPECT_EQ(History(), Paid());

    // Bought, the package is offered no more; shown again by force, it is not sold.
    const auto again = PopupManager::Instance().Show<PopupBlackFriday>(E_Resource::Popup_BlackFriday);
    ASSERT_TRUE(again);
    Play(2);
    EXPECT_FALSE(sale.Package(3));
    again->OnClickPackageToggle(BlackFridayKind::BF_3);
    again->OnClickPurchase();
    Play(2);
    EXPECT_EQ(Paid().size(), 1U);
    EXPECT_EQ(Diamonds(), before + 150);
}

// Tapping the tabs in any order, even one already chosen, keeps one tab lit, its package's panel shown and that package
// the one sold at its price.
TEST_F(PurchaseTest, TheSalesTabsAlwaysShowAndSellTheTappedPackage) {
    StartTheSale(30);
    const auto popup = PopupManager::Instance().Show<PopupBlackFriday>(E_Resource::Popup_BlackFriday);
    ASSERT_TRUE(popup);
    Play(2);
    const auto part = [&](std::string_view path) { return popup->Object().FindDescendant(path); };
    const auto tab = [&](int number) {
        return part(fmt::format("contents/toggles/toggle{}", number))->GetComponent<Toggle>();
    };
    for (const int tapped : {1, 2, 1, 3, 3, 1}) {
        tab(tapped)->Click();
        Step();
        for (int number = 1; number <= 3; ++number) {
            EXPECT_EQ(tab(number)->IsOn(), number == tapped) << "tab " << number << " after a tap on " << tapped;
            EXPECT_EQ(part(fmt::format("contents/panel{}", number))->IsActiveSelf(), number == tapped)
                << "panel " << number << " after a tap on " << tapped;
        }
        EXPECT_EQ(popup->CurrentPackage(), static_cast<BlackFridayKind>(tapped));
    }

    const int before = Diamonds();
    popup->OnClickPurchase();
    Play(2);
    BlackFridayConditionController& sale = CampEngine::Mod_BlackFriday().Condition();
    EXPECT_TRUE(sale.CheckPurchase(BlackFridayKind::BF_1));
    EXPECT_FALSE(sale.CheckPurchase(BlackFridayKind::BF_2));
    EXPECT_EQ(Diamonds(), before + 500);
    ASSERT_EQ(store->Ledger().size(), 1U);
    EXPECT_EQ(store->Ledger()[0].productId, Global::SpecMgr().GetStarterPackSpec(1301)->PID);
}

TEST_F(PurchaseTest, AMainCampLandIsRecordedForTheMainCamp) {
    Outcome outcome;
    Purchaser().PurchasePremiumLand("quillmara_premiumland_1", outcome.OnSuccess(), {});
    Step(5);
    EXPECT_EQ(outcome.calls, "ok");
    EXPECT_TRUE(Data().IsAreaUnlocked(eCampType::MAIN, 10001));
    EXPECT_EQ(History(), Paid());
}

// With no board up, a creature-camp land is written straight into the creature camp's save before its purchase is
// confirmed.
TEST_F(PurchaseTest, ACreatureCampLandBoughtWithNoBoardUpIsRecordedForTheCreatureCamp) {
    Outcome outcome;
    Purchaser().PurchasePremiumLand("quillmara_premiumland_101", outcome.OnSuccess(), {});
    Step(5);
    EXPECT_EQ(outcome.calls, "ok");
    EXPECT_FALSE(Data().IsAreaUnlocked(eCampType::MAIN, 10101));
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
    Kill(false);
    ASSERT_TRUE(Data().CurSubCreatureCampData());
    EXPECT_TRUE(Data().CurSubCreatureCampData()->IsGoalAreaActivated(10101)) << "paid for and confirmed, yet not kept";
}

// A creature-camp land claimed on the main camp is the creature camp's: its save holds it, and the main board starts no
// opening of its own under that camp's area id.
TEST_F(PurchaseTest, ACreatureCampLandClaimedOnTheMainCampIsKeptForTheCreatureCamp) {
    SUserData& user = *Data().CurUserData();
    user.SetMissionlevel(30);
    user.SetCreatureCampStatus(SUserData::CreatureCampPlayable);
    SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
    Step();
    CampEngine::Instance().Init(eCampType::MAIN);
    Step(3);
    const auto camp = Data().CurSubCreatureCampData();
    ASSERT_TRUE(camp);
    ASSERT_FALSE(camp->IsGoalAreaActivated(10101));
    ASSERT_TRUE(store->Deliver("quillmara_premiumland_101"));
    Step(3);
    const auto payment =
        Handle<PopupItempayment>(dynamic_cast<PopupItempayment*>(PopupManager::Instance().GetShowingPopup().Get()));
    ASSERT_TRUE(payment);
    const std::size_t skills = CampEngine::Mod_SkillMgr().RunningSkills().size();
    payment->OnButtonClaim();
    EXPECT_EQ(CampEngine::Mod_SkillMgr().RunningSkills().size(), skills);
    EXPECT_TRUE(camp->IsGoalAreaActivated(10101));
    EXPECT_FALSE(Data().IsAreaUnlocked(eCampType::MAIN, 10101));
    Step(3);
    EXPECT_EQ(History(), Paid());
    EXPECT_EQ(OpenCount(), 0);
}

/// The event's reward popup, noting what it is asked to show.
class RecordingRewardPopups final : public EventCampPopups {
public:
    void ShowRewards(std::vector<EventReward> rewards, Callback<> /*onClosed*/) override {
        shown.push_back(std::move(rewards));
    }
    void OpenBalloonNotice() override {}
    void ShowTierReward(const EventTierReward& /*row*/, int /*targetID*/, bool /*isLast*/,
                        Callback<> /*onClosed*/) override {}
    void OpenGuideNotice() override {}

    std::vector<std::vector<EventReward>> shown;
};

// On the creature camp a pack's diamonds come at once and its bonuses are shown in the reward popup, which queues them
// for the main camp; a pack without bonuses shows the popup too, empty.
TEST_F(PurchaseTest, OnTheCreatureCampAPacksBonusesAreShownInTheRewardPopup) {
    SUserData& user = *Data().CurUserData();
    user.SetMissionlevel(30);
    user.SetCreatureCampStatus(SUserData::CreatureCampPlayable);
    SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
    Step();
    CampEngine::Instance().Init(eCampType::SUB_CREATURE);
    Step(3);
    RecordingRewardPopups popups;
    const ServiceSlot<EventCampPopups>::Binding binding(popups);
    const int before = Diamonds();
    EXPECT_EQ(BuyPack("quillmara_diamondpack_welcome"), "ok");
    EXPECT_EQ(BuyPack(), "ok");
    ASSERT_EQ(popups.shown.size(), 2U);
    std::vector<std::pair<int, int>> bonuses;
    for (const EventReward& reward : popups.shown[0]) bonuses.emplace_back(reward.RewardObjectID, reward.Count);
    EXPECT_EQ(bonuses, (std::vector<std::pair<int, int>>{{1352101, 1}, {1110102, 1}, {1100104, 1}}));
    EXPECT_TRUE(popups.shown[1].empty());
    EXPECT_EQ(Diamonds(), before + 200 + PackDiamonds);
    EXPECT_EQ(History(), Paid());
}

TEST_F(PurchaseTest, ARenewalByTheClientNeedsItsForce) {
    SubscriptionServerInfo info;
    info.expire_time = 1000;
    info.pay_cnt = 1;
    Data().RefreshSubscriptionInfo(info);
    SubscriptionProduct product;
    product.RenewByClient(false);
    EXPECT_EQ(Data().GetServerSubscriptionInfo().pay_cnt, 1);
    product.RenewByClient(true);
    EXPECT_EQ(Data().GetServerSubscriptionInfo().pay_cnt, 2);
    EXPECT_EQ(Data().GetServerSubscriptionInfo().start_time, 1000);
    EXPECT_EQ(Data().GetServerSubscriptionInfo().expire_time, 1000 + 604800);
}

// Packs that their events give: paid, then a death before the grant. The next start offers each for a claim, which
// gives it once through its event, from the saved state, before the store hears that it was delivered.
class EventPackTest : public PurchaseTest {
protected:
    void At(DateTime utc) {
        services.clock.SetUtcNow(utc);
        Data().SetServerTime(utc.ToUnixSeconds());
    }

    /// The pack is paid for and left open: the game dies before any claim. The next start, logged in when the
    /// server's events are needed, sets up the store once the main camp is on the board, as the lobby does.
    void PayAndDie(const std::string& product, DateTime utc, int missionLevel, bool logsIn = false) {
        At(utc);
        ASSERT_TRUE(store->Deliver(product));
        Step(3);
        Kill(false);
        At(utc);
        if (logsIn) {
            ASSERT_EQ(LogIn(), "ok");
            for (int frame = 0; !Net().IsNetworkOn() && frame < 600; ++frame) Step();
            ASSERT_TRUE(Net().IsNetworkOn());
        }
        Data().CurUserData()->SetMissionlevel(missionLevel);
        SceneObject::Create("Camera").AddComponent<Camera>();
        SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
        Step();
        CampEngine::Instance().Init(eCampType::MAIN);
        Open();
        Play(3);
    }

    /// The start gives the pack through its event, after its claim when the claim popup offers it; it is recorded
    /// and confirmed once.
    void ExpectGivenOnce(int claims = 0) {
        EXPECT_EQ(ClaimAll(), claims);
        EXPECT_EQ(History(), Paid());
        EXPECT_EQ(OpenCount(), 0);
    }
};

TEST_F(EventPackTest, AGachaPackLeftOpenIsGivenOnceByTheGacha) {
    PayAndDie("quillmara_gachapack_2", DateTime(2026, 1, 30, 15, 0, 0), 20);
    const auto record = CampEngine::Mod_Gacha().GetUserData();
    ASSERT_TRUE(record);
    ExpectGivenOnce(1);
    // The player held none of the gacha's currency before the pack.
    EXPECT_EQ(record->GachaCurrency, 150);
    EXPECT_EQ(record->PurchaseCountList, (std::vector{0, 1, 0}));
}

// A pack bought in the draw's shop tells in a toast all that it gave, its objects and diamonds as well as the
// currency, since the objects go to the board and the popup may close at once.
TEST_F(EventPackTest, ABoughtGachaPackSaysWhatItGave) {
    At(DateTime(2025, 10, 30, 15, 0, 0));
    Data().CurUserData()->SetMissionlevel(20);
    SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
    Step();
    CampEngine::Instance().Init(eCampType::MAIN);
    Play(2);
    CampEngine::Mod_Gacha().GetUserData()->IsShownTutorial = true;
    const auto popup = PopupManager::Instance().ForceShow<AbstractPopup>(E_Resource::PopupHalloween);
    ASSERT_TRUE(popup);
    Play(0.5);
    popup->Object().FindDescendant("tabs/tabShop")->GetComponent<Toggle>()->Click();
    Play(0.5);
    const int before = CampEngine::Mod_Gacha().GetUserData()->GachaCurrency;
    popup->Object().FindDescendant("pack1/buy")->GetComponent<Button>()->Click();
    Play(0.5);
    EXPECT_EQ(CampEngine::Mod_Gacha().GetUserData()->GachaCurrency, before + 50);
    const auto toast = ToastMessage::Instance()->Object().FindDescendant("screenToastMessage");
    ASSERT_TRUE(toast && toast->IsActive());
    EXPECT_EQ(toast->FindDescendant("label")->GetComponent<Label>()->Text(),
              "You got: Pumpkin Candy x50, Pumpkit Nest x1");
    EXPECT_EQ(History(), Paid());
}

TEST_F(EventPackTest, ATemplePackLeftOpenIsGivenOnceByTheTemple) {
    const std::string pack = *Specs().GetAncientTemplePid(AncientTempleData::FirstShopSpecId);
    PayAndDie(pack, DateTime(2026, 4, 1, 15, 0, 0), 13);
    const auto record = CampEngine::Mod_AncientTemple().GetUserData();
    ASSERT_TRUE(record);
    ExpectGivenOnce(1);
    EXPECT_GT(record->Currency, 0);
    EXPECT_EQ(ValueOr(record->PurchaseList, 0, 0), 1);
}

// A chest package comes with the event that the server's login answer brings, which gives it as its popup does.
TEST_F(EventPackTest, AChestPackageLeftOpenIsGivenOnceByTheChestEvent) {
    const DateTime now(2026, 12, 20, 15, 0, 0);
    At(now);
    BackendRecords(backend.Db())
        .Events({.chest = {
                     .version = 3,
                     .event_type = 1,
                     .start_time = (now - TimeSpan::FromDays(1)).ToIso(TimeSpan()),
                     .end_time = (now + TimeSpan::FromDays(5)).ToIso(TimeSpan()),
                     .reward_need_power_list = {10, 10, 10},
                     .reward_object_id_list = {1210103, 1210103, 1210103},
                     .purchase_list = {1101, 1102},
                     .purchase_reward = {{.list = {1352101, 1103101}}, {.list = {1502901}}},
                     .purchase_reward_count = {{.list = {1, 2}}, {.list = {3}}},
                     .package_trigger_list = {{.list = {0}}, {.list = {2}}},
                     .merge_effect_list = {1100103, 1100104},
                 }});
    PayAndDie("quillmara_chestevent_1", now, 20, true);
    ModuleChestEvent& chest = CampEngine::ModChestEvent();
    ASSERT_TRUE(chest.IsActive());
    // The event's explanation comes up first, and the claim after the player has closed it.
    Step(3);
    const auto explanation = PopupManager::Instance().GetShowingPopup();
    ASSERT_TRUE(explanation);
    EXPECT_EQ(explanation->Object().Name(), "Popup_ChestExplanation_Christmas");
    explanation->Hide();
    ExpectGivenOnce(1);
    EXPECT_TRUE(chest.CheckBmPurchase(0)) << "marked bought";
    EXPECT_FALSE(chest.CheckBmPurchase(1));
}

// A pack whose event is not on the board yet waits for it: the next change of camp that brings the event gives it.
TEST_F(EventPackTest, APackIsGivenOnceItsEventComesOnTheBoard) {
    PayAndDie("quillmara_gachapack_2", DateTime(2026, 1, 10, 12, 0, 0), 20);
    ASSERT_TRUE(History().empty());
    ASSERT_EQ(OpenCount(), 1);
    At(DateTime(2026, 1, 30, 15, 0, 0));
    CampEngine::Instance().Release();
    CampEngine::Instance().Init(eCampType::MAIN);
    EventManager::TriggerEvent(CampChangeEvent(eCampType::MAIN));
    Play(3);
    ExpectGivenOnce(1);
}

// An event may come on the board later in the run, with no change of camp, as the clock reaches its start: the
// waiting pack is given then, not at the next start.
TEST_F(EventPackTest, APackWhoseEventComesLaterInTheRunIsGivenThen) {
    PayAndDie("quillmara_gachapack_2", DateTime(2026, 1, 10, 12, 0, 0), 20);
    ASSERT_TRUE(History().empty());
    ASSERT_EQ(OpenCount(), 1);
    At(DateTime(2026, 1, 30, 15, 0, 0));
    Play(8);
    ExpectGivenOnce(1);
}

// Without its event on the board a pack has nowhere to go: no empty claim is offered, and it stays open, unrecorded,
// with one line to say so.
TEST_F(EventPackTest, APackWhoseEventIsNotThereStaysOpenQuietly) {
    PayAndDie("quillmara_gachapack_2", DateTime(2026, 6, 1, 12, 0, 0), 20);
    EXPECT_EQ(ClaimAll(), 0);
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_EQ(services.log.Count("stays open at the store"), 1);
    // It is tried at once, then again less and less often: after 2, 6, 14, 30 and 62 seconds.
    Play(70);
    EXPECT_EQ(services.log.Count("No gacha event for the pack"), 6);
    EXPECT_EQ(OpenCount(), 1);
}

}  // namespace

// The sale's slots show pictures and counts alone: a tap on one names it, and a tap on the gift names the whole of the
// bundle shown.
TEST_F(PurchaseTest, ATapOnASalesSlotOrItsGiftNamesWhatTheBundleHolds) {
    StartTheSale(20);
    const auto popup = PopupManager::Instance().Show<PopupBlackFriday>(E_Resource::Popup_BlackFriday);
    ASSERT_TRUE(popup);
    Play(2);
    ASSERT_EQ(popup->CurrentPackage(), BlackFridayKind::BF_3);
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<LocalizationText>(Search::All);
    const auto& bundle = CampEngine::Mod_BlackFriday().Rewards().RewardDictionary.at(BlackFridayKind::BF_3);
    for (std::size_t item = 0; item < bundle.size(); ++item) {
        popup->Object().FindDescendant("panel3/item" + std::to_string(item))->GetComponent<Button>()->Click();
        Play(0.1);
        EXPECT_EQ(toast->Text(), Utils::GetTargetTitle(bundle[item].first)) << item;
    }
    popup->Object().FindDescendant("decorationBox")->GetComponent<Button>()->Click();
    Play(0.1);
    for (const auto& [item, count] : bundle) {
        EXPECT_NE(toast->Text().find(fmt::format("{} x{}", Utils::GetTargetTitle(item), count)), std::string::npos)
            << toast->Text();
    }
}
