// Asks whether to leave the game. Yes uploads the save first, and quits only when that has succeeded; after a failure
// the dialog simply stays.
#pragma once

#include "scene/Node.h"

class ExitDialog : public Node {
public:
    static ExitDialog* create() { return make<ExitDialog>(); }

    void onEnter() override;
    void onExit() override;

private:
    void initView();
    static void onYes();
    void onNo() { removeFromParent(); }
};
