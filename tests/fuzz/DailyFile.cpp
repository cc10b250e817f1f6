// Reads arbitrary text as a daily save file. Whatever loads must also survive another save and load.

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

    SaveStoreFile saved;
    saved.Put(kind.key, kind.operations.serialize(*container));
    if (!kind.operations.deserialize(SaveStoreFile::Parse(saved.ToText()).Get(kind.key).value())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveStoreFile file;
    try {
        file = SaveStoreFile::Parse(AsText({data, size}));
    } catch (const Codec::Error&) {
        return 0;
    }
    for (const ContainerKind& kind : ContainerKind::All()) Check(kind, file);
    return 0;
}
