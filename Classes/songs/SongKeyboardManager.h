// Playing with four keys, one a column. The keys are the store's "key_code", "A;S;D;F" by key code unless set; a
// column whose key is not given has none, and no key reaches it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/Ref.h"

class Node;

class SongKeyboardManager : public Ref {
public:
    static constexpr int kColumns = 4;

    static SongKeyboardManager* getInstance();

    /// Reads the keys out of a text of key codes joined by ";". Empty pieces are skipped, and those past the fourth.
    void readKeys(std::string_view text);
    /// The column of that key code; -1 when it has none.
    int getBlockColIndex(int keyCode) const;
    /// Four key tips, one over each column, that light up one after the other.
    Node* getKeyboardGuideInfo() const;
    /// No device that the game runs on has the keys.
    static bool isKeyboardModeSupport() { return false; }

private:
    SongKeyboardManager() = default;

    void init();

    std::array<std::optional<int>, kColumns> mColumnKeys;
};
