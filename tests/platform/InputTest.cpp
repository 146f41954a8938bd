/*
 * Listeners on small node trees write their name into a shared trace when a touch begins, with ^
 * when it ends and ! when it is cancelled, so one string shows who was asked and in what order.
 */
#include "platform/Stage.h"

namespace {

struct Touches : Stage {
    Node* listen(const std::string& name, Node* parent, int zOrder, bool claims, bool swallows = false) {
        Node* node = add(parent, zOrder);
        node->addTouchListener({.swallow = swallows,
                                .began = [=, this] { return trace += name, claims; },
                                .ended = note("^" + name),
                                .cancelled = note("!" + name)});
        return node;
    }

    std::string tap() {
        trace.clear();
        Input::touchBegan({1, 1});
        Input::touchEnded({1, 1});
        return trace;
    }
};

TEST_F(Touches, GoInReverseDrawOrderUntilASwallowingClaim) {
    listen("a", scene, 0, true);
    Node* b = listen("b", scene, 0, true, true);
    Node* c = listen("c", scene, 1, false, true);
    listen("d", c, -1, true);
    listen("e", c, 0, false)->setVisible(false);
    // Invisible e is still asked, c passes the touch on because it swallows only what it claims,
    // and b's claim keeps it from a. Only the claimers d and b hear the end.
    EXPECT_EQ(tap(), "ecdb^d^b");

    b->setZOrder(-1);
    c->removeFromParent();
    EXPECT_EQ(tap(), "ab^a^b");
}

TEST_F(Touches, AreCancelledByATripToTheBackground) {
    listen("a", scene, 0, true);
    Input::touchBegan({});
    Director::get().pause();
    Input::touchEnded({});
    EXPECT_EQ(trace, "a!a");
}

TEST_F(Touches, HitThroughNestedTransformsAndMissAtScaleZero) {
    Node* parent = add();
    parent->setPosition(100, 100);
    parent->setRotation(90);
    parent->setScale(2);
    Node* button = add(parent);
    button->setContentSize({20, 10});
    button->setAnchorPoint(anchor::kCenter);
    button->setPosition(0, 50);
    // The button's centre lands at (200, 100). Doubled and turned, it covers x 190 to 210 and y 80
    // to 120.
    EXPECT_TRUE(button->containsWorldPoint({200, 119}));
    EXPECT_FALSE(button->containsWorldPoint({211, 100}));

    // At scale zero the transform has no inverse, so even the point where everything collapses is
    // a miss.
    parent->setScale(0);
    EXPECT_FALSE(button->containsWorldPoint({100, 100}));
}

}  // namespace
