#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct DiceFaceInfo {
    int rate = 0;
    int value = 0;
};

/// A weighted random table. A face's chance is its rate over the sum of all rates.
class Dice {
public:
    /// Reads faces such as "70,1101/30,1102", each a rate and a value; an empty text is a die without faces.
    /// Gives nothing for a face that is not a pair, and throws `std::invalid_argument` for one that is not numbers.
    static std::optional<Dice> TryParse(std::string_view diceData);

    void AddDiceRate(DiceFaceInfo face);

    /// Gives nothing when no face can come up.
    std::optional<int> TryRollDice() const;
    /// In the order of the faces, repeats included.
    std::vector<int> GetAllValues() const;

    const std::vector<DiceFaceInfo>& Faces() const { return _listRates; }
    bool IsEmpty() const { return _listRates.empty(); }

private:
    std::vector<DiceFaceInfo> _listRates;
    std::int64_t _totalRate = 0;
};
