#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/Names.h"
#include "core/Clock.h"
#include "io/Audio.h"
#include "player/GameData.h"
#include "scene/ScrollView.h"
#include "shop/TwistedEgg.h"
#include "songlist/TopBarLayer.h"
#include "support/GameTest.h"

/// The shop as the home scene opens it, over a coin bar, with every callback and notification that it gives written
/// down: "gun" for a callback with no object, "gun:shop" for one with the shop.
class ShopTest : public GameTest {
protected:
    ShopTest() {
        TopBarLayer::addTo(runningScene(), 200)->setShowRewardCoins(true);
        for (const char* name : {notice::kChangeThemeTx, notice::kOnAdGoldCallBack, notice::kSetSongUnlock}) {
            runningScene()->observe(name, [this, name] { ++posts[name]; });
        }
    }

    TwistedEgg* open(TwistedEgg::Page page) {
        if (shop) shop->removeFromParent();
        shop = TwistedEgg::create();
        shop->setGunCallback([this](Ref* object) { record("gun", object); });
        shop->setSkinCallback([this](Ref* object) { record("skin", object); });
        shop->setThemeGunCallback([this](Ref* object) { record("theme", object); });
        show(shop.get(), 100)->setName(nodeName::kTwistedEgg);
        shop->showNode(page);
        // The list slides in.
        drive.wait(0.5);
        return shop.get();
    }

    void record(const std::string& callback, const Ref* object) {
        calls.push_back(object ? callback + (object == shop.get() ? ":shop" : ":other") : callback);
    }

    /// The rows of the list on show, of which the player may see only a few, by tag.
    Node* list(const char* scrollView) const {
        auto* view = shop->getChildByName<ScrollView>(scrollView);
        return view ? view->getContainer() : nullptr;
    }
    static Node* row(const Node* list, int id) { return list ? list->getChildByTag(id + 666) : nullptr; }

    static int clicks() {
        int count = 0;
        for (int click = 1; click <= 3; ++click) count += Audio::getPlayCount(fmt::format("mp3/btn{}.mp3", click));
        return count;
    }

    GameData* player = GameData::getInstance();
    /// The last one opened, which open() replaces.
    RefPtr<TwistedEgg> shop;
    std::vector<std::string> calls;
    std::map<std::string, int> posts;
};
