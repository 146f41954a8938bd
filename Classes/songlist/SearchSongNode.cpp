/*
 * Lays out the search box on the first entry and steers the keyboard from touch-downs. The
 * background's listener looks at where a touch falls: inside, it places the cursor and attaches
 * the field; outside, it detaches it. The text itself lives in the field, where getSongString
 * reads it.
 */
#include "songlist/SearchSongNode.h"

#include "gui/Kit.h"
#include "scene/TextField.h"

namespace {

constexpr float kButtonScale = 0.7f;

}  // namespace

void SearchSongNode::onEnter() {
    Node::onEnter();
    if (!mBackground) initView();
}

void SearchSongNode::initView() {
    mBackground = addNineSlice(this, "level18/dh_di.png", {50, 50, 12, 12}, {450, 80}, {}, {.name = "mLabelDi"});
    const float middle = mBackground->getHeight() / 2;

    Node* button = addButton(mBackground, "level14/kk4.png", {}, [this] { onSongString(); },
                             {.name = "mSearchBtn", .scale = kButtonScale, .z = 10});
    // Sets the button just inside the right edge. Drawn at 0.7, a button 100 wide covers 70; its
    // centre lies 38.5 from the edge, which leaves a gap of 3.5.
    button->setPosition(mBackground->getWidth() - 0.55f * button->getWidth() * kButtonScale, middle);
    addCaption(button, "Search", 35, {.color = {119, 240, 207}});

    mTextField = put(mBackground.get(), TextField::create("", 30), {15, middle}, {.anchor = anchor::kLeft});
    mTextField->setCursorEnabled(true);
    // Starts where the text field starts and ends at least 15 short of the button: 15 + (left edge
    // - 30).
    mHint = addLabel(
        mBackground, "Input keywords", 30, {15, middle},
        {.anchor = anchor::kLeft, .maxWidth = button->getBoundingBox().minX() - 30, .name = "mLabelDiLabel", .z = 10});

    mBackground->addTouchListener({.began = [this](const Touch& touch) {
        onTouchDown(touch.location);
        // Refusing the touch leaves it to others, so the box acts on touch-down alone and gets no
        // move or end.
        return false;
    }});
}

std::string SearchSongNode::getSongString() const {
    return mTextField ? mTextField->getString() : std::string();
}

void SearchSongNode::setAttachWithIME(bool attach) {
    mIsAttached = attach;
    if (!mTextField) return;
    if (attach) {
        mTextField->attachWithIME();
    } else {
        mTextField->detachWithIME();
    }
}

// Asks the field itself, as the stored flag would still say attached after the keyboard has gone;
// the flag answers just while there is no field.
bool SearchSongNode::isAttachedWithIME() const {
    // Enter lets the keyboard go by itself.
    return mTextField ? mTextField->isAttached() : mIsAttached;
}

void SearchSongNode::onTouchDown(Vec2 location) {
    if (!mBackground->isShown()) return;
    if (!mBackground->containsWorldPoint(location)) {
        if (isAttachedWithIME()) setAttachWithIME(false);
        return;
    }
    mHint->setVisible(false);
    mTextField->setCursorPosition(cursorAt(location));
    mTextField->setString(mTextField->getString());
    if (!isAttachedWithIME()) setAttachWithIME(true);
}

int SearchSongNode::cursorAt(Vec2 location) const {
    const float x = mTextField->convertToNodeSpace(location).x;
    const float width = mTextField->getWidth();
    const int count = mTextField->getCharCount();
    // Left of the text gives 0, even when it is empty. A width of 0 otherwise gives the end, and
    // also keeps the division below from dividing by zero.
    if (x <= 0 || width <= 0) return x <= 0 ? 0 : count;
    if (x >= width) return count;
    // Takes the characters as equally wide and rounds down: with 10 characters over 200 units, a
    // touch at 50 gives 2.5, so the cursor goes to 2.
    return static_cast<int>(static_cast<float>(count) * x / width);
}
