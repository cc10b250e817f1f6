#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "base/codec/Json.h"
#include "driver/Arguments.h"

class Driver;

/// Adds an entry to one of the driver's tables. Define it as a constant in any source file of the driver:
///
///     const Register<Command> Wait("wait", {"S", "play S seconds", [](Driver& driver, Arguments& arguments) {...}});
///     const Register<StateKey> Coins("coin", {[](Driver&) -> Json { return ...; }});
template <typename Entry>
class Register {
public:
    using Table = std::map<std::string, Entry, std::less<>>;

    Register(const std::string& name, Entry entry) {
        if (!Entries().emplace(name, std::move(entry)).second) throw std::logic_error(name + " is registered twice");
    }

    static const Table& All() { return Entries(); }

private:
    static Table& Entries() {
        static Table entries;
        return entries;
    }
};

/// A line of a script. It fails by throwing, and when it leaves an argument untaken.
struct Command {
    std::string usage;
    std::string help;
    std::function<void(Driver&, Arguments&)> run;
};

/// A value that `state` prints and that `expect` and `until` test. It gives null while there is nothing to read.
struct StateKey {
    std::function<Json(Driver&)> read;
};

/// One picture of the gallery. `show` is given a new application with no saves and no scene, and sets the screen up.
struct GalleryPage {
    std::function<void(Driver&)> show;
};

using GalleryPageMap = std::map<std::string, GalleryPage>;

/// Pages that are not known until the content is loaded, by name.
struct GalleryPages {
    std::function<GalleryPageMap()> list;
};
