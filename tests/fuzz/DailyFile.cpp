// Reads arbitrary text as a daily save file. Whatever loads must write back to a file that reads again as the same
// containers.

#include <cstdlib>

#include "base/codec/Error.h"
#include "save/storage/ContainerKind.h"
#include "save/storage/SaveStoreFile.h"

namespace {

void Check(const ContainerKind& kind, const SaveStoreFile& file) {
    ContainerKind::Pointer container;
    try {
        if (const auto stored = file.Get(kind.key)) container = kind.operations.deserialize(*stored);
    } catch (const Codec::Error&) {  // NOLINT(bugprone-empty-catch): see below
        // Refusing is the right answer to most inputs.
    }
    if (!container) return;

    const Bytes bytes = kind.operations.serialize(*container, nullptr);
    SaveStoreFile saved;
    saved.Put(kind.key, bytes);
    const ContainerKind::Pointer again =
        kind.operations.deserialize(SaveStoreFile::Parse(saved.ToText()).Get(kind.key).value());
    if (!again || kind.operations.serialize(*again, nullptr) != bytes) std::abort();
}

/// An entry's bytes; an empty answer for one that holds none.
std::optional<std::optional<Bytes>> EntryOf(const SaveStoreFile& file, std::string_view key) {
    try {
        return file.Get(key);
    } catch (const Codec::Error&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveStoreFile file;
    try {
        file = SaveStoreFile::Parse(AsText({data, size}));
    } catch (const Codec::Error&) {
        return 0;
    }
    const SaveStoreFile again = SaveStoreFile::Parse(file.ToText());
    for (const ContainerKind& kind : ContainerKind::All()) {
        if (EntryOf(again, kind.key) != EntryOf(file, kind.key)) std::abort();
        Check(kind, file);
    }
    return 0;
}
