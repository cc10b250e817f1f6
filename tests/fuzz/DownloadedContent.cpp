// Feeds arbitrary bytes to the readers of what the content server offers: its catalogue, the bundles' archives, the
// templates in them, and the pictures that come in them and from the promotion server. The first byte picks the
// reader.

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "base/Bytes.h"
#include "base/files/Zip.h"
#include "engine/drawing/Bitmap.h"
#include "engine/templates/Xml.h"
#include "net/content/Catalogue.h"

namespace {

/// Far below the game's own limit, so that a bomb in an archive shows as a refusal rather than as the fuzzer's
/// memory running out.
constexpr std::size_t UnpackedLimit = 16 * 1024 * 1024;

/// A catalogue that reads is one the game can cache and read again as the same.
void ReadCatalogue(std::string_view text) {
    Catalogue catalogue;
    try {
        catalogue = Catalogue::Parse(text);
    } catch (const std::runtime_error&) {
        return;
    }
    const std::string stored = catalogue.ToJson();
    if (Catalogue::Parse(stored).ToJson() != stored) std::abort();
    for (const AssetLocation& asset : catalogue.assets) {
        if (!catalogue.FindAsset(asset.key, asset.type)) std::abort();
    }
}

/// An archive that opens packs again into one that opens as the same entries.
void ReadArchive(ByteView bytes) {
    const auto entries = Zip::Unpack(bytes, UnpackedLimit);
    if (!entries) return;
    Bytes packed;
    try {
        packed = Zip::Pack(*entries);
    } catch (const std::runtime_error&) {
        return;  // a name that comes twice
    }
    const auto again = Zip::Unpack(packed, UnpackedLimit);
    if (!again || *again != *entries) std::abort();
}

void ReadTemplate(std::string_view text) {
    try {
        Xml::Parse(text, "downloaded");
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): refusing is the right answer to most
    }
}

/// A picture that reads is one that can be written and read again at its size.
void ReadPicture(std::string_view bytes) {
    Bitmap picture;
    try {
        picture = Bitmap::FromPng(bytes);
    } catch (const std::runtime_error&) {
        return;
    }
    if (Bitmap::FromPng(picture.ToPng()).Size() != picture.Size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const ByteView rest{data + 1, size - 1};
    switch (data[0] % 4) {
        case 0: ReadCatalogue(AsText(rest)); break;
        case 1: ReadArchive(rest); break;
        case 2: ReadTemplate(AsText(rest)); break;
        default: ReadPicture(AsText(rest)); break;
    }
    return 0;
}
