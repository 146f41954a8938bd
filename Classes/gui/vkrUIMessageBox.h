// The kit's message box: a dialog with a title and one or two kit buttons. A button hides the box and then calls its
// side's callback with the box.
//  - Its panel is the picture given, else the one set for every box, else "lb_piece05.png". A button picture that was
//    never set is the kit's own: a check on the left, a cross on the right.
//  - Making a box sets the kit's label defaults to white at 25 points, for every kit label made after it.
//  - A box belongs to whoever made it until it is shown, and to its parent from then on.
#pragma once

#include <array>
#include <vector>

#include "gui/MySprite.h"
#include "gui/vkrUIDialog.h"

class vkrUIButton;

class vkrUIMessageBox : public vkrUIDialog {
public:
    /// The pictures of a button, in the order of vkrUIButton::create().
    enum class eButtonStateImage { Normal, Pressed, NormalTitle, PressedTitle };
    static constexpr float kOwnSize = -1;

    // A width or height of kOwnSize keeps the panel's own size.
    static RefPtr<vkrUIMessageBox> createWithOneButton(const std::string& background, float width, float height);
    static RefPtr<vkrUIMessageBox> createWithTwoButtons(const std::string& background, float width, float height);
    vkrUIMessageBox(const std::string& background, float width, float height);

    static void setLeftButtonStateImageWithEvent(eButtonStateImage index, const std::string& image);
    static void setRightButtonStateImageWithEvent(eButtonStateImage index, const std::string& image);
    static void setMessageBoxBackground(const std::string& image) { m_dialogBackgroundImage = image; }

    /// A kit label, wrapped to the panel.
    void setTitle(std::string_view text);
    /// In place of the last title; null is refused.
    void setTitle(Node* title);
    Node* getTitle() const { return mTitle; }
    // Added to the height of the title, or of the buttons, placed after the call.
    void setTitelSpaceY(int offset) { mTitleSpaceY = offset; }
    void setBtnSpaceY(int offset) { mButtonSpaceY = offset; }

    /// Places up to two nodes along the bottom of the panel and adds them to it; more keep their positions.
    void initWithNode(const std::vector<Node*>& nodes);
    vkrUIButton* getBtn(bool left) const { return left ? mLeftButton : mRightButton; }
    void setLeftBtnScale(float scale);
    void setRightBtnScale(float scale);
    PROPERTY(ClickCallback, LeftBtnTouchCallback);
    PROPERTY(ClickCallback, RightBtnTouchCallback);
    void onLeftBtnClicked(Node* sender = nullptr);
    void onRightBtnClicked(Node* sender = nullptr);

    /// The layer's colour, now.
    void initColor(Color colour);

private:
    using Pictures = std::array<std::string, 4>;

    static std::string m_dialogBackgroundImage;
    static Pictures m_leftBtnImages;
    static Pictures m_rightBtnImages;

    /// With the kit's pictures unless a normal picture was chosen.
    vkrUIButton* addButton(const Pictures& chosen, const std::array<const char*, 4>& kit, int tag,
                           void (vkrUIMessageBox::*onClick)(Node*));

    int mTitleSpaceY = 0;
    int mButtonSpaceY = 0;
    RefPtr<Node> mTitle;
    RefPtr<vkrUIButton> mLeftButton;
    RefPtr<vkrUIButton> mRightButton;
    std::vector<RefPtr<Node>> mButtons;
};

/// A box with `text` and one button over the running scene.
void vkrShowMessageBox(std::string_view text);
