// The kit's older touchable sprite, which its check box is made of; screens use MySprite.
//  - A press starts inside the touch area: the content grown by the touch extension on each side.
//  - A click is a release inside, after a press that never moved faster than the allowed distance from one position
//    to the next and never left the area.
//  - With a down frame the sprite shows it while pressed; the creators from a single picture grow it instead.
//  - The callbacks take the sprite.
#pragma once

#include <string>
#include <vector>

#include "gui/MySprite.h"

class vkrUISpriteEx : public Sprite {
public:
    /// How the sprite listens: one touch that it may swallow, or every touch, which it shares.
    enum class eTouchMode { OneByOne, AllAtOnce, None };

    static vkrUISpriteEx* create() { return make<vkrUISpriteEx>(); }
    /// Grows while pressed.
    static vkrUISpriteEx* create(const std::string& name);
    /// The same, with `content` centred on it.
    static vkrUISpriteEx* create(const std::string& name, Node* content);
    /// Shows `down` while pressed, and does not grow.
    static vkrUISpriteEx* create(const std::string& name, const std::string& down);
    /// Null when the frame cache has no such frame.
    static vkrUISpriteEx* createWithSpriteFrameName(const std::string& name);
    static vkrUISpriteEx* createWithSpriteFrame(SpriteFrame* frame);
    // These two grow while pressed and take the size of what they show.
    static vkrUISpriteEx* createWithString(std::string_view text);
    static vkrUISpriteEx* createWitNode(Node* content);

    /// The click sound of every sprite without one of its own; empty is silent.
    static void setTouchMusic(const std::string& file) { m_touchMusic = file; }

    /// Makes or refills the label, centred on the sprite; a sprite without a picture takes its size.
    void initWithString(std::string_view text);
    void setString(std::string_view text);
    /// A Label, or a BitmapLabel when the kit's font is a picture font; null when there is none.
    Node* getStringLabel() const { return mTextLabel; }

    void setNormalSpriteFrame(const std::string& name);
    void setDownSpriteFrame(const std::string& name) { mDownFrameName = name; }

    using Sprite::setScale;
    /// Also the scale that a press grows from and returns to.
    void setScale(float scale) override;
    void onEnter() override;
    void onExit() override;

    PROPERTY(ClickCallback, BeginTouchCallback);
    PROPERTY(ClickCallback, EndTouchCallback);
    /// x and y reach left and down, width and height right and up.
    PROPERTY(Rect, TouchExtension);
    /// Set it before the sprite enters.
    PROPERTY(eTouchMode, TouchMode, eTouchMode::OneByOne);
    PROPERTY(bool, IsSwallowTouches, true);
    PROPERTY(bool, IsGrowOnPress, false);
    /// Added to the resting scale while pressed.
    PROPERTY(float, GrowAmount, 0.2f);
    PROPERTY(bool, IsReleaseSoundEnabled, true);
    /// This sprite's click sound.
    PROPERTY(std::string, TouchSound);
    /// The longest step, in points, between two positions of a press that still clicks.
    void moveM_AllowTouchMoveDis(int points) { mAllowedMove = points; }

    /// Greys the picture. Turning it off again leaves it grey: only the flag is cleared.
    void setEnableGray(bool enable, bool type = false);
    bool isGray() const { return mIsGray; }
    /// Removes the listener, or adds one when turned on again.
    void setTouchEnable(bool enable);
    /// Listens as the touch mode says, in place of the listener that it had.
    void regTouchEvent();

    // What the listeners call; the points are in the sprite's own space.
    bool TouchBegin(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchEnded(const Touch& touch);
    void TouchesBegan(const std::vector<Touch>& touches);
    void TouchesMoved(const std::vector<Touch>& touches);
    void TouchesEnded(const std::vector<Touch>& touches);

private:
    static std::string m_touchMusic;

    bool _onTouchBegin(Vec2 point);
    void _onTouchMove(Vec2 current, Vec2 previous);
    void _onTouchEnd(Vec2 point);
    Rect touchArea() const;
    void growTo(float scale);
    void playReleaseSound() const;

    std::string mNormalFrameName;
    std::string mDownFrameName;
    RefPtr<Node> mTextLabel;
    RefPtr<InputListener> mListener;
    float mBaseScale = 1;
    int mAllowedMove = 30;
    bool mIsGray = false;
    bool mGreyType = false;
    bool mIsListening = true;
    /// The press went too fast for a click.
    bool mMoved = false;
    /// The press started inside and has not left.
    bool mInside = false;
    bool mDownShown = false;
};
