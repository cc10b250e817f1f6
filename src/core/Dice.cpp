/*
 * Reads weighted faces from text and draws one by walking through their rates.
 */
#include "core/Dice.h"

#include "base/Random.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/SRLog.h"

std::optional<Dice> Dice::TryParse(std::string_view diceData) {
    Dice dice;
    if (diceData.empty()) return dice;
    for (const std::string_view face : Text::SplitViews(diceData, "/")) {
        const auto numbers = Text::SplitViews(face, ",");
        // One face without exactly two parts, such as "70" or "70,1101,5", rejects the whole text.
        if (numbers.size() != 2) {
            SRLog::LogError("[Error] Dice의 확률과 결과값 짝이 맞지 않습니다.");
            return std::nullopt;
        }
        dice.AddDiceRate({Text::Parse<int>(numbers[0]), Text::Parse<int>(numbers[1])});
    }
    return dice;
}

void Dice::AddDiceRate(DiceFaceInfo face) {
    _listRates.push_back(face);
    // The sum is 64 bits wide, so adding up large int rates does not overflow it.
    _totalRate += face.rate;
}

std::optional<int> Dice::TryRollDice() const {
    if (IsEmpty()) return std::nullopt;
    std::int64_t draw = Random::Range(std::int64_t{0}, _totalRate);
    for (const DiceFaceInfo& face : _listRates) {
        // With rates 70 and 30, a draw of 85 passes the first face, becomes 15 and lands on the
        // second.
        if (draw < face.rate) return face.value;
        draw -= face.rate;
    }
    return std::nullopt;
}

std::vector<int> Dice::GetAllValues() const {
    std::vector<int> values;
    values.reserve(_listRates.size());
    for (const DiceFaceInfo& face : _listRates) values.push_back(face.value);
    return values;
}
