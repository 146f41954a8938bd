// What the carousel holds on each tab, and the name and the button of the focused item.
#include "gamescene/InterFaceLayer.h"

#include "app/Payloads.h"
#include "gui/Kit.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"

namespace {

constexpr char kSelectBtn[] = "mSelectBtn";
constexpr char kUseBtn[] = "mUseBtn";
constexpr char kAdUnlockBtn[] = "mAdUnlockBtn";

// The ends of the tables belong to themes.
constexpr int kHiddenGuns = 2;
constexpr int kHiddenSkins = 1;
constexpr int kHiddenSkinId = 26;
constexpr int kVideoTheme = 3;

/// Any other theme brings its own gun and tiles.
bool isInUse(bool isEquipped) {
    return isEquipped && GameData::getInstance()->getCurTheme() == 0;
}

std::string frameOf(bool isEquipped) {
    return isInUse(isEquipped) ? "interface/zhanshi1_kuang_220402-fs8.png" : "interface/zhanshi_kuang_220402-fs8.png";
}

std::string themePicture(int theme) {
    const GameData* data = GameData::getInstance();
    // The current theme comes first, then unlocked, then locked. Pictures are numbered from 1, so
    // a locked theme 3 shows "interface/theme2_4.png".
    const char* stem = theme == data->getCurTheme() ? "theme1" : data->getThemeUnlock(theme) ? "theme" : "theme2";
    return fmt::format("interface/{}_{}.png", stem, theme + 1);
}

}  // namespace

// Counts positions, not items, so empty ones are included. With 20 guns in the catalogue the tab
// has 18 positions.
int InterFaceLayer::countItems() const {
    const SongManager* catalogue = SongManager::getInstance();
    if (mInterFaceState == BTN_STATE_GUN) return catalogue->getGunCount() - kHiddenGuns;
    if (mInterFaceState == BTN_STATE_SKIN) return catalogue->getSkinCount() - kHiddenSkins;
    return GameData::kThemeCount;
}

std::optional<InterFaceLayer::Item> InterFaceLayer::itemAt(int position) const {
    if (position < 1 || position > countItems()) return std::nullopt;
    const SongManager* catalogue = SongManager::getInstance();
    const GameData* data = GameData::getInstance();

    if (mInterFaceState == BTN_STATE_GUN) {
        const GunModel* gun = catalogue->getGunListOrder(position);
        if (!gun) return std::nullopt;
        // Compares with the stored gun whatever theme is on, so the carousel still opens on that
        // gun while a theme covers it. The frame goes through isInUse and does look at the theme.
        const bool isEquipped = gun->getGunId() == data->getCurGun();
        return Item{gun->getGunId(), frameOf(isEquipped), gun->getGunImage(), isEquipped};
    }
    if (mInterFaceState == BTN_STATE_SKIN) {
        // The skin list counts from 0, while getGunListOrder above is given the position itself.
        const SkinModel* skin = catalogue->getSkinList()[position - 1];
        // Leaves a gap rather than closing up, so the positions after it still match the skin
        // list.
        if (skin->getSkinId() == kHiddenSkinId) return std::nullopt;
        const bool isEquipped = skin->getSkinId() == data->getCurSkin();
        return Item{skin->getSkinId(), frameOf(isEquipped), Text::fill(skin->getSkinName(), 1), isEquipped};
    }
    // Themes count from 0, so position 1 is theme 0. Their icon is empty because the frame is the
    // whole picture.
    const int theme = position - 1;
    return Item{theme, themePicture(theme), "", theme == data->getCurTheme()};
}

// Replaces the name and button for the focused position, then previews the item. The new node is
// visible, which ends the hiding done by holdCarousel.
void InterFaceLayer::updateInterFaceInfo() {
    mPanel->removeChild(mInfoNode);
    mInfoNode = addNode(mPanel, {}, {.z = 1});
    const std::optional<Item> item = itemAt(mCurIndex);
    // A flick can come to rest on an empty position. It then shows no name or button, and the
    // preview stays on the item before.
    if (!item) return;

    addItemName(item->id);
    if (mInterFaceState == BTN_STATE_THEME) {
        addThemeButton(*item);
    } else {
        addEquipButton(*item);
    }
    preview();
}

void InterFaceLayer::addItemName(int id) {
    const SongManager* catalogue = SongManager::getInstance();
    // Guns and skins have their names looked up in the catalogue by id; a theme's name is a
    // localized string under a key such as "theme_2".
    const std::string name = mInterFaceState == BTN_STATE_GUN    ? catalogue->getGunNameListIdName(id)
                             : mInterFaceState == BTN_STATE_SKIN ? catalogue->getSkinNameListIdName(id)
                                                                 : getLocalString(fmt::format("theme_{}", id));
    Node* label =
        addText(mInfoNode, name, 30, {mCenterX, kPanelHeight + 50}, {.anchor = anchor::kBottom, .maxWidth = 220});
    addCentered(label, "interface/zidi-fs8.png", {.z = -1});
}

// Every button reports to onCoverCallBack, which tells them apart by name alone. The select button
// does nothing there beyond the click sound, so it does not shrink under the finger either.
MySprite* InterFaceLayer::addItemButton(const char* picture, std::string_view name, float scale) {
    return addButton(
        mInfoNode, picture, {mCenterX, kPanelHeight - 220}, [this](Node* sender) { onCoverCallBack(sender); },
        {.effect = name == kSelectBtn ? EClickEffect::None : EClickEffect::Shrink, .name = name, .scale = scale});
}

void InterFaceLayer::addEquipButton(const Item& item) {
    if (isInUse(item.isEquipped)) {
        addItemButton("level10/qx_bt_4.png", kSelectBtn, 1);
    } else {
        addCaption(addItemButton("level10/qx_bt_2.png", kUseBtn, 1), "equip_Button", 30);
    }
}

// Picks one of three buttons: the equipped theme's is a mere mark, an unlocked theme's puts it on,
// and a locked theme's starts the video.
void InterFaceLayer::addThemeButton(const Item& item) {
    constexpr float kScale = 0.75f;
    if (item.isEquipped) {
        addCentered(addItemButton("level18/js_bt_2.png", kSelectBtn, kScale), "level14/sdpf_bt_1.png");
    } else if (GameData::getInstance()->getThemeUnlock(item.id)) {
        addCaption(addItemButton("level18/js_bt_2.png", kUseBtn, kScale), "use", 46, {.color = {170, 253, 255}});
    } else {
        addCaption(addItemButton("level14/jsF_bt_1.png", kAdUnlockBtn, kScale), "use", 46, {.color = {2, 97, 87}});
    }
}

void InterFaceLayer::preview() {
    // A theme is passed as its id, counted from 0. Guns and skins are announced below by position,
    // counted from 1, so receivers must not take that number for an id.
    if (mInterFaceState == BTN_STATE_THEME) return GameData::getInstance()->setLookTheme(mCurIndex - 1);
    postNotification(mInterFaceState == BTN_STATE_GUN ? notice::kChangeGunUI : notice::kChangeSkinUI,
                     IntRef::create(mCurIndex));
}

void InterFaceLayer::onCoverCallBack(Node* sender) {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    if (sender->getName() == kUseBtn) equipFocused();
    if (sender->getName() == kAdUnlockBtn) unlockThemeByVideo();
}

void InterFaceLayer::equipFocused() {
    const std::optional<Item> item = itemAt(mCurIndex);
    if (!item) return;
    GameData* data = GameData::getInstance();
    if (mInterFaceState == BTN_STATE_GUN) data->setCurGun(item->id);
    if (mInterFaceState == BTN_STATE_SKIN) data->setCurSkin(item->id);
    // Equipping a gun or a skin also puts theme 0 on. With another theme left on, isInUse would
    // stay false and the item just chosen would still offer its equip button.
    data->setCurTheme(mInterFaceState == BTN_STATE_THEME ? item->id : 0);
    // The new carousel opens on the item, and so shows it on the field.
    createInterFace();
}

void InterFaceLayer::unlockThemeByVideo() {
    playRewardedVideo(this, {.scenario = "THEME_NEW",
                             .placement = fmt::format("game;unlock_theme;{};unlock", currentSongId()),
                             .onReward = [this] {
                                 if (mInterFaceState == BTN_STATE_THEME) {
                                     GameData::getInstance()->setCurTheme(kVideoTheme);
                                     GameData::getInstance()->setThemeUnlock(kVideoTheme, true);
                                 }
                                 // On the theme tab the rebuild finds the theme just set as the
                                 // equipped one, so it opens on position 4 with the select button.
                                 createInterFace();
                             }});
}
