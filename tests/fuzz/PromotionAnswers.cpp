// Feeds arbitrary text to the readers of the promotion server's session and ad answers.

#include <cstdlib>
#include <stdexcept>

#include "base/Bytes.h"
#include "platform_sdk/promotion/network/Protocols.h"

using namespace Velmora::CrossPromotion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText({data, size});
    try {
        ProtocolResults::ReadSessionResult(text);
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): see below
        // Refusing is the right answer to most inputs.
    }
    try {
        for (const auto& [placement, ad] : ProtocolResults::ReadRequestResult(text)) {
            // Each ad is filed under its own placement, and none is empty.
            if (placement != ad.PlacementType) std::abort();
            if (ad.ResourceUrl.empty() && ad.LadingDestination.empty()) std::abort();
        }
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch)
    }
    return 0;
}
