/*
 * Shows the open page by swapping pictures on a fixed set of dots, spaced by their width plus a
 * gap.
 */
#include "gui/CPagePoint.h"

#include "gui/Place.h"

CPagePoint::CPagePoint(std::string currentDot, std::string otherDot, int count, int shownIndex)
    : mCurrentDot(std::move(currentDot)), mOtherDot(std::move(otherDot)) {
    for (int i = 0; i < count; ++i) mDots.emplace_back(addSprite(this, i == shownIndex ? mCurrentDot : mOtherDot, {}));
    updatePosition(0);
}

void CPagePoint::setShowIndex(int index) {
    // An index outside the row leaves every dot with the other picture.
    for (int i = 0; Sprite * dot : mDots) dot->setPicture(i++ == index ? mCurrentDot : mOtherDot);
}

void CPagePoint::updatePosition(float gap) {
    const auto count = static_cast<float>(mDots.size());
    for (float i = 0; Sprite * dot : mDots) {
        const float pitch = dot->getWidth() + gap;
        // Halved as an integer: 3 dots at a pitch of 15 are shifted by 45 / 2 = 22.
        dot->setPositionX(i++ * pitch - static_cast<float>(static_cast<int>(pitch * count) / 2));
    }
}
