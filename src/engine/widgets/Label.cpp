#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/drawing/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetProperties.h"
#include "engine/widgets/WidgetSystem.h"

REGISTER_COMPONENT(Label);

namespace {

constexpr float OverflowTolerance = 1;
constexpr float SmallestScale = 0.05f;
/// While a label grows or shrinks, its picture is stretched by up to this factor before it is painted anew.
constexpr float MostStretch = 1.5f;
/// A label keeps its newest picture and a few of the same text at the scales it showed just before.
constexpr std::size_t PicturesKept = 3;

bool IsSameScale(float a, float b) {
    return std::abs(a - b) < 0.001f * b;
}

std::size_t HashOf(const TextBlock& block, const TextInk& ink) {
    std::size_t hash = std::hash<std::string>{}(block.text);
    const auto mix = [&](const auto& value) {
        hash ^= std::hash<std::decay_t<decltype(value)>>{}(value) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    };
    mix(block.family);
    mix(block.fontSize);
    mix(block.wrapWidth.value_or(-1));
    mix(block.language);
    mix(ink.color.r);
    mix(ink.color.g);
    mix(ink.color.b);
    mix(ink.outline.a);
    return hash;
}

/// The pictures of text that labels show, found by what they show, so that the cells of a list, a row of like buttons
/// or a popup opened again share one where each would paint and upload its own. It keeps none alive.
class SharedPictures {
public:
    std::shared_ptr<const Label::Picture> Find(const TextBlock& block, const TextInk& ink, float pixelsPerUnit) {
        ForgetIfWordsChanged();
        const auto [first, last] = _pictures.equal_range(HashOf(block, ink));
        for (auto entry = first; entry != last; ++entry) {
            std::shared_ptr<const Label::Picture> picture = entry->second.lock();
            if (picture && picture->block == block && picture->ink == ink &&
                IsSameScale(pixelsPerUnit, picture->pixelsPerUnit)) {
                return picture;
            }
        }
        return nullptr;
    }

    void Add(const std::shared_ptr<const Label::Picture>& picture) {
        _pictures.emplace(HashOf(picture->block, picture->ink), picture);
        // What no label shows any more is swept out as often as the entries double.
        if (_pictures.size() < 2 * _liveAtLastSweep + MostBeforeSweeping) return;
        std::erase_if(_pictures, [](const auto& entry) { return entry.second.expired(); });
        _liveAtLastSweep = _pictures.size();
    }

private:
    /// A picture painted before the words kept whole changed may break its lines where a text set now does not; the
    /// label that painted it keeps it, as it keeps the size it measured, but no other label takes it.
    void ForgetIfWordsChanged() {
        const std::uint64_t changes = Typesetter::WordsKeptWholeChanges();
        if (changes == _wordsChanges) return;
        _pictures.clear();
        _liveAtLastSweep = 0;
        _wordsChanges = changes;
    }

    static constexpr std::size_t MostBeforeSweeping = 64;
    std::unordered_multimap<std::size_t, std::weak_ptr<const Label::Picture>> _pictures;
    std::size_t _liveAtLastSweep = 0;
    std::uint64_t _wordsChanges = Typesetter::WordsKeptWholeChanges();
};

}  // namespace

bool Label::Overflows() const {
    return glm::any(glm::greaterThan(PreferredSize(), GetWidget().Size() + OverflowTolerance));
}

bool Label::IsAtSmallestSize() const {
    constexpr float Tolerance = 0.01f;
    const float shown = ShownFontSize();
    return _look.isBestFit && shown < MaxFontSize() - Tolerance && shown <= DesignedMinFontSize() + Tolerance;
}

float Label::WidthOf(std::string text) const {
    TextBlock block = Typeset().block;
    block.text = std::move(text);
    block.wrapWidth.reset();
    return Typesetter::Measure(block).x;
}

Vec2 Label::FullSizeWithin(float width) const {
    TextBlock block = CurrentRequest().block;
    block.fontSize = MaxFontSize();
    block.wrapWidth = width;
    return Typesetter::Measure(block);
}

Rect Label::ShownRect() const {
    const Rect box = GetWidget().LocalRect();
    const Vec2 size = PreferredSize();
    const Vec2 min = box.min + (box.Size() - size) * _look.alignment;
    return {min, min + size};
}

void Label::Arrange() {
    if (_look.fit.width || _look.fit.height) _look.fit.Apply(GetWidget(), PreferredSize());
}

Label::Request Label::CurrentRequest() const {
    const Vec2 box = glm::mix(GetWidget().Size(), Vec2(INFINITY), glm::bvec2(_look.fit.width, _look.fit.height));
    Request request{.block = _look.block};
    request.block.alignment = _look.alignment.x;
    request.block.language = WidgetSystem::Current().Language();
    if (_look.wraps && !_look.fit.width) request.block.wrapWidth = box.x;
    if (_look.isBestFit) {
        request.block.fontSize = MaxFontSize();
        if (std::isfinite(box.y)) request.block.heightRoom = box.y;
        request.box = box;
        request.minFontSize = _look.minFontSize;
    }
    return request;
}

float Label::LargestFittingSize(float smallest) const {
    const Request request = CurrentRequest();
    return request.box ? Typesetter::LargestFittingSize(request.block, *request.box, smallest) : FontSize();
}

const Label::Setting& Label::Typeset() const {
    Request request = CurrentRequest();
    if (!_setting || _setting->request != request) {
        TextBlock block = request.block;
        if (request.box) block.fontSize = Typesetter::LargestFittingSize(block, *request.box, request.minFontSize);
        const Vec2 size = Typesetter::Measure(block);
        _setting = Setting{std::move(request), std::move(block), size};
    }
    return *_setting;
}

const Label::Picture& Label::PictureAt(float pixelsPerUnit) {
    const bool isZooming = Time::Frame() - _lastDrawnFrame == 1 && !IsSameScale(pixelsPerUnit, _lastDrawnScale);
    _lastDrawnFrame = Time::Frame();
    _lastDrawnScale = pixelsPerUnit;

    const TextBlock& block = Typeset().block;
    TextInk ink = _look.ink;
    ink.color = GetColor().WithAlpha(1);
    if (!_pictures.empty() && _pictures.front()->block == block && _pictures.front()->ink == ink) {
        const Picture& newest = *_pictures.front();
        const bool willDo = isZooming && pixelsPerUnit < newest.pixelsPerUnit * MostStretch;
        if (willDo || IsSameScale(pixelsPerUnit, newest.pixelsPerUnit)) return newest;
    }
    if (const Picture* earlier = EarlierPictureAt(block, ink, pixelsPerUnit)) return *earlier;

    // Pictures of another text or ink will not be shown again: a clock's earlier seconds.
    std::erase_if(_pictures, [&](const auto& picture) { return picture->block != block || picture->ink != ink; });
    if (_pictures.size() >= PicturesKept) _pictures.pop_back();
    _pictures.insert(_pictures.begin(), Paint(block, ink, pixelsPerUnit));
    return *_pictures.front();
}

const Label::Picture* Label::EarlierPictureAt(const TextBlock& block, const TextInk& ink, float pixelsPerUnit) {
    const auto found = std::ranges::find_if(_pictures, [&](const auto& picture) {
        return picture->block == block && picture->ink == ink && IsSameScale(pixelsPerUnit, picture->pixelsPerUnit);
    });
    if (found == _pictures.end()) return nullptr;
    std::rotate(_pictures.begin(), found, found + 1);
    return _pictures.front().get();
}

std::shared_ptr<const Label::Picture> Label::Paint(const TextBlock& block, const TextInk& ink, float pixelsPerUnit) {
    static SharedPictures shared;
    if (std::shared_ptr<const Picture> found = shared.Find(block, ink, pixelsPerUnit)) return found;
    auto painted = std::make_shared<const Picture>(
        Picture{block, ink, pixelsPerUnit, Typesetter::Rasterise(block, ink, pixelsPerUnit)});
    shared.Add(painted);
    return painted;
}

void Label::Draw(DrawList& list, const WidgetStyle& style) {
    if (Text().empty() || Alpha() <= 0) return;
    const Rect shown = ShownRect();
    const Vec2 size = shown.Size();
    const Vec2 topLeft = shown.min + Vec2(0, size.y);
    Affine placement = Object().LocalToWorld() * Affine{.origin = topLeft};
    const float margin = ShownFontSize() / 2;
    if (!list.IsVisible({Vec2(0, -size.y) - margin, Vec2(size.x, 0) + margin}, placement)) return;

    const Affine toPixels = list.View() * placement;
    const float scale = std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
    if (!(scale >= SmallestScale)) return;
    const Picture& picture = PictureAt(scale);
    if (IsSameScale(scale, picture.pixelsPerUnit)) {
        // The picture's pixels fall on the screen's, so filtering blurs nothing.
        placement.origin = list.View().Inverse().Apply(glm::round(toPixels.origin));
    }
    list.Draw(picture.sprite, placement, {.tint = Color{}.WithAlpha(Alpha()), .grey = GreyingIn(style)});
}

void Label::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("text", _look.block.text);
    properties.Read("markup", _look.block.hasMarkup);
    properties.Read("fontSize", _look.block.fontSize);
    properties.Read("lineSpacing", _look.block.lineSpacing);
    ReadChoice(properties, "font", _look.block.weight, {{"black", FontWeight::Black}, {"bold", FontWeight::Bold}});
    ReadAlignment(properties, _look.alignment);
    properties.Read("wrap", _look.wraps);
    ReadFit(properties, _look.fit);

    _look.isBestFit = properties.Find<float>("minFontSize").has_value();
    properties.Read("minFontSize", _look.minFontSize);
    _look.maxFontSize = properties.Find<float>("maxFontSize");
    // Fixed now, so that code which works out a font size for best fit does not move its own limit.
    if (_look.isBestFit) _look.maxFontSize = MaxFontSize();

    properties.Read("outline", _look.ink.outline);
    properties.Read("outlineWidth", _look.ink.outlineWidth);
    properties.Read("shadow", _look.ink.shadow);
    properties.Read("shadowOffset", _look.ink.shadowOffset);
}

void Label::CopyState(const Component& original) {
    Graphic::CopyState(original);
    _look = static_cast<const Label&>(original)._look;
}
