// The shop: a row of tabs over one page of guns, skins, themes or free coins.
//  - Exactly one page exists, built anew on every switch. Everything that it shows or changes lives in GameData.
//  - It swallows every touch, and has no way out of its own: its opener removes it.
//  - A page's callback runs with null when the page is built, and with the shop after a change on it.
#pragma once

#include "scene/Node.h"

class MySprite;

class TwistedEgg : public Node {
public:
    enum Page { kGunPage = 0, kSkinPage = 1, kCoinPage = 3, kThemePage = 4 };
    using ShopCallback = Callback<void(Ref*)>;

    static TwistedEgg* create() { return make<TwistedEgg>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void showNode(Page page);

    /// Kept for the opener; the shop never runs it.
    PROPERTY(ShopCallback, BackCallback);
    /// The coins page runs this one too.
    PROPERTY(ShopCallback, GunCallback);
    PROPERTY(ShopCallback, SkinCallback);
    PROPERTY(ShopCallback, ThemeGunCallback);

private:
    // The frame, and what the pages share.
    void initView();
    void addBackdrop();
    void addTabs();
    void onTab(Page page);
    Node* getPage(Page page) const;
    void resetLayer();
    void addScrollView(Node* page, const char* name, float lastRowY);
    void addTouchMc(float top, float bottom);

    // Guns and skins.
    void addGunNode();
    void addSkinNode();
    void addGunAllBtn(int gun);
    void addSkinAllBtn(int skin);
    void onGunAllBtnCallBack(int gun);
    void onSkinAllBtnCallBack(int skin);
    /// False while the last tap still holds the lock.
    bool lockTaps();
    void updateTouchBtn() { mIsTapLocked = false; }
    void onGunSwitch(int gun);
    void onSkinSwitch(int skin);
    void announceEquip(const ShopCallback& callback);

    // Free coins.
    void addGoldNode();
    Node* addFreeCoinRow();
    static void addBtnTx(MySprite* button);
    /// Null unless the coins page shows it.
    MySprite* getFreeCoinButton() const;
    void onAdDx();
    void payForVideo();
    void onUpdateAdTime();
    void onAdGoldCallBack();
    void setSongUnlock();

    // Themes.
    void addThemeNode();
    void addThemeArrow(Node* panel, const char* name, int step);
    void addThemeButtons(Node* panel);
    void showTheme();
    void stepTheme(int step);
    void onThemeLRbtnCallback();
    void onThemeUser();
    void onThemeTry();
    void unlockVideoTheme();

    Node* mTabRow = nullptr;
    Node* mGunPage = nullptr;
    Node* mSkinPage = nullptr;
    Node* mCoinPage = nullptr;
    Node* mThemePage = nullptr;
    int mThemeIndex = 0;
    bool mIsTouching = false;
    bool mIsTapLocked = false;
};
