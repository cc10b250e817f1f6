/*
 * Demangles the name in a type's run-time information, and gives the raw name when that fails.
 */
#include "base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}
