// Says that the hot update has failed. There is no way past it: its one button quits.
#pragma once

#include "scene/Node.h"

class CheckErrorDialog : public Node {
public:
    static CheckErrorDialog* create() { return make<CheckErrorDialog>(); }

    void onEnter() override;
    void onExit() override;

private:
    void initView();
    static void onQuitCallback();
};
