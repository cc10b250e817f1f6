#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Geometry.h"
#include "base/text/Text.h"
#include "base/time/TimeSpan.h"
#include "board/engine/lobby/HudBands.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "core/language/LocalizationManager.h"
#include "core/language/LocalizationText.h"
#include "core/language/WrittenLanguages.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/controls/Toggle.h"
#include "scenes/Lobby.h"
#include "support/PlayTest.h"
#include "ui/hud/UIEventToggle.h"

namespace {

SceneObject& HudPart(std::string_view path) {
    Handle<SceneObject> part(Lobby::Registered()->Object());
    for (const std::string_view name : Text::SplitViews(path, "/")) part = part->FindDescendant(name);
    return *part;
}

struct Placed {
    Handle<SceneObject> object;
    Rect rect;
};

/// What takes a tap on the HUD, where it is seen. The full-screen catchers behind open menus are not counted.
std::vector<Placed> VisibleControls() {
    std::vector<Placed> all;
    for (const Handle<Control>& control : Lobby::Registered()->Object().GetComponentsInChildren<Control>()) {
        SceneObject& object = control->Object();
        if (object.Name() == "blocker") continue;
        const Handle<Canvas> canvas = object.GetComponentInParents<Canvas>();
        if (!canvas || !canvas->IsInScreenSpace()) continue;
        const Widget& widget = Widget::Of(object);
        if (!WidgetSearch::IsVisible(widget)) continue;
        all.push_back({Handle<SceneObject>(&object), widget.WorldRect()});
    }
    return all;
}

bool SameRect(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::abs(a.min - b.min), Vec2(1))) &&
           glm::all(glm::lessThan(glm::abs(a.max - b.max), Vec2(1)));
}

/// A control that fills the part it belongs to may carry smaller ones of that part, such as the diamond bar's "+".
bool AreOneControl(const Placed& a, const Placed& b) {
    for (Handle<SceneObject> up = a.object->Parent(); up; up = up->Parent()) {
        if (!b.object->Path().starts_with(up->Path() + "/")) continue;
        const Handle<Widget> widget = up->GetComponent<Widget>();
        if (!widget) return false;
        const Rect shared = widget->WorldRect();
        return SameRect(shared, a.rect) || SameRect(shared, b.rect);
    }
    return false;
}

std::vector<std::string> Overlaps() {
    const std::vector<Placed> controls = VisibleControls();
    std::vector<std::string> found;
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Placed& a = controls[i];
            const Placed& b = controls[j];
            if (!a.rect.Overlaps(b.rect) || AreOneControl(a, b)) continue;
            found.push_back(a.object->Path() + " and " + b.object->Path());
        }
    }
    return found;
}

/// The controls of the rest of the HUD that the bar at the bottom, which is drawn over them, hides in part.
std::vector<std::string> UnderTheBar() {
    SceneObject& bar = *Lobby::Registered()->Object().FindDescendant("descriptionBar");
    const Rect plate = Widget::Of(bar).WorldRect();
    std::vector<std::string> found;
    for (const Placed& control : VisibleControls()) {
        if (control.object->Path().starts_with(bar.Path() + "/")) continue;
        if (control.rect.Overlaps(plate)) found.push_back(control.object->Path());
    }
    return found;
}

/// The times that hang under the HUD's parts (a pass's season ending, an offer's time left) that a control of another
/// part lies over. `parts` are the parts on show; a part's own controls may carry its time.
std::vector<std::string> TimesCovered(std::span<const char* const> parts) {
    const auto partOf = [&](SceneObject& object) -> std::string {
        for (Handle<SceneObject> up(&object); up; up = up->Parent()) {
            if (std::ranges::find(parts, up->Name()) != parts.end()) return up->Path();
        }
        return {};
    };
    std::vector<std::string> found;
    for (const Handle<Label>& label : Lobby::Registered()->Object().GetComponentsInChildren<Label>()) {
        const Handle<SceneObject> plate = label->Object().Parent();
        if (!plate || (plate->Name() != "timer" && plate->Name() != "time")) continue;
        if (!WidgetSearch::IsVisible(Widget::Of(*plate))) continue;
        const std::string owner = partOf(*plate);
        const Rect rect = Widget::Of(*plate).WorldRect();
        for (const Placed& control : VisibleControls()) {
            if (!owner.empty() && partOf(*control.object) == owner) continue;
            if (rect.Overlaps(control.rect)) found.push_back(plate->Path() + " under " + control.object->Path());
        }
    }
    return found;
}

/// The shapes of window that the HUD is laid out for: wide, square-ish, upright and very wide.
constexpr Vec2Int Screens[] = {{1280, 720}, {1024, 768},  {1280, 800}, {720, 1280},
                               {800, 1280}, {1000, 1100}, {2560, 720}, {1920, 1080}};

/// No control lies over another, and every control that shows is wholly on the screen.
void ExpectApart(Vec2Int screen, const std::string& where) {
    EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << where;
    const Rect screenRect{Vec2(0), Vec2(screen)};
    for (const Placed& control : VisibleControls()) {
        EXPECT_EQ(control.rect.Intersection(screenRect).Size(), control.rect.Size())
            << where << ": " << control.object->Path();
    }
}

/// The outlined words on the HUD's buttons whose letters, outline included, reach onto the wooden edge of their button,
/// or so near it that they read as touching it, although they fit the button as a whole.
std::vector<Handle<Label>> WordsOverAButtonsEdge() {
    // The width of a panel's wooden rim, and the least room between it and the letters, in the panel's own units.
    constexpr float Rim = 5;
    constexpr float Room = 2;
    std::vector<Handle<Label>> over;
    for (const Handle<Label>& label : Lobby::Registered()->Object().GetComponentsInChildren<Label>()) {
        if (label->OutlineSpread() <= 0 || label->Text().empty() || !WidgetSearch::IsVisible(label->GetWidget())) {
            continue;
        }
        Handle<SceneObject> button = label->Object().Parent();
        while (button && !button->GetComponent<Control>()) button = button->Parent();
        if (!button) continue;
        const Widget& face = Widget::Of(*button);
        const Rect faceRect = face.WorldRect();
        const float rim = (Rim + Room) * faceRect.Size().x / face.Size().x;
        Rect shown = label->ShownRect();
        shown.min.x -= label->OutlineSpread();
        shown.max.x += label->OutlineSpread();
        const Rect text = label->Object().LocalToWorld().Bounds(shown);
        if (text.min.x < faceRect.min.x + rim || text.max.x > faceRect.max.x - rim) over.push_back(label);
    }
    return over;
}

/// Shows the event's one-time offer, with its time left, in the column above the shop; gives the offer.
SceneObject& ShowTheOfferAboveTheShop() {
    SceneObject& offer = HudPart("oneTimeOffer");
    offer.SetActive(true);
    offer.FindDescendant("parts")->SetActive(true);
    Widget::Of(offer).SetIgnoresLayout(false);
    HudPart("btnMainShop").SetActive(true);
    return offer;
}

class HudLayoutTest : public PlayTest {
protected:
    /// Shows every part at once, and looks at each shape of the window.
    void ExpectApartAtEveryShape(std::initializer_list<const char*> shown, std::string_view camp) {
        for (const char* part : shown) HudPart(part).SetActive(true);
        for (const Vec2Int screen : Screens) {
            Drive(fmt::format("resize {} {}\nwait 0.5", screen.x, screen.y));
            ExpectApart(screen, fmt::format("{}, {} x {}", camp, screen.x, screen.y));
        }
    }
};

// The view puts what an announcement speaks of in its middle: the island just healed, the house where all sleep. The
// banner stands high, under the top bar, at every shape of the window.
TEST_F(HudLayoutTest, AnAnnouncementsBannerStandsHighAndLeavesTheMiddleOfTheViewClear) {
    Drive("lobby\nskip-lessons");
    for (const Vec2Int screen : Screens) {
        Drive(fmt::format("resize {} {}\nwait 0.3", screen.x, screen.y));
        for (const auto& [kind, ribbon] : {std::pair{0, "madeit"}, std::pair{2, "banner"}}) {
            Drive(fmt::format("announce {}\nwait 0.8", kind));
            const Handle<Widget> banner = WidgetSearch::FindVisible(ribbon);
            ASSERT_TRUE(banner) << ribbon;
            const std::optional<Vec2> centre = WidgetSearch::ScreenCentre(*banner);
            ASSERT_TRUE(centre);
            // The screen's pixels count up from its foot.
            const float half = banner->LocalRect().Size().y / 2 * Canvas::ScreenScale();
            EXPECT_GT(centre->y - half, screen.y / 2.0f)
                << ribbon << " covers the middle at " << screen.x << " x " << screen.y;
            Drive("wait 2.5");
        }
    }
}

// The ribbon of an announcement, such as the clear's, stands between the button columns all through its burst: on an
// upright screen its end swelled over the Found! button.
TEST_F(HudLayoutTest, AnAnnouncementsRibbonCoversNoControlAtAnyShapeOfTheWindow) {
    Drive("lobby\nskip-lessons");
    for (const char* part : {"btnCreatureInfo", "btnCreatureCamp", "btnDiscovery", "btnMainShop", "navigateLock",
                             "questButton", "magnet"}) {
        HudPart(part).SetActive(true);
    }
    for (const Vec2Int screen : Screens) {
        Drive(fmt::format("resize {} {}\nwait 0.3\nannounce 0\nwait 0.05", screen.x, screen.y));
        const Handle<Widget> banner = WidgetSearch::FindVisible("madeit");
        ASSERT_TRUE(banner);
        const Widget& ribbon = Widget::Of(*banner->Object().FindDescendant("title")->Parent());
        const std::vector<Placed> controls = VisibleControls();
        for (int frame = 0; frame < 40 && WidgetSearch::IsVisible(*banner); ++frame, Drive("wait 0.05")) {
            for (const Placed& control : controls) {
                ASSERT_FALSE(ribbon.WorldRect().Overlaps(control.rect))
                    << "the ribbon over " << control.object->Path() << " at " << screen.x << " x " << screen.y << ", "
                    << frame * 0.05 << " s in";
            }
        }
        Drive("wait 1");
    }
}

TEST_F(HudLayoutTest, NoControlLiesOverAnotherAtAnyShapeOfTheWindowWithTheMenusShutOrOpen) {
    Drive("lobby\nskip-lessons");
    // Everything that the HUD can show at once in the main camp.
    const char* shown[] = {"coinBar",          "pearlBar",         "diamondBar",      "btnCloudData",  "btnDownload",
                           "eventToggle",      "btnCreatureInfo",  "btnCreatureCamp", "btnDiscovery",  "btnVip",
                           "btnMainShop",      "navigateLock",     "questButton",     "magnet",        "btnMail",
                           "diamondPassPanel", "weeklyPassButton", "miniEventPanel",  "descriptionBar"};
    for (const char* part : shown) HudPart(part).SetActive(true);

    auto& menu = *HudPart("mainTopBars/menu/toggle").GetComponent<Toggle>();
    auto& events = *HudPart("eventToggle").GetComponent<UIEventToggle>();
    const struct {
        const char* name;
        bool menuOpen;
        bool eventsOpen;
    } states[] = {{"both shut", false, false},
                  {"the menu open", true, false},
                  {"the events open", false, true},
                  {"both open", true, true}};
    for (const Vec2Int screen : Screens) {
        Drive(fmt::format("resize {} {}\nwait 0.2", screen.x, screen.y));
        for (const auto& state : states) {
            menu.SetOn(state.menuOpen);
            events.SetIsOn(state.eventsOpen, false);
            Drive("wait 0.4");
            const std::string where = fmt::format("{} x {}, {}", screen.x, screen.y, state.name);
            ExpectApart(screen, where);
            EXPECT_EQ(UnderTheBar(), std::vector<std::string>{}) << where;
            // A pass's season shows its time left under its panel only as the season ends.
            HudPart("diamondPassPanel/timer").SetActive(true);
            Drive("wait 0.1");
            EXPECT_EQ(TimesCovered(shown), std::vector<std::string>{}) << where;
            EXPECT_EQ(HudPart("btnCreatureInfo").IsActive(), !state.eventsOpen)
                << where << ": the column makes way for the open event menu";
            if (state.menuOpen || state.eventsOpen) {
                // A tap beside an open menu, on the other menu's button or on a top bar's button too, shuts it and
                // does nothing else: the event menu's catcher lies over the whole HUD, the top menu's over the column.
                const std::string catcher =
                    state.eventsOpen ? "eventToggle/overHud/blocker" : "mainTopBars/menu/blocker";
                for (const char* button : {"eventToggle/toggle", "mainTopBars/menu/toggle", "diamondBar/plus"}) {
                    if (state.menuOpen && std::string_view(button) == "mainTopBars/menu/toggle") continue;
                    const Handle<SceneObject> hit =
                        WidgetSystem::Current().HitTest(*WidgetSearch::ScreenCentre(Widget::Of(HudPart(button))));
                    EXPECT_TRUE(hit && hit->Path().find(catcher) != std::string::npos)
                        << where << ": a tap on " << button << " reaches " << (hit ? hit->Path() : "nothing");
                }
            }
        }
    }
}

// The open event menu's catcher lies over the whole HUD, drawn clear: the player still sees the bars and the buttons'
// words under it, and the toasts keep off them as ever. Under a window's dim they are hidden.
TEST_F(HudLayoutTest, TheHudUnderTheOpenEventMenusCatcherIsStillSeen) {
    Drive("lobby\nskip-lessons\nresize 1280 800\nwait 0.3");
    for (const char* part : {"eventToggle", "mainTopBars/coinBar", "mainTopBars/diamondBar"})
        HudPart(part).SetActive(true);
    HudPart("eventToggle").GetComponent<UIEventToggle>()->SetIsOn(true, false);
    Drive("wait 0.5");
    ASSERT_TRUE(HudPart("eventToggle/overHud/blocker").IsActive());
    for (const char* part : {"mainTopBars/coinBar", "mainTopBars/diamondBar", "mainTopBars/coinBar/textCount"}) {
        EXPECT_TRUE(WidgetSearch::IsSeen(Widget::Of(HudPart(part)))) << part;
    }
    HudPart("eventToggle").GetComponent<UIEventToggle>()->SetIsOn(false, false);
    Drive("wait 0.2\nclick mainTopBars/diamondBar/plus\nuntil popup == PopupMainShop within 3\nwait 0.5");
    EXPECT_FALSE(WidgetSearch::IsSeen(Widget::Of(HudPart("mainTopBars/coinBar")))) << "under a window";
}

// Upright the pass's quest, the weekly pass's button and the mini event's panel stand in rows of their own below the
// currencies, further in than the HUD's top band (the mini event's hangs below the bars at every shape): a bubble the
// game put down there rested under them, its crown hidden and its tap theirs. While each shows, the band reaches past
// it, at every shape.
TEST_F(HudLayoutTest, TheTopBandReachesPastThePanelsBelowTheBarsWhileTheyShow) {
    Drive("lobby\nskip-lessons");
    for (const char* name : {"diamondPassPanel", "weeklyPassButton", "miniEventPanel"}) {
        SceneObject& panel = HudPart(name);
        panel.SetActive(true);
        for (const Vec2Int screen : Screens) {
            Drive(fmt::format("resize {} {}\nwait 0.3", screen.x, screen.y));
            ASSERT_TRUE(panel.IsActive()) << name;
            const Rect shown = Widget::Of(panel).WorldRect();
            const float reach = (static_cast<float>(screen.y) - shown.min.y) / Canvas::ScreenScale();
            EXPECT_GE(std::max(HudBands::Top, HudBands::EdgePanels::Current().Top()) + 0.5f, reach)
                << name << " at " << screen.x << " x " << screen.y;
        }
        panel.SetActive(false);
        Drive("wait 0.1");
        EXPECT_EQ(HudBands::EdgePanels::Current().Top(), 0.0f) << name << ": the band stays wide once it has gone";
    }
}

// Upright the right-hand column's buttons are wider, to the left: the band that the bubbles, the hints and the marks
// keep out of reached only as far in as the narrower buttons of a wide window, and a bubble put down beside the column
// lay under its buttons' left edge. The band follows the column as it is laid out, at every shape.
TEST_F(HudLayoutTest, TheSideBandReachesPastTheColumnsButtonsAtEveryShape) {
    Drive("lobby\nskip-lessons\nmission 12\nwait 1");
    for (const Vec2Int screen : Screens) {
        Drive(fmt::format("resize {} {}\nwait 0.3", screen.x, screen.y));
        const Rect units{Vec2(0), Canvas::ScreenSize()};
        const float openRight = HudBands::OpenPartOf(units).max.x * Canvas::ScreenScale();
        int shown = 0;
        for (const char* button : {"btnCreatureInfo", "btnCreatureCamp", "btnDiscovery", "btnMainShop"}) {
            SceneObject& part = HudPart(std::string("disableObject/") + button);
            if (!part.IsActive()) continue;
            ++shown;
            EXPECT_LE(openRight, Widget::Of(part).WorldRect().min.x + 0.5f)
                << screen.x << " x " << screen.y << ": " << button;
        }
        EXPECT_GT(shown, 0) << screen.x << " x " << screen.y;
    }
}

// The event's one-time offer stands above the shop in the column, with its time left under it: the shop's count of
// eggs to buy, at the shop's top corner, covered the end of that time.
TEST_F(HudLayoutTest, TheShopsCountLiesClearOfTheOffersTimeAboveIt) {
    Drive("lobby\nskip-lessons");
    SceneObject& offer = ShowTheOfferAboveTheShop();
    SceneObject& count = HudPart("btnMainShop/containerAlert");
    count.SetActive(true);
    for (const Vec2Int screen : Screens) {
        Drive(fmt::format("resize {} {}\nwait 0.3", screen.x, screen.y));
        const Rect time = Widget::Of(*offer.FindDescendant("timer")).WorldRect();
        const Rect badge = Widget::Of(count).WorldRect();
        EXPECT_FALSE(time.Overlaps(badge)) << screen.x << " x " << screen.y;
    }
}

// The shop's clock of the event shop's sale and its first-time arrow both hang at its left side: the arrow's head
// landed on the clock, and the clock sat over the shop's picture. They keep apart, and clear of the offer's time above.
TEST_F(HudLayoutTest, TheShopsClockAndArrowKeepApartAndClearOfTheOffersTime) {
    Drive("lobby\nskip-lessons");
    SceneObject& offer = ShowTheOfferAboveTheShop();
    SceneObject& clock = HudPart("btnMainShop/containerEventFever");
    SceneObject& arrow = HudPart("btnMainShop/containerArrow");
    clock.SetActive(true);
    arrow.SetActive(true);
    for (const Vec2Int screen : Screens) {
        Drive(fmt::format("resize {} {}\nwait 0.3", screen.x, screen.y));
        const std::string shape = fmt::format("{} x {}", screen.x, screen.y);
        const Rect time = Widget::Of(*offer.FindDescendant("timer")).WorldRect();
        const Rect face = Widget::Of(HudPart("btnMainShop/btnSelf")).WorldRect();
        const Rect picture = Widget::Of(HudPart("btnMainShop/btnSelf/icon")).WorldRect();
        const Rect clockRect = Widget::Of(clock).WorldRect();
        const Rect arrowRect = Widget::Of(arrow).WorldRect();
        EXPECT_FALSE(clockRect.Overlaps(arrowRect)) << shape << ": the arrow's head on the clock";
        EXPECT_FALSE(clockRect.Overlaps(time)) << shape << ": the clock on the offer's time";
        EXPECT_LT(clockRect.Centre().x, face.min.x + 0.1f * clockRect.Size().x) << shape << ": the clock over the face";
        EXPECT_LT(clockRect.Intersection(picture).Size().x, 0.25f * clockRect.Size().x) << shape;
    }
}

// The badges on the corners of the right-hand column's buttons stand clear of the screen's edge at every shape: in a
// very wide window the Found! badge's side was at the edge.
TEST_F(HudLayoutTest, TheColumnsBadgesStandInFromTheScreensEdge) {
    // The least room between a badge and the edge, in the HUD's own units.
    constexpr float Room = 8;
    Drive("lobby\nskip-lessons");
    const char* badges[] = {"btnCreatureInfo/containerAlert", "btnMainShop/containerAlert",
                            "eventToggle/aggregatedRedDot"};
    for (const char* part : {"eventToggle", "btnCreatureInfo", "btnDiscovery", "btnMainShop"}) {
        HudPart(part).SetActive(true);
    }
    for (const char* badge : badges) HudPart(badge).SetActive(true);
    for (const Vec2Int screen : Screens) {
        Drive(fmt::format("resize {} {}\nwait 0.3", screen.x, screen.y));
        std::vector<Handle<SceneObject>> shown{HudPart("btnDiscovery").Children().back()};
        for (const char* badge : badges) shown.emplace_back(&HudPart(badge));
        for (const Handle<SceneObject>& badge : shown) {
            const Widget& plate = Widget::Of(*badge);
            const float unit = plate.WorldRect().Size().x / plate.Size().x;
            EXPECT_LE(plate.WorldRect().max.x, screen.x - Room * unit)
                << screen.x << " x " << screen.y << ": " << badge->Path();
        }
    }
}

// The open event menu with its timed buttons two at a time, as many as always have room in it: each time left reads
// near its full size in every language, and no button of the column lies over the time of the one above it.
TEST_F(HudLayoutTest, TheEventMenusTimesReadInEveryLanguageAndNoButtonCoversOne) {
    Drive("lobby\nskip-lessons");
    const std::array<const char*, 5> timed{"btnAncientTemple", "btnGacha", "btnChestEvent", "btnJoinEvent",
                                           "collectionButton"};
    HudPart("eventToggle").SetActive(true);
    HudPart("eventToggle").GetComponent<UIEventToggle>()->SetIsOn(true, false);
    const auto timeOf = [](const char* button) -> Label& {
        return *HudPart(fmt::format("{}/time/time", button)).GetComponent<Label>();
    };
    for (size_t first = 0; first + 1 < timed.size(); ++first) {
        const std::array shown{timed[first], timed[first + 1]};
        for (size_t i = 0; i < timed.size(); ++i) HudPart(timed[i]).SetActive(i == first || i == first + 1);
        for (const auto& [language, column, name] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            for (const TimeSpan left : {TimeSpan(3 * 24 + 20, 0, 0), TimeSpan(17 * 24 + 20, 0, 0)}) {
                for (const char* button : shown) timeOf(button).SetText(Utils::GetStringTimeLeft(left));
                Drive("wait 0.2");
                for (const char* button : shown) {
                    const Label& time = timeOf(button);
                    const std::string where = fmt::format("{}, {}: {}", column, button, time.Text());
                    EXPECT_GE(time.ShownFontSize(), 0.8f * time.FontSize()) << where;
                    EXPECT_FALSE(time.Overflows()) << where;
                }
            }
        }
        const Rect time = Widget::Of(HudPart(fmt::format("{}/time", shown[0]))).WorldRect();
        const Rect next = Widget::Of(HudPart(fmt::format("{}/btnSelf", shown[1]))).WorldRect();
        EXPECT_FALSE(time.Overlaps(next)) << shown[0] << "'s time lies under " << shown[1];
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// The temple (or, in its weeks, the gacha) often runs beside the chest event, the daily rewards and the event camp:
// the open menu shows each of those buttons and its time whole.
TEST_F(HudLayoutTest, TheOpenEventMenuShowsTheEventsThatOftenRunTogetherWhole) {
    Drive("lobby\nskip-lessons");
    HudPart("eventToggle").SetActive(true);
    for (const char* first : {"btnAncientTemple", "btnGacha"}) {
        const std::array shown{first, "btnChestEvent", "btnAttendance", "btnJoinEvent"};
        for (const char* button :
             {"btnAncientTemple", "btnGacha", "btnChestEvent", "btnAttendance", "btnJoinEvent", "collectionButton"}) {
            HudPart(button).SetActive(std::ranges::find(shown, std::string_view(button)) != shown.end());
        }
        HudPart("eventToggle").GetComponent<UIEventToggle>()->SetIsOn(true, false);
        Drive("wait 0.4");
        const Rect menu = Widget::Of(HudPart("eventToggle/menu")).WorldRect();
        for (const char* button : shown) {
            for (const char* part : {"btnSelf", "time"}) {
                const Handle<SceneObject> piece = HudPart(button).FindDescendant(part);
                if (!piece) continue;
                const Rect rect = Widget::Of(*piece).WorldRect();
                EXPECT_EQ(rect.Intersection(menu).Size(), rect.Size()) << first << " shown: " << button << "/" << part;
            }
        }
        HudPart("eventToggle").GetComponent<UIEventToggle>()->SetIsOn(false, false);
        Drive("wait 0.4");
    }
}

// Every button of the event menu at once, more than the calendar ever opens together (at most the temple, the album,
// the chest event, the event camp and the daily rewards): in each shape of window each button and its time show whole
// in the open menu and on the screen, no button lies over another or over its time, and in every language each time
// reads near its full size.
TEST_F(HudLayoutTest, TheOpenEventMenuHoldsAllItsButtonsAtOnceInEveryShapeAndLanguage) {
    Drive("lobby\nskip-lessons");
    const std::array<const char*, 6> buttons{"btnAncientTemple", "btnGacha",     "btnChestEvent",
                                             "btnAttendance",    "btnJoinEvent", "collectionButton"};
    HudPart("eventToggle").SetActive(true);
    for (const char* button : buttons) HudPart(button).SetActive(true);
    HudPart("eventToggle").GetComponent<UIEventToggle>()->SetIsOn(true, false);
    std::vector<Handle<Label>> times;
    for (const char* button : buttons) {
        if (const Handle<SceneObject> time = HudPart(button).FindDescendant("time")) {
            times.push_back(time->FindDescendant("time")->GetComponent<Label>());
        }
    }
    for (const Vec2Int screen : {Vec2Int{1280, 720}, Vec2Int{1280, 800}, Vec2Int{1024, 768}, Vec2Int{720, 1280}}) {
        Drive(fmt::format("resize {} {}\nwait 0.5", screen.x, screen.y));
        const std::string shape = fmt::format("{} x {}", screen.x, screen.y);
        const Rect menu = Widget::Of(HudPart("eventToggle/menu")).WorldRect();
        const Rect screenRect{Vec2(0), Vec2(screen)};
        std::vector<Placed> parts;
        for (const char* button : buttons) {
            for (const char* part : {"btnSelf", "time"}) {
                const Handle<SceneObject> piece = HudPart(button).FindDescendant(part);
                if (!piece) continue;
                const Rect rect = Widget::Of(*piece).WorldRect();
                EXPECT_EQ(rect.Intersection(menu).Size(), rect.Size()) << shape << ": " << button << "/" << part;
                EXPECT_EQ(rect.Intersection(screenRect).Size(), rect.Size()) << shape << ": " << button << "/" << part;
                parts.push_back({piece, rect});
            }
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(parts[i].rect.Overlaps(parts[j].rect))
                    << shape << ": " << parts[i].object->Path() << " and " << parts[j].object->Path();
            }
        }
        for (const auto& [language, column, name] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            for (const TimeSpan left : {TimeSpan(3 * 24 + 20, 0, 0), TimeSpan(17 * 24 + 20, 0, 0)}) {
                for (const Handle<Label>& time : times) time->SetText(Utils::GetStringTimeLeft(left));
                Drive("wait 0.2");
                for (const Handle<Label>& time : times) {
                    const std::string where = fmt::format("{}, {}: {}", shape, column, time->Object().Path());
                    EXPECT_GE(time->ShownFontSize(), 0.8f * time->FontSize()) << where << ": " << time->Text();
                    EXPECT_FALSE(time->Overflows()) << where << ": " << time->Text();
                }
            }
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// In the open event menu at each shape: the titles over the timed buttons lie above the buttons' faces, not across
// their edges; the time pills keep a gap between the columns and stay inside the panel's rim; and the toggle's knob,
// turned as the menu opens, stays under the close mark rather than beside it. At 4:3 the title crossed the face's top
// edge, the right pills met the rim and the knob swung out onto the speech bubble's side.
TEST_F(HudLayoutTest, TheOpenEventMenusTitlesTimesAndKnobStandClearOfEachOther) {
    // The gap between two columns' pills, and the width of the panel's wooden rim, in the panel's own units.
    constexpr float Gap = 12;
    constexpr float Rim = 5;
    Drive("lobby\nskip-lessons");
    const std::array<const char*, 4> timed{"btnGacha", "btnJoinEvent", "btnAncientTemple", "collectionButton"};
    HudPart("eventToggle").SetActive(true);
    for (const char* button : {"btnAncientTemple", "btnGacha", "btnChestEvent", "btnJoinEvent", "collectionButton"}) {
        HudPart(button).SetActive(true);
    }
    HudPart("btnGacha/icons/halloween").SetActive(true);
    for (const char* button : {"btnGacha", "btnJoinEvent"}) {
        HudPart(fmt::format("{}/title", button))
            .GetComponent<LocalizationText>()
            ->SetStringID(GameConst::TIME_LEFT_STR_ID);
    }
    HudPart("eventToggle").GetComponent<UIEventToggle>()->SetIsOn(true, false);
    for (const Vec2Int screen : {Vec2Int{1024, 768}, Vec2Int{1280, 800}, Vec2Int{1280, 720}, Vec2Int{720, 1280}}) {
        Drive(fmt::format("resize {} {}\nwait 0.5", screen.x, screen.y));
        const std::string shape = fmt::format("{} x {}", screen.x, screen.y);
        const Widget& panel = Widget::Of(HudPart("eventToggle/menu"));
        const float unit = panel.WorldRect().Size().x / panel.Size().x;
        for (const char* button : {"btnGacha", "btnJoinEvent"}) {
            const Label& title = *HudPart(fmt::format("{}/title", button)).GetComponent<Label>();
            const Rect words = title.Object().LocalToWorld().Bounds(title.ShownRect());
            const Rect face = Widget::Of(HudPart(fmt::format("{}/btnSelf", button))).WorldRect();
            EXPECT_GE(words.min.y, face.max.y) << shape << ": " << button << "'s title crosses its face";
        }
        const Rect inside{panel.WorldRect().min + Vec2(Rim * unit), panel.WorldRect().max - Vec2(Rim * unit)};
        std::vector<Rect> pills;
        for (const char* button : timed) {
            const Rect pill = Widget::Of(HudPart(fmt::format("{}/time", button))).WorldRect();
            EXPECT_TRUE(glm::all(glm::lessThan(pill.Size() - pill.Intersection(inside).Size(), Vec2(0.5f))))
                << shape << ": " << button << "'s time on the rim";
            for (const Rect& other : pills) {
                if (std::abs(other.Centre().y - pill.Centre().y) > 1) continue;
                EXPECT_GE(std::max(pill.min.x - other.max.x, other.min.x - pill.max.x), Gap * unit)
                    << shape << ": " << button << "'s time meets its neighbour's";
            }
            pills.push_back(pill);
        }
        // Where each is drawn, turned as it is.
        const auto drawn = [](SceneObject& part) { return part.LocalToWorld().Bounds(Widget::Of(part).LocalRect()); };
        const Rect knob = drawn(HudPart("eventToggle/toggle/toggleIcon"));
        const Rect mark = drawn(*HudPart("eventToggle/toggle/on").Children().back());
        EXPECT_LT(glm::length(knob.Centre() - mark.Centre()), 2 * unit) << shape << ": the knob beside the close mark";
    }
}

// The words on the HUD's buttons keep within the buttons in every language at each shape of the window, with the
// event menu shut and open: the longest, such as the Japanese "Creatures", shrink rather than reach past the edges.
// The gacha's button shows the running event's name, under the button's picture, in each of its two looks.
TEST_F(HudLayoutTest, TheButtonsWordsKeepWithinTheButtonsInEveryLanguageAndShape) {
    Drive("lobby\nskip-lessons");
    for (const char* part : {"eventToggle", "btnCreatureInfo", "btnCreatureCamp", "btnDiscovery", "btnVip",
                             "btnMainShop", "navigateLock", "questButton", "magnet", "btnMail", "btnAncientTemple",
                             "btnGacha", "btnChestEvent", "btnAttendance", "btnJoinEvent", "collectionButton"}) {
        HudPart(part).SetActive(true);
    }
    auto& events = *HudPart("eventToggle").GetComponent<UIEventToggle>();
    for (const char* gachaLook : {"halloween", "newYear"}) {
        for (const char* look : {"halloween", "newYear"}) {
            HudPart(fmt::format("btnGacha/icons/{}", look)).SetActive(std::string_view(look) == gachaLook);
        }
        for (const Vec2Int screen : {Vec2Int{1280, 720}, Vec2Int{1024, 768}, Vec2Int{720, 1280}}) {
            Drive(fmt::format("resize {} {}\nwait 0.5", screen.x, screen.y));
            for (const bool eventsOpen : {false, true}) {
                events.SetIsOn(eventsOpen, false);
                for (const auto& [language, column, name] : WrittenLanguages) {
                    Global::LocalizationMgr().SetCurrentLanuage(language);
                    Drive("wait 0.2");
                    for (const Handle<Label>& label : WidgetSearch::OverflowingLabels()) {
                        ADD_FAILURE() << screen.x << " x " << screen.y << ", " << column << ": "
                                      << label->Object().Path() << " runs out for: " << label->Text();
                    }
                    for (const Handle<Label>& label : WordsOverAButtonsEdge()) {
                        ADD_FAILURE() << screen.x << " x " << screen.y << ", " << column << ": "
                                      << label->Object().Path() << " lies over its button's edge: " << label->Text();
                    }
                }
            }
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// The timed event buttons put "Time left" over their panel's top edge, and the gacha's long names break onto two
// lines: in every language the words of each lie clear of the button's picture, which shows whole between them.
TEST_F(HudLayoutTest, TheEventButtonsTitlesAndNamesLieClearOfTheirPictures) {
    Drive("lobby\nskip-lessons\nresize 1280 800");
    HudPart("eventToggle").SetActive(true);
    for (const char* button : {"btnGacha", "btnJoinEvent"}) {
        HudPart(button).SetActive(true);
        HudPart(fmt::format("{}/title", button))
            .GetComponent<LocalizationText>()
            ->SetStringID(GameConst::TIME_LEFT_STR_ID);
    }
    HudPart("eventToggle").GetComponent<UIEventToggle>()->SetIsOn(true, false);
    const auto textOf = [](SceneObject& part) {
        const Label& label = *part.GetComponent<Label>();
        return label.Object().LocalToWorld().Bounds(label.ShownRect());
    };
    // A line's box reaches a little past its letters.
    constexpr float Leading = 1;
    const auto expectClear = [&](SceneObject& words, SceneObject& picture, const std::string& where) {
        const Rect text = textOf(words);
        const Rect drawn = Widget::Of(picture).WorldRect();
        EXPECT_LE(text.Intersection(drawn).Size().y, Leading)
            << where << ": " << words.Path() << " \"" << words.GetComponent<Label>()->Text() << "\" lies over "
            << picture.Path();
    };
    for (const char* look : {"halloween", "newYear"}) {
        for (const char* other : {"halloween", "newYear"}) {
            HudPart(fmt::format("btnGacha/icons/{}", other)).SetActive(std::string_view(other) == look);
        }
        SceneObject& face = HudPart(fmt::format("btnGacha/icons/{}", look));
        SceneObject& picture = *face.Children().front();
        SceneObject& name = *face.Children().back();
        for (const auto& [language, column, languageName] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            Drive("wait 0.2");
            expectClear(name, picture, fmt::format("{}, {}", look, column));
            expectClear(HudPart("btnGacha/title"), picture, fmt::format("{}, {}", look, column));
            expectClear(HudPart("btnJoinEvent/title"), HudPart("btnJoinEvent/btnSelf/icon"), fmt::format("{}", column));
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

TEST_F(HudLayoutTest, InASmallOrUprightWindowTheDescriptionBarsTextsReadAtFourteenPixelsOrMore) {
    Drive("lobby\nskip-lessons");
    SceneObject& bar = *Lobby::Registered()->Object().FindDescendant("descriptionBar");
    for (const Vec2Int screen : {Vec2Int{720, 1280}, Vec2Int{800, 1280}, Vec2Int{1000, 1100}, Vec2Int{1024, 768}}) {
        Drive(fmt::format("resize {} {}\nwait 0.5", screen.x, screen.y));
        for (const Handle<Label>& label : bar.GetComponentsInChildren<Label>(Search::All)) {
            EXPECT_GE(label->FontSize() * label->Object().Scale().y, 14)
                << screen.x << " x " << screen.y << ": " << label->Object().Path();
        }
    }
}

// The tab that folds the lesson bar away hangs at the bar's left end with room to spare from the screen's edge, at
// every shape of the window: held upright, it stood a few pixels from the edge, where it read as cut.
TEST_F(HudLayoutTest, TheLessonBarsTabStandsClearOfTheScreensEdgeAtEveryShape) {
    constexpr float Room = 16;
    Drive("lobby\nskip-lessons");
    SceneObject& bar = *Lobby::Registered()->Object().FindDescendant("descriptionBar");
    for (const Vec2Int screen : Screens) {
        Drive(fmt::format("resize {} {}\nwait 0.5", screen.x, screen.y));
        const Rect tab = Widget::Of(*bar.FindDescendant("btnShowAndHide")).WorldRect();
        EXPECT_GE(tab.min.x, Room * Canvas::ScreenScale()) << screen.x << " x " << screen.y;
    }
}

TEST_F(HudLayoutTest, NorInTheCreatureCamp) {
    Drive("lobby\nskip-lessons\ncamp SUB_CREATURE\nuntil camp == SUB_CREATURE within 10\nwait 2");
    ExpectApartAtEveryShape(
        {"creatureCampPanel/coinBar", "creatureCampPanel/pearlBar", "creatureCampPanel/diamondBar",
         "creatureCampPanel/eventShop", "ccTopBars/diamondPassPanel", "navigateLock", "questButton"},
        "creature camp");
    EXPECT_TRUE(std::ranges::any_of(VisibleControls(), [](const Placed& c) {
        return c.object->Path().find("ccMagnet") != std::string::npos;
    })) << "the camp's own buttons are counted";
}

TEST_F(HudLayoutTest, NorInTheEventCamp) {
    Drive("lobby\nskip-lessons\nwait 3\ncamp EVENT\nuntil camp == EVENT within 10\nwait 2");
    // The one-time offer joins the column when it shows.
    Widget::Of(HudPart("eventPanel/oneTimeOffer")).SetIgnoresLayout(false);
    ExpectApartAtEveryShape(
        {"eventPanel/coinBar", "eventPanel/pearlBar", "eventPanel/diamondBar", "eventPanel/eventShop",
         "eventPanel/discovery", "eventPanel/oneTimeOffer/parts", "eventPanel/progressButton", "btnProgressBar",
         "uiTopTimer", "uiFeverTime", "btnExitEvent", "navigateLock", "questButton"},
        "event camp");
}

}  // namespace

// The pass's quest at the top of the screen reads at a size a player can read, in every language and shape: the
// German words for the quest that asks for sparks, droplets or orbs shrank to a size hard to read, and their second
// line ran down onto the progress bar. The claim button that takes the bar's place once a row is cleared stands as
// clear of the words: it covered their second line.
TEST_F(HudLayoutTest, ThePassQuestAtTheTopFitsItsWordsAboveItsBarInEveryLanguage) {
    constexpr float Floor = 14;
    Drive("lobby\nskip-lessons");
    SceneObject& panel = HudPart("mainTopBars/diamondPassPanel");
    panel.SetActive(true);
    std::vector<int> descriptions;
    for (const auto& pass : Global::SpecMgr().TryGetDiamondPassSpecs()) {
        for (const auto& [id, quest] : pass->dicQuestSpec) {
            if (std::ranges::count(descriptions, quest->StrIdDesc) == 0) descriptions.push_back(quest->StrIdDesc);
        }
    }
    ASSERT_GT(descriptions.size(), 5u);
    Label& words = *panel.FindDescendant("description")->GetComponent<Label>();
    for (const char* shape : {"1280 800", "720 1280"}) {
        Drive(fmt::format("resize {}\nwait 0.3", shape));
        const Rect gauge = Widget::Of(*panel.FindDescendant("gauge")).WorldRect();
        const Rect claim = Widget::Of(*panel.FindDescendant("checkButton")).WorldRect();
        const float barTop = std::max(gauge.max.y, claim.max.y);
        for (const auto& [language, column, button] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            for (const int id : descriptions) {
                words.SetText(Utils::GetLocalString(id));
                Drive("wait 0.02");
                const std::string where = fmt::format("{} at {}: {}", column, shape, words.Text());
                EXPECT_GE(words.ShownFontSize(), Floor) << where;
                EXPECT_FALSE(words.Overflows()) << where;
                EXPECT_GE(words.GetWidget().WorldRect().min.y, barTop - 1) << where << " runs onto the bar";
            }
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}
