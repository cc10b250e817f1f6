#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "events/passes/diamond/PopupDiamondPassRewardClaimed.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "support/PopupTest.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"
#include "ui/screen/DynamicScreen.h"

namespace {

using Notice = E_SYSTEMNOTICE_TYPE;
/// The popups' stage, shown at several shapes of the screen in turn.
class OverlaysTest : public PopupTest {
protected:
    /// Runs the body at each shape, with the canvas's scale and the screen's size in pixels.
    void AtEachShape(std::initializer_list<const char*> screens,
                     const std::function<void(const char* screen, float scale, Vec2 pixels)>& body) {
        for (const char* screen : screens) {
            Drive(fmt::format("resize {}\nwait 0.2", screen));
            const float scale = Canvas::ScreenScale();
            body(screen, scale, Canvas::ScreenSize() * scale);
        }
    }
};

bool IsVisible(std::string_view path) {
    return static_cast<bool>(WidgetSearch::FindVisible(path));
}

/// What a lesson asks the player to reach, on the screen, for the toast to keep off while it lives, and the toast's
/// plate.
struct AskedFor {
    AskedFor() {
        ToastMessage::KeepWordsOffWhatIsAskedFor([this] { return asked; });
    }
    ~AskedFor() { ToastMessage::KeepWordsOffWhatIsAskedFor({}); }
    AskedFor(const AskedFor&) = delete;
    AskedFor& operator=(const AskedFor&) = delete;

    Rect Plate() const { return Widget::Of(toast->Object()).WorldRect(); }
    bool IsCovered() const {
        return std::ranges::any_of(asked, [&](const Rect& area) { return area.Overlaps(Plate()); });
    }

    std::vector<Rect> asked;
    Handle<ToastEffect> toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
};

TEST_F(OverlaysTest, TheBackKeyAsksToQuitAndOnlyTheButtonQuits) {
    Drive(R"(
        key escape
        expect popup == PopupSystemNotice
        key escape
        expect popup == ""
        key escape
        wait 0.5
        click EXIT/buttonQuit
        expect running == false)");
}

TEST_F(OverlaysTest, TheBackKeyIsDeadUnderTheCoverAndOnAForcedUpdate) {
    CoverManager::Instance().ShowImmediately(CoverManager::E_Type::IN_APP_PURCHASE, true);
    Drive("key escape");
    EXPECT_EQ(TopPopup(), "");
    CoverManager::Instance().HideAll();

    PopupSystemNotice::Open(Notice::Store);
    Drive("wait 0.5\nkey escape");
    EXPECT_TRUE(IsVisible("Store"));
}

TEST_F(OverlaysTest, TheNewestNoticeWinsAndItsCallbackMayOpenTheNext) {
    const Owner owner;
    std::string log;
    const auto retry = [&] {
        log += "retry ";
        PopupSystemNotice::Open(Notice::RETRY_SECOND, {owner, [&] { log += "second"; }});
    };
    PopupSystemNotice::Open(Notice::EXIT, {owner, [&] { log += "dropped "; }});
    PopupSystemNotice::Open(Notice::RETRY, {owner, retry});
    Drive("wait 0.5\nclick RETRY/buttonClose\nwait 0.5\nclick RETRY_SECOND/buttonClose");
    EXPECT_EQ(log, "retry second");
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(OverlaysTest, TheUpdateNoticePaysThirtyDiamonds) {
    PopupSystemNotice::Open(Notice::Update);
    Drive("wait 0.5\nclick buttonForcingUpdate_Ok");
    EXPECT_EQ(Global::DataMgr().CurUserData()->Diamond, SUserData::StartingDiamond + 30);
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(OverlaysTest, ContactingSupportAboutAFullDiskLeadsOnToTheStorageNotice) {
    PopupSystemNotice::Open(Notice::UserDataError)
        ->SetSubType(E_SYSTEMNOTICE_USERDATAERROR_TYPE::SAVE_DISKFULL, "full");
    Drive("wait 0.5");
    EXPECT_TRUE(IsVisible("containerDataSaveError"));
    EXPECT_FALSE(IsVisible("buttonDataErrorCloudGuide"));
    Drive("click buttonDataErrorContactUs\nwait 0.5\nclick buttonInsufficientCapacity");
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(OverlaysTest, TheCoverStaysForItsLastHolderAndItsIndicatorComesLate) {
    enum class Request { First };
    constexpr auto SameNumber = CoverManager::E_Type::POPUP_ANIMATION;
    CoverManager& cover = CoverManager::Instance();
    PopupSystemNotice::Open(Notice::EXIT);

    cover.ShowDelay(Request::First, true, 0.5f);
    Drive("wait 0.3");
    cover.Hide(Request::First);
    cover.ShowImmediately(Request::First, false);
    Drive("wait 0.5");
    EXPECT_FALSE(IsVisible("blackBg/icon"));
    EXPECT_THROW(Drive("click buttonClose"), DriveError);

    cover.ShowDelay(SameNumber, true, 0.5f);
    cover.Hide(Request::First);
    Drive("wait 0.6");
    EXPECT_TRUE(IsVisible("blackBg/icon"));
    cover.Hide(SameNumber);
    Drive("click buttonClose");
}

TEST_F(OverlaysTest, AToastFollowsTheBoardForTwoSecondsAndIsNotInterruptedByAPoliteOne) {
    Camera& camera = SceneObject::Create().AddComponent<Camera>();
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    const auto place = [&] { return glm::round(Vec2(toast->Object().Position())); };
    // A toast about a place stands on it, its lower edge there.
    const auto lift = [&] { return Vec2(0, Widget::Of(toast->Object()).Size().y * toast->Object().Scale().y / 2); };

    ToastMessage::Show(ToastMessageType::NotEnoughCell, {100, 50, 0});
    camera.Object().SetPosition(Vec2(40, 0));
    Drive("wait 1.9");
    ToastMessage::CheckActiveAndShow(ToastMessageType::Save);
    EXPECT_EQ(place(), glm::round(Vec2(700, 410) + lift()));
    Drive("wait 0.2");
    EXPECT_TRUE(toast->IsDone());

    ToastMessage::Show(ToastMessageType::NotEnoughCell_UI, {400, 50, 0});
    EXPECT_EQ(place(), glm::round(Vec2(400, 50) + lift()));
    ToastMessage::Show("Free text");
    EXPECT_EQ(place(), Vec2(640, 360));
    Drive("wait 0.5\nexpect-text screenToastMessage Free text");
}

// A toast about a point near the screen's top or bottom stays clear of the bars and the caption standing there, at
// every shape and whatever lines its words take; one about a point between stands on it. One about a point near a side
// stays clear of the button column there, where the room between the columns holds it.
TEST_F(OverlaysTest, AToastAboutAPointKeepsClearOfTheBarsAndTheCaption) {
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    constexpr float Top = 100;
    constexpr float Bottom = 125;
    constexpr float Side = 130;
    ToastMessage::KeepClearOfEdges(Top, Bottom, Side);
    // Two lines in portrait.
    constexpr int LongText = 510991;
    AtEachShape({"1280 800", "1024 768", "720 1280"}, [&](const char* screen, float scale, Vec2 pixels) {
        for (const float from : {20.f, 120.f}) {
            ToastMessage::ShowToastMessage(LongText, Vec3(pixels.x / 2, pixels.y - from * scale, 0), true);
            const Rect plate = Widget::Of(toast->Object()).WorldRect();
            EXPECT_LE(plate.max.y, pixels.y - Top * scale + 0.5f) << screen << ", " << from << " below the top";
            ToastMessage::ShowToastMessage(LongText, Vec3(pixels.x / 2, from * scale, 0), true);
            EXPECT_GE(Widget::Of(toast->Object()).WorldRect().min.y, Bottom * scale - 0.5f)
                << screen << ", " << from << " above the bottom";
        }
        ToastMessage::ShowToastMessage(LongText, Vec3(pixels.x / 2, pixels.y / 2, 0), true);
        EXPECT_NEAR(Widget::Of(toast->Object()).WorldRect().min.y, pixels.y / 2, 0.5f) << screen;
        const float room = pixels.x - 2 * Side * scale;
        for (const float from : {0.f, 200.f}) {
            ToastMessage::ShowToastMessage(LongText, Vec3(from * scale, pixels.y / 2, 0), true);
            const Rect left = Widget::Of(toast->Object()).WorldRect();
            ToastMessage::ShowToastMessage(LongText, Vec3(pixels.x - from * scale, pixels.y / 2, 0), true);
            const Rect right = Widget::Of(toast->Object()).WorldRect();
            if (left.Size().x > room) continue;
            EXPECT_GE(left.min.x, Side * scale - 0.5f) << screen << ", " << from << " from the left";
            EXPECT_LE(right.max.x, pixels.x - Side * scale + 0.5f) << screen << ", " << from << " from the right";
        }
    });
    ToastMessage::KeepClearOfEdges(0, 0, 0);
}

// Words to read over a point of the board, such as those over the angel on the nappers that her coming woke, stood
// across the top of the right column on an upright screen, over its Found! button: they wrap narrower there instead,
// and stand between the columns at every shape, wherever the point is.
TEST_F(OverlaysTest, WordsToReadOverThePointOfTheBoardStandBetweenTheButtonColumns) {
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    const Label& words = *toast->Object().FindDescendant("label")->GetComponent<Label>();
    constexpr float Side = 130;
    ToastMessage::KeepClearOfEdges(100, 125, Side);
    AtEachShape({"1280 800", "1024 768", "720 1280"}, [&](const char* screen, float scale, Vec2 pixels) {
        for (const float x : {0.0f, pixels.x / 2, pixels.x}) {
            const Vec2 point(x, pixels.y * 0.7f);
            const Handle<Camera> camera = Camera::Main();
            ToastMessage::ShowWordsToReadOver(511823, Vec3(camera ? camera->ScreenToWorld(point) : point, 0));
            Drive("wait 0.3");
            const Rect plate = Widget::Of(toast->Object()).WorldRect();
            EXPECT_GE(plate.min.x, Side * scale - 0.5f) << screen << ", at " << x;
            EXPECT_LE(plate.max.x, pixels.x - Side * scale + 0.5f) << screen << ", at " << x;
            EXPECT_GE(words.ShownFontSize(), 0.9f * words.MaxFontSize()) << screen;
            EXPECT_FALSE(words.Overflows()) << screen;
        }
    });
    ToastMessage::KeepClearOfEdges(0, 0, 0);
}

// Words near the top, such as those that say the view moves under Locked, lay over the arrow of a lesson and what it
// pointed at for as long as they were read. They give way to what the player is asked to reach: to the bottom band
// first, the middle being what they speak of, then to the height nearest the top; and as the view moves under them.
TEST_F(OverlaysTest, WordsNearTheTopStandOffWhatThePlayerIsAskedToReachWhileTheyShow) {
    constexpr float Top = 100;
    constexpr float Bottom = 125;
    constexpr int LockedViewMoves = 511891;
    ToastMessage::KeepClearOfEdges(Top, Bottom, 130);
    AskedFor marks;
    std::vector<Rect>& asked = marks.asked;
    const auto plate = [&] { return marks.Plate(); };
    const auto coversAny = [&] { return marks.IsCovered(); };
    AtEachShape({"1280 800", "720 1280"}, [&](const char* screen, float scale, Vec2 pixels) {
        asked.clear();
        ToastMessage::ShowWordsToReadNearTheTop(LockedViewMoves);
        const Rect atTop = plate();
        EXPECT_GT(atTop.min.y, pixels.y / 2) << screen;
        // An arrow that the view brings under them.
        asked.push_back(Rect::Around(atTop.Centre(), Vec2(40 * scale)));
        Drive("wait 0.1");
        EXPECT_FALSE(coversAny()) << screen;
        EXPECT_NEAR(plate().min.y, Bottom * scale, 0.5f) << screen;
        // One at the bottom too: the nearest height to the top that hides neither.
        asked.push_back(Rect::Around(plate().Centre(), Vec2(40 * scale)));
        Drive("wait 0.1");
        EXPECT_FALSE(coversAny()) << screen;
        EXPECT_LT(plate().max.y, atTop.Centre().y) << screen;
        asked.clear();
        Drive("wait 0.1");
        EXPECT_EQ(plate(), atTop) << screen;
        // Shown anew over an arrow, they stand off it at once.
        asked.push_back(Rect::Around(atTop.Centre(), Vec2(40 * scale)));
        ToastMessage::ShowScreenMessage("Something else");
        ToastMessage::ShowWordsToReadNearTheTop(LockedViewMoves);
        EXPECT_FALSE(coversAny()) << screen;
    });
    ToastMessage::KeepClearOfEdges(0, 0, 0);
}

// Words about a point of the board, as those a deep dead patch shows when a heal leaves it short, lay over the arrow of
// a lesson beside it. They stand off the arrow as they stand off the controls, as soon as they show and as the view
// brings one under them, and go back over their point once it has gone.
TEST_F(OverlaysTest, WordsOverThePointOfTheBoardStandOffWhatThePlayerIsAskedToReach) {
    constexpr int DeepPatch = 512127;
    ToastMessage::KeepClearOfEdges(100, 125, 130);
    AskedFor marks;
    std::vector<Rect>& asked = marks.asked;
    const auto plate = [&] { return marks.Plate(); };
    const auto coversAny = [&] { return marks.IsCovered(); };
    AtEachShape({"1280 800", "720 1280"}, [&](const char* screen, float scale, Vec2 pixels) {
        const Handle<Camera> camera = Camera::Main();
        const Vec2 point = pixels / 2.0f;
        const Vec3 onTheBoard(camera ? camera->ScreenToWorld(point) : point, 0);
        asked.clear();
        ToastMessage::ShowWordsToReadOver(DeepPatch, onTheBoard);
        Drive("wait 0.1");
        const Rect free = plate();
        // An arrow that the view brings under them, upright and as wide as a lesson's.
        asked.push_back(Rect::Around(free.Centre(), Vec2(60, 120) * scale));
        Drive("wait 0.1");
        EXPECT_FALSE(coversAny()) << screen;
        asked.clear();
        Drive("wait 0.1");
        EXPECT_EQ(plate(), free) << screen;
        // Shown anew by an arrow, they stand off it from their first frame.
        asked.push_back(Rect::Around(free.Centre(), Vec2(60, 120) * scale));
        ToastMessage::ShowScreenMessage("Something else");
        ToastMessage::ShowWordsToReadOver(DeepPatch, onTheBoard);
        EXPECT_FALSE(coversAny()) << screen;
    });
    ToastMessage::KeepClearOfEdges(0, 0, 0);
}

// Words about the board that wait out of sight under a window hold no place against a notice that may only take a
// free one: the answer to what the player does in that window shows at once.
TEST_F(OverlaysTest, WordsWaitingUnderAWindowGiveWayToANoticeThatWaitsForAFreeToast) {
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    constexpr int LockedViewMoves = 511891;
    constexpr int RewardUnavailableText = 510639;
    // Asked to keep off the whole screen, they find no place over a window.
    ToastMessage::KeepWordsOffWhatIsAskedFor([] { return std::vector{Rect::Around(Vec2(0), Vec2(100000))}; });
    ToastMessage::ShowWordsToReadNearTheTop(LockedViewMoves);
    const Owner owner;
    PopupSystemNotice::Open(Notice::RETRY, {owner, [] {}});
    Drive("wait 0.5");
    EXPECT_FALSE(toast->Object().IsActive());
    ToastMessage::CheckActiveAndShow(ToastMessageType::RewardUnavailable);
    Drive("wait 0.1");
    EXPECT_TRUE(toast->Object().IsActive());
    EXPECT_EQ(toast->StringID(), RewardUnavailableText);
    Drive("click RETRY/buttonClose");
    ToastMessage::KeepWordsOffWhatIsAskedFor({});
}

// The answer to what the player did in a window, as what a tap in the shop bought, speaks of that window: where it
// leaves no place that hides nothing, the answer shows all the same, where it hides the least, and is not held under
// it as words about the board are.
TEST_F(OverlaysTest, TheAnswerToWhatWasDoneInAWindowShowsOverItWhereNoPlaceIsFree) {
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    ToastMessage::KeepWordsOffWhatIsAskedFor([] { return std::vector{Rect::Around(Vec2(0), Vec2(100000))}; });
    const Owner owner;
    PopupSystemNotice::Open(Notice::RETRY, {owner, [] {}});
    Drive("wait 0.5");
    ToastMessage::ShowAnswerOverTheWindow("Parcel of Seeds is yours for 30. The next one costs 40.");
    Drive("wait 3");
    EXPECT_TRUE(toast->Object().IsActive());
    EXPECT_FALSE(toast->IsDone());
    Drive("click RETRY/buttonClose");
    ToastMessage::KeepWordsOffWhatIsAskedFor({});
}

// An answer over a window waits under one opened over it since with its clock running: it comes back over its window
// for what is left of its time, never long after it was given, and not at all once its own window has gone.
TEST_F(OverlaysTest, AnAnswerWaitingUnderALaterWindowComesBackOnlyInItsTimeAndOverItsWindow) {
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    ToastMessage::KeepWordsOffWhatIsAskedFor([] { return std::vector{Rect::Around(Vec2(0), Vec2(100000))}; });
    struct Case {
        const char* name;
        const char* underTheLater;
        bool isOwnClosedFirst;
        bool comesBack;
    };
    for (const auto& [name, underTheLater, isOwnClosedFirst, comesBack] : {
             Case{"the later window read briefly", "wait 0.5", false, true},
             Case{"the later window left open a minute", "wait 60", false, false},
             Case{"its own window closed under the later one", "wait 0.5", true, false},
         }) {
        const Owner owner;
        PopupSystemNotice::Open(Notice::RETRY, {owner, [] {}});
        Drive("wait 0.5");
        ToastMessage::ShowAnswerOverTheWindow("The premium pass is yours!");
        Drive("wait 0.2");
        ASSERT_TRUE(toast->Object().IsActive()) << name;
        PopupManager& popups = PopupManager::Instance();
        ASSERT_TRUE(popups.ForceShow<PopupDiamondPassRewardClaimed>(E_Resource::DiamondPass_PopupReward)) << name;
        Drive("wait 0.2");
        EXPECT_FALSE(toast->Object().IsActive()) << name;
        Drive(underTheLater);
        if (isOwnClosedFirst) popups.Hide(E_Resource::PopupSystemNotice);
        Drive("wait 0.5");
        popups.Hide(E_Resource::DiamondPass_PopupReward);
        Drive("wait 0.5");
        EXPECT_EQ(toast->Object().IsActive(), comesBack) << name;
        popups.HideAll();
        Drive("wait 8");
        EXPECT_TRUE(toast->IsDone()) << name;
    }
    ToastMessage::KeepWordsOffWhatIsAskedFor({});
}

// A toast's words read near their size in every language and window shape: in a narrow window they take more lines,
// and the plate grows taller for them rather than shrink them; it stays whole on the screen.
TEST_F(OverlaysTest, EveryToastReadsNearItsSizeInEveryLanguageAndShape) {
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    const Label& words = *toast->Object().FindDescendant("label")->GetComponent<Label>();
    for (const char* screen : {"1280 720", "1024 768", "720 1280"}) {
        Drive(fmt::format("resize {}\nwait 0.2", screen));
        for (const auto& [language, column, button] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            for (const auto type : EnumValues<ToastMessageType>()) {
                ToastMessage::Show(type);
                Drive("wait 0.3");
                const std::string where = fmt::format("{}, {}, {}: {}", screen, column, EnumName(type), words.Text());
                EXPECT_GE(words.ShownFontSize(), 0.9f * words.MaxFontSize()) << where;
                EXPECT_FALSE(words.Overflows()) << where;
                const Rect plate = Widget::Of(toast->Object()).WorldRect();
                EXPECT_GE(plate.min.x, 0) << where;
                EXPECT_LE(plate.max.x, Canvas::ScreenSize().x * Canvas::ScreenScale()) << where;
            }
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

TEST_F(OverlaysTest, TheGameCameraSeesAtLeastTheReferenceScreen) {
    for (const auto& [size, halfHeight] : {std::pair{"2048 1536", 480.f}, {"2340 1080", 360.f}}) {
        Drive(std::string("resize ") + size);
        Camera& camera = SceneObject::Create().AddComponent<Camera>();
        camera.Object().AddComponent<DynamicScreen>();
        Game().Step(2);
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), halfHeight);
        EXPECT_TRUE(camera.IsEnabled());
    }
}

}  // namespace
