#include "core/language/LocalizationManager.h"
#include "core/language/LocalizationText.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Texts.h"
#include "core/utils/Times.h"
#include "engine/widgets/WidgetSystem.h"
#include "support/DesignDataTest.h"

namespace {

class LanguageTest : public DesignDataTest {
protected:
    static constexpr int Greeting = 650000;

    LanguageTest() {
        rows.strings.listStringTable = {{.id = Greeting, .English = "Hello", .German = "Hallo"},
                                        {.id = 510811, .English = "d", .Korean = "일", .Japaness = "日"},
                                        {.id = 510222, .English = "h", .Korean = "시간", .Japaness = "時間"},
                                        {.id = 510223, .English = "m"},
                                        {.id = 510224, .English = "s"}};
        LoadDesignData();
    }

    static LocalizationManager& Languages() { return Global::LocalizationMgr(); }
    static LocalizationText& MakeText() { return SceneObject::Create("caption").AddComponent<LocalizationText>(); }
};

TEST_F(LanguageTest, TheDeviceDecidesOnlyAtTheFirstStart) {
    services.device.locale = {"de", "DE"};
    Step();
    EXPECT_EQ(services.local->preferences.GetInt("localLang"), 15);

    services.device.locale = {"zh", "HK"};
    EXPECT_EQ(DeviceLanguage(), SystemLanguage::ChineseTraditional);
    Languages().Initialize();
    EXPECT_EQ(Languages().GetCurrentLanguage(), SystemLanguage::German);
    EXPECT_EQ(WidgetSystem::Current().Language(), "de");
    EXPECT_EQ(LanguageOf({"xx", ""}), SystemLanguage::Unknown);

    // One asked for at the start (--lang) wins over the stored choice, and is stored in its turn.
    services.device.isLocaleChosen = true;
    services.device.locale = {"ja", ""};
    Languages().Initialize();
    EXPECT_EQ(Languages().GetCurrentLanguage(), SystemLanguage::Japanese);
    EXPECT_EQ(services.local->preferences.GetInt("localLang"), 22);
}

TEST_F(LanguageTest, ALanguageOutsideTheTenReadsEnglish) {
    Languages().SetCurrentLanuage(SystemLanguage::Dutch);
    EXPECT_EQ(Utils::GetLocalString(Greeting), "Hello");
    Languages().SetCurrentLanuage(SystemLanguage::German);
    EXPECT_EQ(Utils::GetLocalString(Greeting), "Hallo");
    // No column is filled from another: an empty one reads as empty.
    Languages().SetCurrentLanuage(SystemLanguage::French);
    EXPECT_EQ(Utils::GetLocalString(Greeting), "UNDEFINED");
}

TEST_F(LanguageTest, WithNoFontListedTheSystemsIsUsed) {
    Languages().Mono().ArrFont.clear();
    Step();
    EXPECT_EQ(Languages().CurrentFont(), "Arial");
    EXPECT_EQ(services.log.Count("arrFont"), 1);
}

TEST_F(LanguageTest, LabelsFollowTheLanguageAndRefuseFreeText) {
    LocalizationText& shown = MakeText();
    shown.SetStringID(Greeting);
    SceneObject& hidden = shown.Object().Clone();
    hidden.SetActive(false);

    Languages().SetCurrentLanuage(SystemLanguage::German);
    hidden.SetActive(true);
    EXPECT_EQ(hidden.GetComponent<Label>()->Text(), "Hallo");

    shown.SetText("free");
    EXPECT_EQ(shown.Text(), "Hallo");
    EXPECT_TRUE(services.log.Contains("caption set stringTableId"));
    shown.SetStringID(0);
    shown.SetText("free");
    EXPECT_EQ(shown.Text(), "free");
}

TEST_F(LanguageTest, JapaneseIsFittedByCountingCharacters) {
    LocalizationText& text = SceneObject::Create().AddComponent<LocalizationText>();
    text.GetWidget().SetSize({100, 60});
    text.SetFontSize(20);
    text.SetMaxFontSize(24);
    const float original = text.MinFontSize();
    Languages().SetCurrentLanuage(SystemLanguage::Japanese);
    EXPECT_EQ(text.FontSize(), 24);

    text.SetText("あいうえおかきくけこさ");
    EXPECT_EQ(text.MinFontSize(), 17) << "at 18, two rows of six hold it";
    Languages().SetCurrentLanuage(SystemLanguage::Korean);
    EXPECT_EQ(text.MinFontSize(), original);
}

// The count takes each character for a square of the font's size and rounds the columns to the nearest, so a line
// can come out a little wider than its box: a label that may shrink then shrinks as far as it must, and keeps to it.
TEST_F(LanguageTest, AJapaneseLineWiderThanItsCountStillKeepsToItsBox) {
    LocalizationText& text = MakeText();
    text.GetWidget().SetSize({338, 40});
    text.SetFontSize(18);
    text.SetBestFit(true);
    text.SetMinFontSize(10);
    Languages().SetCurrentLanuage(SystemLanguage::Japanese);
    text.SetText("めずらしくじっとしているベビーミトン。");
    EXPECT_FALSE(text.Overflows()) << "at " << text.ShownFontSize();
    EXPECT_GE(text.ShownFontSize(), 16);
    // What the count finds room for keeps its size.
    text.SetText("めずらしいミトン。");
    EXPECT_EQ(text.ShownFontSize(), 18);
}

// A box that its owner or a layout resizes after the text was set, as a plate sized to its words does, is fitted
// again: the least size follows the new box, in both directions.
TEST_F(LanguageTest, AJapaneseLabelIsFittedAgainWhenItsBoxIsResized) {
    LocalizationText& text = MakeText();
    text.GetWidget().SetSize({220, 60});
    text.SetFontSize(24);
    text.SetBestFit(true);
    text.SetMinFontSize(10);
    Languages().SetCurrentLanuage(SystemLanguage::Japanese);
    text.SetText("あいうえおかきくけこさ");
    const float wide = text.MinFontSize();

    text.GetWidget().SetSize({100, 60});
    text.GetWidget().RebuildLayout();
    EXPECT_LT(text.MinFontSize(), wide);
    EXPECT_FALSE(text.Overflows()) << "at " << text.ShownFontSize();

    text.GetWidget().SetSize({220, 60});
    text.GetWidget().RebuildLayout();
    EXPECT_EQ(text.MinFontSize(), wide);
}

TEST_F(LanguageTest, ACountdownShowsItsTwoLargestUnits) {
    const std::pair<double, const char*> cases[] = {{93900, "1 d 2 h"}, {3600, "1 h 0 m"}, {90, "1 m 30 s"},
                                                    {59.9, "59 s"},     {0.5, "-- : --"},  {-93900, "-- : --"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::GetStringTimeLeft(TimeSpan::FromSeconds(seconds)), text);
    EXPECT_EQ(Utils::GetStringTimeLeft(TimeSpan::FromDays(2), Greeting), "2 Hello 0 h");
}

// Japanese and Chinese write a time without blanks, Korean only between its amounts; the others keep the blanks
// that each text asks for.
TEST_F(LanguageTest, ACountdownIsSpacedAsItsLanguageWritesIt) {
    const TimeSpan left = TimeSpan::FromSeconds(93900);
    const struct {
        SystemLanguage language;
        const char* usual;
        const char* tight;
    } cases[] = {{SystemLanguage::English, "1 d 2 h", "1d 2h"},
                 {SystemLanguage::Japanese, "1日2時間", "1日2時間"},
                 {SystemLanguage::Korean, "1일 2시간", "1일 2시간"}};
    for (const auto& [language, usual, tight] : cases) {
        Languages().SetCurrentLanuage(language);
        EXPECT_EQ(Utils::GetStringTimeLeft(left), usual);
        EXPECT_EQ(Utils::JoinAmounts({Utils::CountWithUnit(1, Utils::GetLocalString(510811), true),
                                      Utils::CountWithUnit(2, Utils::GetLocalString(510222), true)}),
                  tight);
    }
    Languages().SetCurrentLanuage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Utils::JoinAmounts({"1天", "2小時"}), "1天2小時");
}

TEST_F(LanguageTest, ANumberCountsUpToExactlyItsTarget) {
    LocalizationText& text = MakeText();
    Utility::AnimateNumber(text, 0, 12000, 1, /*withComma=*/true);
    EXPECT_EQ(text.Text(), "0");
    Play(1.1);
    EXPECT_EQ(text.Text(), "12,000");
}

TEST(PluralFormTest, RussianHasAFormForCountsEndingInTwoToFour) {
    using enum PluralForm;
    const std::pair<int, PluralForm> russian[] = {{1, One},    {2, Few},    {4, Few},  {5, Other}, {11, Other},
                                                  {12, Other}, {14, Other}, {21, One}, {22, Few},  {111, Other}};
    for (const auto& [count, form] : russian) EXPECT_EQ(PluralFormOf(SystemLanguage::Russian, count), form) << count;
    EXPECT_EQ(PluralFormOf(SystemLanguage::English, 1), One);
    EXPECT_EQ(PluralFormOf(SystemLanguage::English, 2), Other);
    EXPECT_EQ(PluralFormOf(SystemLanguage::French, 0), One);
    EXPECT_EQ(PluralFormOf(SystemLanguage::Japanese, 1), Other);
}

}  // namespace
