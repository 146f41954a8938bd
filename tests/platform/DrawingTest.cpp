#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <GLES2/gl2.h>

#include "platform/Canvas.h"
#include "render/DrawList.h"
#include "render/Surface.h"
#include "render/TextureCache.h"
#include "scene/ClippingNode.h"
#include "scene/ColorLayer.h"
#include "scene/DrawNode.h"
#include "scene/NineSlice.h"
#include "scene/ProgressTimer.h"
#include "scene/RenderTexture.h"

namespace {

using Drawing = Canvas;
constexpr Color kBlack = Color::Black;

Renderer& renderer() {
    return Surface::any()->getRenderer();
}

RefPtr<Ref> holdForMix(const std::string& picture) {
    return renderer().prepareForMix(*TextureCache::load(picture));
}

TEST_F(Drawing, BlendsTintsAndGreys) {
    const std::string white = writeFile("white.png", png({"w."}));
    put(ColorLayer::create({0, 0, 200}));
    Sprite* faded = put(Sprite::create(white), {0, 0});
    faded->setColor(kRed);
    faded->setOpacity(128);
    Sprite* glowing = put(Sprite::create(white), {0, 20});
    glowing->setColor(kRed);
    glowing->setOpacity(128);
    glowing->setBlend(Blend::Add);
    put(Sprite::create(writeFile("green.png", png({"g"}))), {0, 40})->setGrey(true);
    EXPECT_TRUE(
        shows({{{5, 5}, {128, 0, 100}}, {{15, 5}, {0, 0, 200}}, {{5, 25}, {128, 0, 200}}, {{5, 45}, {150, 150, 150}}}));
}

TEST_F(Drawing, FollowsZOrderAndOnlyAnOpaqueCoverHidesWhatIsBeneath) {
    Node* parent = put(ColorLayer::create(kRed, {20, 20}));
    put(ColorLayer::create(kGreen, {30, 30}), {}, parent)->setZOrder(-1);
    put(ColorLayer::create(kBlue, {10, 10}), {}, parent);
    put(ColorLayer::create(Color::White, {5, 5}));
    Sprite* cover = put(Sprite::create(writeFile("holed.png", png({"ww", ".w"}, 50))));
    EXPECT_TRUE(shows({{{2, 2}, {}}, {{7, 7}, kBlue}, {{15, 15}, kRed}, {{25, 25}, kGreen}, {{35, 35}, kBlack}}));

    cover->setPicture(writeFile("whole.png", png({"b"}, 100)));
    EXPECT_TRUE(shows({{{15, 15}, kBlue}}));
    cover->setOpacity(128);
    EXPECT_TRUE(shows({{{15, 15}, {127, 0, 128}}}));
}

// Two whole pictures on one quad, one fading out under the other fading in, are mixed into one picture when they are
// held for it; it must look as the two blended in turn, on whatever lies beneath and with a tint.
TEST_F(Drawing, ACrossFadeLooksAsItsTwoPicturesBlendedInTurn) {
    const std::string red = writeFile("whole-red.png", png({"r"}, 100));
    const std::string white = writeFile("whole-white.png", png({"w"}, 100));
    const std::string blue = writeFile("blue-and-green.png", png({"bb", "bg"}, 50));
    const RefPtr<Ref> held[] = {holdForMix(red), holdForMix(white), holdForMix(blue)};
    ASSERT_GT(renderer().getMixBytes(), 0u);
    const struct {
        bool onGreen;
        Color tint;
        Color wanted;
        Color wantedInCorner;
    } cases[] = {
        {false, Color::White, {122, 0, 100}, {122, 100, 0}},
        {true, Color::White, {122, 33, 100}, {122, 133, 0}},
        {true, {255, 128, 0}, {122, 94, 100}, {122, 194, 0}},
    };
    for (const auto& [onGreen, tint, wanted, wantedInCorner] : cases) {
        scene->removeAllChildren();
        if (onGreen) put(ColorLayer::create(kGreen));
        Sprite* outgoing = put(Sprite::create(tint == Color::White ? red : white));
        outgoing->setColor(tint);
        outgoing->setOpacity(200);
        put(Sprite::create(blue))->setOpacity(100);
        EXPECT_TRUE(shows({{{25, 75}, wanted}, {{75, 25}, wantedInCorner}})) << onGreen;
    }
}

// What a mix needs, an opaque picture's pixels and the room for the mix, is kept only while the picture is held for it.
TEST_F(Drawing, APictureKeepsWhatAMixNeedsOnlyWhileItIsHeld) {
    constexpr std::size_t kPicture = 100 * 100 * 4;
    const std::string red = writeFile("whole-red.png", png({"r"}, 100));
    const std::string blue = writeFile("whole-blue.png", png({"b"}, 100));
    put(Sprite::create(red));
    put(Sprite::create(writeFile("half-clear.png", png({"r."}, 50))));
    ASSERT_TRUE(shows({{{25, 25}, kRed}}));
    EXPECT_EQ(renderer().getMixBytes(), 0u);

    RefPtr<Ref> first = holdForMix(red);
    RefPtr<Ref> again = holdForMix(red);
    RefPtr<Ref> other = holdForMix(blue);
    const RefPtr<Ref> transparent = holdForMix("half-clear.png");
    EXPECT_EQ(renderer().getMixBytes(), 3 * kPicture);
    first = nullptr;
    EXPECT_EQ(renderer().getMixBytes(), 3 * kPicture);
    again = nullptr;
    EXPECT_EQ(renderer().getMixBytes(), 2 * kPicture);
    other = nullptr;
    EXPECT_EQ(renderer().getMixBytes(), 0u);
}

// A software rasteriser compiles each drawing state at its first use, so they are drawn in ahead, a few at a time,
// after a context of their own has drawn in them on a thread of its own, and what is drawn afterwards looks as before.
TEST_F(Drawing, DrawingStatesAreMadeReadyAFewAtATimeAndChangeNoLaterPicture) {
    Sprite* stencil = Sprite::create(writeFile("stencil.png", png({"w.", "ww"}, 40)));
    stencil->setAnchorPoint({});
    put(ColorLayer::create(kBlue, {50, 50}), {0, 50})->setOpacity(128);
    put(ColorLayer::create(kGreen), {}, put(ClippingNode::create(stencil)));
    const Image before = Snapshot::ofScene();

    int calls = 1;
    while (Surface::any()->prepareStates(std::chrono::nanoseconds(0))) {
        ASSERT_LT(++calls, 100'000) << "the states were never all drawn in";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(renderer().countPreparedStates(), renderer().getStates().size());
    EXPECT_FALSE(Surface::any()->prepareStates(std::chrono::hours(1)));
    EXPECT_EQ(Snapshot::ofScene().pixels, before.pixels);
}

// Where the library may not keep the back buffer, a pixel marked before a swap tells whether it did; the drawing states
// made ready at the start-up, drawn in a corner of their own, leave that pixel as it is, whether the screen fills the
// window or stands between bars.
TEST_F(Drawing, ThePixelThatTellsAKeptBackBufferOutlivesTheDrawingStates) {
    const std::vector<Rect> viewports = {Rect(0, 0, 16, 16), Rect(0, 3, 16, 10), Rect(4, 0, 8, 16)};
    for (const Rect& viewport : viewports) renderer().markPixel(viewport);
    EXPECT_FALSE(renderer().prepareStates(std::chrono::hours(1)));
    for (const Rect& viewport : viewports) {
        EXPECT_TRUE(renderer().findsMarkedPixel(viewport)) << viewport.origin.x << "," << viewport.origin.y;
    }
}

// The states drawn in after a frame mark a corner of the framebuffer; a window that keeps its picture draws the next
// frame only where it changed, and over that corner too, whether it lies in the view or in a bar beside it.
TEST_F(Drawing, AFrameDrawnWhereItChangedDrawsOverTheCornerOfTheDrawingStates) {
    put(ColorLayer::create(kRed));
    DrawList frame(winSize());
    Director::get().collect(frame);
    const Size target(16, 16);
    for (const auto& [viewport, corner] : {std::pair(Rect({}, target), kRed), std::pair(Rect(8, 0, 8, 16), kBlack)}) {
        renderer().draw(frame, target, viewport, kBlack);
        renderer().prepareState(0);
        renderer().drawAreas(frame, target, viewport, kBlack, {Rect(90, 90, 10, 10)});
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        EXPECT_EQ(pixel, (std::array<std::uint8_t, 4>{corner.r, corner.g, corner.b, 255})) << viewport.origin.x;
    }
}

// Each kind of picture, plain, grey, drawn small or translucent, with its smaller versions made ahead or not, and each
// kind of clipping: the state of every batch that a scene of them all draws is one that is made ready ahead.
TEST_F(Drawing, EveryKindOfBatchIsDrawnInAStateThatIsMadeReady) {
    // Sides that are powers of two and sides that are not, both ways; and the same with their smaller versions, as a
    // screen's pictures loaded ahead have them, drawn small or not.
    std::vector<std::string> pictures;
    for (const std::string ready : {"", "ready-"}) {
        for (const auto& [name, content] : {std::pair{"square.png", png({"rg", "bw"}, 8)},
                                            {"other.png", png({"rg", "b."}, 10)},
                                            {"wide.png", png({"rgbw"}, 8)},
                                            {"tall.png", png({"r", "g", "b"}, 8)}}) {
            pictures.push_back(writeFile(ready + name, content));
            if (!ready.empty()) renderer().prepare(*TextureCache::load(pictures.back()));
        }
    }
    const auto addEveryPicture = [&](Node* parent) {
        for (const Color color : {kRed, Color{0, 0, 200, 100}}) put(ColorLayer::create(color, {10, 10}), {}, parent);
        for (const std::string& picture : pictures) {
            for (const bool grey : {false, true}) {
                for (const float scale : {1.0f, 0.25f}) {
                    for (const std::uint8_t opacity : {255, 128}) {
                        // A layer between keeps each sprite in a batch of its own.
                        put(ColorLayer::create(kGreen, {1, 1}), {}, parent);
                        Sprite* sprite = put(Sprite::create(picture), {}, parent);
                        sprite->setGrey(grey);
                        sprite->setScale(scale);
                        sprite->setOpacity(opacity);
                    }
                }
            }
        }
    };
    addEveryPicture(scene);
    for (const bool inverted : {false, true}) {
        for (const float threshold : {1.0f, 0.5f}) {
            for (const std::string& picture : pictures) {
                Sprite* stencil = Sprite::create(picture);
                stencil->setScale(threshold < 1 ? 0.25f : 1);
                ClippingNode* clip = put(ClippingNode::create(stencil));
                clip->setInverted(inverted);
                clip->setAlphaThreshold(threshold);
                addEveryPicture(clip);
            }
        }
    }

    DrawList list(winSize());
    Director::get().collect(list);
    const std::vector<Renderer::State>& ready = renderer().getStates();
    for (const DrawList::Batch& batch : list.getBatches()) {
        const Renderer::State state = renderer().stateOf(batch);
        EXPECT_NE(std::ranges::find(ready, state), ready.end())
            << "features " << state.features << ", blended " << state.isBlended << ", tested bits "
            << int{state.testedBits} << ", written bit " << int{state.writtenBit} << ", smaller versions "
            << (state.sampling && state.sampling->hasSmallerVersions);
    }
}

// The renderer makes a picture's smaller versions itself: one of columns of red and blue, a texel each, drawn at an
// eighth of its size shows their mean, whether it was made ready ahead or first drawn small, and whatever its sides.
TEST_F(Drawing, APictureDrawnSmallShowsTheMeanOfItsTexels) {
    const auto stripes = [this](const std::string& name, int width, int height) {
        std::string row;
        for (int column = 0; column < width; ++column) row += column % 2 == 0 ? 'r' : 'b';
        return writeFile(name, png(std::vector<std::string>(height, row), 1));
    };
    const std::string square = stripes("square.png", 64, 64), other = stripes("other.png", 72, 56);
    for (const auto& [picture, isPreloaded] : {std::pair{square, false}, {square, true}, {other, false}}) {
        scene->removeAllChildren();
        TextureCache::remove(picture);
        if (isPreloaded) TextureCache::preload(picture);
        Sprite* sprite = put(Sprite::create(picture), {10, 10});
        sprite->setScale(0.125f);
        EXPECT_TRUE(shows({{sprite->getWorldBounds().center(), {128, 0, 128}}}))
            << picture << (isPreloaded ? ", made ready ahead" : "");
    }
}

TEST_F(Drawing, PicturesStandUprightAndFlip) {
    Sprite* sprite = put(Sprite::create(writeFile("corners.png", png({"rg", "bw"}))));
    EXPECT_TRUE(shows({{{5, 15}, kRed}, {{15, 15}, kGreen}, {{5, 5}, kBlue}}));
    sprite->setFlippedX(true);
    EXPECT_TRUE(shows({{{5, 15}, kGreen}}));
    sprite->setFlippedY(true);
    EXPECT_TRUE(shows({{{15, 5}, kRed}}));
}

TEST_F(Drawing, NineSliceKeepsItsCornersWhateverTheInsets) {
    const std::string picture = writeFile("panel.png", png({"rgb", "gwg", "bgr"}));
    NineSlice* panel = put(NineSlice::create(picture, {10, 10, 10, 10}, {100, 60}));
    EXPECT_TRUE(shows(
        {{{9, 50}, kRed}, {{10, 50}, kGreen}, {{10, 49}, {}}, {{89, 10}, {}}, {{90, 9}, kRed}, {{50, 60}, kBlack}}));

    panel->setContentSize({10, 10});
    EXPECT_TRUE(shows({{{1, 8}, kRed}, {{8, 8}, kBlue}, {{11, 5}, kBlack}}));

    panel->setContentSize({100, 100});
    panel->setCapInsets({240, 0, 1, 414});
    EXPECT_TRUE(shows({{{5, 95}, kRed}, {{60, 95}, kBlue}, {{95, 5}, kRed}}));
}

TEST_F(Drawing, ClipsNestAndEndWithTheirNode) {
    Sprite* stencil = Sprite::create(writeFile("stencil.png", png({"w.", "ww"}, 40)));
    stencil->setAnchorPoint({});
    DrawNode* hole = DrawNode::create();
    hole->drawRect({10, 10, 10, 10}, kClear);

    Node* viewport = put(RectClip::create({70, 70}));
    ClippingNode* shaped = put(ClippingNode::create(stencil), {}, viewport);
    shaped->setAlphaThreshold(0);
    ClippingNode* holed = put(ClippingNode::create(hole), {}, shaped);
    holed->setInverted(true);
    put(ColorLayer::create(kRed), {}, holed);
    put(ColorLayer::create(kGreen, {3, 100}), {11, 0}, shaped);
    put(ColorLayer::create(kBlue, {10, 10}), {85, 85});
    EXPECT_TRUE(shows({{{5, 5}, kRed},
                       {{17, 15}, kBlack},
                       {{12, 15}, kGreen},
                       {{60, 60}, kBlack},
                       {{69, 5}, kRed},
                       {{70, 5}, kBlack},
                       {{12, 75}, kBlack},
                       {{90, 90}, kBlue}}));

    shaped->setAlphaThreshold(1);
    EXPECT_TRUE(shows({{{60, 60}, kRed}}));
}

// A window that keeps its picture draws a frame only where its list differs from the last one's; the picture must
// come out as the whole frame drawn anew, whatever changed, inside shaped clips too.
TEST_F(Drawing, AFrameDrawnOnlyWhereItChangedShowsWhatTheWholeFrameShows) {
    const std::string disc = writeFile("dotted.png", png({".r.", "rgr", ".r."}, 6));
    const std::string square = writeFile("blue-square.png", png({"b"}, 12));
    put(ColorLayer::create({40, 10, 80}));
    Sprite* stencil = Sprite::create(writeFile("corner-stencil.png", png({"w.", "ww"}, 30)));
    stencil->setAnchorPoint({});
    ClippingNode* shaped = put(ClippingNode::create(stencil), {20, 20});
    shaped->setAlphaThreshold(0);
    Sprite* clipped = put(Sprite::create(disc), {5, 5}, shaped);
    Sprite* glow = put(Sprite::create(disc), {60, 60});
    glow->setBlend(Blend::Add);
    Node* decoration = put(Node::create(), {}, nullptr);
    decoration->setAmbient(true);
    Sprite* drifting = put(Sprite::create(square), {70, 10}, decoration);
    Sprite* spare = Sprite::create(square);

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a move", [&] { glow->setPosition(64, 52); }},
        {"a move in a shape", [&] { clipped->setPosition(30, 38); }},
        {"the shape moved", [&] { stencil->setPosition(8, -6); }},
        {"a fade", [&] { glow->setOpacity(90); }},
        {"decoration", [&] { drifting->setPosition(72, 14); }},
        {"a picture come",
         [&] {
             put(spare, {2, 80});
         }},
        {"a picture gone", [&] { spare->removeFromParent(); }},
        {"a turn", [&] { clipped->setRotation(30); }},
        {"a picture changed", [&] { glow->setPicture(square); }},
        {"gone and come at once",
         [&] {
             drifting->setVisible(false);
             put(Sprite::create(disc), {40, 2});
         }},
    };
    for (const auto& [what, change] : changes) {
        DrawList before({100, 100});
        Director::get().collect(before);
        change();
        DrawList after({100, 100});
        Director::get().collect(after);
        EXPECT_FALSE(after.changedAreas(before).areas.empty() && after.changedAreas(before).ambientAreas.empty())
            << what;
        const Image whole = renderer().drawToImage(after, {100, 100}, kBlack);
        const Image inParts = renderer().drawToImage(after, {100, 100}, kBlack, before);
        EXPECT_TRUE(whole.pixels == inParts.pixels) << what;
    }
}

// Between two frames of decoration, a window that keeps its picture leaves slow decoration where the last of them drew
// it and draws what else moves as it stands over or under it: so only around what moved, and no piece of decoration
// shows in two places at once. Decoration that has changed its picture or come since is shown as it is now, and what
// has gone is taken away.
TEST_F(Drawing, BetweenFramesOfDecorationItStaysWhereTheLastOneDrewIt) {
    const std::string red = writeFile("red-square.png", png({"r"}, 10));
    const std::string green = writeFile("green-square.png", png({"g"}, 10));
    const std::string blue = writeFile("blue-square.png", png({"b"}, 10));
    const Color background(40, 10, 80);
    put(ColorLayer::create(background));
    Node* decoration = put(Node::create());
    decoration->setAmbient(true);
    Sprite* drifting = put(Sprite::create(blue), {10, 10}, decoration);
    // Pictures of their own, so that each has a batch of its own.
    Sprite* flipping = put(Sprite::create(writeFile("blue-flip.png", png({"b"}, 10))), {10, 60}, decoration);
    Sprite* going = put(Sprite::create(writeFile("green-going.png", png({"g"}, 10))), {60, 60}, decoration);
    Sprite* tile = put(Sprite::create(red), {40, 10});
    Node* over = put(Node::create());
    over->setAmbient(true);
    put(Sprite::create(green), {18, 18}, over);
    DrawList drawn({100, 100});
    Director::get().collect(drawn);

    drifting->setPosition(10, 30);
    flipping->setPicture(writeFile("green-flip.png", png({"g"}, 10)));
    going->removeFromParent();
    put(Sprite::create(writeFile("blue-come.png", png({"b"}, 10))), {80, 80}, decoration);
    tile->setPosition(14, 14);
    DrawList now({100, 100});
    Director::get().collect(now);
    DrawList held;
    now.withDecorationOf(drawn, held);

    const Image whole = renderer().drawToImage(held, {100, 100}, kBlack);
    EXPECT_TRUE(shows(whole, {{{12, 12}, kBlue},
                              {{16, 16}, kRed},
                              {{19, 19}, kGreen},
                              {{15, 35}, background},
                              {{15, 65}, kGreen},
                              {{65, 65}, background},
                              {{85, 85}, kBlue}}));
    EXPECT_TRUE(renderer().drawToImage(held, {100, 100}, kBlack, drawn).pixels == whole.pixels);
    const DrawList::Changes changes = held.changedAreas(drawn);
    for (const auto* areas : {&changes.areas, &changes.ambientAreas}) {
        for (const Rect& area : *areas) EXPECT_FALSE(area.intersects({10, 30, 10, 10})) << "drawn where it drifted";
    }
}

TEST_F(Drawing, AClipDoesNotInheritTheShapeOfAnEarlierOne) {
    for (const auto& [degrees, color] : {std::pair(0.01f, kRed), std::pair(45.0f, kGreen)}) {
        Node* clip = put(RectClip::create({60, 60}), {50, 50});
        clip->setAnchorPoint(anchor::kCenter);
        clip->setRotation(degrees);
        put(ColorLayer::create(color, {300, 300}), {-100, -100}, clip);
    }
    EXPECT_TRUE(shows({{{50, 50}, kGreen}, {{50, 88}, kGreen}, {{77, 77}, kRed}, {{85, 85}, kBlack}}));
}

TEST_F(Drawing, ProgressFillsABarOrSweepsRound) {
    const std::string picture = writeFile("disc.png", png({"rg", "bw"}, 20));
    put(ProgressTimer::createBar(picture))->runAction(progressTo(1, 50));
    ProgressTimer* ring = put(ProgressTimer::createRadial(picture), {50, 50});
    ring->setPercentage(37.5f);
    run(0.5);
    EXPECT_TRUE(shows({{{9, 30}, kRed}, {{11, 30}, kBlack}}));
    EXPECT_TRUE(shows({{{88, 88}, kGreen}, {{85, 65}, {}}, {{75, 55}, kBlack}, {{60, 80}, kBlack}}));
    ring->setReverseDirection(true);
    EXPECT_TRUE(shows({{{52, 88}, kRed}, {{55, 65}, kBlue}, {{65, 55}, kBlack}, {{80, 80}, kBlack}}));
    ring->setPercentage(250);
    EXPECT_TRUE(shows({{{70, 88}, kGreen}, {{88, 52}, {}}}));
}

TEST_F(Drawing, ARenderTextureKeepsWhatItCaptured) {
    RenderTexture* still = put(RenderTexture::create({20, 20}), {50, 50});
    ASSERT_TRUE(still->capture(*ColorLayer::create(kGreen, {20, 10})));
    EXPECT_TRUE(shows({{{55, 55}, kGreen}, {{55, 65}, kBlack}}));
    ASSERT_TRUE(still->saveToFile(Files::getWritablePath() + "still.png"));
    EXPECT_EQ(Image::decode(*Files::read("still.png", Files::kPictureLimit)).pixels, still->getImage().pixels);
}

TEST_F(Drawing, LikePicturesShareABatchAndUnseenOnesAreDropped) {
    const std::string picture = writeFile("dot.png", png({"w"}));
    for (int i = 0; i < 20; ++i)
        put(Sprite::create(picture), {i * 10, 0})->setBlend(i % 2 ? Blend::Add : Blend::Normal);
    put(Sprite::create(picture))->setOpacity(0);
    put(Sprite::create(picture))->setScale(0);
    DrawList list;
    Director::get().collect(list);
    EXPECT_EQ(list.getBatches().size(), 1u);
    EXPECT_EQ(list.getVertices().size(), 10u * 6);
}

}  // namespace
