// Reads arbitrary text as each of the old JSON save files. Whatever converts must load again in the current form.

#include <cstdlib>

#include "base/Ambient.h"
#include "base/time/Clock.h"
#include "core/utils/DataFiles.h"
#include "platform/Settings.h"
#include "save/legacy/OldFile.h"
#include "save/storage/ContainerKind.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Installed<Clock, ManualClock> clock;
    Installed<Settings> settings;
    settings.Set(Utils::PkeySetting, "a key of thirty-two characters..");

    const auto plain = Utils::TryDecryptString(AsText({data, size}));
    if (plain.code != eFileLoadCode::SUCCESS || !Json::TryParse(plain.text)) return 0;

    for (const OldFile& file : OldFile::All()) {
        ContainerKind::Pointer container;
        try {
            container = file.convert(plain.text);
        } catch (const Codec::Error&) {  // NOLINT(bugprone-empty-catch): see below
            // Refusing is the right answer to most inputs.
        }
        const ContainerKind::Operations& operations = ContainerKind::Find(file.type)->operations;
        if (container && !operations.deserialize(operations.serialize(*container, nullptr))) std::abort();
    }
    return 0;
}
