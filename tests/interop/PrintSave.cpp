// Prints saves with every field set, two lines each: the cloud copy's text, and the same values as JSON by name.

#include <fmt/format.h>

#include "base/codec/Codec.h"
#include "save/containers/MPCloudDataContainer.h"
#include "support/FillRecord.h"

// NOLINTNEXTLINE(bugprone-exception-escape): whatever throws ends the program loudly, and so fails the test.
int main() {
    // Enough for any two flags of a record to differ in one of them.
    constexpr unsigned Saves = 16;
    for (unsigned seed = 0; seed < Saves; ++seed) {
        MPCloudDataContainer save;
        RecordFiller(seed).Fill(save);
        fmt::print("{}\n{}\n", save.ToBase64(), Codec::ToJsonText(save));
    }
}
