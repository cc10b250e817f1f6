#include <cstdlib>

#include <fmt/format.h>

#include "app/Application.h"
#include "base/files/TemporaryFolder.h"

namespace {

/// Makes every template without waking it, and prints each mistake.
bool Check(const Path& folder) {
    const TemporaryFolder data;
    Options options{.isMuted = true};
    options.desktop.dataDir = data.Root();
    const Application application(options);
    // The sources rather than the shipped copies, so that a message names the file to edit.
    const Installed<TemplateLibrary> library(folder);

    bool isSound = true;
    for (const Template* entry : library.All()) {
        try {
            if (!entry->NeedsArguments()) entry->InstantiateInactive().DestroyImmediate();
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
