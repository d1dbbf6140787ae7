/*
 * Checks how a director swaps scenes, hands touches and the back key to layers, and maps view
 * points to drawing points. Scenes are built by one helper, and their screens write what happens
 * to them into a journal that the director's scene-started hook also writes to, so a single list
 * shows the order of starts, input and destruction. Tests ask for a change, advance frames of 1/60
 * s with step(), then compare the running scene, the pictures last drawn and that journal. The
 * later tests change the surface size and check coordinates instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "case_name.h"
#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

/// A screen that counts what reaches it and notes its own destruction.
class Screen : public Layer {
  public:
    explicit Screen(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {
        // Touches and the back key are both switched on here, so a test that wants a screen
        // without one of them must turn it off after construction.
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    ~Screen() override { journal_.push_back(name_ + " destroyed"); }
    void onTouchesBegan(const std::vector<Touch>&) override {
        journal_.push_back(name_ + " touched");
    }
    void onBackKey() override { journal_.push_back(name_ + " back"); }

    // A reference, not a copy: the vector must outlive the screen, because the destructor still
    // appends to it.
    std::vector<std::string>& journal_;
    std::string name_;
    // Lets a callback write to its own screen after asking for a replacement, which is valid only
    // while the old scene still exists.
    int counter = 0;
};

/// Outlives the engine (a base constructed before it), so that screens may note their end.
struct Journal {
    std::vector<std::string> journal;
};

// The order of the bases matters. Bases are destroyed in reverse, so EngineTest takes its engine
// down, with any scene still held, while the journal exists; swapped, a screen's destructor would
// append to a vector already gone.
class DirectorTest : public Journal, public testing::EngineTest {
  protected:
    DirectorTest() {
        // Sharing the journal with the screens is what lets a test assert that the old scene was
        // destroyed before the new one was reported as started.
        director().setSceneStartedHook(
            [this](Scene& scene) { journal.push_back("I/Scene: " + scene.name()); });
    }

    /// A scene holding one Screen and one sprite of its own picture.
    std::unique_ptr<Scene> makeScene(const std::string& name, Screen** screen = nullptr) {
        // The sprite sits at the middle of the 768 x 1024 design. The pointer handed out through
        // `screen` is not owning: it is good only while the returned scene, or the director that
        // takes it over, keeps the layer alive.
        auto scene = std::make_unique<Scene>(name);
        auto* layer = scene->addChild(std::make_unique<Screen>(journal, name));
        auto* sprite = layer->addChild(std::make_unique<Sprite>(picture(name + ".png")));
        sprite->setPosition(384.0f, 512.0f);
        if (screen != nullptr) {
            *screen = layer;
        }
        return scene;
    }

    // Names the pictures of the last frame in drawing order, so it also shows which scene lies on
    // top. A scene that has started but not yet been through a step() is not in it.
    std::vector<std::string> drawnPictures() {
        std::vector<std::string> names;
        for (const Quad& quad : renderer.lastQuads()) {
            names.push_back(pictures().name(quad.picture));
        }
        return names;
    }
};

TEST_F(DirectorTest, RunsTheFirstSceneAtOnce) {
    director().runWithScene(makeScene("SplashActivity"));
    ASSERT_NE(director().runningScene(), nullptr);
    EXPECT_EQ(director().runningScene()->name(), "SplashActivity");
    EXPECT_EQ(journal, std::vector<std::string>{"I/Scene: SplashActivity"});
    step();
    EXPECT_EQ(drawnPictures(), std::vector<std::string>{"SplashActivity.png"});
}

TEST_F(DirectorTest, AReplacementAskedForInACallBackWaitsForTheNextFrame) {
    Screen* splash = nullptr;
    director().runWithScene(makeScene("SplashActivity", &splash));
    // The delay of 0.5 s is 30 steps of 1/60 s, so the callback runs within the 30th step. That
    // frame still draws the old scene, and the swap shows only in the step after it.
    splash->runAction(sequence(delayTime(0.5f), callFunc([&] {
                                   director().replaceScene(makeScene("HelloWorld"));
                                   // Still safe: the caller's scene lives on until the frame ends.
                                   splash->counter += 1;
                               })));
    step(30);
    EXPECT_EQ(splash->counter, 1);
    EXPECT_EQ(director().runningScene()->name(), "SplashActivity");
    EXPECT_EQ(drawnPictures(), std::vector<std::string>{"SplashActivity.png"});
    step();
    EXPECT_EQ(director().runningScene()->name(), "HelloWorld");
    EXPECT_EQ(drawnPictures(), std::vector<std::string>{"HelloWorld.png"});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"I/Scene: SplashActivity", "SplashActivity destroyed",
                                        "I/Scene: HelloWorld"}));
}

TEST_F(DirectorTest, AReplacementAskedForInATouchHandlerTakesEffectBeforeTheNextFrameDraws) {
    class Leaving : public Screen {
      public:
        using Screen::Screen;
        void onTouchesBegan(const std::vector<Touch>&) override {
            Engine::current().director().replaceScene(std::make_unique<Scene>("HelloWorld"));
            // Written after the request and through the layer's own members, so the journal's
            // "asked" before "destroyed" proves that the layer outlived its handler.
            journal_.push_back(name_ + " asked");
        }
    };
    auto scene = std::make_unique<Scene>("SplashActivity");
    scene->addChild(std::make_unique<Leaving>(journal, "SplashActivity"));
    director().runWithScene(std::move(scene));
    touchDown({10.0f, 10.0f});
    EXPECT_EQ(director().runningScene()->name(), "SplashActivity");
    step();
    EXPECT_EQ(director().runningScene()->name(), "HelloWorld");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"I/Scene: SplashActivity", "SplashActivity asked",
                                        "SplashActivity destroyed", "I/Scene: HelloWorld"}));
}

TEST_F(DirectorTest, TheLastReplacementAskedForBeforeAFrameWins) {
    director().runWithScene(makeScene("HelloWorld"));
    director().replaceScene(makeScene("Tailorview"));
    // The second request displaces the first: Tailorview is destroyed without a start line, and
    // before HelloWorld is.
    director().replaceScene(makeScene("Sprayview"));
    step();
    EXPECT_EQ(director().runningScene()->name(), "Sprayview");
    EXPECT_EQ(journal, (std::vector<std::string>{"I/Scene: HelloWorld", "Tailorview destroyed",
                                                 "HelloWorld destroyed", "I/Scene: Sprayview"}));
}

TEST_F(DirectorTest, ASlideBringsTheNewSceneInFromTheRightInOneSecond) {
    Screen* menu = nullptr;
    Screen* tailor = nullptr;
    director().runWithScene(makeScene("HelloWorld", &menu));
    director().replaceSceneSlideInFromRight(makeScene("Tailorview", &tailor), 1.0f);
    menu->setPosition(0.0f, 0.0f);
    auto* menuSprite = menu->children().front().get();
    auto* tailorSprite = tailor->children().front().get();
    menuSprite->runAction(rotateBy(1.0f, 60.0f));
    tailorSprite->runAction(rotateBy(1.0f, 60.0f));

    step(30);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(director().runningScene()->name(), "HelloWorld");
    // Point (5, 5) is the centre of the 10 x 10 picture, so the rotation does not move it. After
    // 30 of 60 frames the new scene has half of the 768 width still to go, 384 to the right, and
    // the old one has moved 384 to the left.
    EXPECT_NEAR(tailorSprite->convertToWorldSpace({5.0f, 5.0f}).x, 384.0f + 384.0f, 0.01f);
    EXPECT_NEAR(menuSprite->convertToWorldSpace({5.0f, 5.0f}).x, 384.0f - 384.0f, 0.01f);
    // The incoming scene is drawn over the outgoing one.
    EXPECT_EQ(drawnPictures(), (std::vector<std::string>{"HelloWorld.png", "Tailorview.png"}));
    // Both scenes advance during the slide.
    EXPECT_NEAR(menuSprite->rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(tailorSprite->rotation(), 30.0f, 1e-3f);
    // No touch reaches either scene, nor later, when the slide is over.
    touchDown({10.0f, 10.0f});
    // Frames 31 to 59 leave the old scene running; the 60th completes the second and makes the new
    // scene the running one, back at the origin.
    step(29);
    EXPECT_EQ(director().runningScene()->name(), "HelloWorld");
    step(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().runningScene()->name(), "Tailorview");
    EXPECT_EQ(director().runningScene()->position(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(drawnPictures(), std::vector<std::string>{"Tailorview.png"});
    // The finger put down during the slide is lifted and a fresh one, id 1, goes down. The
    // journal's single "touched" therefore belongs to the second finger and shows that touches
    // work again.
    touchUp({10.0f, 10.0f});
    touchDown({10.0f, 10.0f}, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"I/Scene: HelloWorld", "HelloWorld destroyed",
                                                 "I/Scene: Tailorview", "Tailorview touched"}));
}

TEST_F(DirectorTest, AReplacementAskedForDuringASlideEndsTheSlideFirst) {
    director().runWithScene(makeScene("HelloWorld"));
    director().replaceSceneSlideInFromRight(makeScene("Tailorview"));
    step(20);
    // Unlike a request that is merely displaced, the scene sliding in still gets its start line,
    // after HelloWorld is destroyed, and is then destroyed itself before the last scene starts.
    director().replaceScene(makeScene("HelloWorld again"));
    step();
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().runningScene()->name(), "HelloWorld again");
    EXPECT_EQ(director().runningScene()->position(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(journal, (std::vector<std::string>{"I/Scene: HelloWorld", "HelloWorld destroyed",
                                                 "I/Scene: Tailorview", "Tailorview destroyed",
                                                 "I/Scene: HelloWorld again"}));
}

TEST_F(DirectorTest, TheBackKeyGoesToTheLayersThatEnabledIt) {
    Screen* screen = nullptr;
    auto scene = makeScene("Tailorview", &screen);
    auto* quiet = scene->addChild(std::make_unique<Screen>(journal, "quiet"));
    // The Screen constructor enabled the key, so it is turned off here; the missing "quiet back"
    // entry is the check.
    quiet->setBackKeyEnabled(false);
    director().runWithScene(std::move(scene));
    director().backKey();
    EXPECT_EQ(journal, (std::vector<std::string>{"I/Scene: Tailorview", "Tailorview back"}));
}

// View points count y downwards from the top of the surface, drawing points count it upwards from
// the bottom of the 768 x 1024 design. Each axis is scaled by itself: on 1080 x 1920, (108, 192)
// gives x = 108 * 768 / 1080 = 76.8 and y = 1024 - 192 * 1024 / 1920 = 921.6.
struct ConversionCase {
    int surfaceWidth, surfaceHeight;
    Vec2 view, drawing;
};

class StretchTest : public DirectorTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(StretchTest, TouchesConvertFromViewToDrawingCoordinatesOfTheDesign) {
    const ConversionCase& c = GetParam();
    director().setSurfaceSize(c.surfaceWidth, c.surfaceHeight);
    EXPECT_EQ(director().windowSize(), (Size{768.0f, 1024.0f}));
    const Vec2 drawing = director().convertToGL(c.view);
    EXPECT_NEAR(drawing.x, c.drawing.x, 1e-3f);
    EXPECT_NEAR(drawing.y, c.drawing.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, StretchTest,
                         ::testing::Values(ConversionCase{768, 1024, {0, 0}, {0, 1024}},
                                           ConversionCase{768, 1024, {100, 24}, {100, 1000}},
                                           ConversionCase{1536, 2048, {1536, 2048}, {768, 0}},
                                           ConversionCase{1536, 2048, {768, 512}, {384, 768}},
                                           ConversionCase{480, 800, {240, 400}, {384, 512}},
                                           ConversionCase{1080, 1920, {108, 192}, {76.8f, 921.6f}}),
                         [](const auto& conversion) {
                             // Test names within a suite must be unique, and two of the surfaces
                             // occur twice, so the view point is part of the name.
                             const ConversionCase& c = conversion.param;
                             return tinselfit::caseName("surface",
                                                        std::to_string(c.surfaceWidth) + "x" +
                                                            std::to_string(c.surfaceHeight),
                                                        "view", c.view.x, c.view.y);
                         });

TEST_F(DirectorTest, WithoutADesignResolutionTheWindowIsTheSurface) {
    RecordingRenderer otherRenderer;
    RecordingMessageBox otherBox;
    // A second engine is needed because the fixture sets a design resolution on its own. Without
    // one nothing is scaled and only y is flipped, against the surface height: 800 - 0 = 800.
    Engine other(otherRenderer, otherBox, Files({}, resources.file("other")));
    other.director().setSurfaceSize(480, 800);
    EXPECT_EQ(other.director().windowSize(), (Size{480.0f, 800.0f}));
    EXPECT_EQ(other.director().convertToGL({10.0f, 0.0f}), (Vec2{10.0f, 800.0f}));
}

TEST_F(DirectorTest, TouchesOfAStretchedSurfaceReachLayersInDrawingCoordinates) {
    class Recorder : public Layer {
      public:
        Recorder() { setTouchEnabled(true); }
        void onTouchesBegan(const std::vector<Touch>& touches) override { seen = touches; }
        std::vector<Touch> seen;
    };
    auto scene = std::make_unique<Scene>();
    auto* layer = scene->addChild(std::make_unique<Recorder>());
    director().runWithScene(std::move(scene));
    director().setSurfaceSize(1536, 2048);
    // Goes to the director directly, since the fixture's touchDown() flips y against a surface
    // 1024 high and this one is 2048.
    director().touchesBegan({{3, {200.0f, 100.0f}}});
    ASSERT_EQ(layer->seen.size(), 1u);
    EXPECT_EQ(layer->seen[0].id, 3);
    EXPECT_EQ(layer->seen[0].viewLocation, (Vec2{200.0f, 100.0f}));
    // The surface is twice the design on both axes: x = 200 / 2 = 100 and y = 1024 - 100 / 2 =
    // 974, while viewLocation keeps the unscaled point.
    EXPECT_EQ(layer->seen[0].location, (Vec2{100.0f, 974.0f}));
}

}  // namespace
}  // namespace engine
