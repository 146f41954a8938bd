// Shows a share of a sprite's picture. It has the sprite's size, is anchored at its centre and starts at 0 percent.
#pragma once

#include "scene/Sprite.h"

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// Radial. All three give null without a sprite or picture.
    static ProgressTimer* create(Sprite* sprite);
    static ProgressTimer* createRadial(std::string_view picture);
    /// Fills from the left.
    static ProgressTimer* createBar(std::string_view picture);

    Sprite* getSprite() const { return mSprite; }
    void setSprite(Sprite* sprite);

    READONLY(float, Percentage, 0);
    /// Kept within 0 to 100.
    void setPercentage(float percentage);

    SHOWN_PROPERTY(Type, Type, Type::Radial);
    /// Where a bar starts to fill and what a radial turns on, in fractions of the picture.
    SHOWN_PROPERTY(Vec2, Midpoint, 0.5f, 0.5f);
    /// For each axis of a bar: 1 grows with the percentage, 0 is always whole.
    SHOWN_PROPERTY(Vec2, BarChangeRate, 1, 1);
    /// A radial sweeps from twelve o'clock: clockwise, or reversed.
    SHOWN_PROPERTY(bool, ReverseDirection, false);

    void draw(DrawList& list, const Affine& world) override;
    std::string_view getPicturePath() const override;

private:
    std::vector<Vec2> getBarOutline() const;
    std::vector<Vec2> getRadialOutline() const;

    RefPtr<Sprite> mSprite;
};

/// Actions for a ProgressTimer.
ActionPtr progressTo(float duration, float percentage);
ActionPtr progressFromTo(float duration, float from, float to);
