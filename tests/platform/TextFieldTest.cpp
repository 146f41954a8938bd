/*
 * Types through the platform's input layer and checks what reaches a text field while it is
 * attached, counted in characters rather than bytes.
 */
#include "scene/TextField.h"

#include "Stage.h"

namespace {

using Typing = Stage;

TEST_F(Typing, EditsWholeCharactersAtTheCursorOnlyWhileAttached) {
    auto* field = TextField::create("", 30);
    scene->addChild(field);
    Input::typeText("deaf");
    field->attachWithIME();
    Input::keyPressed(Key::Backspace);
    // The newline is dropped, which leaves four characters; backspace at cursor 3 then takes the
    // whole three-byte 歌 in front of z.
    Input::typeText("aя\n歌z");
    EXPECT_EQ(field->getCharCount(), 4);
    EXPECT_GT(field->getWidth(), 40);

    field->setCursorPosition(3);
    Input::keyPressed(Key::Backspace);
    Input::typeText("é");
    Input::keyPressed(Key::Enter);
    Input::typeText("deaf");
    EXPECT_EQ(field->getString(), "aяéz");

    field->setString("b");
    EXPECT_EQ(field->getCursorPosition(), 1);
    field->attachWithIME();
    Input::typeText(std::string(500, 'x'));
    EXPECT_EQ(field->getCharCount(), TextField::kMaxCharacters);
}

}  // namespace
