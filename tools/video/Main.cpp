// Films the sky behind the intro's panels: clouds and far islands drift by, the Hush dims them, and the light returns.

#include <algorithm>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "art/ArtCompiler.h"
#include "engine/drawing/CairoPainter.h"
#include "engine/drawing/Texture.h"
#include "video/Mp4Writer.h"

namespace {

constexpr Vec2 SceneSize{1280, 720};
constexpr Vec2Int VideoSize{768, 432};
constexpr int FramesPerSecond = 24;
/// A little longer than the three panels, which end some nineteen seconds in.
constexpr int Seconds = 20;

/// Something that drifts to the left. Places are from the top left; the nearer it is, the larger and faster.
struct Drifter {
    const char* sprite;
    Vec2 start;
    float scale;
    float speed;
    float opacity;
};

constexpr Drifter Drifters[] = {
    {"Title_Island", {230, 170}, 0.15f, 7, 0.6f}, {"Title_Island", {1190, 250}, 0.2f, 9, 0.7f},
    {"Title_Cloud", {520, 90}, 0.6f, 14, 0.55f},  {"Title_Cloud", {1080, 120}, 0.8f, 18, 0.7f},
    {"Title_Cloud", {200, 380}, 0.9f, 22, 0.7f},  {"Title_Cloud", {1380, 430}, 1.0f, 24, 0.8f},
    {"Title_Cloud", {800, 560}, 1.1f, 28, 0.7f},  {"Title_Cloud", {90, 690}, 1.7f, 40, 1},
    {"Title_Cloud", {470, 740}, 1.8f, 40, 1},     {"Title_Cloud", {880, 730}, 1.6f, 40, 1},
    {"Title_Cloud", {1260, 680}, 1.8f, 40, 1},    {"Title_Cloud", {1660, 720}, 1.7f, 40, 1},
};

struct Picture {
    Rect bounds;
    std::shared_ptr<const Bitmap> pixels;
};

using Pictures = std::map<std::string, Picture>;

Pictures DrawArt(const std::filesystem::path& artFolder) {
    Pictures pictures;
    for (const char* sheet : {"title/cast.svg", "title/island.svg"}) {
        for (const Sprite& sprite : ArtCompiler(artFolder).Draw(artFolder / sheet)) {
            pictures[sprite.Name()] = {sprite.Bounds(), sprite.GetTexture()->Pixels()};
        }
    }
    return pictures;
}

/// How deep the Hush lies, from 0 to 1; in step with the second and third panels, which come in at 6.25 and 12.55 s:
/// it falls as the second panel greys the island and lifts after the third panel's eggs have burst.
double HushAt(double time) {
    const auto ramp = [time](double from, double to) { return std::clamp((time - from) / (to - from), 0.0, 1.0); };
    return ramp(6.6, 8.4) - ramp(14.5, 15.7);
}

void PaintSky(cairo_t* painter) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, SceneSize.y);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.435, 0.765, 0.933);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.89, 0.965, 0.949);
    cairo_set_source(painter, sky);
    cairo_paint(painter);
    cairo_pattern_destroy(sky);
}

void PaintDrifter(cairo_t* painter, const Drifter& drifter, const Picture& picture, double time) {
    const double unitsPerPixel = picture.bounds.Size().x / static_cast<float>(picture.pixels->Width());
    cairo_save(painter);
    cairo_translate(painter, drifter.start.x - drifter.speed * time, drifter.start.y);
    cairo_scale(painter, drifter.scale, drifter.scale);
    cairo_translate(painter, picture.bounds.min.x, -picture.bounds.max.y);
    cairo_scale(painter, unitsPerPixel, unitsPerPixel);
    cairo_set_source_surface(painter, Cairo::SurfaceOver(*picture.pixels).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(painter), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(painter, drifter.opacity);
    cairo_restore(painter);
}

Bitmap FrameAt(double time, const Pictures& pictures) {
    Bitmap frame(VideoSize);
    const Cairo::Painter painter = Cairo::PainterOn(frame);
    cairo_scale(painter.get(), VideoSize.x / SceneSize.x, VideoSize.y / SceneSize.y);
    PaintSky(painter.get());
    for (const Drifter& drifter : Drifters) PaintDrifter(painter.get(), drifter, pictures.at(drifter.sprite), time);
    cairo_set_source_rgba(painter.get(), 0.29, 0.24, 0.42, 0.72 * HushAt(time));
    cairo_paint(painter.get());
    return frame;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::invalid_argument("usage: intro-filmer ART-FOLDER OUTPUT.mp4");
        const Pictures pictures = DrawArt(argv[1]);
        Mp4Writer video(argv[2], VideoSize, FramesPerSecond);
        for (int frame = 0; frame < Seconds * FramesPerSecond; ++frame) {
            video.Add(FrameAt(static_cast<double>(frame) / FramesPerSecond, pictures));
        }
        video.Finish();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
