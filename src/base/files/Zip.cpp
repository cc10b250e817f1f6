/*
 * Packs entries into a zip archive in memory and unpacks one again, with libzip. `Pack` lets the
 * library write into a source that it holds itself, closes the archive and then reads the source
 * back; `Unpack` opens a source over the given bytes and reads the entries in order. The smart
 * pointers free the library's objects when a step fails, and are released where the library has
 * taken or freed the object.
 */
#include "base/files/Zip.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <zip.h>

namespace Zip {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

constexpr int HighestLevel = 9;
/// The first of January 1980, the format's earliest date.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;
/// The library writes nothing at all for no entries; this is a bare end record.
constexpr std::array<std::uint8_t, 22> EmptyArchive = {'P', 'K', 5, 6};

// The bytes are not copied, so they must outlive the source; an added entry's are read only when
// `Pack` closes the archive.
Source SourceOver(ByteView bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

/// The archive takes a share of the source.
Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    // Opening takes over one reference when it succeeds, so this adds one: `Pack` can read
    // `output` after the archive is gone, and `Unpack` can drop its `Source` at once.
    if (archive) zip_source_keep(source.get());
    return archive;
}

void Require(bool succeeded, const Archive& archive) {
    if (succeeded) return;
    throw std::runtime_error(std::string("Cannot pack the archive: ") + (archive ? zip_strerror(archive.get()) : "?"));
}

void Add(const Archive& archive, const Entry& entry) {
    Source content = SourceOver(entry.bytes);
    const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, archive);
    content.release();  // NOLINT(bugprone-unused-return-value): the archive owns the source now
    Require(zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, HighestLevel) == 0, archive);
    // The date is month 1 times 32 plus day 1, so 33. A fixed stamp keeps the time of packing out
    // of the archive.
    Require(zip_file_set_dostime(archive.get(), index, 0, FixedDate, 0) == 0, archive);
}

/// Reads to the end without trusting any stated size.
template <typename Stream, typename Reader>
std::optional<Bytes> ReadAll(Stream* stream, Reader read, std::size_t limit) {
    Bytes bytes;
    std::array<std::uint8_t, 16 * 1024> block;
    while (const zip_int64_t count = read(stream, block.data(), block.size())) {
        // The sign is tested first, since a negative count would turn into a huge unsigned number
        // in the sum.
        if (count < 0 || bytes.size() + count > limit) return std::nullopt;
        bytes.insert(bytes.end(), block.data(), block.data() + count);
    }
    return bytes;
}

}  // namespace

Bytes Pack(std::span<const Entry> entries) {
    if (entries.empty()) return {EmptyArchive.begin(), EmptyArchive.end()};

    const Source output = SourceOver({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    Require(archive != nullptr, archive);
    for (const Entry& entry : entries) Add(archive, entry);
    Require(zip_close(archive.get()) == 0, archive);
    archive.release();  // NOLINT(bugprone-unused-return-value): closing it has freed it

    Require(zip_source_open(output.get()) == 0, archive);
    if (auto packed = ReadAll(output.get(), zip_source_read, SIZE_MAX)) return *std::move(packed);
    throw std::runtime_error("Cannot pack the archive: it cannot be read back");
}

std::optional<std::vector<Entry>> Unpack(ByteView bytes, std::size_t limit) {
    if (bytes.empty()) return std::nullopt;
    const Archive archive = Open(SourceOver(bytes), ZIP_RDONLY);
    if (!archive) return std::nullopt;

    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        const File file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
        std::optional<Bytes> content = name && file ? ReadAll(file.get(), zip_fread, limit) : std::nullopt;
        if (!content) return std::nullopt;
        // The entries share the limit: with 100, one of 60 leaves 40, and a next one of 50 fails
        // the whole. `ReadAll` has kept the size within the limit, so this cannot wrap.
        limit -= content->size();
        entries.push_back({name, std::move(*content)});
    }
    return entries;
}

}  // namespace Zip
