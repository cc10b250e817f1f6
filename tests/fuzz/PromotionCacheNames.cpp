// Feeds arbitrary addresses to the resource cache's naming of files, which must never leave the cache folder.

#include <cstdlib>

#include "platform_sdk/promotion/resources/CrossPromotionResources.h"

using namespace Velmora::CrossPromotion;

// The folder check below joins paths inside the standard library, which keeps no frame pointers: the address
// checker's quick unwinding then records a new stack for nearly every allocation there, and at this target's pace
// (over a hundred thousand inputs a second) its store of stacks outgrows the fuzzer's 2 GB within ten minutes.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the address checker's own hook, read at its start
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::string> name = CrossPromotionResources::CacheFileName(AsText({data, size}));
    if (!name) return 0;
    if (name->empty() || *name == "." || *name == "..") std::abort();
    for (const char c : *name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
    }
    const Path folder = "/cache/velmora_1234567/";
    if ((folder / *name).parent_path() != folder.parent_path()) std::abort();
    if (!Files::IsSafeRelativePath(*name)) std::abort();
    return 0;
}
