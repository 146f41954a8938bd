// The kit's older button, which its message box uses; screens use MySprite.
//  - The button is anchored at its centre and has the size of its normal look.
//  - A click is a release inside the face of a button that is shown then. It plays the kit's click sound, if one is
//    set, and calls the end callback with the button.
//  - Titles are pictures, or texts in the kit's default font and colour, centred on each look.
#pragma once

#include "gui/MySprite.h"

class ControlButton;
class Label;

class vkrUIButton : public Node {
public:
    // Null when a look is missing: the normal picture or node must be given.
    /// An empty `pressed` shows the normal picture again; empty titles are none.
    static vkrUIButton* create(const std::string& normal, const std::string& pressed = {},
                               const std::string& normalTitle = {}, const std::string& pressedTitle = {});
    static vkrUIButton* create(Node* normal, Node* pressed, Node* unused = nullptr);
    /// The same title on both looks, in the kit's default font and colour.
    static vkrUIButton* create(Node* normal, Node* pressed, std::string_view title);
    /// Coloured rectangles of `size`, each as opaque as its colour's alpha.
    static vkrUIButton* create(Color normal, Color pressed, Size size, std::string_view title);
    /// The title in the picture font `font`, which stays the kit's default font only meanwhile.
    static vkrUIButton* createWithFntTitle(const std::string& normal, const std::string& pressed,
                                           std::string_view title, const std::string& font);

    /// Every kit button's click sound; empty is silent.
    static void setTouchMusic(const std::string& file) { m_touchMusic = file; }

    bool init(const std::string& normal, const std::string& pressed, const std::string& normalTitle,
              const std::string& pressedTitle);
    bool init(Node* normal, Node* pressed, Node* unused = nullptr);
    void onExit() override;

    PROPERTY(ClickCallback, EndTouchCallback);
    void setTouchEndCallback(ClickCallback callback) { mEndTouchCallback = std::move(callback); }
    PROPERTY(bool, IsSoundEnabled, true);
    void setEnable(bool enable);
    void setZoomOnTouchDown(bool zoom);

    // Null when there is no such title, or it is not of that kind.
    Sprite* getNormalTitle() const;
    Sprite* getDownTitle() const;
    Label* getNormalTitleLabel() const;
    Label* getDownTitleLabel() const;
    /// In the look's own space.
    void setNormalTitlePosition(Vec2 position);
    void setDownTitlePosition(Vec2 position);
    ControlButton* getControl() const { return mControl; }

    /// The release inside; public for the control.
    void eventCallback(Node* sender);

private:
    static std::string m_touchMusic;

    RefPtr<Node> mNormalLook;
    RefPtr<Node> mPressedLook;
    RefPtr<Node> mNormalTitle;
    RefPtr<Node> mPressedTitle;
    RefPtr<ControlButton> mControl;
};
