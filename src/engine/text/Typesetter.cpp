#include "engine/text/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include <pango/pangocairo.h>

#include "base/text/Utf8.h"
#include "engine/drawing/CairoPainter.h"
#include "engine/drawing/Texture.h"
#include "engine/text/Markup.h"

namespace {

/// The same for every font, so that a line is no taller for holding a Japanese letter.
constexpr float LineHeight = 1.2f;
constexpr float LargestSide = 4096;
constexpr float WidestLine = 100'000;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

int ToPango(float units) {
    return static_cast<int>(std::lround(units * PANGO_SCALE));
}

/// With y down.
Rect FromPango(const PangoRectangle& rect) {
    return Rect::FromSize(Vec2(rect.x, rect.y) / float{PANGO_SCALE},
                          Vec2(rect.width, rect.height) / float{PANGO_SCALE});
}

/// Nothing is fitted to a pixel grid, so one layout serves every scale.
PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

const char* FallbackFamilyFor(std::string_view language) {
    if (language.starts_with("ko")) return "Noto Sans CJK KR";
    if (language == "zh-TW" || language == "zh-HK" || language == "zh-Hant") return "Noto Sans CJK TC";
    if (language.starts_with("zh")) return "Noto Sans CJK SC";
    return "Noto Sans CJK JP";
}

void AddSpan(PangoAttrList* attributes, const MarkedText::Span& span, float lineHeight) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = span.begin;
        attribute->end_index = span.end;
        pango_attr_list_change(attributes, attribute);
    };
    const auto channel = [](float value) { return static_cast<guint16>(value * G_MAXUINT16); };
    if (span.color) {
        add(pango_attr_foreground_new(channel(span.color->r), channel(span.color->g), channel(span.color->b)));
    }
    if (span.size) {
        add(pango_attr_size_new_absolute(ToPango(*span.size)));
        add(pango_attr_line_height_new_absolute(ToPango(*span.size * lineHeight)));
    }
    if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_HEAVY));
    if (span.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
}

/// Whether a run that is kept whole may still break when it is longer than a line.
enum class LongRuns { Break, Overflow };

/// A range of bytes of the plain text.
struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// A word or a name, which a fitted text would rather shrink for than cut; the end of a paragraph is neither.
    bool isWord = true;
    /// A part of a longer run, kept whole by its own length where the longer one has to break.
    bool isPart = false;
};

bool IsHangul(char32_t letter) {
    return (letter >= 0xAC00 && letter <= 0xD7A3) || (letter >= 0x1100 && letter <= 0x11FF) ||
           (letter >= 0x3130 && letter <= 0x318F);
}

/// With the long-vowel mark and the middle dot, which belong to the block, and the half-width forms.
bool IsKatakana(char32_t letter) {
    return (letter >= 0x30A0 && letter <= 0x30FF) || (letter >= 0x31F0 && letter <= 0x31FF) ||
           (letter >= 0xFF65 && letter <= 0xFF9F);
}

/// Korean is read, and so broken, by words: Unicode allows a break between any two syllables, which cuts words in
/// two. Each run of letters between spaces that holds Hangul is kept whole.
std::vector<Run> KoreanWords(std::string_view plain) {
    std::vector<Run> words;
    std::size_t start = 0;
    while (start < plain.size()) {
        const std::size_t end = std::min(plain.find_first_of(" \n\t", start), plain.size());
        if (end > start && std::ranges::any_of(Utf8::Decode(plain.substr(start, end - start)), IsHangul)) {
            words.push_back({start, end});
        }
        start = end + 1;
    }
    return words;
}

/// What a Japanese letter does at a phrase's edge.
enum class Kind { Hiragana, Katakana, Kanji, Opening, Closing, Stop, Space, Other };

Kind KindOf(char32_t letter) {
    if (letter >= 0x3041 && letter <= 0x309F) return Kind::Hiragana;
    // The middle dot parts the things of a list, as in "火花・しずく・オーブ"; no line may begin with it.
    if (std::u32string_view(U"、。，．！？!?…‥：；:;・").find(letter) != std::u32string_view::npos) return Kind::Stop;
    if (IsKatakana(letter)) return Kind::Katakana;
    if (g_unichar_isspace(letter)) return Kind::Space;
    if (std::u32string_view(U"」』）)】〉》”］").find(letter) != std::u32string_view::npos) return Kind::Closing;
    if (std::u32string_view(U"「『（(【〈《“［").find(letter) != std::u32string_view::npos) return Kind::Opening;
    if (g_unichar_get_script(letter) == G_UNICODE_SCRIPT_HAN) return Kind::Kanji;
    return Kind::Other;
}

/// Where each letter begins in the UTF-8 text, and after the last, where the text ends.
std::vector<std::size_t> LetterOffsets(const std::u32string& letters) {
    std::vector<std::size_t> offsets{0};
    for (const char32_t letter : letters) {
        offsets.push_back(offsets.back() + Utf8::Encode(std::u32string_view(&letter, 1)).size());
    }
    return offsets;
}

/// Each run of two or more letters of one kind in a row, for each of these kinds. A single letter has nothing to keep
/// together.
std::vector<Run> RunsOfOneKind(std::string_view plain, std::initializer_list<Kind> kinds, bool isWord) {
    const std::u32string letters = Utf8::Decode(plain);
    const std::vector<std::size_t> offsets = LetterOffsets(letters);
    std::vector<Run> runs;
    for (std::size_t first = 0; first < letters.size();) {
        const Kind kind = KindOf(letters[first]);
        std::size_t last = first + 1;
        while (last < letters.size() && KindOf(letters[last]) == kind) ++last;
        if (last - first > 1 && std::ranges::find(kinds, kind) != kinds.end()) {
            runs.push_back({.begin = offsets[first], .end = offsets[last], .isWord = isWord});
        }
        first = last;
    }
    return runs;
}

/// Japanese may break between any two kana, but a name written in katakana reads as one word: "クロー|バーピョン" is
/// as wrong as a Latin name cut in two. Each run of two or more katakana is kept whole.
std::vector<Run> KatakanaRuns(std::string_view plain) {
    return RunsOfOneKind(plain, {Kind::Katakana}, true);
}

/// Where whole phrases would take a line more, a line may end between a word and its kana, as in "出|てきました！",
/// but still not inside a run of kanji, as "仕|事", or of kana, as "く|ださい".
std::vector<Run> JapaneseWords(std::string_view plain) {
    return RunsOfOneKind(plain, {Kind::Kanji, Kind::Hiragana}, false);
}

bool IsLetter(char32_t letter) {
    return !g_unichar_isspace(letter) && !g_unichar_ispunct(letter);
}

/// Chinese and Japanese may break between any two characters, which can leave the last one alone on its line, as in
/// "完成2个雕像任|务". The last two letters of each paragraph, with the marks after them, are kept together, so that
/// the line breaks one letter earlier. A line too narrow for two letters still breaks between them.
std::vector<Run> ParagraphEnds(std::string_view plain) {
    std::vector<Run> ends;
    std::size_t start = 0;
    while (start < plain.size()) {
        const std::size_t end = std::min(plain.find('\n', start), plain.size());
        const std::u32string letters = Utf8::Decode(plain.substr(start, end - start));
        std::size_t at = end;
        int found = 0;
        for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) {
            at -= Utf8::Encode(std::u32string_view(&*letter, 1)).size();
            if (IsLetter(*letter) && ++found == 2) {
                ends.push_back({.begin = at, .end = end, .isWord = false});
                break;
            }
        }
        start = end + 1;
    }
    return ends;
}

/// Chinese and Japanese may also break between a number and the counter after it, as in "同じものが3|つそろう" or
/// "完成2|个", and between a katakana word and its number, as in "レベル|1". Each number is kept with the letter after
/// it, and with a katakana letter before it.
std::vector<Run> NumberRuns(std::string_view plain) {
    const std::u32string letters = Utf8::Decode(plain);
    const std::vector<std::size_t> offsets = LetterOffsets(letters);
    std::vector<Run> runs;
    for (std::size_t first = 0; first < letters.size();) {
        if (!g_unichar_isdigit(letters[first])) {
            ++first;
            continue;
        }
        // Thousands and decimals belong to the number: "1,000個".
        std::size_t last = first;
        while (last + 1 < letters.size() && (g_unichar_isdigit(letters[last + 1]) ||
                                             ((letters[last + 1] == ',' || letters[last + 1] == '.') &&
                                              last + 2 < letters.size() && g_unichar_isdigit(letters[last + 2])))) {
            ++last;
        }
        std::size_t begin = first;
        std::size_t end = last + 1;
        if (begin > 0 && IsKatakana(letters[begin - 1])) --begin;
        if (end < letters.size() && IsLetter(letters[end])) ++end;
        if (end - begin > last + 1 - first) {
            runs.push_back({.begin = offsets[begin], .end = offsets[end], .isWord = false});
        }
        first = last + 1;
    }
    return runs;
}

/// A single kana between two kanji that is not one of these is the ending of a compound word, as in "取り出す".
bool IsParticle(char32_t letter) {
    return std::u32string_view(U"はがをにでともへやかの").find(letter) != std::u32string_view::npos;
}

/// The kana a verb's stem ends in where another verb follows it, as "び" in "浮かび上がる".
bool EndsVerbStem(char32_t letter) {
    return std::u32string_view(U"いきぎしじちひびみり").find(letter) != std::u32string_view::npos;
}

/// Whether the kana from `kana` to `at` join the kanji on either side into one word: the ending of a compound verb,
/// as in "取り出す" or "浮かび上がる", or a "の" that ties a one-kanji word to the next, as in "手の動き" or
/// "命の火花", which read as one thing.
bool JoinsKanji(const std::u32string& letters, std::size_t kana, std::size_t at) {
    const auto isKanji = [&](std::size_t index) {
        return index < letters.size() && KindOf(letters[index]) == Kind::Kanji;
    };
    const Kind after = KindOf(letters[at]);
    if (kana == 0 || !isKanji(kana - 1)) return false;
    if (at - kana == 1 && letters[kana] == U'の') {
        const bool oneBefore = kana < 2 || !isKanji(kana - 2);
        const bool oneAfter = after == Kind::Kanji && !isKanji(at + 1);
        return (after == Kind::Kanji || after == Kind::Katakana) && (oneBefore || oneAfter);
    }
    if (after != Kind::Kanji || IsParticle(letters[at - 1])) return false;
    return at - kana == 1 || (at - kana == 2 && EndsVerbStem(letters[at - 1]));
}

/// "お昼寝" and "ご褒美" begin with their prefix, so a phrase ends before it rather than after it. "ご" after a
/// kana that is no particle ends a word, as in "たまご".
bool IsPrefixAt(const std::u32string& letters, std::size_t at) {
    if (at + 1 >= letters.size() || KindOf(letters[at + 1]) != Kind::Kanji) return false;
    if (letters[at] == U'お') return true;
    return letters[at] == U'ご' &&
           (at == 0 || KindOf(letters[at - 1]) != Kind::Hiragana || IsParticle(letters[at - 1]));
}

/// Where a phrase ends before letter `at`. Japanese writes no spaces, and the line breaker may cut anywhere between
/// two letters, as in "く|ださい" or "仕|事", which a reader takes for a broken word. A phrase is a word and the kana
/// written after it: it ends where kana give way to a kanji, a katakana word, a number or an opening bracket, and
/// after a stop or a closing bracket.
bool EndsPhrase(const std::u32string& letters, std::size_t at) {
    const Kind before = KindOf(letters[at - 1]);
    const Kind after = KindOf(letters[at]);
    // Latin and Hangul words and numbers keep the breaks of their own script.
    if (before == Kind::Space || after == Kind::Space || before == Kind::Other || after == Kind::Other) return true;
    if (after == Kind::Closing || after == Kind::Stop || before == Kind::Opening) return false;
    if (before == Kind::Stop || after == Kind::Opening) return true;
    if (before == Kind::Closing) return after != Kind::Hiragana;
    if (before != Kind::Hiragana) return false;
    if (after == Kind::Hiragana) return IsPrefixAt(letters, at);
    if (IsPrefixAt(letters, at - 1)) return false;

    std::size_t kana = at - 1;
    while (kana > 0 && KindOf(letters[kana - 1]) == Kind::Hiragana) --kana;
    return !JoinsKanji(letters, kana, at);
}

/// A span of letters, as indices into the decoded text.
struct LetterSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::size_t LettersIn(const std::u32string& letters, LetterSpan span) {
    const auto first = letters.begin() + static_cast<std::ptrdiff_t>(span.begin);
    return static_cast<std::size_t>(
        std::count_if(first, first + static_cast<std::ptrdiff_t>(span.end - span.begin), IsLetter));
}

/// The phrases of a Japanese text, without the spaces around them. A short last phrase of a paragraph joins the one
/// before it, so that a line does not end on a lone "した！".
std::vector<LetterSpan> PhraseSpans(const std::u32string& letters) {
    constexpr std::size_t ShortTail = 3;
    std::vector<LetterSpan> phrases;
    std::size_t begin = 0;
    for (std::size_t at = 1; at <= letters.size(); ++at) {
        if (at < letters.size() && !EndsPhrase(letters, at)) continue;
        LetterSpan phrase{begin, at};
        while (phrase.end > phrase.begin && KindOf(letters[phrase.end - 1]) == Kind::Space) --phrase.end;
        while (phrase.begin < phrase.end && KindOf(letters[phrase.begin]) == Kind::Space) ++phrase.begin;
        const bool endsParagraph = at == letters.size() || letters[at] == '\n';
        const bool joinsPrevious = endsParagraph && !phrases.empty() && phrases.back().end == phrase.begin &&
                                   LettersIn(letters, phrase) < ShortTail;
        if (joinsPrevious) {
            phrases.back().end = phrase.end;
        } else if (phrase.end > phrase.begin) {
            phrases.push_back(phrase);
        }
        begin = at;
    }
    return phrases;
}

/// Japanese lines break between phrases: each phrase is kept whole where a line can hold it.
std::vector<Run> JapanesePhrases(std::string_view plain) {
    const std::u32string letters = Utf8::Decode(plain);
    const std::vector<std::size_t> offsets = LetterOffsets(letters);
    std::vector<Run> runs;
    for (const LetterSpan& phrase : PhraseSpans(letters)) {
        if (phrase.end - phrase.begin > 1) {
            runs.push_back({.begin = offsets[phrase.begin], .end = offsets[phrase.end], .isWord = false});
        }
    }
    return runs;
}

/// A hyphen that begins a word stands for the word's first part, as in German "Lebensfunken, -tröpfchen oder
/// -kugeln": a line may break before it but not after it, which would leave "oder -" on one line and "kugeln" on the
/// next. Each such hyphen is kept with the letter after it.
std::vector<Run> WordInitialHyphens(std::string_view plain) {
    std::vector<Run> runs;
    for (std::size_t at = plain.find('-'); at != std::string_view::npos; at = plain.find('-', at + 1)) {
        const bool begins = at == 0 || plain[at - 1] == ' ' || plain[at - 1] == '\n';
        if (!begins || at + 1 >= plain.size()) continue;
        const std::u32string next = Utf8::Decode(plain.substr(at + 1, 4));
        if (next.empty() || !IsLetter(next.front())) continue;
        runs.push_back(
            {.begin = at, .end = at + 1 + Utf8::Encode(std::u32string_view(next.data(), 1)).size(), .isWord = false});
    }
    return runs;
}

/// A word joined by a hyphen, as French "ceux-là" or "peut-être", reads as one: split at the hyphen it leaves a stub
/// at a line's end. Each is kept whole where it fits a line; a longer one still breaks after its hyphen.
std::vector<Run> HyphenatedWords(std::string_view plain) {
    std::vector<Run> runs;
    for (std::size_t at = plain.find('-'); at != std::string_view::npos; at = plain.find('-', at + 1)) {
        const std::size_t space = plain.find_last_of(" \n", at);
        const std::size_t begin = space == std::string_view::npos ? 0 : space + 1;
        const std::size_t end = std::min(plain.find_first_of(" \n", at), plain.size());
        const std::u32string before = Utf8::Decode(plain.substr(begin, at - begin));
        const std::u32string after = Utf8::Decode(plain.substr(at + 1, end - at - 1));
        if (before.empty() || after.empty() || !IsLetter(before.back()) || !IsLetter(after.front())) continue;
        runs.push_back({.begin = begin, .end = end, .isWord = false});
    }
    return runs;
}

/// An address or a path, such as "file:///home/a-b/pages/help.html", reads in its pieces between slashes: split
/// after a hyphen inside one of them, it reads as two words. Where the whole address does not fit a line, each piece
/// with the slash that ends it is kept whole, so that the address breaks after a slash.
std::vector<Run> AddressPieces(std::string_view plain) {
    std::vector<Run> runs;
    std::size_t begin = 0;
    while (begin < plain.size()) {
        const std::size_t end = std::min(plain.find_first_of(" \n", begin), plain.size());
        const std::string_view word = plain.substr(begin, end - begin);
        if (word.find("://") != std::string_view::npos || word.starts_with('/')) {
            for (std::size_t piece = 0; piece < word.size();) {
                const std::size_t slash = word.find('/', piece);
                // The slashes that begin the address, as in "file:///", stay with the piece before them.
                std::size_t pieceEnd = slash == std::string_view::npos ? word.size() : slash + 1;
                while (pieceEnd < word.size() && word[pieceEnd] == '/') ++pieceEnd;
                runs.push_back({.begin = begin + piece, .end = begin + pieceEnd, .isWord = false, .isPart = true});
                piece = pieceEnd;
            }
        }
        begin = end + 1;
    }
    return runs;
}

/// A language's names by the letter each begins with, so that a text is read through once rather than once a name.
using NamesByFirstLetter = std::map<std::string, std::vector<std::string>, std::less<>>;

std::map<std::string, NamesByFirstLetter, std::less<>>& WordsKeptWhole() {
    static std::map<std::string, NamesByFirstLetter, std::less<>> words;
    return words;
}

std::uint64_t& ChangesOfWordsKeptWhole() {
    static std::uint64_t changes = 0;
    return changes;
}

/// Each place where one of the language's names stands in the text.
std::vector<Run> NamesKeptWhole(std::string_view language, std::string_view plain) {
    std::vector<Run> runs;
    const auto names = WordsKeptWhole().find(language);
    if (names == WordsKeptWhole().end() || names->second.empty()) return runs;
    const std::vector<std::size_t> offsets = LetterOffsets(Utf8::Decode(plain));
    for (std::size_t letter = 0; letter + 1 < offsets.size(); ++letter) {
        const std::size_t at = offsets[letter];
        const auto starting = names->second.find(plain.substr(at, offsets[letter + 1] - at));
        if (starting == names->second.end()) continue;
        for (const std::string& name : starting->second) {
            if (plain.substr(at).starts_with(name))
                runs.push_back({.begin = at, .end = at + name.size(), .isWord = true});
        }
    }
    return runs;
}

/// The part of each phrase before the kana written after its last kanji or katakana, as "命の火花" of
/// "命の火花をとってきます。": a phrase longer than a line breaks, but not inside that.
std::vector<Run> PhraseStems(std::string_view plain) {
    const std::u32string letters = Utf8::Decode(plain);
    const std::vector<std::size_t> offsets = LetterOffsets(letters);
    std::vector<Run> runs;
    for (LetterSpan phrase : PhraseSpans(letters)) {
        while (phrase.end > phrase.begin && KindOf(letters[phrase.end - 1]) != Kind::Kanji &&
               KindOf(letters[phrase.end - 1]) != Kind::Katakana) {
            --phrase.end;
        }
        if (phrase.end - phrase.begin > 1) {
            runs.push_back(
                {.begin = offsets[phrase.begin], .end = offsets[phrase.end], .isWord = false, .isPart = true});
        }
    }
    return runs;
}

/// How much of Japanese is kept whole: each phrase, each run of kanji or of kana, or nothing but names and numbers;
/// loose, words joined by hyphens may break too.
enum class Phrases { Kept, Words, Loose };

std::vector<Run> RunsKeptWhole(const TextBlock& block, std::string_view plain, Phrases phrases) {
    std::vector<Run> runs = WordInitialHyphens(plain);
    if (phrases != Phrases::Loose) std::ranges::move(HyphenatedWords(plain), std::back_inserter(runs));
    std::ranges::move(AddressPieces(plain), std::back_inserter(runs));
    if (block.language.starts_with("ko")) std::ranges::move(KoreanWords(plain), std::back_inserter(runs));
    if (block.language.starts_with("ja")) {
        std::ranges::move(KatakanaRuns(plain), std::back_inserter(runs));
        if (phrases == Phrases::Kept) {
            std::ranges::move(JapanesePhrases(plain), std::back_inserter(runs));
            std::ranges::move(PhraseStems(plain), std::back_inserter(runs));
        }
        if (phrases == Phrases::Words) std::ranges::move(JapaneseWords(plain), std::back_inserter(runs));
    }
    if (block.language.starts_with("ja") || block.language.starts_with("zh")) {
        std::ranges::move(ParagraphEnds(plain), std::back_inserter(runs));
        std::ranges::move(NumberRuns(plain), std::back_inserter(runs));
        std::ranges::move(NamesKeptWhole(block.language, plain), std::back_inserter(runs));
    }
    return runs;
}

/// The run grown over every run that overlaps it: overlapping runs hold together as one.
Run WithOverlaps(const Run& run, const std::vector<Run>& runs) {
    Run joined = run;
    for (const Run& other : runs) {
        if (other.begin < run.end && run.begin < other.end) {
            joined.begin = std::min(joined.begin, other.begin);
            joined.end = std::max(joined.end, other.end);
        }
    }
    return joined;
}

/// The run grown over every held run that overlaps it, and over those that overlap them in turn: a line cannot break
/// anywhere inside such a chain.
Run WithOverlapsHeld(Run run, const std::vector<Run>& held) {
    for (bool grew = true; grew;) {
        grew = false;
        for (const Run& other : held) {
            const bool overlaps = other.begin < run.end && run.begin < other.end;
            if (overlaps && (other.begin < run.begin || other.end > run.end)) {
                run.begin = std::min(run.begin, other.begin);
                run.end = std::max(run.end, other.end);
                grew = true;
            }
        }
    }
    return run;
}

/// The runs, in order, with those that overlap joined into one; runs that only meet stay apart, as a line may break
/// between them.
std::vector<Run> Chains(std::vector<Run> runs) {
    std::ranges::sort(runs, {}, &Run::begin);
    std::vector<Run> chains;
    for (const Run& run : runs) {
        if (!chains.empty() && run.begin < chains.back().end) {
            chains.back().end = std::max(chains.back().end, run.end);
        } else {
            chains.push_back(run);
        }
    }
    return chains;
}

/// The width of a run on the layout as it stands, which has no wrap width yet, so the run is on one line.
int RunWidth(PangoLayout* layout, const Run& run) {
    PangoRectangle first;
    PangoRectangle last;
    pango_layout_index_to_pos(layout, static_cast<int>(run.begin), &first);
    pango_layout_index_to_pos(layout, static_cast<int>(run.end), &last);
    return std::abs(last.x - first.x);
}

PangoWeight WeightOf(FontWeight weight) {
    return weight == FontWeight::Black ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_BOLD;
}

/// The shaping library first breaks a line by each letter's width within its run, and sets the line again to measure
/// it exactly only for a break near the line's end, within a margin it takes from the font's average letter width for
/// the language. It keeps that width per font and language, worked out the first time it is asked for by setting a
/// sample text. A Japanese sample set in a Latin font, as for a count of digits in Japanese, falls back to the CJK
/// font, and the CJK font's width, first asked for there, inside the Latin font's, is kept as zero. From then on every
/// break at that size and weight is taken on the letters' widths alone, and a letter drawn narrower beside the next
/// one, as "し" before "て", runs past the line once the next one goes to the next line. So the CJK font's width is
/// worked out on its own before anything is set at a size in a language.
void PrepareFallbackFont(const std::string& language, float size, PangoWeight weight) {
    static std::set<std::tuple<std::string, int, PangoWeight>> prepared;
    const int pangoSize = ToPango(size);
    if (!prepared.emplace(language, pangoSize, weight).second) return;

    PangoFontDescription* description = pango_font_description_from_string(FallbackFamilyFor(language));
    pango_font_description_set_weight(description, weight);
    pango_font_description_set_absolute_size(description, pangoSize);
    if (PangoFont* loaded = pango_context_load_font(SharedContext(), description)) {
        pango_font_metrics_unref(pango_font_get_metrics(loaded, pango_language_from_string(language.c_str())));
        g_object_unref(loaded);
    }
    pango_font_description_free(description);
}

void PrepareFallbackFonts(const TextBlock& block, const MarkedText& marked) {
    const float size = std::max(block.fontSize, 1.0f);
    PrepareFallbackFont(block.language, size, WeightOf(block.weight));
    for (const MarkedText::Span& span : marked.spans) {
        if (!span.size && !span.bold) continue;
        PrepareFallbackFont(block.language, span.size.value_or(size),
                            span.bold ? PANGO_WEIGHT_HEAVY : WeightOf(block.weight));
    }
}

void SetContent(PangoLayout* layout, const TextBlock& block, LongRuns longRuns, Phrases phrases) {
    const std::string valid = Utf8::Encode(Utf8::Decode(block.text.c_str()));
    const MarkedText marked = block.hasMarkup ? ParseMarkup(valid) : MarkedText{valid, {}};
    pango_layout_set_text(layout, marked.plain.c_str(), -1);
    PrepareFallbackFonts(block, marked);

    const float lineHeight = LineHeight * block.lineSpacing;
    PangoAttrList* attributes = pango_attr_list_new();
    const std::string families = block.family + "," + FallbackFamilyFor(block.language);
    pango_attr_list_insert(attributes, pango_attr_family_new(families.c_str()));
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(block.language.c_str())));
    pango_attr_list_insert(attributes, pango_attr_weight_new(WeightOf(block.weight)));
    pango_attr_list_insert(attributes, pango_attr_size_new_absolute(ToPango(std::max(block.fontSize, 1.0f))));
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(ToPango(block.fontSize * lineHeight)));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    for (const MarkedText::Span& span : marked.spans) AddSpan(attributes, span, lineHeight);
    pango_layout_set_attributes(layout, attributes);

    std::vector<Run> whole = RunsKeptWhole(block, marked.plain, phrases);
    if (!whole.empty() && block.wrapWidth) {
        // A run longer than a line still breaks where it must, unless the caller wants to see it overflow.
        const int line = ToPango(*block.wrapWidth);
        PangoAttrList* kept = pango_attr_list_copy(attributes);
        // Names and words are kept first, then the parts of longer runs, then what only ties letters together.
        std::ranges::stable_sort(whole, {}, [](const Run& run) { return run.isWord ? 0 : run.isPart ? 1 : 2; });
        std::vector<Run> held;
        for (const Run& run : whole) {
            // A run that only ties letters to their neighbours, such as a number to the word before it, gives way when
            // together they would not fit a line; a word keeps to its own length. Runs kept already that overlap it
            // leave no break inside them either, so it gives way as well where with them it would be longer than a
            // line, as "次のミッション" and the name "ミッションの島" would be in a line of eight.
            const Run own = run.isWord || run.isPart ? run : WithOverlaps(run, whole);
            const bool fitsAlone = RunWidth(layout, own) <= line;
            const bool fits = fitsAlone && RunWidth(layout, WithOverlapsHeld(own, held)) <= line;
            if (!fits && (longRuns == LongRuns::Break || !run.isWord || fitsAlone)) continue;
            held.push_back(run);
        }
        // The shaping library heeds only one of the runs that overlap at a letter, so each chain of them is one run.
        for (const Run& chain : Chains(std::move(held))) {
            PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
            unbroken->start_index = static_cast<guint>(chain.begin);
            unbroken->end_index = static_cast<guint>(chain.end);
            pango_attr_list_insert(kept, unbroken);
        }
        pango_layout_set_attributes(layout, kept);
        pango_attr_list_unref(kept);
    }
    pango_attr_list_unref(attributes);
}

Rect LinesBox(const Layout& layout) {
    PangoRectangle box;
    pango_layout_get_extents(layout.get(), nullptr, &box);
    return FromPango(box);
}

PangoAlignment AlignmentOf(const TextBlock& block) {
    if (block.alignment == 0.5f) return PANGO_ALIGN_CENTER;
    return block.alignment < 0.5f ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

Layout LaidOut(const TextBlock& block, PangoWrapMode wrap, LongRuns longRuns, Phrases phrases) {
    Layout layout(pango_layout_new(SharedContext()), g_object_unref);
    SetContent(layout.get(), block, longRuns, phrases);
    pango_layout_set_alignment(layout.get(), AlignmentOf(block));
    pango_layout_set_wrap(layout.get(), wrap);
    if (block.wrapWidth) pango_layout_set_width(layout.get(), ToPango(std::clamp(*block.wrapWidth, 1.0f, WidestLine)));
    return layout;
}

/// Runs kept whole leave lines shorter. A text that would take a line more for them than its room has, and so shrink
/// in a box it fits, lets its words joined by hyphens break; Japanese keeps only its runs of kanji and of kana whole,
/// and where even that costs a line, breaks between letters.
Layout LayoutAtWidth(const TextBlock& block, PangoWrapMode wrap, LongRuns longRuns) {
    Layout layout = LaidOut(block, wrap, longRuns, Phrases::Kept);
    const bool japanese = block.language.starts_with("ja");
    if ((!japanese && HyphenatedWords(block.text).empty()) || !block.wrapWidth ||
        pango_layout_get_line_count(layout.get()) < 2) {
        return layout;
    }
    if (block.heightRoom && LinesBox(layout).Size().y <= *block.heightRoom) return layout;
    Layout loose = LaidOut(block, wrap, longRuns, Phrases::Loose);
    const int fewest = pango_layout_get_line_count(loose.get());
    if (pango_layout_get_line_count(layout.get()) <= fewest) return layout;
    if (!japanese) return loose;
    Layout words = LaidOut(block, wrap, longRuns, Phrases::Words);
    return pango_layout_get_line_count(words.get()) <= fewest ? std::move(words) : std::move(loose);
}

std::string_view LineText(const Layout& layout, const PangoLayoutLine& line) {
    const std::string_view plain = pango_layout_get_text(layout.get());
    return plain.substr(static_cast<std::size_t>(line.start_index), static_cast<std::size_t>(line.length));
}

bool HasSpaceWithin(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \n");
    const std::size_t last = text.find_last_not_of(" \n");
    return first != std::string_view::npos && text.substr(first, last - first + 1).find(' ') != std::string_view::npos;
}

float LineWidth(PangoLayoutLine* line) {
    PangoRectangle box;
    pango_layout_line_get_extents(line, nullptr, &box);
    return FromPango(box).Size().x;
}

/// A paragraph's last line that holds one short word while the line above it has words to spare, as "…wake it / up!".
/// A word that fills a good part of its line does not look left behind.
bool LeavesAWordAlone(const Layout& layout, float wrapWidth) {
    constexpr float ShortWord = 1.0f / 3;
    PangoLayoutLine* above = nullptr;
    for (GSList* item = pango_layout_get_lines_readonly(layout.get()); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        const auto* next = item->next ? static_cast<const PangoLayoutLine*>(item->next->data) : nullptr;
        const bool endsParagraph = !next || next->is_paragraph_start;
        if (endsParagraph && above && !line->is_paragraph_start && !HasSpaceWithin(LineText(layout, *line)) &&
            LineWidth(line) < wrapWidth * ShortWord && HasSpaceWithin(LineText(layout, *above))) {
            return true;
        }
        above = endsParagraph ? nullptr : line;
    }
    return false;
}

/// Lines that would leave a paragraph's last short word alone are set a little narrower, so that a word from the line
/// above keeps it company, as long as that takes no line more and nothing runs wider than the lines could be.
Layout MakeLayout(const TextBlock& block, PangoWrapMode wrap = PANGO_WRAP_WORD_CHAR,
                  LongRuns longRuns = LongRuns::Break) {
    constexpr int Steps = 12;
    constexpr float Step = 1.0f / 24;
    Layout layout = LayoutAtWidth(block, wrap, longRuns);
    if (!block.wrapWidth || !LeavesAWordAlone(layout, *block.wrapWidth)) return layout;
    const int lines = pango_layout_get_line_count(layout.get());
    const float widest = LinesBox(layout).Size().x;
    TextBlock narrower = block;
    for (int step = 1; step <= Steps; ++step) {
        narrower.wrapWidth = *block.wrapWidth * (1 - Step * static_cast<float>(step));
        Layout balanced = LayoutAtWidth(narrower, wrap, longRuns);
        if (pango_layout_get_line_count(balanced.get()) != lines || LinesBox(balanced).Size().x > widest) break;
        if (!LeavesAWordAlone(balanced, *block.wrapWidth)) return balanced;
    }
    return layout;
}

Rect InkBox(const Layout& layout) {
    PangoRectangle box;
    pango_layout_get_extents(layout.get(), &box, nullptr);
    return FromPango(box);
}

void SetSource(cairo_t* painter, Color color) {
    cairo_set_source_rgba(painter, color.r, color.g, color.b, color.a);
}

/// The letters, grown by `spread` all round, in one flat colour.
void PaintSilhouette(cairo_t* painter, const Layout& layout, Vec2 origin, float spread, Color color) {
    // As a group, so that a clear colour does not show where stroke and fill overlap.
    cairo_push_group(painter);
    SetSource(painter, color.WithAlpha(1));
    cairo_move_to(painter, origin.x, origin.y);
    pango_cairo_layout_path(painter, layout.get());
    cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(painter, 2 * spread);
    cairo_stroke_preserve(painter);
    cairo_fill(painter);
    cairo_pop_group_to_source(painter);
    cairo_paint_with_alpha(painter, color.a);
}

}  // namespace

Vec2 Typesetter::Measure(const TextBlock& block) {
    return block.text.empty() ? Vec2(0) : LinesBox(MakeLayout(block)).Size();
}

void Typesetter::KeepWordsWhole(const std::string& language, std::vector<std::string> words) {
    ++ChangesOfWordsKeptWhole();
    NamesByFirstLetter& names = WordsKeptWhole()[language];
    names.clear();
    for (std::string& word : words) {
        const std::u32string letters = Utf8::Decode(word);
        if (letters.empty()) continue;
        names[Utf8::Encode(std::u32string_view(letters.data(), 1))].push_back(std::move(word));
    }
}

std::uint64_t Typesetter::WordsKeptWholeChanges() {
    return ChangesOfWordsKeptWhole();
}

std::vector<std::string> Typesetter::Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    if (block.text.empty()) return lines;
    const Layout layout = MakeLayout(block);
    const std::string_view plain = pango_layout_get_text(layout.get());
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        const auto* set = static_cast<const PangoLayoutLine*>(line->data);
        lines.emplace_back(
            plain.substr(static_cast<std::size_t>(set->start_index), static_cast<std::size_t>(set->length)));
    }
    return lines;
}

float Typesetter::LargestFittingSize(TextBlock block, Vec2 box, float smallest) {
    const float largest = block.fontSize;
    const auto fitsAfter = [&](int steps) {
        block.fontSize = largest - static_cast<float>(steps);
        // A name kept whole that is longer than a line does not fit: a smaller size may let it.
        const Vec2 size = LinesBox(MakeLayout(block, PANGO_WRAP_WORD, LongRuns::Overflow)).Size();
        return size.x <= box.x && size.y <= box.y;
    };
    smallest = std::max(smallest, 1.0f);
    if (largest <= smallest || block.text.empty() || fitsAfter(0)) return largest;

    int tooFew = 0;
    int enough = static_cast<int>(std::ceil(largest - smallest));
    while (enough - tooFew > 1) {
        const int steps = (tooFew + enough) / 2;
        (fitsAfter(steps) ? enough : tooFew) = steps;
    }
    return std::max(largest - static_cast<float>(enough), smallest);
}

Sprite Typesetter::Rasterise(const TextBlock& block, const TextInk& ink, float pixelsPerUnit) {
    const Layout layout = MakeLayout(block);
    const Rect letters = InkBox(layout);
    if (letters.IsEmpty()) return {};

    // Everything here has y down, and its origin at the top left of the lines.
    const Vec2 origin = -LinesBox(layout).min;
    const float spread = ink.outline.a > 0 ? ink.outlineWidth : 0;
    const Vec2 drop = ink.shadow.a > 0 ? Vec2(ink.shadowOffset.x, -ink.shadowOffset.y) : Vec2(0);
    const Rect area{letters.min + origin - spread + glm::min(drop, 0.0f),
                    letters.max + origin + spread + glm::max(drop, 0.0f)};
    const float scale = std::min(pixelsPerUnit, LargestSide / std::max(area.Size().x, area.Size().y));
    // A clear pixel all round keeps the edges smooth under filtering.
    const Rect pixels{glm::floor(area.min * scale) - 1.0f, glm::ceil(area.max * scale) + 1.0f};

    Bitmap bitmap{Vec2Int(pixels.Size())};
    {
        const Cairo::Painter painter = Cairo::PainterOn(bitmap);
        cairo_translate(painter.get(), -pixels.min.x, -pixels.min.y);
        cairo_scale(painter.get(), scale, scale);
        if (ink.shadow.a > 0) PaintSilhouette(painter.get(), layout, origin + drop, spread, ink.shadow);
        if (spread > 0) PaintSilhouette(painter.get(), layout, origin, spread, ink.outline);
        SetSource(painter.get(), ink.color);
        cairo_move_to(painter.get(), origin.x, origin.y);
        pango_cairo_show_layout(painter.get(), layout.get());
    }
    const Rect bounds{Vec2(pixels.min.x, -pixels.max.y) / scale, Vec2(pixels.max.x, -pixels.min.y) / scale};
    return {std::make_shared<Texture>(std::move(bitmap)), bounds};
}
