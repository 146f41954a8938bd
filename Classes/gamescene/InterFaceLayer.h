// An overlay before play: the difficulty chooser, or the loadout with its carousel of guns, skins and themes.
//  - What the player picks goes into GameData at once; the scene and the field hear of it by notifications.
//  - It takes only the touches on its buttons and its carousel, so that a drag on the field can start the game.
//  - Carousel positions count from 1. A position may be empty.
#pragma once

#include <optional>
#include <string>

#include "scene/Scene.h"

class MySprite;

enum LAYER_TYPE : int { LAYER_TYPE_HARD = 0, LAYER_TYPE_INTERFACE = 1 };
enum INTERFACE_BTN_STATE : int { BTN_STATE_GUN = 3, BTN_STATE_SKIN = 4, BTN_STATE_THEME = 5 };

class InterFaceLayer : public Layer {
public:
    static InterFaceLayer* create(LAYER_TYPE type) { return make<InterFaceLayer>(type); }
    explicit InterFaceLayer(LAYER_TYPE type);

    bool init() override;
    /// Ends any preview, stops the music, hides the coin bar and closes.
    void removeForScene(bool postClosed);

    READONLY(LAYER_TYPE, LayerType);
    /// The open tab.
    READONLY(INTERFACE_BTN_STATE, InterFaceState, BTN_STATE_GUN);
    /// The focused position.
    READONLY(int, CurIndex, 1);

private:
    /// A gun, a skin or a theme, as the carousel shows it.
    struct Item {
        int id;
        std::string frame;
        std::string icon;
        bool isEquipped;
    };

    void initView();
    MySprite* addSideButton(const char* picture, float heights, float lift, Callback<> onClick);
    void updateUIState();
    void openTab(INTERFACE_BTN_STATE tab);
    void resetTouchBg();
    void stopPage();
    void addPanel(Size size, Vec2 position, Vec2 anchorPoint);
    void onChangeLifeBtn();

    // The carousel's motion (InterFaceLayerCarousel.cpp).
    void createInterFace();
    void setInterFaceCoverNum(int position, float duration);
    bool isOnCarousel(Vec2 worldPoint) const;
    void holdCarousel();
    bool onCoverTouchBegan(const Touch& touch);
    void onCoverTouchMoved(const Touch& touch);
    void endCoverPosSc();
    bool onCoverWheel(Vec2 location, float notches);
    int nearestPosition() const;
    void updateEndTime(float seconds) { mDragTime += seconds; }
    void updateCoverMove() { mIsMoving = false; }

    // Its items (InterFaceLayerItems.cpp).
    int countItems() const;
    std::optional<Item> itemAt(int position) const;
    void updateInterFaceInfo();
    void addItemName(int id);
    void addEquipButton(const Item& item);
    void addThemeButton(const Item& item);
    MySprite* addItemButton(const char* picture, std::string_view name, float scale);
    void preview();
    void onCoverCallBack(Node* sender);
    void equipFocused();
    void unlockThemeByVideo();

    // The difficulty chooser (InterFaceLayerDifficulty.cpp).
    struct Difficulty;
    void createHard();
    void addDifficultyBtn(const Difficulty& difficulty, bool marked);
    void updateGameLevel(int code);
    void updateDifficultyBtn(int code, bool marked);

    static int currentSongId();

    static constexpr float kPanelHeight = 280;

    RefPtr<MySprite> mLifeBtn;
    RefPtr<MySprite> mGunTabBtn;
    RefPtr<MySprite> mSkinTabBtn;
    RefPtr<MySprite> mThemeTabBtn;
    RefPtr<Node> mPanel;
    RefPtr<Node> mItemNode;
    RefPtr<Node> mInfoNode;

    int mItemCount = 0;
    float mItemSpacing = 0;
    float mCenterX;
    /// From a press until shortly before the carousel is at rest; a press meanwhile is no tap.
    bool mIsMoving = false;
    float mDragTime = 0;
    float mDragSumX = 0;
    float mLastDragX = 0;
    float mTapTravel = 0;
    /// The position under a touch that may still become a tap.
    std::optional<int> mTappedPosition;
};
