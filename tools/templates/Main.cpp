#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "app/Application.h"
#include "base/files/TemporaryFolder.h"
#include "core/language/LocalizationText.h"
#include "data/raw/RawDataManager.h"

namespace {

/// Those that are always loaded. An event's own texts come and go with it, so code sets them.
std::set<int> ShippedStringIDs() {
    RawDataManager::Instance().Initialize();
    std::set<int> ids;
    for (const auto& row : RawDataManager::RawStringData()->listStringTable) ids.insert(row.id);
    for (const auto& row : RawDataManager::RawSubCCDataContainer()->StringTables) ids.insert(row.id);
    return ids;
}

void CheckTemplate(const Template& entry, const std::set<int>& stringIDs) {
    SceneObject& root = entry.InstantiateInactive();
    for (const auto& text : root.GetComponentsInChildren<LocalizationText>(Search::All)) {
        if (text->StringID() == 0 || stringIDs.contains(text->StringID())) continue;
        entry.Definition().Fail(
            fmt::format("'{}' shows string {}, which no string table has", text->Object().Path(), text->StringID()));
    }
    root.DestroyImmediate();
}

/// Makes every template without waking it, and prints each mistake.
bool Check(const Path& folder) {
    const TemporaryFolder data;
    Options options{.isMuted = true};
    options.desktop.dataDir = data.Root();
    const Application application(options);
    // The sources rather than the shipped copies, so that a message names the file to edit.
    const Installed<TemplateLibrary> library(folder);

    const std::set<int> stringIDs = ShippedStringIDs();
    bool isSound = true;
    for (const Template* entry : library.All()) {
        try {
            if (!entry->NeedsArguments()) CheckTemplate(*entry, stringIDs);
        } catch (const ContentError& error) {
            fmt::print(stderr, "{}\n", error.what());
            isSound = false;
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", entry->Definition().Location(), error.what());
            isSound = false;
        }
    }
    return isSound;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::invalid_argument("usage: template-checker FOLDER");
        return Check(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
