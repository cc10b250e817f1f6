#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/text/Format.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/config/GameConfig.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
#include "core/prompts/ReviewDelivationManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/audio/AudioOutput.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/controls/Control.h"
#include "platform_sdk/ads/AdScenario.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "rewards/CommunityRewardManager.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "support/CapturedLog.h"
#include "support/PopupTest.h"
#include "ui/popups/PopupAdsBalloon.h"
#include "ui/popups/PopupReview.h"

namespace {

using SettingsPopupsTest = PopupTest;

MPKeyValuePair& Store() {
    return *Global::DataMgr().KeyValuePair();
}

bool Shows(const AbstractPopup& popup, std::string_view part) {
    return popup.Object().FindDescendant(part)->IsActive();
}

TEST_F(SettingsPopupsTest, ANewPlayersOptionsAreWrittenOnFirstShowAndEachSwitchStoresAtOnce) {
    EXPECT_FALSE(Store().TryGetValue(PlayerPrefsManager::OPTION_MERGE_COMBO));
    const auto options = Popups().Show(E_Resource::PopupOption);
    Drive("wait 0.5");
    EXPECT_EQ(Store().TryGetValue(PlayerPrefsManager::OPTION_MERGE_OVERLAP), "0");
    EXPECT_EQ(Store().TryGetValue(PlayerPrefsManager::OPTION_MERGE_COMBO), "0");
    EXPECT_EQ(Store().TryGetValue(PlayerPrefsManager::OPTION_CONSUME_CONFIRM), "1");
    EXPECT_TRUE(Shows(*options, "_btnBgmOn"));
    EXPECT_TRUE(Shows(*options, "_btnMergeComboOff"));
    EXPECT_TRUE(Shows(*options, "_btnObjectConsumeConfirmOn"));

    Drive("click _btnMergeComboOff\nclick _btnObjectConsumeConfirmOn");
    EXPECT_EQ(Store().TryGetValue(PlayerPrefsManager::OPTION_MERGE_COMBO), "1");
    EXPECT_EQ(Store().TryGetValue(PlayerPrefsManager::OPTION_CONSUME_CONFIRM), "0");
    EXPECT_TRUE(Shows(*options, "_btnMergeComboOn"));

    // The panel marks the language spoken, and the one chosen at once; a word other than "1" reads as off; the
    // language panel always starts closed.
    Drive("click btnSelectLanguageOn");
    EXPECT_TRUE(Shows(*options, "btnEnglish/current"));
    EXPECT_FALSE(Shows(*options, "btnFrench/current"));
    Drive("click btnFrench");
    EXPECT_TRUE(Shows(*options, "languagePanel"));
    EXPECT_TRUE(Shows(*options, "btnFrench/current"));
    EXPECT_FALSE(Shows(*options, "btnEnglish/current"));
    Drive("click buttonClose\nwait 0.5");
    Store().SetValue(PlayerPrefsManager::OPTION_MERGE_COMBO, "yes");
    Popups().Show(E_Resource::PopupOption);
    Drive("wait 0.5");
    EXPECT_TRUE(Shows(*options, "_btnMergeComboOff"));
    EXPECT_FALSE(Shows(*options, "languagePanel"));
}

// Held upright, the buttons go under the switches rather than the whole popup shrinking to fit across, so every label
// reads at its own size; turned back, they stand beside the switches again.
TEST_F(SettingsPopupsTest, HeldUprightTheOptionsStackTheirButtonsUnderTheSwitchesAtFullSize) {
    Drive("resize 720 1280");
    const auto options = Popups().Show(E_Resource::PopupOption);
    Drive("wait 0.5");
    EXPECT_FLOAT_EQ(options->Object().LocalScale().x, 1);
    const auto rectOf = [&](std::string_view name) {
        return Widget::Of(*options->Object().FindDescendant(name)).WorldRect();
    };
    const auto within = [](const Rect& part, const Rect& whole) {
        return part.min.x >= whole.min.x && part.min.y >= whole.min.y && part.max.x <= whole.max.x &&
               part.max.y <= whole.max.y;
    };
    const Rect window = rectOf("window");
    std::vector<Rect> placed;
    for (const std::string_view name :
         {"_btnBgmOn", "_btnSfxOn", "_btnMergeOverlapOn", "_btnMergeComboOn", "_btnObjectConsumeConfirmOn",
          "btnSelectLanguageOn", "btnDataTransfer", "btnFanPage", "btnFAQ", "btnContact", "btnPolicy", "btnService",
          "btnDeleteAccount", "txtVersion"}) {
        const Rect part = rectOf(name);
        EXPECT_TRUE(within(part, window)) << name;
        for (const Rect& other : placed) EXPECT_FALSE(part.Overlaps(other)) << name;
        placed.push_back(part);
    }
    EXPECT_TRUE(within(rectOf("txtGameID"), window));
    EXPECT_GT(rectOf("_btnObjectConsumeConfirmOn").min.y, rectOf("btnSelectLanguageOn").max.y);

    Drive("click btnSelectLanguageOn");
    for (const std::string_view name : {"btnKorea", "btnFrench", "btnItaly", "btnChina", "btnChinaCN"}) {
        EXPECT_TRUE(within(rectOf(name), rectOf("languagePanel"))) << name;
    }

    Drive("click btnSelectLanguageOff\nresize 1280 720\nwait 0.5");
    EXPECT_GT(rectOf("btnSelectLanguageOn").min.x, rectOf("_btnBgmOn").max.x);
}

// The pages laid over the settings (languages, coupon, support code) round off at their corners, where the main page
// shows through: no word of the main page may lie there, at any shape. The player id's last figure poked out at the
// bottom right.
TEST_F(SettingsPopupsTest, NoWordOfTheMainPageShowsAtTheCornersOfAPageLaidOverIt) {
    // How far the pages' rounded corners reach in from their edges, in the popup's own units.
    constexpr float Radius = 25;
    const auto options = Popups().Show(E_Resource::PopupOption);
    for (const char* screen : {"1280 800", "1024 768", "720 1280", "2400 1080"}) {
        Drive(fmt::format("resize {}\nwait 0.3", screen));
        for (const char* name : {"languagePanel", "goCoupon", "goCsVip"}) {
            SceneObject& page = *options->Object().FindDescendant(name);
            page.SetActive(true);
            Drive("wait 0.1");
            const Widget& plate = Widget::Of(page);
            const Rect edges = plate.WorldRect();
            const float r = Radius * edges.Size().x / plate.Size().x;
            for (const Handle<Label>& label : options->Object().GetComponentsInChildren<Label>()) {
                if (label->Object().Path().starts_with(page.Path() + "/") || label->Text().empty() ||
                    !WidgetSearch::IsVisible(label->GetWidget())) {
                    continue;
                }
                const Rect text = label->Object().LocalToWorld().Bounds(label->ShownRect());
                if (!text.Overlaps(edges)) continue;
                for (const Vec2 corner :
                     {edges.min, edges.max, Vec2(edges.min.x, edges.max.y), Vec2(edges.max.x, edges.min.y)}) {
                    // The letter nearest the corner, and the middle of the corner's round.
                    const Vec2 nearest = glm::clamp(corner, text.min, text.max);
                    const Vec2 middle = corner + glm::sign(edges.Centre() - corner) * r;
                    const bool inCornerSquare = glm::all(glm::lessThan(glm::abs(nearest - corner), Vec2(r)));
                    EXPECT_FALSE(inCornerSquare && glm::length(nearest - middle) > r)
                        << screen << ", " << name << ": " << label->Object().Path() << " \"" << label->Text() << "\"";
                }
            }
            page.SetActive(false);
        }
    }
}

// Each note under a switch says what it does, so it must read: at no shape and in no language may it shrink below the
// popup's small print or run out of its card.
TEST_F(SettingsPopupsTest, EachSwitchsNoteReadsAtEveryShapeInEveryLanguage) {
    const auto options = Popups().Show(E_Resource::PopupOption);
    const auto noteOf = [&](const char* switchName) -> const Label& {
        return *options->Object().FindDescendant(switchName)->Parent()->FindDescendant("note")->GetComponent<Label>();
    };
    const Label* notes[] = {&noteOf("_btnMergeOverlapOn"), &noteOf("_btnMergeComboOn"),
                            &noteOf("_btnObjectConsumeConfirmOn")};
    const auto rectOf = [&](SceneObject& part) { return Widget::Of(part).WorldRect(); };
    for (const char* screen : {"1280 800", "1280 720", "720 1280"}) {
        Drive(fmt::format("resize {}\nwait 0.3", screen));
        // The last card keeps clear of the buttons under the switches.
        EXPECT_FALSE(
            rectOf(*notes[2]->Object().Parent()).Overlaps(rectOf(*options->Object().FindDescendant("btnPolicy"))))
            << screen;
        for (const auto& [language, column, button] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            Drive("wait 0.1");
            for (const Label* note : notes) {
                const std::string where = fmt::format("{}, {}: {}", screen, column, note->Text());
                // The size of the version line under it, the smallest print in the popup.
                EXPECT_GE(note->ShownFontSize(), 18) << where;
                EXPECT_FALSE(note->Overflows()) << where;
            }
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// Contact Us also sends the save files, which the player is told under the button before the tap: at every shape and
// in every language the words read whole, at the popup's small print, and lie over none of the buttons or lines about.
TEST_F(SettingsPopupsTest, TheWordsUnderContactUsReadWholeAtEveryShapeInEveryLanguage) {
    const auto options = Popups().Show(E_Resource::PopupOption);
    SceneObject& popup = options->Object();
    SceneObject& noteObject = *popup.FindDescendant("contactNote");
    const Label& note = *noteObject.GetComponent<Label>();
    const auto rectOf = [&](SceneObject& part) { return Widget::Of(part).WorldRect(); };
    for (const char* screen : {"1280 800", "1280 720", "720 1280"}) {
        Drive(fmt::format("resize {}\nwait 0.3", screen));
        for (const auto& [language, column, button] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            Drive("wait 0.1");
            const std::string where = fmt::format("{}, {}: {}", screen, column, note.Text());
            EXPECT_TRUE(noteObject.IsActive()) << where;
            EXPECT_GE(note.ShownFontSize(), 18) << where;
            EXPECT_FALSE(note.Overflows()) << where;
            for (const char* other : {"btnContact", "txtVersion", "txtGameID", "btnDeleteAccount"}) {
                EXPECT_FALSE(rectOf(noteObject).Overlaps(rectOf(*popup.FindDescendant(other))))
                    << where << " over " << other;
            }
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// Where the machine has no sound device, the switches stay as stored and small print under them says why nothing is
// heard, in every language and at every shape; with a device it is not there.
TEST_F(SettingsPopupsTest, WithoutASoundDeviceTheSoundSwitchesSayAllIsSilent) {
    const auto options = Popups().Show(E_Resource::PopupOption);
    Drive("wait 0.5");
    for (const char* row : {"rowBgm", "rowSfx"}) {
        EXPECT_FALSE(Shows(*options, fmt::format("{}/silentNote", row))) << row;
        EXPECT_TRUE(Shows(*options, fmt::format("{}/label", row))) << row;
    }
    Drive("click buttonClose\nwait 0.5");

    const Installed<AudioOutput, NoDeviceAudioOutput> noDevice;
    Popups().Show(E_Resource::PopupOption);
    Drive("wait 0.5");
    EXPECT_TRUE(Shows(*options, "_btnBgmOn"));
    EXPECT_TRUE(Shows(*options, "_btnSfxOn"));
    // Music and effects alike: a player who sees the note under one only takes the other to be playing.
    for (const char* row : {"rowBgm", "rowSfx"}) {
        EXPECT_FALSE(Shows(*options, fmt::format("{}/label", row))) << row;
        const Label& note = *options->Object().FindDescendant(fmt::format("{}/silentNote", row))->GetComponent<Label>();
        const Label& name =
            *options->Object().FindDescendant(fmt::format("{}/labelOverSilentNote", row))->GetComponent<Label>();
        for (const char* screen : {"1280 800", "720 1280"}) {
            Drive(fmt::format("resize {}\nwait 0.3", screen));
            for (const auto& [language, column, button] : WrittenLanguages) {
                Global::LocalizationMgr().SetCurrentLanuage(language);
                Drive("wait 0.1");
                const std::string where = fmt::format("{} {}, {}: {}", row, screen, column, note.Text());
                EXPECT_TRUE(note.Object().IsActive()) << where;
                EXPECT_GE(note.ShownFontSize(), 14) << where;
                EXPECT_FALSE(note.Overflows()) << where;
                EXPECT_FALSE(name.Overflows()) << where;
                EXPECT_FALSE(Widget::Of(note.Object()).WorldRect().Overlaps(Widget::Of(name.Object()).WorldRect()))
                    << where;
            }
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// The settings are read as a whole, so at no shape of window may their frame, ribbon or close button run off it.
TEST_F(SettingsPopupsTest, TheSettingsShowWholeAtEveryShapeOfWindow) {
    const auto options = Popups().Show(E_Resource::PopupOption);
    for (const Vec2Int screen :
         {Vec2Int{1280, 800}, Vec2Int{1280, 720}, Vec2Int{1366, 768}, Vec2Int{1024, 768}, Vec2Int{720, 1280}}) {
        Drive(fmt::format("resize {} {}\nwait 0.5", screen.x, screen.y));
        const Rect screenRect{Vec2(0), Vec2(screen)};
        for (const char* part : {"window", "ribbon", "buttonClose"}) {
            const Rect rect = Widget::Of(*options->Object().FindDescendant(part)).WorldRect();
            EXPECT_EQ(rect.Intersection(screenRect).Size(), rect.Size())
                << screen.x << " x " << screen.y << ": " << part;
        }
    }
}

// Where no browser answers, the toast stands by the button pressed and hides none of the popup's buttons and switches,
// so that the player sees what it answers and can go on, on its side and held upright.
TEST_F(SettingsPopupsTest, WhereNoBrowserAnswersTheToastHidesNoButtonOfThePopup) {
    for (const char* size : {"1280 800", "720 1280"}) {
        Drive(fmt::format("resize {}\nwait 0.2", size));
        const auto options = Popups().Show(E_Resource::PopupOption);
        Drive("wait 0.5\nlinks refuse");
        const Handle<SceneObject> toast = ToastMessage::Instance()->Object().FindDescendant("screenToastMessage");
        ASSERT_TRUE(toast);
        for (const char* button : {"btnFanPage", "btnFAQ", "btnContact", "btnPolicy", "btnDeleteAccount"}) {
            Drive(fmt::format("wait 3\nclick {}\nwait 0.5", button));
            ASSERT_TRUE(toast->IsActive()) << button;
            const Rect told = Widget::Of(*toast).WorldRect();
            for (const Handle<Control>& control : options->Object().GetComponentsInChildren<Control>()) {
                const Vec2 common = told.Intersection(control->GetWidget().WorldRect()).Size();
                EXPECT_FALSE(common.x > 0 && common.y > 0)
                    << "at " << size << ", pressing " << button << ", the toast lies over " << control->Object().Path();
            }
        }
        Drive("links open\nclick buttonClose\nwait 3");
    }
}

// Opened from the menu over a board with its lesson, a wide window leaves no place for the toast that covers nothing:
// it takes the place that hides the least, a corner of a row rather than the Move My Data button and a switch.
/// The whole game, with its board and lesson bar under the settings.
class SettingsOverTheBoardTest : public PlayTest {};

TEST_F(SettingsOverTheBoardTest, WhereEveryPlaceCoversAControlTheToastHidesTheLeastOfAny) {
    Drive(
        "resize 1280 800\nlobby\nskip-lessons\nwait 2\nlinks refuse\nclick menu/toggle\nwait 0.5\nclick "
        "btnOption\nwait 1");
    const auto options = PopupManager::Instance().GetShowingPopup();
    ASSERT_TRUE(options);
    const Handle<SceneObject> toast = ToastMessage::Instance()->Object().FindDescendant("screenToastMessage");
    for (const char* button : {"btnFanPage", "btnFAQ", "btnContact"}) {
        Drive(fmt::format("wait 3\nclick {}\nwait 0.5", button));
        ASSERT_TRUE(toast->IsActive()) << button;
        const Rect told = Widget::Of(*toast).WorldRect();
        for (const Handle<Control>& control : options->Object().GetComponentsInChildren<Control>()) {
            const Rect own = control->GetWidget().WorldRect();
            const Rect both = told.Intersection(own);
            const float hidden = both.IsEmpty() ? 0 : both.Size().x * both.Size().y / (own.Size().x * own.Size().y);
            EXPECT_LT(hidden, 0.25f) << "pressing " << button << ", the toast hides " << control->Object().Path();
        }
    }
}

// The version and the player id are composed from a label and a number: a language chosen in the popup reaches them
// at once, as it does every other text there.
TEST_F(SettingsPopupsTest, TheVersionAndPlayerIdSpeakTheLanguageChosenInThePopup) {
    const auto options = Popups().Show(E_Resource::PopupOption);
    Drive("wait 0.5\nclick btnSelectLanguageOn\nclick btnJapan\nwait 0.2");
    const auto text = [&](std::string_view part) {
        return options->Object().FindDescendant(part)->GetComponent<Label>()->Text();
    };
    EXPECT_TRUE(text("txtVersion").starts_with("バージョン ")) << text("txtVersion");
    EXPECT_TRUE(text("txtGameID").starts_with("プレイヤーID ")) << text("txtGameID");
    Drive("click btnKorea\nclick buttonClose\nwait 0.5");
    Popups().Show(E_Resource::PopupOption);
    Drive("wait 0.5");
    EXPECT_TRUE(text("txtVersion").starts_with("버전 ")) << text("txtVersion");
    EXPECT_TRUE(text("txtGameID").starts_with("플레이어 ID ")) << text("txtGameID");
}

TEST_F(SettingsPopupsTest, LeavingTheRatingAnyWayButRatingAsksAgainLater) {
    ReviewDelivationManager& review = Global::ReviewMgr();
    Popups().Show(E_Resource::PopupReview_1);
    Drive("wait 0.5\nkey escape\nexpect popup == PopupReview_1\nclick like\nwait 0.5\nexpect popup == PopupReview_2");
    const auto rating = Popups().Get<PopupReview_2>(E_Resource::PopupReview_2);
    EXPECT_FALSE(Shows(*rating, "evaluate"));
    Drive("key escape\nwait 0.5");
    EXPECT_EQ(review.Step(), REVIEW_STEP::LATER);
    EXPECT_EQ(review.ReviewCount(), 1);

    // Five stars, then two: the rating is low, and nothing opens.
    Popups().Show<PopupReview_2>(E_Resource::PopupReview_2)->SetType(E_POPUP_REVIEW_TYPE::TYPE_2);
    Drive("wait 0.5\nclick star5\nclick star2\nclick evaluate\nwait 0.5");
    EXPECT_EQ(rating->StarPoint(), 2);
    EXPECT_EQ(review.Step(), REVIEW_STEP::EVALUATE);
    EXPECT_EQ(review.ReviewCount(), 1);
}

TEST_F(SettingsPopupsTest, ACodeIsComparedTrimmedInLowerCaseWithoutPunctuation) {
    struct Case {
        const char* typed;
        const char* compared;
    };
    for (const Case code :
         {Case{"  Spring-Time 22!  ", "spring-time 22"}, Case{"A.B,C", "abc"}, Case{"", ""}, Case{"ÄBC", "bc"}}) {
        EXPECT_EQ(CommunityRewardManager::NormalizeCode(code.typed), code.compared) << code.typed;
    }
}

TEST_F(SettingsPopupsTest, TheVideoFailureShowsItsCauseWhetherItWaitedOrNot) {
    const auto fail = Popups().Get<PopupAdsFail>(E_Resource::Popup_Ads_Fail);
    PopupAdsFail::Open(E_ADMobFailureCause::INITIALIZE_FAILED);
    Drive("wait 0.5");
    EXPECT_TRUE(Shows(*fail, "panel_initialize_failed"));
    EXPECT_FALSE(Shows(*fail, "panel_ad_not_loaded"));
    Drive("click btnOk\nwait 0.5");

    // Behind another popup, the cause is given first and must survive the showing.
    Popups().Show(E_Resource::PopupReview_1);
    PopupAdsFail::Open(E_ADMobFailureCause::INITIALIZE_FAILED);
    Drive("wait 0.5\nclick dislike\nwait 0.5\nexpect popup == Popup_Ads_Fail");
    EXPECT_TRUE(Shows(*fail, "panel_initialize_failed"));
    Drive("click btnOk\nwait 0.5");

    Popups().Show(E_Resource::Popup_Ads_Fail);
    Drive("wait 0.5");
    EXPECT_TRUE(Shows(*fail, "panel_ad_not_loaded"));
}

TEST_F(SettingsPopupsTest, AQuestChangeWhoseQuestIsGoneLogsAndStillCallsBack) {
    GoogleMobileAdsManager::Instance().Initialize();
    Drive("wait 3");
    int called = 0;
    const Owner caller;
    const Installed<LogSink, CapturedLog> log;
    const auto popup = Popups().Show<PopupChangeQuest>(E_Resource::Popup_Ads_ChangeQuest);
    popup->SetInfo(nullptr, {caller, [&] { ++called; }});
    Drive("wait 0.5\nclick btnChangeQuest\nwait 10");
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log.Contains("No quest to change"));
}

// Where no browser answers, the toast with the page's address stands where it hides none of the settings' words: in
// the upright window it lay over the small print under "Confirm Before Using".
TEST_F(SettingsOverTheBoardTest, TheAddressOfAPageThatDidNotOpenHidesNoneOfTheSettingsWords) {
    Drive("lobby\nskip-lessons\nwait 2\nlinks refuse");
    // In a low, wide window the settings fill the screen and leave only a corner free.
    for (const char* shape : {"1280 800", "1280 720", "1024 768", "720 1280"}) {
        Drive(fmt::format("resize {}\nwait 0.5\nclick menu/toggle\nwait 0.5\nclick btnOption\nwait 1", shape));
        const Handle<Widget> rows = WidgetSearch::FindVisible("PopupOption/Well");
        ASSERT_TRUE(rows) << shape;
        for (const char* page : {"btnPolicy", "btnService", "btnDeleteAccount", "btnFAQ", "btnFanPage"}) {
            Drive(fmt::format("click {}\nwait 0.4", page));
            const Handle<Widget> toast = WidgetSearch::FindVisible("screenToastMessage/plate");
            ASSERT_TRUE(toast) << shape << ", " << page;
            const Rect shown = toast->WorldRect();
            for (const Handle<Label>& words : rows->Object().GetComponentsInChildren<Label>()) {
                if (!WidgetSearch::IsVisible(words->GetWidget()) || words->Text().empty()) continue;
                const Rect text = words->Object().LocalToWorld().Bounds(words->ShownRect());
                EXPECT_FALSE(shown.Overlaps(text)) << shape << ", " << page << ": " << words->Text();
            }
            Drive("wait 4");
        }
        Drive("click PopupOption/buttonClose\nwait 1");
    }
}

// Where no browser answers Contact Us, the words on the copy of the save files that follow its address read whole and
// keep off the settings' buttons and switches, in every language and shape.
TEST_F(SettingsOverTheBoardTest, TheWordsOnTheSaveFilesAfterContactUsReadWholeAndHideNoButton) {
    constexpr int SaveFilesSentText = 512075;
    Drive("lobby\nskip-lessons\nwait 2\nlinks refuse");
    for (const char* shape : {"1280 800", "1024 768", "720 1280"}) {
        Drive(fmt::format("resize {}\nwait 0.5\nclick menu/toggle\nwait 0.5\nclick btnOption\nwait 1", shape));
        const auto options = PopupManager::Instance().GetShowingPopup();
        ASSERT_TRUE(options) << shape;
        for (const auto& [language, column, button] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            const std::string words =
                Text::Format(Utils::GetLocalString(SaveFilesSentText), std::to_string(GameConfig::QX_UID.Get()));
            Drive("wait 0.2\nclick btnContact");
            Handle<Label> told;
            for (int wait = 0; wait < 80 && !told; ++wait) {
                Drive("wait 0.25");
                const Handle<Widget> shown = WidgetSearch::FindVisible("screenToastMessage");
                const Handle<Label> label = shown ? shown->Object().GetComponentInChildren<Label>() : Handle<Label>();
                if (label && label->Text() == words) told = label;
            }
            const std::string where = fmt::format("{}, {}", shape, column);
            ASSERT_TRUE(told) << where << ": no " << words;
            EXPECT_FALSE(told->Overflows()) << where;
            const Rect plate = WidgetSearch::FindVisible("screenToastMessage/plate")->WorldRect();
            for (const Handle<Control>& control : options->Object().GetComponentsInChildren<Control>()) {
                EXPECT_FALSE(plate.Overlaps(control->GetWidget().WorldRect()))
                    << where << ": the words lie over " << control->Object().Path();
            }
            Drive("wait 6");
        }
        Drive("click PopupOption/buttonClose\nwait 1");
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

}  // namespace
