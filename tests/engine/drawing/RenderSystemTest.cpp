#include <functional>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include "base/HeapInUse.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Pictures.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/drawing/RenderTexture.h"
#include "engine/drawing/Snapshot.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/Texture.h"
#include "engine/drawing/effects/ParticleEmitter.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Widget.h"

namespace {

class RenderSystemTest : public testing::Test {
protected:
    RenderSystemTest() {
        world.SetScreenSize({4, 2});
        camera.SetOrthographicSize(1);
    }

    static SpriteRenderer& Show(Color color, Vec3 position = Vec3(0)) {
        auto& renderer = SceneObject::Create().AddComponent<SpriteRenderer>();
        renderer.SetSprite(SolidSprite({2, 2}, color));
        renderer.Object().SetPosition(position);
        return renderer;
    }

    World world;
    Camera& camera = SceneObject::Create().AddComponent<Camera>();
};

TEST_F(RenderSystemTest, SortsByLayerThenOrderThenDepthThenAge) {
    const auto top = [] { return Sketch(Screenshot()).at(1); };
    SpriteRenderer& red = Show(Red);
    SpriteRenderer& green = Show(Green);
    red.Object().SetActive(false);
    red.Object().SetActive(true);
    EXPECT_EQ(top(), 'G');
    green.Object().SetPosition(Vec3(0, 0, 0.01f));
    EXPECT_EQ(top(), 'R');
    green.SetSortingOrder(1);
    EXPECT_EQ(top(), 'G');
    red.SetSortingLayer(SortingLayer::EFFECT);
    EXPECT_EQ(top(), 'R');
    red.Object().DestroyImmediate();
    EXPECT_EQ(top(), 'G');
}

TEST_F(RenderSystemTest, ARendererBelowAnInactiveObjectWaitsAndComesBackInItsPlace) {
    const auto top = [] { return Sketch(Screenshot()).at(1); };
    SceneObject& pool = SceneObject::Create();
    pool.SetActive(false);
    SpriteRenderer& red = Show(Red);
    red.Object().SetParent(pool);
    SpriteRenderer& green = Show(Green);
    green.Object().SetParent(pool);
    Show(Blue, {0, 0, 0.01f});
    EXPECT_EQ(top(), 'B');

    pool.SetActive(true);
    EXPECT_EQ(top(), 'G');
    green.SetEnabled(false);
    EXPECT_EQ(top(), 'R');
    red.Object().SetActive(false);
    green.SetEnabled(true);
    red.Object().SetActive(true);
    EXPECT_EQ(top(), 'G');
    green.Object().DestroyImmediate();
    EXPECT_EQ(top(), 'R');
    pool.DestroyImmediate();
    EXPECT_EQ(top(), 'B');
}

// What a canvas draws as part of its tree is kept from one picture to the next; a part that becomes active, and an
// inner canvas given an order of its own, change it.
TEST_F(RenderSystemTest, ACanvasDrawsWhatComesIntoItsTreeAndLetsAnInnerCanvasWithAnOrderGo) {
    const auto top = [] { return Sketch(Screenshot()).at(1); };
    Canvas& canvas = SceneObject::Create().AddComponent<Canvas>();
    canvas.SetSpace(CanvasSpace::World);
    SceneObject& held = canvas.Object().CreateChild("held");
    held.SetActive(false);
    SpriteRenderer& red = Show(Red);
    red.SetSortingOrder(2);
    red.Object().SetParent(held);
    Show(Blue).SetSortingOrder(1);
    EXPECT_EQ(top(), 'B');
    held.SetActive(true);
    EXPECT_EQ(top(), 'B') << "drawn with its canvas, below the blue";

    Canvas& inner = canvas.Object().CreateChild("inner").AddComponent<Canvas>();
    inner.SetSpace(CanvasSpace::World);
    SpriteRenderer& green = Show(Green);
    green.Object().SetParent(inner.Object());
    EXPECT_EQ(top(), 'B');
    inner.SetOwnOrder(5);
    EXPECT_EQ(top(), 'G') << "drawn by itself, over the blue";
    inner.SetOwnOrder(std::nullopt);
    EXPECT_EQ(top(), 'B');
}

TEST_F(RenderSystemTest, ACanvasShowsItsTreeOnlyWhileNeitherItNorAnythingAboveItFadesOut) {
    const auto top = [] { return Sketch(Screenshot()).at(1); };
    SceneObject& above = SceneObject::Create();
    FadeGroup& outer = above.AddComponent<FadeGroup>();
    Canvas& canvas = above.CreateChild("sign").AddComponent<Canvas>();
    canvas.SetSpace(CanvasSpace::World);
    FadeGroup& own = canvas.Object().AddComponent<FadeGroup>();
    Show(Red).Object().SetParent(canvas.Object());
    const struct {
        float own;
        float above;
        bool isShown;
    } cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {0, 0, false}, {1, 1, true}};
    for (const auto& c : cases) {
        own.SetAlpha(c.own);
        outer.SetAlpha(c.above);
        EXPECT_EQ(top(), c.isShown ? 'R' : '.') << c.own << " under " << c.above;
    }
}

TEST_F(RenderSystemTest, AWorldCanvasIsDrawnWhereverItsTreeReachesTheViewAndLeftOutElsewhere) {
    const auto top = [] { return Sketch(Screenshot()).at(1); };
    Canvas& canvas = SceneObject::Create().AddComponent<Canvas>();
    canvas.SetSpace(CanvasSpace::World);
    SpriteRenderer& red = Show(Red);
    red.Object().SetParent(canvas.Object());
    EXPECT_EQ(top(), 'R');

    // Far off, then back by each way that a tree comes into view: its object moved, a part moved through its widget,
    // and a part moved by itself, which the canvas sees within a few frames.
    canvas.Object().SetPosition(Vec2(5000, 0));
    EXPECT_EQ(top(), '.');
    canvas.Object().SetPosition(Vec2(0));
    EXPECT_EQ(top(), 'R');
    red.Object().SetPosition(Vec2(5000, 0));
    EXPECT_EQ(top(), '.');
    Widget::Of(red.Object()).SetAnchoredPosition(Vec2(0));
    EXPECT_EQ(top(), 'R');
    red.Object().SetPosition(Vec2(5000, 0));
    EXPECT_EQ(top(), '.');
    red.Object().SetLocalPosition(Vec3(0));
    for (int frame = 0; frame < 8; ++frame) world.Step(1.0f / 45);
    EXPECT_EQ(top(), 'R');

    // A canvas far off whose part reaches into view is drawn.
    canvas.Object().SetPosition(Vec2(-5000, 0));
    red.Object().SetPosition(Vec2(0));
    EXPECT_EQ(top(), 'R');
}

// A name on the board is put back at its owner's place and placed again in every frame, mostly where it stood: its
// canvas's box is worked out again only when it then stands elsewhere, and is then where it stands now.
TEST_F(RenderSystemTest, AWorldCanvasPutBackWhereItStoodKeepsItsBoxAndOneMovedIsBoundedWhereItIsNow) {
    const auto top = [] { return Sketch(Screenshot()).at(1); };
    Canvas& canvas = SceneObject::Create().AddComponent<Canvas>();
    canvas.SetSpace(CanvasSpace::World);
    Show(Red).Object().SetParent(canvas.Object());
    const Vec2 far(5000, 0);
    canvas.Object().SetPosition(far);
    // Laid out once, as a new tree is.
    world.Step(1.0f / 45);
    EXPECT_EQ(top(), '.');
    const std::uint64_t before = canvas.BoxesWorkedOut();
    for (int frame = 0; frame < 6; ++frame) {
        canvas.Object().SetPosition(far + Vec2(0, 40));
        canvas.Object().SetPosition(far);
        world.Step(1.0f / 45);
        EXPECT_EQ(top(), '.');
    }
    EXPECT_EQ(canvas.BoxesWorkedOut(), before) << "placed again where it stood";

    for (const Vec2 to : {Vec2(6000, 300), Vec2(-4000, 2500)}) {
        canvas.Object().SetPosition(to);
        const std::optional<Rect> box = canvas.Bounds();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->Contains(to)) << to.x << ", " << to.y;
        EXPECT_FALSE(box->Contains(far)) << to.x << ", " << to.y;
    }
    canvas.Object().SetPosition(Vec2(0));
    EXPECT_EQ(top(), 'R') << "back in view";
}

TEST_F(RenderSystemTest, CamerasMapTheWorldAndSeeOnlyTheirLayers) {
    camera.Object().SetPosition(Vec2(100, 50));
    camera.SetOrthographicSize(2);
    EXPECT_EQ(camera.ScreenToWorld({0, 0}), Vec2(96, 48));
    EXPECT_EQ(camera.WorldToScreen({104, 52}), Vec2(4, 2));

    const Layer far("Far");
    Show(Red, {97, 49, 0});
    Show(Green, {103, 51, 0}).Object().SetLayer(far);
    camera.SetLayerMask(~far.Mask());
    EXPECT_EQ(Sketch(Screenshot()), "..../R...");

    Camera& behind = *camera.Object().Clone().GetComponent<Camera>();
    behind.SetDepth(-1);
    behind.SetBackground(Blue);
    behind.SetLayerMask(far.Mask());
    EXPECT_EQ(Sketch(Screenshot()), "BBBG/RBBB");
}

TEST_F(RenderSystemTest, WhatComesIntoViewIsDrawnHoweverItGotThere) {
    // Thousands of units apart, so that each is looked for in another part of the world.
    SceneObject& holder = SceneObject::Create();
    holder.SetPosition(Vec2(5000, 0));
    SpriteRenderer& red = Show(Red);
    red.Object().SetParent(holder);
    SpriteRenderer& green = Show(Green, {-3000, 0, 0});
    EXPECT_EQ(Sketch(Screenshot()), "..../....");

    holder.SetPosition(Vec2(1, 0));
    EXPECT_EQ(Sketch(Screenshot()), "..RR/..RR");
    // Stretched until it reaches the view, across many parts of the world, then across more than are kept apart.
    green.SetSize(Vec2(6000, 2));
    EXPECT_EQ(Sketch(Screenshot()), "GGRR/GGRR");
    green.SetSize(Vec2(1e7f, 2));
    EXPECT_EQ(Sketch(Screenshot()), "GGGG/GGGG");
    green.SetSize(std::nullopt);
    EXPECT_EQ(Sketch(Screenshot()), "..RR/..RR");

    // Moved while it waits in a pool, it comes back where it was put.
    holder.SetActive(false);
    holder.SetPosition(Vec2(-3001, 0));
    EXPECT_EQ(Sketch(Screenshot()), "..../....");
    holder.SetActive(true);
    EXPECT_EQ(Sketch(Screenshot()), "..../....");
    camera.Object().SetPosition(Vec2(-3000, 0));
    EXPECT_EQ(Sketch(Screenshot()), "RGG./RGG.");
    red.Object().DestroyImmediate();
    EXPECT_EQ(Sketch(Screenshot()), ".GG./.GG.");
}

TEST_F(RenderSystemTest, ASnapshotOutlivesItsObjectsAndLoadsNothingUntilDrawn) {
    int loads = 0;
    const auto texture = std::make_shared<Texture>(Vec2Int(1), [&loads] {
        ++loads;
        return Bitmap({1, 1}, Pixel::From(Green));
    });
    SpriteRenderer& figure = Show(Red, {10, 10, 0});
    auto& hat = figure.Object().CreateChild().AddComponent<SpriteRenderer>();
    hat.SetSprite(Sprite(texture, {{0, 1}, {1, 2}}));
    hat.SetFlipX(true);
    Show(Blue, {10, 10, -1});

    const Sprite picture = Snapshot(figure.Object(), {{9, 9}, {11, 12}}, "figure", 1);
    figure.Object().DestroyImmediate();
    world.Step(0.1);

    EXPECT_EQ(picture.Size(), Vec2(2, 3));
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(Sketch(*picture.GetTexture()->Pixels()), "G./RR/RR");
}

// A snapshot is drawn once, for a device that keeps the result; the frames of a window drawn in software come again
// and again, so their pictures' pixels are kept for the next.
TEST_F(RenderSystemTest, ASnapshotKeepsNoPixelsOfWhatItDrawsWhileFramesDrawnInSoftwareKeepThem) {
    int loads = 0;
    const auto texture = std::make_shared<Texture>(Vec2Int(2), [&loads] {
        ++loads;
        return Bitmap({2, 2}, Pixel::From(Green));
    });
    auto& figure = SceneObject::Create().AddComponent<SpriteRenderer>();
    figure.SetSprite(Sprite(texture, {{-1, -1}, {1, 1}}));

    const Sprite picture = Snapshot(figure.Object(), {{-1, -1}, {1, 1}}, "figure", 1);
    EXPECT_EQ(Sketch(*picture.GetTexture()->Pixels()), "GG/GG");
    EXPECT_EQ(Sketch(*picture.GetTexture()->Pixels()), "GG/GG");
    EXPECT_EQ(loads, 2);

    loads = 0;
    EXPECT_EQ(Sketch(Screenshot()), ".GG./.GG.");
    EXPECT_EQ(Sketch(Screenshot()), ".GG./.GG.");
    EXPECT_EQ(loads, 1);
}

TEST_F(RenderSystemTest, ACameraWithATargetDrawsIntoItOnlyWhenTold) {
    const Layer aside("Aside");
    SpriteRenderer& figure = Show(Green, {50, 0, 0});
    figure.Object().SetLayer(aside);
    camera.SetLayerMask(~aside.Mask());

    Camera& offscreen = SceneObject::Create().AddComponent<Camera>();
    offscreen.Object().SetPosition(Vec2(50.5f, 0));
    offscreen.SetOrthographicSize(1);
    offscreen.SetLayerMask(aside.Mask());
    offscreen.SetTargetTexture(RenderSystem::Current().TemporaryTexture({3, 2}));
    EXPECT_EQ(Camera::Main().Get(), &camera);
    EXPECT_EQ(offscreen.WorldToScreen({49, -1}), Vec2(0, 0));

    // Its picture is on a sprite on the screen; the figure itself is not.
    auto& shown = SceneObject::Create().AddComponent<SpriteRenderer>();
    shown.SetSprite(offscreen.TargetTexture()->AsSprite());
    shown.Object().SetPosition(Vec2(-0.5f, 0));
    EXPECT_EQ(Sketch(Screenshot()), "..../....");
    offscreen.Render();
    EXPECT_EQ(Sketch(Screenshot()), "GG../GG..");

    // Drawing again changes what the sprite shows.
    figure.SetSprite(SolidSprite({2, 2}, Red));
    offscreen.Render();
    EXPECT_EQ(Sketch(*offscreen.TargetTexture()->GetTexture()->Pixels()), "RR./RR.");
    EXPECT_EQ(Sketch(Screenshot()), "RR../RR..");
}

TEST_F(RenderSystemTest, TemporaryTexturesAreReusedBySize) {
    RenderSystem& system = RenderSystem::Current();
    const std::shared_ptr<RenderTexture> first = system.TemporaryTexture({8, 4});
    const RenderTexture* const given = first.get();
    system.ReleaseTemporary(first);
    EXPECT_NE(system.TemporaryTexture({4, 8}).get(), given);
    EXPECT_EQ(system.TemporaryTexture({8, 4}).get(), given);
    EXPECT_NE(system.TemporaryTexture({8, 4}).get(), given);
    EXPECT_THROW(first->Render(DrawList({4, 8})), std::invalid_argument);
}

TEST_F(RenderSystemTest, ABurstStartsWhereTheEffectWasPutAndEndsByItself) {
    auto& emitter = SceneObject::Create().AddComponent<ParticleEmitter>();
    emitter.SetStyle(
        {.sprite = SolidSprite({1, 2}, Red), .burst = 3, .life = Vec2(0.25f), .inWorld = true, .fadeIn = 0});
    emitter.Object().SetPosition(Vec2(1.5f, 0));
    world.Step(0.05);
    emitter.Object().SetPosition(Vec2(0));
    EXPECT_EQ(Sketch(Screenshot()), "...R/...R");

    for (int frame = 0; frame < 6; ++frame) world.Step(0.05);
    EXPECT_FALSE(emitter.IsPlaying());
}

// The play driver steps for hours without a picture, while pooled objects come and go: what the system keeps for its
// renderers stays as many as are on active objects.
TEST_F(RenderSystemTest, RenderersComingAndGoingWithoutAPictureKeepNoMoreBookkeeping) {
    SpriteRenderer& red = Show(Red, {-1, 0, 0});
    SpriteRenderer& green = Show(Green, {1, 0, 0.01f});
    auto& emitter = SceneObject::Create().AddComponent<ParticleEmitter>();
    emitter.SetStyle({.sprite = SolidSprite({1, 1}, Blue), .rate = 1, .life = Vec2(100), .fadeIn = 0});
    world.Step(0.05);
    const std::string before = Sketch(Screenshot());
    const auto cycle = [&] {
        for (SceneObject* object : {&red.Object(), &green.Object(), &emitter.Object()}) {
            object->SetActive(false);
            object->SetActive(true);
        }
    };
    cycle();
    const std::size_t heap = HeapInUse();
    for (int i = 0; i < 20'000; ++i) cycle();
    // An entry left behind by each cycle would come to some half a megabyte.
    EXPECT_LT(HeapInUse(), heap + 16'384);
    EXPECT_EQ(Sketch(Screenshot()), before);
    green.Object().SetActive(false);
    red.Object().SetPosition(Vec3(1, 0, 0));
    EXPECT_NE(Sketch(Screenshot()), before);
}

TEST_F(RenderSystemTest, AnEmittersBoundsHoldEveryParticleAsItIsDrawn) {
    // Every way a particle moves, turns and grows, from a sprite with its pivot off its middle, on an object that is
    // itself turned and stretched; and the same thrown into the world from an object that moves on.
    const Sprite sprite(SolidSprite({1, 2}, Red).GetTexture(), Rect{{-0.2f, -1.5f}, {0.8f, 0.5f}});
    const ParticleStyle style{.sprite = sprite,
                              .burst = 20,
                              .rate = 40,
                              .life = {0.3f, 1.2f},
                              .area = {2, 1},
                              .speed = {1, 6},
                              .gravity = {0.5f, -4},
                              .drag = 1.5f,
                              .scale = {0.5f, 1.5f},
                              .endScale = 2.5f,
                              .rotation = {0, 90},
                              .spin = {-200, 200},
                              .fadeIn = 0};
    // And small sparks that fly far, and others that fall fast, whose sprites take little of the room around them.
    ParticleStyle flying = style;
    flying.sprite = Sprite(SolidSprite({1, 1}, Red).GetTexture(), Rect{{-0.05f, -0.05f}, {0.05f, 0.05f}});
    flying.speed = {8, 10};
    flying.drag = 0;
    flying.endScale = 1;
    ParticleStyle falling = flying;
    falling.speed = {1, 2};
    falling.gravity = {0, -30};
    for (const auto& [thrown, inWorld] :
         {std::pair(style, false), std::pair(style, true), std::pair(flying, false), std::pair(falling, false)}) {
        SCOPED_TRACE(inWorld ? "thrown into the world" : "carried by the object");
        auto& emitter = SceneObject::Create().AddComponent<ParticleEmitter>();
        ParticleStyle own = thrown;
        own.inWorld = inWorld;
        emitter.SetStyle(own);
        emitter.Object().SetLocalScale(Vec2(2, 0.7f));
        emitter.Object().SetRotation(30);
        int drawn = 0;
        for (int frame = 0; frame < 30; ++frame) {
            emitter.Object().SetPosition(Vec2(0.3f * static_cast<float>(frame), 0));
            world.Step(0.05);
            const std::optional<Rect> bounds = emitter.Bounds();
            ASSERT_TRUE(bounds);
            constexpr float Offset = 1000;
            DrawList list({2000, 2000});
            list.SetView(Affine::From(Vec2(Offset), 0, Vec2(1)));
            emitter.Draw(list);
            for (const DrawList::Vertex& vertex : list.Vertices()) {
                const Vec2 at = vertex.position - Offset;
                ASSERT_TRUE(glm::all(glm::greaterThanEqual(at, bounds->min)) &&
                            glm::all(glm::lessThanEqual(at, bounds->max)))
                    << "frame " << frame << ": " << at.x << " " << at.y;
            }
            drawn += static_cast<int>(list.Vertices().size());
        }
        EXPECT_GT(drawn, 1000);
        emitter.Object().DestroyImmediate();
    }
}

// Frames run a second's worth at a time throw and let go of just what frames run one by one do, at the cap on
// particles as well as below it: the same pictures at the end, to the last corner.
TEST_F(RenderSystemTest, AnEmittersFramesRunTogetherThrowWhatTheyThrowOneByOne) {
    const ParticleStyle below{.sprite = SolidSprite({1, 1}, Red),
                              .burst = 30,
                              .rate = 300,
                              .life = {0.1f, 0.9f},
                              .area = {2, 1},
                              .speed = {1, 4},
                              .fadeIn = 0};
    ParticleStyle atTheCap = below;
    atTheCap.rate = 3000;
    const auto drawnAfter = [](const ParticleStyle& style, int frames, bool isAskedEachFrame) {
        World own;
        auto& emitter = SceneObject::Create().AddComponent<ParticleEmitter>();
        emitter.SetStyle(style);
        for (int frame = 0; frame < frames; ++frame) {
            own.Step(0.05);
            if (isAskedEachFrame) EXPECT_TRUE(emitter.IsPlaying());
        }
        DrawList list({64, 64});
        emitter.Draw(list);
        std::vector<Vec2> corners;
        for (const DrawList::Vertex& vertex : list.Vertices()) corners.push_back(vertex.position);
        return corners;
    };
    for (const ParticleStyle& style : {below, atTheCap}) {
        for (const int frames : {44, 45, 46, 100}) {
            const std::vector<Vec2> oneByOne = drawnAfter(style, frames, true);
            ASSERT_FALSE(oneByOne.empty());
            EXPECT_EQ(drawnAfter(style, frames, false), oneByOne) << style.rate << " a second, " << frames << " frames";
        }
    }
}

TEST_F(RenderSystemTest, AnUnseenEmittersBoundsFollowItsStyle) {
    // Out of view its frames wait, and its bounds are what its style can reach: a style given later counts.
    ParticleStyle slow{.sprite = SolidSprite({1, 1}, Red), .rate = 20, .life = Vec2(1), .speed = Vec2(1)};
    ParticleStyle fast = slow;
    fast.speed = Vec2(9);
    fast.gravity = {0, -5};
    const auto unseen = [&](const ParticleStyle& style) -> ParticleEmitter& {
        auto& emitter = SceneObject::Create().AddComponent<ParticleEmitter>();
        emitter.Object().SetPosition(Vec2(50, 0));
        emitter.SetStyle(style);
        return emitter;
    };
    ParticleEmitter& changed = unseen(slow);
    world.Step(0.05);
    const std::optional<Rect> before = changed.Bounds();
    changed.SetStyle(fast);
    ParticleEmitter& fresh = unseen(fast);
    world.Step(0.05);
    ASSERT_TRUE(before && changed.Bounds() && fresh.Bounds());
    EXPECT_GT(changed.Bounds()->Size().x, before->Size().x);
    EXPECT_EQ(changed.Bounds()->min, fresh.Bounds()->min);
    EXPECT_EQ(changed.Bounds()->max, fresh.Bounds()->max);
    // Back to the slow style, what the fast one threw is still in the air.
    world.Step(0.05);
    changed.SetStyle(slow);
    EXPECT_EQ(changed.Bounds()->min, fresh.Bounds()->min);
    EXPECT_EQ(changed.Bounds()->max, fresh.Bounds()->max);
}

TEST_F(RenderSystemTest, AFrameGoesOnlyOverEmittersWhoseParticlesMayBeWhereItLooks) {
    // Playing far out of view, one whose particles go with its object is not gone over; one whose particles stay
    // where they were thrown is, wherever it stands, and either is drawn once it comes into view.
    auto& emitter = SceneObject::Create().AddComponent<ParticleEmitter>();
    ParticleStyle style{.sprite = SolidSprite({1, 1}, Red),
                        .rate = 40,
                        .life = Vec2(1),
                        .area = Vec2(0.5f),
                        .scale = Vec2(2),
                        .fadeIn = 0};
    emitter.SetStyle(style);
    emitter.Object().SetPosition(Vec2(5000, 0));
    world.Step(0.05);
    EXPECT_EQ(Sketch(Screenshot()), "..../....");
    EXPECT_EQ(RenderSystem::Current().RenderersLookedAtEverywhere(), 0u);

    style.inWorld = true;
    emitter.SetStyle(style);
    world.Step(0.05);
    EXPECT_EQ(RenderSystem::Current().RenderersLookedAtEverywhere(), 1u);

    for (const bool inWorld : {true, false}) {
        SCOPED_TRACE(inWorld ? "thrown into the world" : "carried by the object");
        style.inWorld = inWorld;
        emitter.SetStyle(style);
        emitter.Clear();
        emitter.Object().SetPosition(Vec2(0));
        world.Step(0.05);
        EXPECT_NE(Sketch(Screenshot()), "..../....");
        emitter.Object().SetPosition(Vec2(5000, 0));
    }
}

/// What befalls an emitter, or what lies around it, before the frame numbered; the same in both runs compared.
using Befalls = std::function<void(ParticleEmitter& emitter, int frame)>;

/// What a drifting, bursting emitter that is out of view for its first `unseenFrames` frames draws in each frame from
/// then on; by the turn of the frame that brings it into view, and by asking it in every frame whether it plays,
/// which runs every frame as it comes.
std::vector<std::vector<DrawList::Vertex>> SeenAgain(int unseenFrames, const Befalls& befalls, bool askedEachFrame) {
    World world;
    world.SetScreenSize({4, 2});
    SceneObject::Create().AddComponent<Camera>().SetOrthographicSize(1);
    auto& emitter = SceneObject::Create().AddComponent<ParticleEmitter>();
    emitter.SetStyle({.sprite = SolidSprite({1, 1}, Red),
                      .burst = 5,
                      .rate = 37,
                      .duration = 3,
                      .life = {0.2f, 0.9f},
                      .area = {0.4f, 0.2f},
                      .speed = {0.5f, 2},
                      .gravity = {0, -1},
                      .drag = 2,
                      .scale = {0.05f, 0.1f},
                      .endScale = 0.5f,
                      .spin = {-90, 90}});
    std::vector<std::vector<DrawList::Vertex>> drawn;
    DrawList list;
    for (int frame = 0; frame < unseenFrames + 20; ++frame) {
        // Far out of the view while unseen, and drifting across it afterwards.
        const float x = frame < unseenFrames ? 50 : -1 + 0.05f * static_cast<float>(frame - unseenFrames);
        emitter.Object().SetPosition(Vec2(x, 0));
        befalls(emitter, frame);
        // Frames of unequal length, as a loaded machine gives.
        world.Step(frame % 3 == 0 ? 0.03 : 0.017);
        if (askedEachFrame) emitter.IsPlaying();
        RenderSystem::Current().BuildDrawList(list);
        if (frame >= unseenFrames) drawn.emplace_back(list.Vertices().begin(), list.Vertices().end());
    }
    return drawn;
}

TEST(ParticleEmitterTest, AnEmitterSeenAgainShowsWhatItWouldHaveShown) {
    const auto nothing = [](ParticleEmitter&, int) {};
    // Switched off at `off` and on again at `on`, as a pool gives an effect back and takes it again: within a round of
    // turns, or after its turn has gone by without it.
    const auto pooled = [](int off, int on) {
        return [=](ParticleEmitter& emitter, int frame) {
            if (frame == off || frame == on) emitter.Object().SetActive(frame == on);
        };
    };
    // Another emitter that takes turns beside it comes and goes.
    const auto besideGone = [](int made, int gone) {
        return [=, beside = std::make_shared<SceneObject*>()](ParticleEmitter& emitter, int frame) {
            if (frame == made) {
                auto& other = SceneObject::Create().AddComponent<ParticleEmitter>();
                other.SetStyle(emitter.Style());
                other.Object().SetPosition(Vec2(60, 0));
                *beside = &other.Object();
            }
            if (frame == gone) (*beside)->Destroy();
        };
    };
    // Its particles thrown into the world for a while, and made to go with it again.
    const auto thrownIntoTheWorld = [](int from, int to) {
        return [=](ParticleEmitter& emitter, int frame) {
            if (frame != from && frame != to) return;
            ParticleStyle style = emitter.Style();
            style.inWorld = frame == from;
            emitter.SetStyle(style);
        };
    };
    // Put under another object, which then carries it.
    const auto carried = [](int at) {
        return [=, carrier = std::make_shared<SceneObject*>()](ParticleEmitter& emitter, int frame) {
            if (frame == at) {
                *carrier = &SceneObject::Create();
                (*carrier)->SetPosition(Vec2(0, 0.3f));
                emitter.Object().SetParent(**carrier, Keep::World);
            }
        };
    };
    const std::vector<std::tuple<const char*, int, Befalls>> cases{
        // Within the frames that wait to be run, and past several turns of running them; it stops within the last.
        {"unseen", 10, nothing},
        {"unseen", 60, nothing},
        {"unseen", 130, nothing},
        // Given back to a pool while frames wait, it throws the same particles when it is taken again.
        {"pooled", 60, pooled(30, 35)},
        {"pooled", 130, pooled(65, 70)},
        {"pooled past its turn", 130, pooled(20, 80)},
        {"pooled, and seen at once", 60, pooled(50, 60)},
        {"another gone beside it", 130, besideGone(3, 50)},
        {"another gone at once", 60, besideGone(10, 11)},
        {"thrown into the world awhile", 130, thrownIntoTheWorld(40, 90)},
        {"carried", 130, carried(70)},
    };
    for (const auto& [what, unseen, befalls] : cases) {
        SCOPED_TRACE(testing::Message() << what << ", " << unseen << " unseen");
        const auto expected = SeenAgain(unseen, befalls, true);
        const auto drawn = SeenAgain(unseen, befalls, false);
        ASSERT_EQ(drawn.size(), expected.size());
        int vertices = 0;
        for (std::size_t frame = 0; frame < drawn.size(); ++frame) {
            ASSERT_EQ(drawn[frame].size(), expected[frame].size()) << "frame " << frame;
            for (std::size_t i = 0; i < drawn[frame].size(); ++i) {
                ASSERT_EQ(drawn[frame][i].position, expected[frame][i].position) << "frame " << frame;
                ASSERT_EQ(drawn[frame][i].color, expected[frame][i].color) << "frame " << frame;
            }
            vertices += static_cast<int>(drawn[frame].size());
        }
        EXPECT_GT(vertices, 0);
    }
}

TEST(ParticleEmitterTest, OnlyEmittersThatThrowIntoTheWorldAreVisitedEveryFrame) {
    World world;
    world.SetScreenSize({4, 2});
    SceneObject::Create().AddComponent<Camera>().SetOrthographicSize(1);
    const auto emitter = [](bool inWorld, float x) -> ParticleEmitter& {
        auto& made = SceneObject::Create().AddComponent<ParticleEmitter>();
        made.SetStyle({.sprite = SolidSprite({1, 1}, Red), .rate = 20, .life = {0.5f, 1}, .inWorld = inWorld});
        made.Object().SetPosition(Vec2(x, 0));
        return made;
    };
    std::vector<ParticleEmitter*> unseen;
    for (int i = 0; i < 40; ++i) unseen.push_back(&emitter(false, 50 + static_cast<float>(i)));
    emitter(true, 50);
    const auto stepped = [&world](int frames) {
        for (int frame = 0; frame < frames; ++frame) world.Step(0.02);
        return world.LateUpdatesListed();
    };
    EXPECT_EQ(stepped(100), 1);
    // One whose particles come to be thrown into the world runs in every frame again, and one whose particles come to
    // go with it takes turns again; either way it keeps throwing.
    ParticleStyle style = unseen[0]->Style();
    style.inWorld = true;
    unseen[0]->SetStyle(style);
    EXPECT_EQ(stepped(3), 2);
    style.inWorld = false;
    unseen[0]->SetStyle(style);
    EXPECT_EQ(stepped(3), 1);
    for (ParticleEmitter* each : unseen) EXPECT_TRUE(each->IsPlaying());
}

TEST(ParticleEmitterTest, AnEmitterWhoseParticlesCameToBeThrownIntoTheWorldWhileOffThrowsThemWhenOnAgain) {
    World world;
    auto& emitter = SceneObject::Create().AddComponent<ParticleEmitter>();
    ParticleStyle style{.sprite = SolidSprite({1, 1}, Red), .rate = 50, .life = {1, 2}};
    emitter.SetStyle(style);
    for (int frame = 0; frame < 3; ++frame) world.Step(0.02);
    ASSERT_EQ(world.LateUpdatesListed(), 0);
    emitter.SetEnabled(false);
    style.inWorld = true;
    emitter.SetStyle(style);
    emitter.SetEnabled(true);
    for (int frame = 0; frame < 10; ++frame) world.Step(0.02);
    EXPECT_EQ(world.LateUpdatesListed(), 1);
    DrawList list({64, 64});
    emitter.Draw(list);
    EXPECT_FALSE(list.Vertices().empty());
}

}  // namespace
