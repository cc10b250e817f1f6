/*
 * Cuts one named part at a time out of the game's XML templates, then checks how the popups and
 * side buttons built from them cope. Most tests go through WithoutEach, which installs the cut
 * templates and a log of their own, shows the popup, looks for the message about the lost part and
 * lets a probe use the rest. TemplePartsTest plays on a main camp and GachaPartsTest drives the
 * lobby by script; each supplies the Wait that the shared code needs. Other tests cut a part that
 * cannot be spared and expect a logged reason, with a toast or a popup that stays shut.
 * WithoutEach removes and destroys its popup before the next cut, so that each cut is tried on a
 * newly made one.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/ButtonGacha.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "events/temple_gacha/temple/popups/PopupAncientTemple.h"
#include "events/temple_gacha/temple/popups/UIButtonAncientTemple.h"
#include "save/DataManager.h"
#include "save/features/MPAncientTempleData.h"
#include "save/player/SUserData.h"
#include "support/CapturedLog.h"
#include "support/MainCampTest.h"
#include "support/PlayTest.h"
#include "ui/popups/PopupManager.h"

namespace {

/// One part taken out of a shipped template: the element reached by `names`, each found after the one before within
/// the text of `templateName`. `logged` is the path by which the popup asks for it. A fault is logged once for each
/// class and path, so a part comes before any part that holds it.
struct Cut {
    // The template whose own text is cut. Where other templates use it, the part is gone from each
    // of those places: a TimerPlate without its time is tried on the temple's popup and on the
    // Halloween one.
    std::string_view templateName;
    // Names joined by '/', in the order in which they stand in the text. Levels between them may
    // be left out: 'tabGacha/redDot' is enough for what the popup asks for as
    // 'tabs/tabGacha/redDot'. Two neighbouring names must differ, since each search starts at the
    // last match itself.
    std::string_view names;
    // Differs from `names` when the part lies in a template used within the popup: 'select' of
    // GachaDayTab is missed as 'days/day1/select', the path from the class that looks for it.
    std::string_view logged;
};

/// The text without the element, or nothing when the names lead nowhere in it.
std::optional<std::string> Without(const std::string& text, const Cut& cut) {
    // A file that does not declare the template gives nothing here, which is the usual case, as
    // CutTemplates tries the cut on each file it reads.
    size_t at = text.find(fmt::format(R"(<Template name="{}")", cut.templateName));
    if (at == std::string::npos) return std::nullopt;
    // The bound for the names below: a name that first turns up in a later template of the same
    // file counts as not found.
    const size_t templateEnd = text.find("</Template>", at);
    // With 'final/claim', 11 characters long, the first round takes 'final' up to the slash at 5,
    // the second takes 'claim' from 6 to 11, and `from` becomes 12, which ends the loop.
    for (size_t from = 0; from <= cut.names.size();) {
        const size_t slash = std::min(cut.names.find('/', from), cut.names.size());
        // The closing quote in the pattern keeps 'final' from matching finalText or finalArrow,
        // and the leading space keeps out attributes whose own names merely end in 'name'.
        at = text.find(fmt::format(R"( name="{}")", cut.names.substr(from, slash - from)), at);
        if (at == std::string::npos || at > templateEnd) return std::nullopt;
        from = slash + 1;
    }
    // `at` points into the opening tag, at the space before its name attribute, so the nearest '<'
    // to the left starts the element.
    const size_t start = text.rfind('<', at);
    const std::string tag = text.substr(start + 1, text.find_first_of(" \n", start) - start - 1);
    size_t end = text.find('>', at) + 1;
    // The character before '>' tells whether the element closes itself. If it does, `end` is
    // already past the whole of it; otherwise its content has to be walked through.
    if (text[end - 2] != '/') {
        // Its closing tag, past any of the same kind inside it.
        for (int depth = 1; depth > 0;) {
            const size_t next = text.find('<', end);
            const bool closes = text.compare(next, tag.size() + 3, "</" + tag + ">") == 0;
            // The space or '>' after the tag is part of the comparison, so that a longer tag which
            // begins with the same letters is not counted.
            const bool opens = text.compare(next, tag.size() + 2, "<" + tag + " ") == 0 ||
                               text.compare(next, tag.size() + 2, "<" + tag + ">") == 0;
            end = text.find('>', next) + 1;
            if (closes) --depth;
            // An inner element that closes itself adds no depth, as no closing tag will follow.
            // For a Box that holds a self-closed Box and then a Box with a closing tag, the depth
            // runs 1, 1, 2, 1, 0, and the last step is the outer Box's own end.
            if (opens && text[end - 2] != '/') ++depth;
        }
    }
    // The element goes with all its children, so cutting 'final' also takes away 'final/claim' and
    // 'final/check'.
    return text.substr(0, start) + text.substr(end);
}

/// The game's templates with one part cut out, installed for as long as it lives.
class CutTemplates {
public:
    // Reads each XML file under the content folder and adds it to the library, cut or not, because
    // a popup is built from several templates: the temple's alone draws on TimerPlate,
    // CurrencyBar, AncientTempleStep and more.
    explicit CutTemplates(const Cut& cut) {
        const auto folder = std::filesystem::path(QUILLMARA_SOURCE_DIR) / "content/templates";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".xml") continue;
            std::ifstream file(entry.path());
            std::stringstream read;
            read << file.rdbuf();
            std::string text = read.str();
            if (auto cutText = Without(text, cut)) {
                // The cut text takes the place of the file's own only in memory; the file on disk
                // stays as it is.
                text = std::move(*cutText);
                found = true;
            }
            _library.Add(text, entry.path().string());
        }
    }
    // True once some file has given up the part. Tests assert it before they go on, so that a part
    // renamed in the templates fails at that point and not as a puzzling lack of log messages.
    bool found = false;

private:
    // The cut templates are in force until this object goes out of scope, so the tests create it
    // before they show a popup or make a side button.
    Installed<TemplateLibrary> _library;
};

/// Opens a popup on templates that lack one part after another: each time the popup says what it lacks, and `probe`
/// tries the rest of it.
template <typename Base>
class WithoutEachPart : public Base {
protected:
    // The popup must be able to open without each of the parts, and `probe` must leave it closed,
    // since it is expected to be hidden half a second later. A fatal assertion here ends the whole
    // run of cuts, while one inside `probe` only ends that probe.
    template <typename Probe>
    void WithoutEach(E_Resource id, std::initializer_list<Cut> cuts, Probe probe) {
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(fmt::format("{} without {}", cut.templateName, cut.names));
            {
                // A new log for each cut: a message left by an earlier cut cannot pass for this
                // one's.
                const Installed<LogSink, CapturedLog> log;
                const CutTemplates templates(cut);
                ASSERT_TRUE(templates.found);
                const Handle<AbstractPopup> popup = PopupManager::Instance().Show(id);
                ASSERT_TRUE(popup);
                Wait(0.5);
                const Handle<AbstractPopup> current = PopupManager::Instance().CurrentPopup();
                // The popup asked for has to be the one on top. A tutorial or notice shown over it
                // would fail here, which is why the fixtures mark the tutorials as seen.
                ASSERT_EQ(current, popup) << (current ? current->Object().Name() : "none");
                // Both halves matter: the part must be named by its path, and the message must be
                // the one for a part that can be spared, not the one for a popup that cannot be
                // made.
                EXPECT_TRUE(log.Contains(fmt::format("named '{}'; it goes on without", cut.logged)));
                EXPECT_FALSE(log.Contains("cannot be made"));
                probe(*popup);
                Wait(0.5);
                EXPECT_TRUE(popup->IsHide());
                // What the probe brought up goes too, such as the goods of a box.
                if (const auto left = PopupManager::Instance().CurrentPopup()) {
                    Log::Info("{} closes {}", cut.names, left->Object().Name());
                }
                PopupManager::Instance().HideAll();
                // Hiding is not enough: the popup is also taken from the manager and destroyed
                // while its templates are still installed, so that the next round's Show builds
                // another from the next cut.
                PopupManager::Instance().Remove(id);
                popup->Object().DestroyImmediate();
            }
            Wait(0.1);
        }
    }

    // The two fixtures pass time in different ways, Play on the main camp and a script line in the
    // lobby, so the shared steps leave it to them.
    virtual void Wait(double seconds) = 0;

    // Gives null both when the element is missing and when it lacks the component, so a probe can
    // tell that a part was cut and pass over it. Asking for SceneObject returns the element
    // itself, for checks of whether it is active.
    template <typename T>
    static Handle<T> Part(const Component& popup, std::string_view path) {
        Handle<SceneObject> part = popup.Object().FindDescendant(path);
        if constexpr (std::same_as<T, SceneObject>) {
            return part;
        } else {
            return part ? part->GetComponent<T>() : nullptr;
        }
    }

    static void Close(const Component& popup) {
        const auto close = Part<Button>(popup, "close");
        // Needed for each popup tried through Close: the way out is never among the parts that may
        // be missing there.
        ASSERT_TRUE(close);
        close->Click();
    }

    /// The tab is switched on, and shows its page when both are there.
    void Tab(const Component& popup, std::string_view tab, std::string_view page) {
        const auto toggle = Part<Toggle>(popup, tab);
        if (!toggle) return;
        // Switched off first, so that switching it on is a change even for the tab that the popup
        // opened with.
        toggle->SetOn(false);
        toggle->SetOn(true);
        Wait(0.2);
        if (const auto shown = Part<SceneObject>(popup, page)) EXPECT_TRUE(shown->IsActiveSelf()) << page;
    }
};

/// The temple's running first version, on a main camp of its own.
class TemplePartsTest : public WithoutEachPart<MainCampTest> {
protected:
    TemplePartsTest() {
        // The level and both clocks are set before the temple is released and initialised again,
        // so that it starts up under these values. The local clock and the server time are given
        // the same moment, so they cannot disagree on whether the event runs.
        Global::DataMgr().CurUserData()->SetMissionlevel(20);
        const DateTime running(2026, 4, 1, 15);
        services.clock.SetUtcNow(running);
        Global::DataMgr().SetServerTime(running.ToUnixSeconds());
        Temple().Release();
        Temple().Init();
        Play(1.1);
        // Done before a test opens a popup, as WithoutEach expects the temple's own popup to be
        // the current one.
        if (const auto record = Temple().GetUserData()) record->IsShowTutorial = true;
    }

    void Wait(double seconds) override { Play(seconds); }

    static ModuleAncientTemple& Temple() { return CampEngine::Mod_AncientTemple(); }

    /// The next box of the path, the shop's free key and the way out.
    void ProbeTemple(const AbstractPopup& popup) {
        const auto record = Temple().GetUserData();
        ASSERT_TRUE(record);
        // Pays for the box opened below, whatever earlier rounds have spent. The record is not
        // reset between cuts, so the step is read anew each time.
        Temple().AddCurrency(5, AncientTempleAcquisitionSource::cheat);
        const int step = record->Step;
        const auto steps = Part<SceneObject>(popup, "mainPage/steps/scroll/content");
        ASSERT_TRUE(steps);
        ASSERT_GE(steps->ChildCount(), step);
        // Steps count from 1 and children from 0: at step 3 the box is child 2, and the list needs
        // at least three children, which the assertion before this makes sure of.
        const Handle<SceneObject> open = steps->Child(step - 1).FindDescendant("main/open");
        ASSERT_TRUE(open);
        open->GetComponent<Button>()->Click();
        Play(0.5);
        EXPECT_TRUE(Temple().CheckAlreadyEarned(step).first) << step;
        // The reward page is claimed from only if it is there and active; the box itself has
        // already been checked as earned.
        if (const auto claim = Part<Button>(popup, "rewardPage/claim"); claim && claim->Object().IsActive()) {
            claim->Click();
        }
        Play(0.5);

        // Makes the free key available again, as an earlier round on the same record may have
        // taken it.
        record->ResetEarnFreeCount();
        Tab(popup, "tabShop", "shopPage");
        // Counted after the box has been paid for, so that the later comparison sees only the gain
        // from the free key.
        const int keys = Temple().Currency.Value();
        if (const auto freeKey = Part<Button>(popup, "freeKey"); freeKey && freeKey->Object().IsActive()) {
            freeKey->Click();
        } else {
            // With the button cut or not active, the key is taken straight from the temple, so the
            // check of the gain holds for each cut.
            Temple().EarnFreeCurrency();
        }
        EXPECT_GT(Temple().Currency.Value(), keys);
        Tab(popup, "tabMain", "mainPage");
        Close(popup);
    }
};

/// A player who may take part in a running gacha event, online, in the game's lobby.
class GachaPartsTest : public WithoutEachPart<PlayTest> {
protected:
    // `running` is the state that the script waits for: by default the gacha's, or 'temple.active'
    // for the temple's side button. The start time is set before the first Drive, and the
    // tutorials are marked only once the events have had time to start.
    void Start(DateTime at, std::string_view running = "gacha.active") {
        options.desktop.startUtc = at;
        Drive(
            fmt::format("lobby\nmission 20\n"
                        "give-creature 2503601\ngive-creature 2503601\ngive-creature 2503601\n"
                        "give-creature 2503601\ngive-creature 2503601\n"
                        "wait 3\nuntil {} == true within 10",
                        running));
        if (const auto user = Gacha().GetUserData()) user->IsShownTutorial = true;
        if (const auto record = CampEngine::Mod_AncientTemple().GetUserData()) record->IsShowTutorial = true;
    }

    /// A side button made from its template, shown and tapped: the popup that the tap brought up, if any.
    Handle<AbstractPopup> TapSideButton(std::string_view templateName) {
        SceneObject& made = Template::Get(templateName).Instantiate();
        if (const auto gacha = made.GetComponent<ButtonGacha>()) gacha->Initialize();
        if (const auto temple = made.GetComponent<UIButtonAncientTemple>()) temple->Initialize();
        Wait(1.1);
        // An EXPECT, since googletest's fatal assertions work only in functions that return
        // nothing.
        EXPECT_TRUE(made.IsActiveSelf());
        made.FindDescendant("btnSelf")->GetComponent<Button>()->Click();
        Wait(0.5);
        const Handle<AbstractPopup> popup = PopupManager::Instance().CurrentPopup();
        // The popup is noted before all are hidden, as afterwards there would be no current one to
        // return. It is hidden but not removed.
        PopupManager::Instance().HideAll();
        if (const auto gacha = made.GetComponent<ButtonGacha>()) gacha->Release();
        if (const auto temple = made.GetComponent<UIButtonAncientTemple>()) temple->Release();
        made.DestroyImmediate();
        Wait(0.5);
        return popup;
    }

    void Wait(double seconds) override { Drive(fmt::format("wait {}", seconds)); }

    static ModuleGacha& Gacha() { return CampEngine::Mod_Gacha(); }

    /// Opens the popup without the part and its draw page: the log and the player are told that `said` cannot be
    /// collected.
    void SaysOutOfReach(E_Resource id, const Cut& cut, std::string_view said) {
        SCOPED_TRACE(cut.names);
        {
            const Installed<LogSink, CapturedLog> log;
            const CutTemplates templates(cut);
            ASSERT_TRUE(templates.found);
            const Handle<AbstractPopup> popup = PopupManager::Instance().Show(id);
            ASSERT_TRUE(popup);
            Wait(0.5);
            Tab(*popup, "tabs/tabGacha", "drawPage");
            EXPECT_TRUE(log.Contains(fmt::format("{} cannot be collected", said)));
            Drive("expect-text screenToastMessage This reward can't be collected just now.");
            PopupManager::Instance().HideAll();
            PopupManager::Instance().Remove(id);
            popup->Object().DestroyImmediate();
        }
        // The toast goes before the next case.
        Wait(2.1);
    }

    /// A draw from its tab, the other two tabs, and the way out.
    void ProbeGacha(const AbstractPopup& popup) {
        Tab(popup, "tabs/tabGacha", "drawPage");
        // The draw is tried only with both the button and its tab there, as without the tab the
        // draw page cannot be switched to. In the other cases the rest of the popup is still
        // tried.
        if (const auto draw = Part<Button>(popup, "drawPage/draw"); draw && Part<Toggle>(popup, "tabs/tabGacha")) {
            Gacha().AddCurrency(100, "quest");
            // Compared after the draw rather than with a fixed number, as the record carries the
            // draws of earlier cuts.
            const int draws = Gacha().GetUserData()->GetGachaCount();
            draw->Click();
            // The New Year's ring turns for a few seconds before it shows what was drawn.
            Wait(4);
            EXPECT_EQ(Gacha().GetUserData()->GetGachaCount(), draws + 1);
            const auto result = Part<GachaResultUI>(popup, "result");
            ASSERT_TRUE(result);
            EXPECT_TRUE(result->IsShown());
            // Used without a check, since no cut given to this probe takes away resultClose; a
            // popup without it may not be made at all.
            Part<Button>(popup, "resultClose")->Click();
            Wait(3);
            EXPECT_FALSE(result->IsShown());
        }
        Tab(popup, "tabs/tabShop", "shopPage");
        Tab(popup, "tabs/tabQuest", "questPage");
        Close(popup);
    }
};

// A part stands before the one that holds it: eggNest/purchase before eggNest, relic/claim and
// relic/done before relic. The other way round, cutting relic would already log relic/claim as
// missing, and that part's own turn would find no message.
TEST_F(TemplePartsTest, TheTempleGoesOnWithoutAnyPartThatItCanDoWithout) {
    WithoutEach(E_Resource::PopupAncientTemple,
                {
                    {"TimerPlate", "time", "timer/time"},
                    {"CurrencyBar", "amount", "keys/amount"},
                    {"PopupAncientTemple", "tabMain", "tabMain"},
                    {"PopupAncientTemple", "tabShop", "tabShop"},
                    {"PopupAncientTemple", "shopPage/packs", "shopPage/packs/scroll/content"},
                    {"PopupAncientTemple", "shopPage/freeKey", "freeKey"},
                    {"PopupAncientTemple", "shopPage", "shopPage"},
                    {"PopupAncientTemple", "help", "help"},
                    {"AncientTempleStep", "index", "index"},
                    {"AncientTempleStep", "optional", "optional"},
                    {"AncientTempleBox", "light", "main/light"},
                    {"AncientTempleBox", "cost", "main/cost"},
                    {"AncientTempleBox", "done", "main/done"},
                    {"AncientTempleFinalBar", "button", "button"},
                    {"AncientTempleFinalRewardCell", "purchase", "eggNest/purchase"},
                    {"AncientTempleFinalRewardCell", "eggNest", "eggNest"},
                    {"AncientTempleFinalRewardCell", "claim", "relic/claim"},
                    {"AncientTempleFinalRewardCell", "done", "relic/done"},
                    {"AncientTempleFinalRewardCell", "relic", "relic"},
                },
                [this](const AbstractPopup& popup) { ProbeTemple(popup); });
}

// The order counts here as well: final/claim and final/check come before final, blocked/time
// before blocked, and claim/state1 before claim. A new part that lies inside a listed one has to
// go above it.
TEST_F(GachaPartsTest, TheHalloweenGachaGoesOnWithoutAnyPartThatItCanDoWithout) {
    Start(DateTime(2025, 10, 30, 15));
    WithoutEach(E_Resource::PopupHalloween,
                {
                    {"TimerPlate", "time", "timeLeft/time"},
                    {"PopupHalloween", "currentStep", "currentStep"},
                    {"PopupHalloween", "tabArrow", "tabArrow"},
                    {"PopupHalloween", "tabGacha/redDot", "tabs/tabGacha/redDot"},
                    {"Badge", "count", "tabs/tabQuest/redDot/count"},
                    {"PopupHalloween", "tabQuest/redDot", "tabs/tabQuest/redDot"},
                    {"PopupHalloween", "tutorial", "tutorial"},
                    {"PopupHalloween", "tabGacha", "tabs/tabGacha"},
                    {"PopupHalloween", "tabQuest", "tabs/tabQuest"},
                    {"PopupHalloween", "tabShop", "tabs/tabShop"},
                    {"PopupHalloween", "finalText", "finalText"},
                    {"PopupHalloween", "final/claim", "final/claim"},
                    {"PopupHalloween", "final/check", "final/check"},
                    {"PopupHalloween", "final", "final"},
                    {"PopupHalloween", "finalArrow", "finalArrow"},
                    {"PopupHalloween", "finalClaim", "finalClaim"},
                    {"PopupHalloween", "finalPanel", "finalPanel"},
                    {"GachaDrawButton", "price", "draw/row/price"},
                    {"GachaHalloweenDrawPage", "draw", "draw"},
                    {"GachaHalloweenDrawPage", "drawArrow", "drawArrow"},
                    {"GachaHalloweenDrawPage", "limitEffect", "limitEffect"},
                    {"GachaHalloweenDrawPage", "stepEffect", "stepEffect"},
                    {"GachaBanner", "start", "start"},
                    {"GachaBanner", "end", "end"},
                    {"GachaBanner", "figure", "banner/figure"},
                    {"GachaRewardSlot", "progress", "progress"},
                    {"GachaRewardSlot", "complete", "complete"},
                    {"GachaRewardSlot", "limit", "limit"},
                    {"GachaRewardSlot", "icon", "icon"},
                    {"GachaResultPanel", "icon", "icon"},
                    {"GachaResultPanel", "name", "name"},
                    {"GachaResultPanel", "amount", "amount"},
                    {"GachaQuestPage", "quests", "quests/scroll"},
                    {"GachaDayTab", "select", "days/day1/select"},
                    {"GachaDayTab", "label", "days/day1/label"},
                    {"GachaDayTab", "labelBegun", "days/day1/labelBegun"},
                    {"GachaDayTab", "redDot", "days/day1/redDot"},
                    {"GachaQuestPage", "days", "days"},
                    {"GachaQuestPage", "blocked/time", "blocked/time"},
                    {"GachaQuestPage", "blocked", "blocked"},
                    {"GachaQuestSlot", "background1", "background1"},
                    {"GachaQuestSlot", "iconBox2", "iconBox2"},
                    {"GachaQuestSlot", "text", "text"},
                    {"GachaQuestSlot", "gauge", "gauge"},
                    {"GachaQuestSlot", "amount/count", "amount/count"},
                    {"GachaQuestSlot", "claim/state1", "claim/state1"},
                    {"GachaQuestSlot", "claim", "claim"},
                    {"GachaQuestSlot", "arrow", "arrow"},
                },
                [this](const AbstractPopup& popup) { ProbeGacha(popup); });
}

// The lobby's side button of the gacha loses only what it lacks, and still opens the running event.
TEST_F(GachaPartsTest, TheSideButtonGoesOnWithoutItsTimerTitleOrPicture) {
    Start(DateTime(2025, 10, 30, 15));
    // The cuts are in the side button only, so the tap must still bring up the Halloween popup
    // each time.
    for (const Cut& cut : std::initializer_list<Cut>{{"GachaSideButton", "title", "title"},
                                                     {"GachaSideButton", "time", "time/time"},
                                                     {"GachaSideButton", "halloween", "btnSelf/icons/halloween"}}) {
        SCOPED_TRACE(fmt::format("{} without {}", cut.templateName, cut.names));
        const Installed<LogSink, CapturedLog> log;
        const CutTemplates templates(cut);
        ASSERT_TRUE(templates.found);
        const Handle<AbstractPopup> popup = TapSideButton(cut.templateName);
        EXPECT_TRUE(log.Contains(fmt::format("named '{}'; it goes on without", cut.logged)));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Resource(), E_Resource::PopupHalloween);
    }
}

// The temple's, in its version's window and online, likewise without its timer.
TEST_F(GachaPartsTest, TheTempleSideButtonGoesOnWithoutItsTimer) {
    // Waits for the temple rather than the gacha, as the temple is the event that runs at this
    // date.
    Start(DateTime(2026, 4, 1, 15), "temple.active");
    const Installed<LogSink, CapturedLog> log;
    const CutTemplates templates({"AncientTempleSideButton", "time", "time/time"});
    ASSERT_TRUE(templates.found);
    const Handle<AbstractPopup> popup = TapSideButton("AncientTempleSideButton");
    EXPECT_TRUE(log.Contains("named 'time/time'; it goes on without"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Resource(), E_Resource::PopupAncientTemple);
}

// A side button whose event's popup cannot be made says so at the tap.
TEST_F(GachaPartsTest, TheGachaSideButtonSaysSoWhenItsPopupCannotBeMade) {
    Start(DateTime(2025, 10, 30, 15));
    const Installed<LogSink, CapturedLog> log;
    // Without questPage the Halloween popup is not made, so the tap has nothing to show and the
    // button itself must tell the player.
    const CutTemplates templates({"PopupHalloween", "questPage", "questPage"});
    ASSERT_TRUE(templates.found);
    EXPECT_FALSE(TapSideButton("GachaSideButton"));
    EXPECT_TRUE(log.Contains("The event's rewards cannot be collected"));
    // TapSideButton lets half a second pass twice after the tap, so the toast has to last at least
    // that second to be found here.
    Drive("expect-text screenToastMessage This reward can't be collected just now.");
}

TEST_F(GachaPartsTest, TheTempleSideButtonSaysSoWhenItsPopupCannotBeMade) {
    Start(DateTime(2026, 4, 1, 15), "temple.active");
    const Installed<LogSink, CapturedLog> log;
    // The temple's counterpart of a page that cannot be spared: without mainPage its popup is not
    // made.
    const CutTemplates templates({"PopupAncientTemple", "mainPage", "mainPage"});
    ASSERT_TRUE(templates.found);
    EXPECT_FALSE(TapSideButton("AncientTempleSideButton"));
    EXPECT_TRUE(log.Contains("The temple's rewards cannot be collected"));
    Drive("expect-text screenToastMessage This reward can't be collected just now.");
}

// Again the inner parts go first: finalOfferClaim before finalOffer, and finalEarnedOk before
// finalEarned.
TEST_F(GachaPartsTest, TheNewYearGachaGoesOnWithoutAnyPartThatItCanDoWithout) {
    Start(DateTime(2026, 1, 26, 15));
    WithoutEach(E_Resource::PopupGachaNewYear,
                {
                    {"CurrencyBar", "amount", "currency/amount"},
                    {"PopupGachaNewYear", "tabGacha/blocker", "tabs/tabGacha/blocker"},
                    {"PopupGachaNewYear", "finalText", "finalText"},
                    {"PopupGachaNewYear", "finalCheck", "finalCheck"},
                    {"PopupGachaNewYear", "finalOfferClaim", "finalOfferClaim"},
                    {"PopupGachaNewYear", "finalOffer", "finalOffer"},
                    {"PopupGachaNewYear", "finalEarnedOk", "finalEarnedOk"},
                    {"PopupGachaNewYear", "finalEarned", "finalEarned"},
                    {"PopupGachaNewYear", "tutorial", "tutorial"},
                    {"PopupGachaNewYear", "tabShop", "tabs/tabShop"},
                    {"GachaNewYearDrawPage", "thrownStar", "thrownStar"},
                    {"GachaNewYearDrawPage", "blocker", "blocker"},
                    {"GachaQuestSlot", "icon", "icon"},
                },
                [this](const AbstractPopup& popup) { ProbeGacha(popup); });
}

// Where the only button to a reward is cut, the popup opens for the rest and, once the reward is due, says that it
// cannot be collected here.
TEST_F(GachaPartsTest, AHalloweenRewardWithoutItsButtonIsSaidToBeOutOfReach) {
    Start(DateTime(2025, 10, 30, 15));
    // The draw is tried first, on a record not yet changed. The quests are then filled and the
    // step moved past the last one, and each change stays for the cases after it.
    SaysOutOfReach(E_Resource::PopupHalloween, {"GachaHalloweenDrawPage", "draw", "draw"}, "A draw");
    // Every quest of the day done, so that the first slot's reward is due.
    auto& quests = Gacha().GetUserData()->QuestData;
    for (const GachaQuestType type : EnumValues<GachaQuestType>()) quests[type] = 1000;
    SaysOutOfReach(E_Resource::PopupHalloween, {"GachaQuestSlot", "claim", "claim"}, "A quest's reward");
    // One past the last step stands for all steps done: with a last step of 5 the record is put at
    // 6, which makes the final reward due.
    Gacha().GetUserData()->GachaCurrentStep = Gacha().GetCurrentData()->MaxStep() + 1;
    SaysOutOfReach(E_Resource::PopupHalloween, {"PopupHalloween", "final", "final"}, "The final reward");
}

TEST_F(GachaPartsTest, TheNewYearFinalRewardWithoutItsButtonIsSaidToBeOutOfReach) {
    Start(DateTime(2026, 1, 26, 15));
    Gacha().GetUserData()->GachaCurrentStep = Gacha().GetCurrentData()->MaxStep() + 1;
    SaysOutOfReach(E_Resource::PopupGachaNewYear, {"PopupGachaNewYear", "finalOfferClaim", "finalOfferClaim"},
                   "The final reward");
}

// With no star to throw, a limited prize's slot of the step still lights when its result is closed.
TEST_F(GachaPartsTest, WithoutTheThrownStarTheNewYearStarSlotLightsAtOnce) {
    Start(DateTime(2026, 1, 26, 15));
    WithoutEach(E_Resource::PopupGachaNewYear, {{"GachaNewYearDrawPage", "thrownStar", "thrownStar"}},
                [this](const AbstractPopup& popup) {
                    // The draw page is opened before the draw, since its button and its star slots
                    // both belong to that page.
                    Tab(popup, "tabs/tabGacha", "drawPage");
                    Gacha().AddCurrency(100, "quest");
                    // The New Year's first draw is always the step's first prize, a limited one.
                    Part<Button>(popup, "drawPage/draw")->Click();
                    Wait(4);
                    Part<Button>(popup, "resultClose")->Click();
                    // Kept short on purpose: ProbeGacha allows three seconds after closing a
                    // result, while here the star must be lit after 0.2.
                    Wait(0.2);
                    const auto star = Part<SceneObject>(popup, "drawPage/stars/place0/star0");
                    ASSERT_TRUE(star);
                    EXPECT_TRUE(star->IsActiveSelf());
                    Close(popup);
                });
}

TEST_F(TemplePartsTest, TheNoticesAndTutorialsGoOnWithoutTheirTimersAndSecondButtons) {
    // For these popups the way out is all that is tried after the cut, which shows that the cross
    // still works when the second button is gone.
    const auto closes = [](const AbstractPopup& popup) { Close(popup); };
    WithoutEach(E_Resource::PopupHalloweenTutorial, {{"PopupHalloweenTutorial", "ok", "ok"}}, closes);
    WithoutEach(E_Resource::PopupGachaNewYearTutorial, {{"PopupGachaNewYearTutorial", "ok", "ok"}}, closes);
    WithoutEach(E_Resource::PopupGachaNewYearNotice, {{"TimerPlate", "time", "timeLeft/time"}}, closes);
    WithoutEach(E_Resource::PopupAncientTempleNotice, {{"TimerPlate", "time", "timer/time"}}, closes);
    WithoutEach(E_Resource::PopupAncientTempleClose, {{"PopupAncientTempleClose", "buttonHelp", "buttonHelp"}}, closes);
}

TEST_F(TemplePartsTest, AFinalRewardWithoutItsButtonIsSaidToBeOutOfReach) {
    // Gives the full number of objects before a popup opens, so the final reward is due in each of
    // the cases below.
    Temple().GetUserData()->EarnFinalObject(Temple().GetFinalRewardData()->RequiredObjectCount);
    struct Case {
        Cut cut;
        std::string_view said;
        // True for the case whose missing button belongs to a later stage, which is reached only
        // by buying the egg. It comes last, so the two before it see a record on which nothing has
        // been bought.
        bool buysTheEgg;
    };
    for (const auto& [cut, said, buysTheEgg] : std::initializer_list<Case>{
             {{"AncientTempleFinalBar", "button", "button"}, "[FinalRewardChecker] The final reward", false},
             {{"AncientTempleFinalRewardCell", "purchase", "eggNest/purchase"}, "A final creature's egg", false},
             // The relic of a creature bought here is offered once its egg has turned over.
             {{"AncientTempleFinalRewardCell", "claim", "relic/claim"}, "A relic", true},
         }) {
        SCOPED_TRACE(cut.names);
        // This test reads the fixture's own log, which lasts through all the cases, so it is
        // emptied before each one.
        services.log.Clear();
        const CutTemplates templates(cut);
        ASSERT_TRUE(templates.found);
        const Handle<AbstractPopup> popup = PopupManager::Instance().Show(E_Resource::PopupAncientTemple);
        ASSERT_TRUE(popup);
        Play(0.5);
        // In the first case this button is the part cut, and the message must come without a tap.
        // In the other two the tap leads to the final reward page, where the missing button would
        // be.
        if (const auto bar = Part<Button>(*popup, "finalBar/button")) bar->Click();
        Play(0.5);
        if (buysTheEgg) {
            // Enough to pay for the egg, so that the purchase cannot fail for want of diamonds.
            Global::DataMgr().CurUserData()->Diamond = 1000;
            const auto cell = Part<SceneObject>(*popup, "finalRewardPage");
            const auto buy = cell ? cell->FindDescendant("cell0")->FindDescendant("purchase") : nullptr;
            ASSERT_TRUE(buy);
            buy->GetComponent<Button>()->Click();
            Play(0.5);
        }
        EXPECT_TRUE(services.log.Contains(fmt::format("{} cannot be collected", said)));
        PopupManager::Instance().HideAll();
        PopupManager::Instance().Remove(E_Resource::PopupAncientTemple);
        popup->Object().DestroyImmediate();
        Play(0.1);
    }
}

// A path none of whose steps can be made has nothing to open: the popup says so and closes.
TEST_F(TemplePartsTest, APathWithoutItsStepsClosesAndSaysSo) {
    {
        // The steps share this template, so one cut takes the open button from the box of each of
        // them.
        const CutTemplates templates({"AncientTempleBox", "open", "main/open"});
        ASSERT_TRUE(templates.found);
        const Handle<AbstractPopup> popup = PopupManager::Instance().Show(E_Resource::PopupAncientTemple);
        ASSERT_TRUE(popup);
        Play(0.5);
        // Nobody has closed it: the popup was made and shown, then hid itself within the half
        // second.
        EXPECT_TRUE(popup->IsHide());
        EXPECT_TRUE(services.log.Contains("The path's boxes cannot be collected"));
        PopupManager::Instance().HideAll();
        PopupManager::Instance().Remove(E_Resource::PopupAncientTemple);
        popup->Object().DestroyImmediate();
        Play(0.1);
    }
    // With the cut templates gone and the first popup destroyed, the same popup opens and stays
    // open, so the closing above came from the missing buttons and leaves nothing behind.
    const Handle<AbstractPopup> whole = PopupManager::Instance().Show(E_Resource::PopupAncientTemple);
    ASSERT_TRUE(whole);
    Play(0.5);
    EXPECT_FALSE(whole->IsHide());
}

// Where the popup cannot work without a part, it stays shut and says why; the game goes on.
TEST_F(TemplePartsTest, APopupWithoutItsMainListOrPagesStaysShut) {
    // One part from each of three popups. The last cut is in GachaResultPanel, a template that the
    // New Year popup uses, and still keeps the whole popup from being made.
    for (const auto& [id, cut] : std::initializer_list<std::pair<E_Resource, Cut>>{
             {E_Resource::PopupAncientTemple, {"PopupAncientTemple", "mainPage", "mainPage"}},
             {E_Resource::PopupHalloween, {"PopupHalloween", "questPage", "questPage"}},
             {E_Resource::PopupGachaNewYear, {"GachaResultPanel", "resultClose", "resultClose"}},
         }) {
        services.log.Clear();
        const CutTemplates templates(cut);
        ASSERT_TRUE(templates.found);
        // Show gives null here, so there is no popup to hide, remove or destroy before the next
        // case.
        EXPECT_FALSE(PopupManager::Instance().Show(id));
        EXPECT_TRUE(services.log.Contains(fmt::format("named '{}'", cut.logged))) << cut.names;
        EXPECT_TRUE(services.log.Contains("PopupManager cannot make")) << cut.names;
    }
    // An earlier failure must not be remembered: with the whole templates back, the popup that
    // could not be made in the first case opens.
    EXPECT_TRUE(PopupManager::Instance().Show(E_Resource::PopupAncientTemple));
}

}  // namespace
