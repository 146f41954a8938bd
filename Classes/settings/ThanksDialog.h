// The credits: a row with a link for each entry of the thanks table, and a way to the feedback form.
#pragma once

#include "scene/Node.h"

class ThanksDialog : public Node {
public:
    static ThanksDialog* create() { return make<ThanksDialog>(); }

    void onEnter() override;
    void onExit() override;

private:
    void initView();
    void onMuiscClick();
    void onQuitCallback();
};
