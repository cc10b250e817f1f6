// Feeds arbitrary text to the JSON and CSV readers. Whatever they read must write back to text that reads again as
// the same values.

#include <cstdlib>

#include "base/codec/Codec.h"
#include "base/codec/Csv.h"
#include "data/raw/RawContainers.h"
#include "fuzz/Everything.h"

namespace {

/// The same values, as the stored form tells them apart.
template <class T>
bool IsSame(const T& one, const T& other) {
    return Codec::Encode(one) == Codec::Encode(other);
}

void JsonRoundTrip(std::string_view text) {
    if (const std::optional<Json> json = Json::TryParse(text)) {
        // Compared as written, since a name given twice is written once.
        const std::optional<Json> again = Json::TryParse(json->Dump());
        if (!again || again->Dump() != json->Dump()) std::abort();
    }
    Everything value;
    try {
        value = Codec::FromJsonText<Everything>(text);
    } catch (const Codec::Error&) {
        return;  // Refusing is the right answer to most inputs.
    }
    if (!IsSame(Codec::FromJsonText<Everything>(Codec::ToJsonText(value)), value)) std::abort();
}

/// Reads the text as one table of the design data, picked by the first byte, and writes what was read.
template <class Container>
bool CsvRoundTrip(std::string_view text, std::size_t& pick) {
    Container first;
    const std::vector<Codec::Field> tables = Codec::NamedFieldsOf(Codec::RefTo(first));
    if (pick >= tables.size()) {
        pick -= tables.size();
        return false;
    }
    const Codec::Ref list = tables[pick].value;
    if (list.GetKind() != Codec::Kind::List) return true;
    std::vector<Csv::Error> errors;
    if (Csv::ReadRows(text, list, errors).empty()) return true;

    std::string written;
    list.Described<Codec::ListType>().add(list.object, [&](Codec::Ref blank) {
        written = Csv::WriteRows(list, blank);
        return false;
    });
    Container second;
    const Codec::Ref again = Codec::NamedFieldsOf(Codec::RefTo(second))[pick].value;
    errors.clear();
    Csv::ReadRows(written, again, errors);
    if (!errors.empty() || !IsSame(first, second)) std::abort();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = AsText({data + 1, size - 1});
    JsonRoundTrip(text);

    std::vector<Everything> rows;
    std::vector<Csv::Error> errors;
    Csv::ReadRows(text, Codec::RefTo(rows), errors);

    std::size_t pick = data[0];
    CsvRoundTrip<RawBaseDataContainer>(text, pick) || CsvRoundTrip<RawIAPDataContainer>(text, pick) ||
        CsvRoundTrip<RawMainCampDataContainer>(text, pick) || CsvRoundTrip<RawStringDataContainer>(text, pick);
    return 0;
}
