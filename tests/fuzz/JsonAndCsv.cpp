// Feeds arbitrary text to the JSON and CSV readers.

#include "base/codec/Codec.h"
#include "base/codec/Csv.h"
#include "fuzz/Everything.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText({data, size});
    try {
        Codec::ToJsonText(Codec::FromJsonText<Everything>(text));
    } catch (const Codec::Error&) {  // NOLINT(bugprone-empty-catch): see below
        // Refusing is the right answer to most inputs.
    }
    std::vector<Everything> rows;
    std::vector<Csv::Error> errors;
    Csv::ReadRows(text, Codec::RefTo(rows), errors);
    return 0;
}
