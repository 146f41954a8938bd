/*
 * Edits a line of UTF-8 text shown by one label, with a second label as its cursor. Key events
 * reach insert() and deleteBackward() while the listener is enabled, between attachWithIME() and
 * detachWithIME(). The cursor position counts characters but the text is cut by bytes, so
 * lengthOf() translates between them. Edits end in refresh(), which lays out both labels again.
 */
#include "scene/TextField.h"

#include <algorithm>

#include "scene/Label.h"

namespace {

constexpr int kPlaceholderOpacity = 128;
constexpr float kBlinkSeconds = 0.5f;

bool startsCharacter(char byte) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx; any other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

int countCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

/// The length in bytes of the first `characters`.
std::size_t lengthOf(std::string_view text, int characters) {
    // Stops at the first byte of the character after those wanted, so none is cut in half. One
    // character of "éa" gives 2 bytes; asking for too many gives the whole length, and zero or
    // less gives 0.
    const auto end = std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && characters-- <= 0; });
    return static_cast<std::size_t>(end - text.begin());
}

}  // namespace

TextField::TextField(std::string_view placeholder, float fontSize)
    : mPlaceholder(placeholder), mLabel(Label::create("", fontSize)), mCursor(Label::create("|", fontSize)) {
    setAnchorPoint(anchor::kCenter);
    mLabel->setAnchorPoint(anchor::kLeft);
    addChild(mLabel);
    addChild(mCursor);
    mKeys = addKeyListener({
        .pressed =
            [this](Key key) {
                if (key == Key::Backspace) deleteBackward();
                if (key == Key::Enter) detachWithIME();
            },
        .typed = [this](std::string_view typed) { insert(typed); },
    });
    detachWithIME();
}

void TextField::setString(std::string_view text) {
    mText = text.substr(0, lengthOf(text, kMaxCharacters));
    // Pulls the cursor back if the new text is shorter, and refreshes the labels.
    setCursorPosition(mCursorPosition);
}

int TextField::getCharCount() const {
    return countCharacters(mText);
}

void TextField::setCursorPosition(int position) {
    mCursorPosition = std::clamp(position, 0, getCharCount());
    refresh();
}

void TextField::attachWithIME() {
    mKeys->enabled = true;
    schedule("blink", kBlinkSeconds, [this] { mCursor->setVisible(mCursorEnabled && !mCursor->isVisible()); });
    refresh();
}

void TextField::detachWithIME() {
    mKeys->enabled = false;
    unschedule("blink");
    refresh();
}

void TextField::onExit() {
    detachWithIME();
    Node::onExit();
}

void TextField::insert(std::string_view typed) {
    std::string added(typed);
    // Drops control characters such as tabs and line breaks. As unsigned values, the bytes of
    // multibyte characters are above the space and stay.
    std::erase_if(added, [](unsigned char byte) { return byte < ' '; });
    added.resize(lengthOf(added, kMaxCharacters - getCharCount()));
    mText.insert(lengthOf(mText, mCursorPosition), added);
    setCursorPosition(mCursorPosition + countCharacters(added));
}

void TextField::deleteBackward() {
    if (mCursorPosition == 0) return;
    const std::size_t start = lengthOf(mText, mCursorPosition - 1);
    mText.erase(start, lengthOf(mText, mCursorPosition) - start);
    setCursorPosition(mCursorPosition - 1);
}

void TextField::refresh() {
    // The label first holds just the text before the cursor, to measure where the cursor goes. The
    // full text must follow.
    mLabel->setString(mText.substr(0, lengthOf(mText, mCursorPosition)));
    const float cursorX = mLabel->getWidth();

    mLabel->setString(mText.empty() ? mPlaceholder : mText);
    mLabel->setOpacity(mText.empty() ? kPlaceholderOpacity : 255);
    setContentSize({mLabel->getWidth(), mCursor->getHeight()});
    mLabel->setPosition(at(0, 0.5f));
    mCursor->setPosition(cursorX, getHeight() / 2);
    mCursor->setVisible(mCursorEnabled && isAttached());
}
