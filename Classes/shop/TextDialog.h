// The floating tip: a bubble that rises into the middle of the screen, stays for a moment, fades and removes itself.
// It takes no touches. A parent shows one tip at a time; a message that comes meanwhile is dropped.
#pragma once

#include "scene/Node.h"

struct TipStyle {
    std::string background = "level10/qx_bg_3.png";
    /// How far the bubble moves during each fade.
    float rise = 100;
    float fontSize = 31;
    float fadeTime = 0.5f;
    float holdTime = 0.5f;
    Rect capInsets{240, 60, 1, 1};
    /// Added to the size of the text.
    Size padding{120, 50};
    bool alignLeft = false;
};

class TextDialog : public Node {
public:
    /// Builds the bubble and starts its whole life.
    void setNodeString(std::string_view keyOrText, const TipStyle& style = {});
};

/// Shows a string-table text, or a finished one, on a full-screen `parent`:
///     showTip(this, "network_error");    showTip(runningScene(), "sync_failed", 10000);
void showTip(Node* parent, std::string_view keyOrText, int zOrder = 110, const TipStyle& style = {});
