#pragma once

#include "core/Geometry.h"
#include "core/Ref.h"

class TopBarLayer;

/// Knows the coin bar that entered the stage last, for as long as that bar lives.
class TopBarManager : public Ref {
public:
    static TopBarManager* getInstance();

    TopBarLayer* getTopBarLayer() const { return mTopBarLayer; }
    void setTopBarLayer(TopBarLayer* bar);

    /// Where coins fly to, in world space; the origin when there is no bar.
    Vec2 getGoldIconGlobalPos() const;
    // The bar has no icon for diamonds, stamina or experience.
    Vec2 getDiamondIconGlobalPos() const { return {}; }
    Vec2 getPsIconGlobalPos() const { return {}; }
    Vec2 getExpIconGlobalPos() const { return {}; }

private:
    WeakPtr<TopBarLayer> mTopBarLayer;
};
