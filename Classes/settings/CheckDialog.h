// Calibrates the audio delay. Two tiles fall onto a line, again and again, to a test track that plays even with sound
// off; the player shifts them until they land on its beats. OK is the only way out.
// While it is open, a field holds its rows without the stored delay.
#pragma once

#include <vector>

#include "scene/Node.h"

class Label;

class CheckDialog : public Node {
public:
    static CheckDialog* create() { return make<CheckDialog>(); }

    void onEnter() override;
    void onExit() override;

private:
    void initView();
    void addLine();
    void addControls();
    void addLx();

    // One cycle of the demonstration.
    void updateStar();
    void showGame();
    void updateBlock(float seconds);
    void showTx();
    /// Lowers the tiles by so many seconds of their fall.
    void setBlockPos(float seconds);

    void changeDelay(float seconds);
    void showDelay();
    void onOKCallback();
    void onQuitCallback();

    /// In seconds; more makes the tiles later.
    float mDelay = 0;
    Label* mDelayLabel = nullptr;
    /// Those that are still falling, lowest first.
    std::vector<RefPtr<Node>> mBlocks;
};
