#include "base/codec/Lz4Envelope.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <lz4.h>

#include "base/codec/Error.h"
#include "base/codec/PackStream.h"

namespace Lz4Envelope {
namespace {

using Codec::Error;
using Codec::PackReader;
using Codec::PackWriter;

constexpr std::int8_t BlockArrayType = 98;
constexpr std::int8_t SingleBlockType = 99;
constexpr std::size_t MinCompressedSize = 64;
constexpr std::size_t ChunkSize = 1 << 20;
/// No LZ4 block grows by more than this factor.
constexpr std::size_t MaxExpansion = 255;
/// More than a header of an array, an extension or a binary string takes.
constexpr std::size_t EnvelopeHeaderRoom = 8;

Bytes CompressBlock(ByteView plain) {
    const int plainSize = static_cast<int>(plain.size());
    // The room for the worst case is written before it is read, and only what the block takes of it is kept.
    const int bound = LZ4_compressBound(plainSize);
    const auto room = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(bound));
    const int size = LZ4_compress_default(reinterpret_cast<const char*>(plain.data()), room.get(), plainSize, bound);
    return Bytes(room.get(), room.get() + size);
}

void AppendBlock(Bytes& plain, ByteView block, std::int64_t announced) {
    const auto size = static_cast<std::size_t>(announced);
    if (announced < 0 || size > block.size() * MaxExpansion) throw Error("an LZ4 block has an impossible length");
    if (size > MaxPlainSize - plain.size() || block.size() > LZ4_MAX_INPUT_SIZE) throw Error("the data is too large");
    if (size == 0) return;

    const std::size_t start = plain.size();
    plain.resize(start + size);
    const int written =
        LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(&plain[start]),
                            static_cast<int>(block.size()), static_cast<int>(size));
    if (written != announced) throw Error("an LZ4 block is damaged");
}

/// Takes the next value if it is an extension, and gives a reader of its body if it is of this type.
std::optional<PackReader> TakeExtension(PackReader& reader, std::int8_t type) {
    if (reader.Peek() != PackReader::Token::Extension) return std::nullopt;
    const auto extension = reader.Extension();
    if (extension.type != type) return std::nullopt;
    return PackReader(extension.body);
}

std::optional<Bytes> UnwrapSingleBlock(PackReader reader) {
    auto body = TakeExtension(reader, SingleBlockType);
    if (!body) return std::nullopt;
    const std::int64_t length = body->Integer();
    Bytes plain;
    AppendBlock(plain, body->Rest(), length);
    return plain;
}

std::optional<Bytes> UnwrapBlockArray(PackReader reader) {
    if (reader.Peek() != PackReader::Token::Array) return std::nullopt;
    const std::size_t count = reader.ArrayHeader();
    auto lengths = count > 0 ? TakeExtension(reader, BlockArrayType) : std::nullopt;
    if (!lengths) return std::nullopt;
    Bytes plain;
    for (std::size_t i = 1; i < count; ++i) AppendBlock(plain, reader.Binary(), lengths->Integer());
    return plain;
}

}  // namespace

Bytes Wrap(Bytes plain, Compress compress) {
    if (compress == Compress::UnlessTiny && plain.size() < MinCompressedSize) return plain;
    return WrapCopy(plain, compress);
}

Bytes WrapCopy(ByteView plain, Compress compress) {
    if (compress == Compress::UnlessTiny && plain.size() < MinCompressedSize) return {plain.begin(), plain.end()};
    if (plain.size() > MaxPlainSize) throw Error("the data is too large");

    PackWriter lengths;
    std::vector<Bytes> blocks;
    for (std::size_t start = 0; start < plain.size(); start += ChunkSize) {
        const ByteView chunk = plain.subspan(start, std::min(ChunkSize, plain.size() - start));
        lengths.Integer(std::ssize(chunk));
        blocks.push_back(CompressBlock(chunk));
    }

    PackWriter envelope;
    // The headers take a few bytes each: the blocks are copied in without the room growing on the way.
    std::size_t room = 2 * EnvelopeHeaderRoom + lengths.Size();
    for (const Bytes& block : blocks) room += EnvelopeHeaderRoom + block.size();
    envelope.Reserve(room);
    envelope.ArrayHeader(1 + blocks.size());
    envelope.Extension(BlockArrayType, lengths.Take());
    for (const Bytes& block : blocks) envelope.Binary(block);
    return envelope.Take();
}

Bytes Unwrap(ByteView stored) {
    if (auto plain = UnwrapSingleBlock(PackReader(stored))) return std::move(*plain);
    if (auto plain = UnwrapBlockArray(PackReader(stored))) return std::move(*plain);
    return {stored.begin(), stored.end()};
}

}  // namespace Lz4Envelope
