#pragma once

#include "scene/Sprite.h"

/// A row of dots, around the node's position, that shows which page is open.
class CPagePoint : public Node {
public:
    static CPagePoint* create(const std::string& currentDot, const std::string& otherDot, int count, int shownIndex) {
        return make<CPagePoint>(currentDot, otherDot, count, shownIndex);
    }
    CPagePoint(std::string currentDot, std::string otherDot, int count, int shownIndex);

    void setShowIndex(int index);
    void updatePosition(float gap);

private:
    std::string mCurrentDot;
    std::string mOtherDot;
    std::vector<RefPtr<Sprite>> mDots;
};
