#pragma once

#include "scene/Scene.h"

class MySprite;
class Sprite;

/// Takes nothing or the dialog, which is still on stage when it is called.
using DialogCallback = Callback<void(Node*)>;

/// What BaseDialog and NinePNGBaseDialog share. Both build their view on entering and swallow every touch.
class DialogBase : public Layer {
public:
    void setConfirmCallback(DialogCallback callback) { mConfirmCallback = std::move(callback); }
    void setDismissCallback(DialogCallback callback) { mDismissCallback = std::move(callback); }

    /// Calls the dismiss callback and closes.
    virtual void onCancelClick(Node* sender = nullptr);
    /// Calls the confirm callback and closes.
    virtual void onConfirmClick(Node* sender = nullptr);

protected:
    /// Pops `panel` in, a little above the centre of the window.
    void addPanel(Sprite* panel);
    /// In the top right corner of a panel of `panelSize`.
    void addCancelButton(const std::string& picture, Size panelSize);

    RefPtr<Sprite> mPanel;
    RefPtr<MySprite> mCancelButton;
    DialogCallback mConfirmCallback;
    DialogCallback mDismissCallback;
};
