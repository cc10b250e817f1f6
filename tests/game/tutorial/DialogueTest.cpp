/*
 * Checks the dialogue scripts and the popup that plays them: page order, wording, paging, layout
 * in each written language, and conversations that follow one another. The manager takes a request
 * with a type and a completion callback, and shows its pages in one popup or queues it while
 * another is playing. The last page's button or the back key closes the conversation and runs its
 * callback. Most tests act through Drive scripts of clicks, keys and waits, and read the order of
 * completions from a log.
 */
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "support/PopupTest.h"
#include "tutorial/dialogue/DialogueManager.h"
#include "tutorial/dialogue/PopupDialogue.h"

namespace {

using namespace Quillmara::UI::Dialogue;

class DialogueTest : public PopupTest {
protected:
    static DialogueManager& Dialogues() { return DialogueManager::Instance(); }
    static Handle<PopupDialogue> Popup() { return Popups().Get<PopupDialogue>(E_Resource::Popup_Dialogue); }

    // Each completion adds its word and a space to the log, so one string shows which callbacks
    // ran, in which order and how often.
    Callback<> Note(const std::string& word) {
        return {owner, [this, word] { log += word + " "; }};
    }
    bool Shows(std::string_view button) { return Popup()->Object().FindDescendant(button)->IsActive(); }

    Owner owner;
    std::string log;
};

TEST_F(DialogueTest, EveryScriptHasItsPagesInOrder) {
    EXPECT_TRUE(DialoguePages(DialogueType::None).empty());
    for (const DialogueType type : EnumValues<DialogueType>()) {
        const auto& pages = DialoguePages(type);
        // Starts from the second page and compares it with the first, so a type without pages
        // passes untouched. Text ids must run on without gaps: if the first page has id n, the
        // third has n + 2.
        for (std::size_t page = 1; page < pages.size(); ++page) {
            EXPECT_EQ(pages[page].DescriptionId, pages[0].DescriptionId + static_cast<int>(page));
            EXPECT_EQ(pages[page].TitleId, pages[0].TitleId);
        }
    }
    EXPECT_EQ(DialoguePages(DialogueType::FirstMeet).size(), 3);
    EXPECT_FALSE(DialoguePages(DialogueType::FirstMeet)[0].IsShowAnimation);
    EXPECT_EQ(DialoguePages(DialogueType::Tutorial_Coin)[1].DescriptionId, 510620);
}

// The talk that greets the first Truffle is Pip's, as the others are, under a plate that says "Truffle": its first
// page names the Truffle and points to it on the board, in every language, so that Pip's face is not taken for the
// newcomer's.
TEST_F(DialogueTest, PipGreetsTheFirstTruffleByNameAndPointsToItOnTheBoard) {
    Dialogues().ShowDialogue(DialogueType::Tutorial_Pig_Creature, {}, true, true);
    Drive("wait 0.5\nexpect-text type Truffle");
    const SceneObject& figures = *Popup()->Object().FindDescendant("figures");
    EXPECT_TRUE(figures.FindDescendant("FreeIslandUnlock")->IsActive());
    // There is no figure named after this talk, so the popup has to use the one checked above.
    EXPECT_FALSE(figures.FindDescendant("Tutorial_Pig_Creature"));
    // The board as the game's other words call it.
    const std::map<SystemLanguage, std::string_view> board{
        {SystemLanguage::English, "board"},
        {SystemLanguage::Korean, "보드"},
        {SystemLanguage::French, "plateau"},
        {SystemLanguage::German, "Spielfeld"},
        {SystemLanguage::Spanish, "tablero"},
        {SystemLanguage::Italian, "tabellone"},
        {SystemLanguage::Russian, "поле"},
        {SystemLanguage::Japanese, "ボード"},
        {SystemLanguage::ChineseTraditional, "棋盤"},
        {SystemLanguage::ChineseSimplified, "棋盘"},
    };
    const int firstPage = DialoguePages(DialogueType::Tutorial_Pig_Creature)[0].DescriptionId;
    for (const auto& [language, column, button] : WrittenLanguages) {
        Global::LocalizationMgr().SetCurrentLanuage(language);
        const std::string words = Utils::GetLocalString(firstPage);
        // Text 300001 is looked up in the same language as the page, so the name must appear
        // exactly as that language writes it.
        EXPECT_NE(words.find(Utils::GetLocalString(300001)), std::string::npos) << EnumName(language) << ": " << words;
        // A language missing from the map makes at() throw, so a newly written language needs its
        // word for the board added above.
        EXPECT_NE(words.find(board.at(language)), std::string::npos) << EnumName(language) << ": " << words;
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

TEST_F(DialogueTest, ThePlayerPagesBackAndForthAndOnlyTheLastPageCloses) {
    Dialogues().ShowDialogue(DialogueType::Merge, Note("done"), true, true);
    Drive("wait 0.5\nexpect-text state 1/3");
    EXPECT_TRUE(Shows("next"));
    EXPECT_FALSE(Shows("previous"));
    EXPECT_FALSE(Shows("check"));

    // The back key does nothing before the last page, and closes it there.
    Drive("key escape\nexpect-text state 1/3\nclick next\nexpect-text state 2/3");
    EXPECT_TRUE(Shows("previous") && Shows("next"));
    Drive("click previous\nexpect-text state 1/3\nclick next\nclick next\nexpect-text state 3/3");
    EXPECT_TRUE(Shows("check"));
    EXPECT_FALSE(Shows("next"));
    Drive("key escape\nwait 0.5");
    // The callback ran once, though escape was pressed twice: the press on the first page closed
    // nothing.
    EXPECT_EQ(log, "done ");
    EXPECT_FALSE(Popup()->IsPlaying());
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(DialogueTest, InATallWindowTheDialogueKeepsItsTextSizeAndEveryPageFitsItsBox) {
    Drive("resize 720 1280\nwait 0.2");
    Dialogues().ShowDialogue(DialogueType::Merge, Note("done"), true, true);
    Drive("wait 0.5");
    EXPECT_EQ(Popup()->Object().LocalScale().x, 1) << "the window narrows instead of the dialogue shrinking";
    Label& description = *Popup()->Object().FindDescendant("description")->GetComponent<Label>();
    // The font size is in canvas units, and the screen scale turns it into pixels of this window.
    EXPECT_GE(description.FontSize() * Canvas::ScreenScale(), 20) << "pixels";
    // Its lines end where the topic's plate above them ends, well inside the frame.
    const Rect topic = Popup()->Object().FindDescendant("topic")->GetComponent<Widget>()->WorldRect();
    // Half a unit of slack allows for rounding in the layout.
    EXPECT_LE(description.GetWidget().WorldRect().max.x, topic.max.x + 0.5f);
    for (const auto& [language, column, button] : WrittenLanguages) {
        Global::LocalizationMgr().SetCurrentLanuage(language);
        for (const DialogueType type : EnumValues<DialogueType>()) {
            for (const DialogueData& page : DialoguePages(type)) {
                // The texts are put straight into the label of the one open popup, which tries
                // each page in each language without playing every script.
                description.SetText(Utils::GetLocalString(page.DescriptionId));
                EXPECT_FALSE(description.Overflows()) << EnumName(language) << " " << page.DescriptionId;
            }
        }
    }
}

// A page reads near its full size and ends above the row of buttons, its counter beside them, in every language,
// on its side and held upright.
TEST_F(DialogueTest, EveryPageEndsClearOfItsCounterAndButtonsInEveryLanguageAndShape) {
    constexpr float Clearance = 8;
    // Long texts may shrink, but only to four fifths: a label set to size 40 may show no smaller
    // than 32.
    constexpr float SmallestShare = 0.8f;
    for (const char* size : {"1280 800", "720 1280"}) {
        Drive(fmt::format("resize {}\nwait 0.2", size));
        Dialogues().ShowDialogue(DialogueType::Merge, {}, true, true);
        // Two clicks lead to the last of the three pages, where the previous and check buttons are
        // both on show to be measured.
        Drive("wait 0.5\nclick next\nclick next\nwait 0.2");
        const SceneObject& popup = Popup()->Object();
        Label& description = *popup.FindDescendant("description")->GetComponent<Label>();
        const float clearance = Clearance * Canvas::ScreenScale();
        std::vector<Rect> kept;
        for (const char* part : {"state", "previous", "check"}) {
            const Rect rect = popup.FindDescendant(part)->GetComponent<Widget>()->WorldRect();
            // Each part grows by the clearance on all sides, so a text that comes too near counts
            // as an overlap. At a screen scale of 0.5 the margin of 8 becomes 4.
            kept.push_back({rect.min - Vec2(clearance), rect.max + Vec2(clearance)});
        }
        for (const auto& [language, column, button] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            for (const DialogueType type : EnumValues<DialogueType>()) {
                for (const DialogueData& page : DialoguePages(type)) {
                    description.SetText(Utils::GetLocalString(page.DescriptionId));
                    // Takes the area the words really fill, not the label's whole box, and brings
                    // it into the same space as the measured parts.
                    const Rect shown = description.Object().LocalToWorld().Bounds(description.ShownRect());
                    const std::string where = fmt::format("{} at {}: {}", EnumName(language), size, page.DescriptionId);
                    EXPECT_GE(description.ShownFontSize(), description.FontSize() * SmallestShare) << where;
                    for (const Rect& part : kept) {
                        const Vec2 overlap = shown.Intersection(part).Size();
                        // Two rectangles overlap only if their intersection has size on both axes.
                        // Text directly above a button shares its width but no height, and passes.
                        EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << where << " runs beside the buttons";
                    }
                }
            }
        }
        // Closes the conversation so that the next window size opens and measures a new one.
        Drive("click check\nwait 0.5");
    }
}

TEST_F(DialogueTest, RequestsWhileOneShowsComeOneByOneAfterIt) {
    Dialogues().ShowDialogue(DialogueType::TreeOfLife, Note("first"), true, false);
    Dialogues().ShowDialogue(DialogueType::Tutorial_Coin, Note("second"), true, false);
    Dialogues().ShowDialogue(DialogueType::Tutorial_Pearl, Note("third"), true, false);
    // This type has no pages, so it must neither show nor hold up the queue, and its callback must
    // not run.
    Dialogues().ShowDialogue(DialogueType::None, Note("never"), true, false);

    Drive("wait 0.5\nclick next");
    // The next one comes in real time, even while the game's time stands still.
    Time::SetScale(0);
    Drive("click check");
    // The callback runs with the click itself, before the next conversation appears.
    EXPECT_EQ(log, "first ");
    // These two waits bracket the pause between conversations: it is not over after 0.05 seconds
    // and is over by 0.15.
    Drive("wait 0.05");
    EXPECT_FALSE(Popup()->IsPlaying());
    Drive("wait 0.1");
    EXPECT_TRUE(Popup()->IsPlaying());
    Time::SetScale(1);
    // Plays the second and third conversations, two pages each. The wait of 0.2 covers the pause
    // before the third one starts, and the 0.5 after it gives the popup time to be ready for
    // clicks.
    Drive("wait 0.5\nclick next\nclick check\nwait 0.2\nwait 0.5\nclick next\nclick check\nwait 0.5");
    EXPECT_EQ(log, "first second third ");
    EXPECT_FALSE(Dialogues().HasQueued());
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(DialogueTest, ACompletionThatStartsTheNextConversationKeepsThePopupUp) {
    // Runs inside the first conversation's completion, while the popup is on its way to closing.
    // The new request must win over that closing, or the second conversation would be hidden as
    // soon as it began.
    const auto next = [this] {
        log += "first ";
        Dialogues().ShowDialogue(DialogueType::Tutorial_Pearl, Note("second"), true, true);
    };
    Dialogues().ShowDialogue(DialogueType::TreeOfLife, {owner, next}, true, true);
    Drive("wait 0.5\nclick next\nclick check\nwait 0.5");
    EXPECT_EQ(TopPopup(), "Popup_Dialogue");
    EXPECT_TRUE(Popup()->IsPlaying());
    // The counter starts again at the first page of the new script, and the popup goes away only
    // when this one ends.
    Drive("expect-text state 1/2\nclick next\nclick check\nwait 0.5");
    EXPECT_EQ(log, "first second ");
    EXPECT_EQ(TopPopup(), "");
}

}  // namespace
