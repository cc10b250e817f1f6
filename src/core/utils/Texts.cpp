/*
 * Shortens texts and writes numbers, at once or as a count that runs on a label. Each step of the
 * count goes through the same formatter as its final number, and both limits cut between UTF-8
 * characters.
 */
#include "core/utils/Texts.h"

#include <algorithm>

#include "base/text/Format.h"
#include "base/text/Utf8.h"
#include "core/Global.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"

namespace {

constexpr char32_t LastAscii = 0x7F;

// The label is tested again after each wait, as it may go in the meantime. A quarter of the way
// from 0 to 10 shows 2, since steps are truncated.
Routine CountUp(Handle<Label> label, int start, int target, float seconds, bool withComma) {
    for (float time = 0; label && time < seconds; time += Time::Delta()) {
        const double shown = std::lerp(double(start), double(target), double(time / seconds));
        label->SetText(Utility::GetAnimateNumber(Maths::TruncateToInt(shown), withComma));
        co_await NextFrame();
    }
    // The loop stops before the target, or never runs when the duration is not positive, so the
    // exact number is set here.
    if (label) label->SetText(Utility::GetAnimateNumber(target, withComma));
}

}  // namespace

std::string Utils::GetThreeDigitSeperatedString(int number) {
    return Text::ToString(number, "N0");
}

namespace Utility {

std::string LimitLengthString(std::string_view text, int limit) {
    if (std::cmp_less_equal(Utf8::Length(text), limit)) return std::string(text);
    return Utf8::Substring(text, 0, std::max(limit, 1) - 1) + "...";
}

std::string LimitByteString(std::string_view text, int limit) {
    int width = 0;
    int fitting = 0;
    for (const char32_t character : Utf8::Decode(text)) {
        width += character > LastAscii ? 2 : 1;
        // With limit 4, "abcdef" goes over at "e" after four that fit, and becomes "abc..".
        if (width > limit) return Utf8::Substring(text, 0, std::max(fitting - 1, 0)) + "..";
        ++fitting;
    }
    return std::string(text);
}

std::string GetAnimateNumber(int count, bool withComma) {
    return withComma ? Utils::GetThreeDigitSeperatedString(count) : std::to_string(count);
}

void AnimateNumber(Handle<Label> label, int start, int target, float seconds, bool withComma) {
    Global::StartCoroutine(CountUp(std::move(label), start, target, seconds, withComma));
}

bool CheckIgnoreList(std::string_view text) {
    return std::ranges::find(IGNORE_LIST, text) != IGNORE_LIST.end();
}

}  // namespace Utility
