#pragma once

#include "gui/DialogBase.h"

/// A dialog whose panel, mPanel, is an empty sprite of BgSize that the subclass fills in initView(). It brings no
/// dimming mask, and its cancel button works once. Set its properties before it enters.
class NinePNGBaseDialog : public DialogBase {
public:
    void onEnter() override;
    virtual void initView() {}
    /// Without a confirm callback the dialog stays open.
    void onConfirmClick(Node* sender = nullptr) override;
    void allElementsFadeIn();

    PROPERTY(Size, BgSize);
    /// Empty means no cancel button.
    PROPERTY(std::string, CancelPNG, "dialog_cancel.png");
};
