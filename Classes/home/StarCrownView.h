// A rating in three slots: 0 to 3 are that many stars, 4 to 6 are one to three crowns.
#pragma once

#include <array>

#include "scene/Node.h"

class Sprite;

class StarCrownView : public Node {
public:
    static constexpr int kSlots = 3;

    /// A rating outside 0 to 6 counts as the nearest inside.
    static StarCrownView* create(int count, const std::string& starPng, const std::string& starDisablePng,
                                 const std::string& crownPng, const std::string& crownDisablePng, bool isDisableShow);

    void onExit() override;
    /// Of the slots.
    void setOpacity(int opacity) override;
    /// Moves the outer slots apart, or together for a negative distance.
    void setStarPos(int distance);
    /// Null outside 0 to 2.
    Sprite* getStarSprite(int index) const;

    void setFlashPng(const std::string& starFlashPng, const std::string& crownFlashPng);
    /// The lit slots show their flash picture for a moment.
    void flash(float delay);

    READONLY(int, StarCount, 0);
    /// Whether unlit slots show.
    PROPERTY(bool, IsDisableShow, true);
    PROPERTY(std::string, StarPng);
    PROPERTY(std::string, CrownPng);
    PROPERTY(std::string, StarDisablePng);
    PROPERTY(std::string, CrownDisablePng);
    PROPERTY(std::string, StarFlashPng);
    PROPERTY(std::string, CrownFlashPng);
    PROPERTY(bool, IsFlashPngEnable, false);

private:
    void initView();
    void updateView(int count);
    void onFlashing();
    void paintLitSlots(const std::string& starPicture, const std::string& crownPicture);
    bool showsCrowns() const { return mStarCount > kSlots; }
    int litCount() const { return showsCrowns() ? mStarCount - kSlots : mStarCount; }

    std::array<RefPtr<Sprite>, kSlots> mSlots;
    Size mPitch;
    bool mFlashing = false;
};
