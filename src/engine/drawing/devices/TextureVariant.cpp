#include "engine/drawing/devices/TextureVariant.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/drawing/Texture.h"

namespace {

constexpr std::size_t CacheBytes = 24 << 20;

/// Dead things are not neutral grey: their lights lean to violet and their darks are lifted towards it.
constexpr Vec3 VioletGain{1.09f, 1.04f, 1.17f};
constexpr Vec3 VioletLift{0.07f, 0.057f, 0.143f};
constexpr float UsualFactorSum = 0.7f;

Vec4 ToVector(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

Pixel ToPixel(Vec4 color) {
    const glm::u8vec4 bytes(glm::clamp(color, 0.0f, color.a) + 0.5f);
    return {bytes.b, bytes.g, bytes.r, bytes.a};
}

/// The mean of two pixels, rounded as `ToPixel` rounds it, in integers.
Pixel MeanOf(Pixel first, Pixel second) {
    const int alpha = first.a + second.a;
    const auto mean = [alpha](int one, int other) {
        return static_cast<std::uint8_t>((std::min(one + other, alpha) + 1) / 2);
    };
    return {mean(first.b, second.b), mean(first.g, second.g), mean(first.r, second.r), mean(first.a, second.a)};
}

#if defined(__SSE2__)
/// `MeanOf` for four pairs at once. Each channel's mean is rounded up and then capped by the pair's mean opacity,
/// which gives what capping the sum first gives, since rounding keeps the order of any two sums.
__m128i MeanOfFour(__m128i first, __m128i second) {
    const __m128i mean = _mm_avg_epu8(first, second);
    const __m128i alpha = _mm_srli_epi32(mean, 24);
    const __m128i spread = _mm_or_si128(_mm_or_si128(alpha, _mm_slli_epi32(alpha, 8)),
                                        _mm_or_si128(_mm_slli_epi32(alpha, 16), _mm_slli_epi32(alpha, 24)));
    return _mm_min_epu8(mean, spread);
}

__m128i LoadFour(const Pixel* from) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
}
#endif

/// Each pixel of `to` is the mean of the pixels below each other in `upper` and `lower`.
void MeanOfRows(const Pixel* upper, const Pixel* lower, Pixel* to, int width) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), MeanOfFour(LoadFour(upper + x), LoadFour(lower + x)));
    }
#endif
    for (; x < width; ++x) to[x] = MeanOf(upper[x], lower[x]);
}

/// Each pixel of `to` is the mean of a pair of neighbours in `from`, which holds twice as many.
void MeanOfPairs(const Pixel* from, Pixel* to, int width) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
        const __m128 left = _mm_castsi128_ps(LoadFour(from + 2 * x));
        const __m128 right = _mm_castsi128_ps(LoadFour(from + 2 * x + 4));
        const __m128i even = _mm_castps_si128(_mm_shuffle_ps(left, right, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128i odd = _mm_castps_si128(_mm_shuffle_ps(left, right, _MM_SHUFFLE(3, 1, 3, 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), MeanOfFour(even, odd));
    }
#endif
    for (; x < width; ++x) to[x] = MeanOf(from[2 * x], from[2 * x + 1]);
}

/// The shares of the source pixels, along one side, in one pixel of that side halved: each averages exactly what it
/// covers, so that a picture of odd size does not shift. Less than two pixels wide, it touches three at most.
struct Span {
    int first;
    int count;
    std::array<float, 3> shares;
    float length;
};

std::vector<Span> SpansOfHalf(int side) {
    const int half = (side + 1) / 2;
    const float span = static_cast<float>(side) / half;
    std::vector<Span> spans;
    for (int x = 0; x < half; ++x) {
        const float from = x * span;
        const float to = std::min<float>(from + span, side);
        Span covered{static_cast<int>(from), 0, {}, to - from};
        for (int i = covered.first; i < to; ++i) {
            covered.shares.at(covered.count++) = std::min<float>(i + 1, to) - std::max<float>(i, from);
        }
        spans.push_back(covered);
    }
    return spans;
}

#if defined(__SSE2__)
/// A pixel's four channels as floats, in the order they lie in memory, opacity last.
__m128 ChannelsOf(Pixel pixel) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(std::bit_cast<std::int32_t>(pixel));
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
}

/// `ToPixel` of channels in memory's order: each held within 0 and the opacity, and rounded from a half.
Pixel PixelOf(__m128 channels) {
    const __m128 opacity = _mm_shuffle_ps(channels, channels, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128 held = _mm_min_ps(_mm_max_ps(channels, _mm_setzero_ps()), opacity);
    const __m128i whole = _mm_cvttps_epi32(_mm_add_ps(held, _mm_set1_ps(0.5f)));
    const __m128i words = _mm_packs_epi32(whole, whole);
    return std::bit_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}
#endif

// Most art has an odd side somewhere, and the lobby's first frame halves some four hundred pictures: the four channels
// go together, with the same products, sums and quotient in the same order as one at a time, so the same bytes.
Pixel MeanOver(const Span& span, auto&& pixelAt) {
#if defined(__SSE2__)
    __m128 sum = _mm_setzero_ps();
    for (int i = 0; i < span.count; ++i) {
        sum = _mm_add_ps(sum, _mm_mul_ps(ChannelsOf(pixelAt(span.first + i)), _mm_set1_ps(span.shares[i])));
    }
    return PixelOf(_mm_div_ps(sum, _mm_set1_ps(span.length)));
#else
    Vec4 sum(0);
    for (int i = 0; i < span.count; ++i) sum += ToVector(pixelAt(span.first + i)) * span.shares[i];
    return ToPixel(sum / span.length);
#endif
}

// Both halvings go along the rows as they lie in memory, and write the half into the front of the picture's own
// room: each pixel goes where none is read after it, at or before the first it reads, so a picture being halved
// never holds more than itself. An even side takes whole pairs, the same bytes as the general way, many times faster.
void HalveWidth(Bitmap& pixels) {
    const int width = pixels.Width();
    const int half = (width + 1) / 2;
    Pixel* const data = pixels.Pixels().data();
    if (width % 2 == 0) {
        for (int row = 0; row < pixels.Height(); ++row) MeanOfPairs(data + row * width, data + row * half, half);
    } else {
        const std::vector<Span> spans = SpansOfHalf(width);
        for (int row = 0; row < pixels.Height(); ++row) {
            const Pixel* const from = data + row * width;
            for (int x = 0; x < half; ++x) data[row * half + x] = MeanOver(spans[x], [&](int i) { return from[i]; });
        }
    }
    pixels.KeepFirst({half, pixels.Height()});
}

void HalveHeight(Bitmap& pixels) {
    const int width = pixels.Width();
    const int half = (pixels.Height() + 1) / 2;
    Pixel* const data = pixels.Pixels().data();
    if (pixels.Height() % 2 == 0) {
        for (int row = 0; row < half; ++row) {
            MeanOfRows(data + 2 * row * width, data + (2 * row + 1) * width, data + row * width, width);
        }
    } else {
        const std::vector<Span> spans = SpansOfHalf(pixels.Height());
        for (int row = 0; row < half; ++row) {
            for (int x = 0; x < width; ++x) {
                data[row * width + x] = MeanOver(spans[row], [&](int i) { return data[i * width + x]; });
            }
        }
    }
    pixels.KeepFirst({width, half});
}

/// Half as wide and half as high, in the picture's own room: these are made while a frame is drawn, when memory is
/// fullest.
void Halve(Bitmap& pixels) {
    HalveWidth(pixels);
    HalveHeight(pixels);
}

void ApplyGrey(Bitmap& bitmap, const Greying& grey) {
    // Brightness follows the root of the factors' sum, so that small factors give a deep violet rather than black.
    const float sum = grey.factors.r + grey.factors.g + grey.factors.b;
    const float boost = sum > 0 ? std::sqrt(UsualFactorSum / sum) : 0;
    const Vec3 gain = VioletGain * boost;
    const Vec3 lift = VioletLift * sum * boost;
    for (Pixel& pixel : bitmap.Pixels()) {
        const Vec4 own = ToVector(pixel);
        const Vec3 drained = gain * glm::dot(Vec3(own), grey.factors) + lift * own.a;
        pixel = ToPixel(glm::mix(own, Vec4(drained, own.a), grey.amount));
    }
}

/// Made afresh from the art, the pixels are halved in their own room in place of a copy, which would hold a whole
/// picture twice; they keep that room.
Bitmap MakeVariant(const DrawList::Batch& batch) {
    Bitmap pixels = batch.texture->OwnPixels();
    for (int i = 0; i < batch.halvings; ++i) Halve(pixels);
    if (batch.grey.amount > 0) ApplyGrey(pixels, batch.grey);
    return pixels;
}

/// Keeps the variants that were used last, up to a number of bytes.
class VariantCache {
public:
    std::shared_ptr<const Bitmap> Get(const DrawList::Batch& batch) {
        const TextureVariant variant(batch);
        if (const auto known = _byVariant.find(variant); known != _byVariant.end()) {
            _newestFirst.splice(_newestFirst.begin(), _newestFirst, known->second);
            return known->second->pixels;
        }
        // The cache counts pixels, so what it keeps holds no room beyond them.
        Bitmap made = MakeVariant(batch);
        made.GiveBackRoom();
        const auto pixels = std::make_shared<const Bitmap>(std::move(made));
        _newestFirst.push_front({variant, pixels});
        _byVariant.emplace(variant, _newestFirst.begin());
        _bytes += pixels->Pixels().size_bytes();
        while (_bytes > CacheBytes) DropOldest();
        return pixels;
    }

private:
    struct Entry {
        TextureVariant variant;
        std::shared_ptr<const Bitmap> pixels;
    };

    void DropOldest() {
        _bytes -= _newestFirst.back().pixels->Pixels().size_bytes();
        _byVariant.erase(_newestFirst.back().variant);
        _newestFirst.pop_back();
    }

    std::list<Entry> _newestFirst;
    std::unordered_map<TextureVariant, std::list<Entry>::iterator, TextureVariant::Hash> _byVariant;
    std::size_t _bytes = 0;
};

}  // namespace

TextureVariant::TextureVariant(const DrawList::Batch& batch)
    : contentId(batch.texture->ContentId()), halvings(batch.halvings), grey(batch.grey) {}

std::shared_ptr<const Bitmap> TextureVariant::PixelsOf(const DrawList::Batch& batch) {
    if (batch.texture->HoldsPixels() && batch.halvings == 0 && batch.grey.amount == 0) return batch.texture->Pixels();
    static VariantCache cache;
    return cache.Get(batch);
}

std::shared_ptr<const Bitmap> TextureVariant::FreshPixelsOf(const DrawList::Batch& batch) {
    if (batch.halvings == 0 && batch.grey.amount == 0) return batch.texture->Pixels();
    return std::make_shared<const Bitmap>(MakeVariant(batch));
}

std::vector<std::shared_ptr<const Bitmap>> TextureVariant::FreshPixelsOf(
    std::span<const DrawList::Batch* const> sameTexture) {
    std::vector<std::shared_ptr<const Bitmap>> made(sameTexture.size());
    if (sameTexture.empty()) return made;
    // From the least halved to the most, each halving done once, on what the one before it left.
    std::vector<std::size_t> order(sameTexture.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return sameTexture[i]->halvings; });
    Bitmap pixels = sameTexture.front()->texture->OwnPixels();
    int halvings = 0;
    for (const std::size_t i : order) {
        const DrawList::Batch& batch = *sameTexture[i];
        for (; halvings < batch.halvings; ++halvings) Halve(pixels);
        Bitmap variant = pixels;
        if (batch.grey.amount > 0) ApplyGrey(variant, batch.grey);
        made[i] = std::make_shared<const Bitmap>(std::move(variant));
    }
    return made;
}

std::size_t TextureVariant::Hash::operator()(const TextureVariant& variant) const {
    return variant.contentId << 4 | variant.halvings << 1 | (variant.grey.amount > 0);
}
