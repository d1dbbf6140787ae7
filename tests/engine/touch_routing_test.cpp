/*
 * Sends touches through the director and checks whether a menu button or the layer beneath it
 * receives them. The fixture shows a scene whose layer has a menu as its child, and both the layer
 * and the buttons write to one shared journal. Comparing that list therefore proves who was
 * served, how often and in what order. Where a touch begins decides who gets the rest of it, so
 * tests send the down before moves, ups or cancels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

/// A layer that writes down every touch event that reaches it.
class Board : public Layer {
  public:
    // The journal is kept by reference, so the vector must live as long as touches can still reach
    // this layer.
    explicit Board(std::vector<std::string>& journal) : journal_(journal) { setTouchEnabled(true); }
    void onTouchesBegan(const std::vector<Touch>& t) override { note("layer began", t); }
    void onTouchesMoved(const std::vector<Touch>& t) override { note("layer moved", t); }
    void onTouchesEnded(const std::vector<Touch>& t) override { note("layer ended", t); }
    void onTouchesCancelled(const std::vector<Touch>& t) override { note("layer cancelled", t); }

    std::vector<Touch> last;

  private:
    // Adds one entry per event, not per touch: two fingers in one call give "layer began x2". The
    // touches replace those of the event before, so `last` shows only the newest event that got
    // here.
    void note(const std::string& what, const std::vector<Touch>& touches) {
        journal_.push_back(what + " x" + std::to_string(touches.size()));
        last = touches;
    }
    std::vector<std::string>& journal_;
};

/// A scene with a touch layer and a menu placed at (90, 850), the way the game builds buttons.
class TouchTest : public testing::EngineTest {
  protected:
    TouchTest() {
        picture("normal.png", 100, 50);
        picture("pressed.png", 100, 50);
        auto scene = std::make_unique<Scene>();
        // The fixture's `journal` is already constructed when this body runs, so the layer can
        // bind to it. `board` and `menu` stay valid after the scene is moved to the director,
        // because moving the pointer does not move the nodes.
        board = scene->addChild(std::make_unique<Board>(journal));
        menu = board->addChild(std::make_unique<Menu>(), 100);
        menu->setPosition(90.0f, 850.0f);
        director().runWithScene(std::move(scene));
    }

    // `at` is relative to the menu. With the default, the button is centred on (90, 850) and its
    // 100 x 50 picture covers x 40 to 140 and y 825 to 875, which is why `onButton` at (100, 860)
    // hits it. Buttons added later lie on top of earlier ones.
    MenuItemImage* addButton(const std::string& name, Vec2 at = {0.0f, 0.0f}) {
        auto* item = menu->addItem(
            MenuItemImage::create("normal.png", "pressed.png",
                                  [this, name](MenuItemImage&) { journal.push_back(name); }));
        item->setPosition(at);
        return item;
    }

    std::string drawnButtonPicture() {
        // A frame has to pass first, or the quads would still show the state before the last
        // touch. The loop returns at its first quad, so this suits tests with a single button; an
        // empty frame gives "nothing".
        step();
        for (const Quad& quad : renderer.lastQuads()) {
            return pictures().name(quad.picture);
        }
        return "nothing";
    }

    Board* board = nullptr;
    Menu* menu = nullptr;
    std::vector<std::string> journal;
    const Vec2 onButton{100.0f, 860.0f};
};

TEST_F(TouchTest, ALayerReceivesEveryTouchOfAnEventAtOnce) {
    director().touchesBegan({at({10, 20}, 1), at({30, 40}, 2)});
    director().touchesMoved({at({11, 21}, 1), at({31, 41}, 2)});
    ASSERT_EQ(board->last.size(), 2u);
    // The previous location is where the same id was in the event before, here its beginning at
    // (30, 40), so the ids must match across the calls.
    EXPECT_EQ(board->last[1].location, (Vec2{31.0f, 41.0f}));
    EXPECT_EQ(board->last[1].previousLocation, (Vec2{30.0f, 40.0f}));
    director().touchesEnded({at({12, 22}, 1), at({32, 42}, 2)});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"layer began x2", "layer moved x2", "layer ended x2"}));
}

TEST_F(TouchTest, AMenuTakesATouchThatBeginsOnItsButtonBeforeTheLayerSeesIt) {
    auto* button = addButton("method_level");
    touchDown(onButton);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(drawnButtonPicture(), "pressed.png");
    // Five units to the right is (105, 860), still within the button, so the press holds and the
    // release runs the callback. The journal has no layer entry, which shows that the move and the
    // release also stayed with the menu.
    touchMove(onButton + Vec2{5.0f, 0.0f});
    touchUp(onButton + Vec2{5.0f, 0.0f});
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(drawnButtonPicture(), "normal.png");
    EXPECT_EQ(journal, std::vector<std::string>{"method_level"});
}

TEST_F(TouchTest, AButtonLetGoOutsideRunsNothingAndOneDraggedBackRuns) {
    auto* button = addButton("method_level");
    touchDown(onButton);
    // Leaving the button only drops its selection. The menu goes on holding the touch, as the
    // second half shows: coming back selects the button again and the release there runs it.
    touchMove({400.0f, 400.0f});
    EXPECT_FALSE(button->isSelected());
    touchUp({400.0f, 400.0f});
    EXPECT_TRUE(journal.empty());

    touchDown(onButton);
    touchMove({400.0f, 400.0f});
    touchMove(onButton);
    EXPECT_TRUE(button->isSelected());
    touchUp(onButton);
    EXPECT_EQ(journal, std::vector<std::string>{"method_level"});
}

TEST_F(TouchTest, ATouchThatBeginsBesideTheButtonsGoesToTheLayer) {
    addButton("method_level");
    touchDown({400.0f, 400.0f});
    // The release is on the button, but the touch began beside it and so belongs to the layer
    // until it ends. The button does not run.
    touchUp(onButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began x1", "layer ended x1"}));
}

TEST_F(TouchTest, DisabledButtonsOnTopArePassedOverDownToTheEnabledOneBelow) {
    // Drawn bottom to top: settings, sound, share, all on one spot.
    addButton("settings");
    addButton("sound")->setEnabled(false);
    addButton("share")->setEnabled(false);
    tap(onButton);
    EXPECT_EQ(journal, std::vector<std::string>{"settings"});
}

TEST_F(TouchTest, TheTopmostEnabledButtonOfAStackTakesTheTouch) {
    addButton("sound")->setEnabled(false);
    addButton("share")->setEnabled(false);
    // Added last, so it is on top and takes the touch whatever the state of the buttons below.
    addButton("settings");
    tap(onButton);
    EXPECT_EQ(journal, std::vector<std::string>{"settings"});
}

TEST_F(TouchTest, AStackOfDisabledOrHiddenButtonsLetsTheTouchThroughToTheLayer) {
    addButton("sound")->setEnabled(false);
    addButton("share")->setVisible(false);
    // A hidden button is passed over just as a disabled one is. With no candidate left the menu
    // does not claim the touch, and the layer gets both its beginning and its end.
    tap(onButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began x1", "layer ended x1"}));
}

TEST_F(TouchTest, AMenuWorksWhileItsLayerIgnoresTouches) {
    addButton("settings");
    // Switching off the layer's touches does not reach its child menu. The second tap is beside
    // the button and leaves no entry, since neither side takes it.
    board->setTouchEnabled(false);
    tap(onButton);
    tap({400.0f, 400.0f});
    EXPECT_EQ(journal, std::vector<std::string>{"settings"});
}

TEST_F(TouchTest, OneFingerOnAButtonAndAnotherBesideItAreSplitBetweenMenuAndLayer) {
    addButton("settings");
    // Both fingers arrive in one event, yet the layer is handed a list with only the finger that
    // the menu left. On the end event the menu is served first, so "settings" stands before "layer
    // ended x1".
    director().touchesBegan({at(onButton, 1), at({400, 400}, 2)});
    ASSERT_EQ(board->last.size(), 1u);
    EXPECT_EQ(board->last[0].id, 2);
    director().touchesEnded({at(onButton, 1), at({400, 400}, 2)});
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began x1", "settings", "layer ended x1"}));
}

TEST_F(TouchTest, ButtonsAreHitInTheMenusSpaceWithTheirScale) {
    auto* button = addButton("method_level", {60.0f, 600.0f});
    // The menu's (0, 270) plus the button's (60, 600) gives the centre (60, 870). A height of 50 x
    // 0.8 = 40 reaches from y 850 to 890, so 889 hits and 892 misses. Without the scale the top
    // edge would be 895 and both would hit.
    menu->setPosition(0.0f, 270.0f);
    button->setScaleX(1.0f);
    button->setScaleY(0.8f);
    // 100 x 50 scaled to 100 x 40 around (60, 870).
    tap({60.0f, 889.0f});
    tap({60.0f, 892.0f});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"method_level", "layer began x1", "layer ended x1"}));
}

TEST_F(TouchTest, AButtonThatDisablesItselfRunsOnlyOnce) {
    MenuItemImage* button = addButton("method_level");
    // Replaces the callback from `addButton`. The button is disabled while its own release is
    // being handled, so the second tap finds nothing enabled and falls through to the layer.
    button->setCallback([&](MenuItemImage& item) {
        item.setEnabled(false);
        journal.push_back("method_level");
    });
    tap(onButton);
    tap(onButton);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"method_level", "layer began x1", "layer ended x1"}));
}

TEST_F(TouchTest, AButtonThatRemovesItsOwnMenuIsSafe) {
    MenuItemImage* button = addButton("close");
    // The menu leaves the tree in the middle of handling the release, and the lambda still uses
    // its captures afterwards, so the button and its callback must outlive the call. The second
    // tap goes to the layer because the menu is no longer there to claim it.
    button->setCallback([&](MenuItemImage&) {
        menu->removeFromParent();
        journal.push_back("close");
    });
    tap(onButton);
    tap(onButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"close", "layer began x1", "layer ended x1"}));
}

TEST_F(TouchTest, ACancelledPressLetsTheButtonGoWithoutRunningItAndItWorksOnTheNextTap) {
    auto* button = addButton("settings");
    touchDown(onButton);
    // A cancel undoes the press as a release outside would: the selection and picture go back and
    // the callback stays silent. The following tap shows that no trace of the old press blocks a
    // new one.
    director().touchesCancelled({at(onButton)});
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(drawnButtonPicture(), "normal.png");
    EXPECT_TRUE(journal.empty());
    tap(onButton);
    EXPECT_EQ(journal, std::vector<std::string>{"settings"});
}

TEST_F(TouchTest, ACancelledTouchOfTheLayerEndsWithoutAnEnd) {
    touchDown({400.0f, 400.0f});
    director().touchesCancelled({at({410, 410})});
    // The cancel has already ended this touch, so the late release matches nothing and adds no
    // entry. `last` therefore still holds the cancel's own location, (410, 410).
    touchUp({410.0f, 410.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began x1", "layer cancelled x1"}));
    ASSERT_EQ(board->last.size(), 1u);
    EXPECT_EQ(board->last[0].location, (Vec2{410.0f, 410.0f}));
}

TEST_F(TouchTest, AReusedIdCancelsThePressItHeldSoTheButtonWorksAgain) {
    auto* button = addButton("settings");
    touchDown(onButton);
    // This uses the same default id as the press before it, with no release between. The held
    // button is let go without running, and the new touch goes to the layer as an ordinary one.
    touchDown({300.0f, 300.0f});
    EXPECT_FALSE(button->isSelected());
    touchUp({300.0f, 300.0f});
    tap(onButton);
    tap(onButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began x1", "layer ended x1", "settings",
                                                 "settings"}));
}

TEST_F(TouchTest, AReusedIdCancelsTheLayersTouchBeforeTheNewOneBegins) {
    touchDown({400.0f, 400.0f}, 5);
    touchDown({20.0f, 20.0f}, 5);
    ASSERT_EQ(board->last.size(), 1u);
    // The cancel is delivered before the new beginning, so `last` ends up with the new touch at
    // (20, 20), not the old one at (400, 400).
    EXPECT_EQ(board->last[0].location, (Vec2{20.0f, 20.0f}));
    touchUp({20.0f, 20.0f}, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began x1", "layer cancelled x1",
                                                 "layer began x1", "layer ended x1"}));
}

TEST_F(TouchTest, AMenuHiddenWhileItsButtonIsHeldRunsNothingAndWorksOnceShownAgain) {
    auto* button = addButton("settings");
    touchDown(onButton);
    menu->setVisible(false);
    // The hidden menu still owns the touch: the release clears the selection, runs nothing and is
    // not passed on to the layer either.
    touchUp(onButton);
    EXPECT_FALSE(button->isSelected());
    EXPECT_TRUE(journal.empty());
    menu->setVisible(true);
    tap(onButton);
    EXPECT_EQ(journal, std::vector<std::string>{"settings"});
}

TEST_F(TouchTest, StrayAndStormingTouchesAreSoundlyIgnored) {
    touchMove({10.0f, 10.0f}, 42);
    touchUp({10.0f, 10.0f}, 42);
    EXPECT_TRUE(journal.empty());

    std::vector<TouchInput> storm;
    // The ids 0 to 99 all begin in one event, but only 32 touches can be down at once. The layer
    // therefore sees 32 both at the beginning and at the end.
    for (int id = 0; id < 100; ++id) {
        storm.push_back(at({1.0f * id, 10.0f}, id));
    }
    director().touchesBegan(storm);
    ASSERT_EQ(board->last.size(), 32u);
    director().touchesEnded(storm);
    EXPECT_EQ(board->last.size(), 32u);
    int warnings = 0;
    for (const std::string& line : log.lines()) {
        // `rfind` with position 0 can match only at the start of the line, so this counts lines
        // that begin with the prefix. The 68 refused touches must share a single warning.
        warnings += line.rfind("W/engine: ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    // Id 7 was among the touches held in the storm. Its tap arriving as a single touch shows that
    // the end event freed the places.
    tap({5.0f, 5.0f}, 7);
    EXPECT_EQ(board->last.size(), 1u);
}

}  // namespace
}  // namespace engine
