// Makes the promotion server's seeded ads: a banner and a poster picture, and two short films of a boat that sails
// past a lighthouse at dusk, one for each full-screen placement (ads whose files share a name share one cached file).
// Each film has the sound of the same name from the recipes it is given.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>

#include <fmt/format.h>

#include "art/ArtCompiler.h"
#include "engine/drawing/CairoPainter.h"
#include "engine/drawing/Texture.h"
#include "sound/Mixer.h"
#include "sound/RecipeReader.h"
#include "video/Mp4Writer.h"

namespace {

// The scene is painted in these units whatever the video's size: `FrameAt` scales by 640 / 1280 =
// 0.5 on both axes, so both sizes need the same proportions or the picture is stretched.
constexpr Vec2 SceneSize{1280, 720};
constexpr Vec2Int VideoSize{640, 360};
constexpr int FramesPerSecond = 24;

struct Picture {
    Rect bounds;
    std::shared_ptr<const Bitmap> pixels;
};

using Pictures = std::map<std::string, Picture>;

// Keyed by sprite name, so of two sprites with one name the later replaces the earlier. Readers
// use `at`, which throws on a missing name and so ends the run in `main`.
Pictures DrawArt(const std::filesystem::path& artFolder, const std::filesystem::path& sheet) {
    Pictures pictures;
    for (const Sprite& sprite : ArtCompiler(artFolder).Draw(sheet)) {
        pictures[sprite.Name()] = {sprite.Bounds(), sprite.GetTexture()->Pixels()};
    }
    return pictures;
}

void PaintSky(cairo_t* painter) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, SceneSize.y);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.24, 0.31, 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.55, 0.45, 0.77);
    cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.77, 0.54);
    cairo_set_source(painter, sky);
    cairo_paint(painter);
    // The painter holds its own reference to its source, so only ours is dropped here.
    cairo_pattern_destroy(sky);
}

// The waterline swings 6 units around y 460, from 454 to 466, and its crests drift left by 1.5 *
// 90 = 135 units a second.
void PaintSea(cairo_t* painter, double time) {
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 440, 0, SceneSize.y);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.25, 0.65, 0.84);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.11, 0.37, 0.56);
    cairo_set_source(painter, sea);
    cairo_move_to(painter, 0, 460);
    // 1280 is a multiple of 20, so the last point lies exactly on the right edge; otherwise the
    // sea's right side would slant.
    for (int x = 0; x <= SceneSize.x; x += 20) {
        cairo_line_to(painter, x, 460 + 6 * std::sin(x / 90.0 + time * 1.5));
    }
    cairo_line_to(painter, SceneSize.x, SceneSize.y);
    cairo_line_to(painter, 0, SceneSize.y);
    cairo_close_path(painter);
    cairo_fill(painter);
    cairo_pattern_destroy(sea);
}

/// Draws a sprite with its pivot at `place`, y down.
void PaintSprite(cairo_t* painter, const Picture& picture, Vec2 place, double scale, double opacity = 1) {
    // Taken from the width alone and used for both axes: bounds 200 units wide on 400 pixels give
    // 0.5.
    const double unitsPerPixel = picture.bounds.Size().x / static_cast<float>(picture.pixels->Width());
    cairo_save(painter);
    cairo_translate(painter, place.x, place.y);
    cairo_scale(painter, scale, scale);
    // Bounds have y up, hence the negated top. With min.x -50 and max.y 80, the top left corner
    // lies 50 left of the pivot and 80 above it, or 75 and 120 at scale 1.5.
    cairo_translate(painter, picture.bounds.min.x, -picture.bounds.max.y);
    cairo_scale(painter, unitsPerPixel, unitsPerPixel);
    cairo_set_source_surface(painter, Cairo::SurfaceOver(*picture.pixels).get(), 0, 0);
    // The filter belongs to the current source, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(painter), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(painter, opacity);
    cairo_restore(painter);
}

/// `heading` is 1 for a boat that sails to the right, -1 for one that sails to the left.
Bitmap FrameAt(double time, const Pictures& pictures, int heading) {
    Bitmap frame(VideoSize);
    const Cairo::Painter painter = Cairo::PainterOn(frame);
    cairo_t* cairo = painter.get();
    cairo_scale(cairo, VideoSize.x / SceneSize.x, VideoSize.y / SceneSize.y);
    PaintSky(cairo);
    // The lighthouse's beam pulses twice a second.
    const double pulse = 0.6 + 0.4 * std::sin(time * 2 * std::numbers::pi);
    // Painted before the sea, which then covers whatever part of this glow reaches below the
    // waterline.
    PaintSprite(cairo, pictures.at("Promo_Glow"), {300, 160}, 1.8, 0.8);
    PaintSea(cairo, time);
    PaintSprite(cairo, pictures.at("Promo_Islet"), {920, 500}, 1.5);
    // `pulse` runs from 0.2 to 1, so this glow grows from scale 1.48 to 1.8 as it brightens.
    PaintSprite(cairo, pictures.at("Promo_Glow"), {965, 248}, 1.4 + 0.4 * pulse, pulse);
    for (int wave = 0; wave < 4; ++wave) {
        // Waves start 340 apart and wrap from x 1360 to -80, both 80 units outside the scene. The
        // last one starts at 940 and would wrap after 10.5 seconds.
        const float x = static_cast<float>(std::fmod(wave * 340 + time * 40, 1440.0) - 80);
        PaintSprite(cairo, pictures.at("Promo_Wave"), {x, 560.0f + 40 * (wave % 2)}, 1);
    }
    // `heading` picks only the path, not a mirrored sprite. After 5 seconds the boat is at 530
    // going right, or at 750 going left.
    const float boatX = static_cast<float>(heading > 0 ? -120 + time * 130 : 1400 - time * 130);
    const float boatY = static_cast<float>(560 + 8 * std::sin(time * 3));
    PaintSprite(cairo, pictures.at("Promo_Boat"), {boatX, boatY}, 1.5);
    return frame;
}

/// Kits first, so that every sound may use what they hold.
std::vector<Score> ReadScores(const std::vector<std::filesystem::path>& files) {
    Kit kit;
    std::vector<Score> scores;
    // Every file is read in exactly one pass, in the order given within it, and all share one
    // `kit`. The extension must match exactly: `.KIT` is read in the second pass.
    for (const bool kits : {true, false}) {
        for (const std::filesystem::path& file : files) {
            if ((file.extension() == ".kit") != kits) continue;
            std::ifstream text(file);
            if (!text) throw std::runtime_error(file.string() + ": cannot be read");
            ReadRecipes(text, file, kit, scores);
        }
    }
    return scores;
}

// The first score of that name wins.
FilmSound SoundNamed(const std::vector<Score>& scores, std::string_view name) {
    const auto score = std::ranges::find(scores, name, &Score::name);
    if (score == scores.end()) throw std::runtime_error(fmt::format("no sound is named {}", name));
    FilmSound sound{.sampleRate = SampleRate};
    for (const Frame frame : RenderScore(*score)) sound.frames.push_back({frame.left, frame.right});
    return sound;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The program's name, three fixed arguments and at least one recipe make 5.
        if (argc < 5) {
            throw std::invalid_argument("usage: promotion-filmer ART-FOLDER ADS.svg OUTPUT-FOLDER RECIPE...");
        }
        const std::filesystem::path output = argv[3];
        // Recipes are read before anything is drawn or saved, so an unreadable one stops the run
        // with no output written.
        const std::vector<Score> scores = ReadScores({argv + 4, argv + argc});
        const Pictures pictures = DrawArt(argv[1], argv[2]);
        pictures.at("Promo_Banner").pixels->SavePng(output / "banner.png");
        pictures.at("Promo_Poster").pixels->SavePng(output / "poster.png");
        struct Film {
            const char* name;
            int seconds;
            int heading;
        };
        // The name picks both the output file and the score, so a recipe must define `trailer` and
        // `reward`.
        for (const Film film : {Film{"trailer", 6, 1}, Film{"reward", 5, -1}}) {
            Mp4Writer video(output / fmt::format("{}.mp4", film.name), VideoSize, FramesPerSecond,
                            SoundNamed(scores, film.name));
            // Time comes from the frame's index, so no rounding error builds up. Six seconds give
            // frames 0 to 143, the last at about 5.96 seconds.
            for (int frame = 0; frame < film.seconds * FramesPerSecond; ++frame) {
                video.Add(FrameAt(static_cast<double>(frame) / FramesPerSecond, pictures, film.heading));
            }
            video.Finish();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
