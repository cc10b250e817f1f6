#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Typesetter.h"
#include "engine/widgets/Graphic.h"

/// Text in a rectangle. It is measured only when asked and painted only when seen, at the screen's own resolution.
/// What does not fit spills over. Unlike an image, it lets the pointer through.
///
/// Properties: `text`, `fontSize`, `font` ("black" or "bold"), `align` (an anchor's name), `wrap`, `lineSpacing`,
/// `markup` (see `ParseMarkup`), `minFontSize` (turns best fit on), `maxFontSize` (the font size by default), `outline`
/// and `shadow` (colours), `outlineWidth`, `shadowOffset`, `fit` (see `ContentFit`), and those of `Graphic`.
class Label : public Graphic {
public:
    Label() { SetBlocksHits(false); }

    const std::string& Text() const { return _look.block.text; }
    virtual void SetText(std::string text) { Change(_look.block.text, std::move(text)); }
    /// Turn it off for what players have written.
    void SetHasMarkup(bool hasMarkup) { Change(_look.block.hasMarkup, hasMarkup); }

    void SetFontFamily(std::string family) { Change(_look.block.family, std::move(family)); }
    float FontSize() const { return _look.block.fontSize; }
    void SetFontSize(float size) { Change(_look.block.fontSize, size); }
    /// With best fit, the text has the largest size between the two limits at which it fits.
    bool IsBestFit() const { return _look.isBestFit; }
    void SetBestFit(bool bestFit) { Change(_look.isBestFit, bestFit); }
    float MinFontSize() const { return _look.minFontSize; }
    void SetMinFontSize(float size) { Change(_look.minFontSize, size); }
    float MaxFontSize() const { return _look.maxFontSize.value_or(FontSize()); }
    void SetMaxFontSize(float size) { Change(_look.maxFontSize, std::optional(size)); }

    /// In fractions of the rectangle, from its bottom left.
    void SetAlignment(Vec2 alignment) { Change(_look.alignment, alignment); }
    void SetWraps(bool wraps) { Change(_look.wraps, wraps); }
    /// How far the outline reaches past the letters: nothing without one.
    float OutlineSpread() const { return _look.ink.outline.a > 0 ? _look.ink.outlineWidth : 0; }

    /// The room that the text takes as it is shown.
    Vec2 PreferredSize() const { return Typeset().size; }
    /// Where the text shows, in the label's own space: its room, placed in the rectangle as the alignment says.
    Rect ShownRect() const;
    float ShownFontSize() const { return Typeset().block.fontSize; }
    bool Overflows() const;
    /// With best fit, whether the text had to shrink as far as its design lets it: it reads smaller than its
    /// neighbours, and a little more would not fit.
    bool IsAtSmallestSize() const;
    /// The width of another text on one line in this label's font.
    float WidthOf(std::string text) const;
    /// The room that the text takes at its full size, with its lines broken to keep within `width`: what a box that
    /// is sized to its text needs, whatever size the text shows at now.
    Vec2 FullSizeWithin(float width) const;

    void Arrange() override;
    void Draw(DrawList& list, const WidgetStyle& style) override;

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    /// The least size that the design allows, which a text that moves its limit for a script keeps apart.
    virtual float DesignedMinFontSize() const { return _look.minFontSize; }
    /// With best fit, the largest size at which the text fits its box, and at least `smallest`; else the font size.
    float LargestFittingSize(float smallest) const;

private:
    /// What a label that takes the size of its text changes, its layout must see.
    template <typename T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        if (_look.fit.width || _look.fit.height) RequestLayout();
    }

    struct Look {
        TextBlock block;
        TextInk ink;
        Vec2 alignment{0.5f};
        bool wraps = true;
        bool isBestFit = false;
        float minFontSize = 10;
        std::optional<float> maxFontSize;
        ContentFit fit;
    };

    /// All that the setting of the text depends on.
    struct Request {
        TextBlock block;
        /// Only with best fit.
        std::optional<Vec2> box;
        float minFontSize = 0;

        friend bool operator==(const Request&, const Request&) = default;
    };

    struct Setting {
        Request request;
        TextBlock block;
        Vec2 size;
    };

public:
    /// Shared by every label that shows the same text in the same way at the same scale.
    struct Picture {
        TextBlock block;
        TextInk ink;
        float pixelsPerUnit;
        Sprite sprite;
    };

private:
    Request CurrentRequest() const;
    const Setting& Typeset() const;
    const Picture& PictureAt(float pixelsPerUnit);
    /// One of the text as it is now painted at this scale before, made the newest.
    const Picture* EarlierPictureAt(const TextBlock& block, const TextInk& ink, float pixelsPerUnit);
    /// Another label's, or else painted anew.
    static std::shared_ptr<const Picture> Paint(const TextBlock& block, const TextInk& ink, float pixelsPerUnit);

    Look _look;
    mutable std::optional<Setting> _setting;
    /// The newest first. The earlier ones show the same text at other scales: a pulsing button or a popup that
    /// opens with an overshoot comes back to the scales it showed, and would otherwise paint and upload them again.
    std::vector<std::shared_ptr<const Picture>> _pictures;
    float _lastDrawnScale = 0;
    std::int64_t _lastDrawnFrame = 0;
};
