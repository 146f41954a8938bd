// One line of text that the player types. It listens to the keyboard only while attached; Enter detaches it.
#pragma once

#include <string>
#include <string_view>

#include "scene/Node.h"

class Label;

class TextField : public Node {
public:
    static constexpr int kMaxCharacters = 200;

    static TextField* create(std::string_view placeholder, float fontSize) {
        return make<TextField>(placeholder, fontSize);
    }
    TextField(std::string_view placeholder, float fontSize);

    const std::string& getString() const { return mText; }
    /// The cursor stays where it is, within the new text.
    void setString(std::string_view text);
    int getCharCount() const;

    PROPERTY(bool, CursorEnabled, false);
    /// In characters.
    READONLY(int, CursorPosition, 0);
    void setCursorPosition(int position);

    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return mKeys->enabled; }

    void onExit() override;

private:
    void insert(std::string_view typed);
    void deleteBackward();
    void refresh();

    std::string mText;
    std::string mPlaceholder;
    RefPtr<Label> mLabel;
    RefPtr<Label> mCursor;
    RefPtr<InputListener> mKeys;
};
