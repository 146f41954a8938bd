#pragma once

#include "gui/DialogBase.h"

class Label;

/// A dialog drawn from a background picture over a dimming mask. Set its properties before it enters.
class BaseDialog : public DialogBase {
public:
    void onEnter() override;

    /// Empty means "img/dialog_bg.png".
    PROPERTY(std::string, BgPNG);
    /// A band across the top; empty means none.
    PROPERTY(std::string, TopBgPNG);
    PROPERTY(RefPtr<Sprite>, Title);
    /// Shown when there is no title picture.
    PROPERTY(RefPtr<Label>, TitleLabelTTF);
    /// The dialog gives it its callback.
    PROPERTY(RefPtr<MySprite>, ConfirmBtn);

protected:
    RefPtr<Node> mMask;
    RefPtr<Sprite> mTopBand;

private:
    void initView();
    /// Gives the size that the rest is laid out in.
    Size addBackground();
};
