// The consent dialog, which some countries ask for before anything is fetched.
#include "home/SplashScene.h"

#include "gui/Kit.h"
#include "io/Addresses.h"
#include "myad/DimmingMask.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "songs/SongManager.h"

namespace {

// Written by onOk and read by onGDPR. Under another key, players who have already agreed would be
// asked again.
constexpr char kConsentKey[] = "mGDPR";
// The check box keeps its state in its node name: this one means unticked, and onAy reads it back
// to tell which way a tap goes.
constexpr char kUnticked[] = "nAy";
constexpr char kUntickedPicture[] = "level3/GDPR_bt_1.png";
constexpr char kOkLabel[] = "Ok";
// Light on the dark card: the body a little softer than the title, and the way on in the game's cyan once it is open.
constexpr Color kTitleInk{255, 255, 255};
constexpr Color kInk{222, 216, 255};
constexpr Color kDisabledInk{128, 120, 190};
constexpr Color kEnabledInk{95, 242, 255};

// The picture is made at opacity 0 and the touch area is set by hand, so the caption that the
// caller adds marks the place to tap.
MySprite* addTextButton(Node* panel, float offsetX, std::string_view name, ClickCallback onClick) {
    auto* button = addButton(panel, "level3/sddy2_ic_4.png", panel->center() + Vec2(offsetX, -275), std::move(onClick),
                             {.name = name, .opacity = 0, .z = 101});
    button->setTouchAreaSize({310, 100});
    return button;
}

}  // namespace

// A true result makes addDialog skip initView, so no start-up step is scheduled until onOk calls
// it.
bool SplashScene::onGDPR() {
    const bool isNeeded =
        FunctionLibrary::getInstance()->isGDPRCountry() && !GameData::getInstance()->getBoolForKey(kConsentKey);
    if (isNeeded) showGDPR();
    return isNeeded;
}

void SplashScene::showGDPR() {
    // The whole dialog hangs under this mask, so onOk can take it away in one removal, by the
    // mask's name.
    Node* mask = create_9scale_mask(this, 180);
    mask->setName(nodeName::kBgLayer);
    mask->setZOrder(1000);
    mask->swallowTouches();

    Node* panel = addSprite(mask, "level3/GDPR_bg_1.png", winSize().at(0.5f, 0.53f), {.name = "mBg"});
    popIn(panel, {{0.15f, 1.05f}, {0.07f, 1}});
    const Vec2 center = panel->center();
    addLabel(panel, "gdpr_Title", 40, center + Vec2(0, 260),
             {.align = HAlign::Center, .color = kTitleInk, .maxWidth = 530});
    // Hung by its top edge: the 300 high box runs from 190 above the centre to 110 below it, which
    // leaves the check box at 155 below clear.
    addLabel(panel, "gdpr_Content", 25, center + Vec2(0, 190),
             {.anchor = anchor::kTop, .box = {530, 300}, .color = kInk});

    addCaption(addTextButton(panel, -150, "", [this] { onGoURL(); }), "gdpr_Privacy", 34, {.color = kInk});
    MySprite* ok = addTextButton(panel, 150, "OkBtn", [this] { onOk(); });
    addCaption(ok, "gdpr_OK", 34, {.color = kDisabledInk, .name = kOkLabel});
    ok->setEnabled(false);

    MySprite* checkBox = addButton(panel, kUntickedPicture, center + Vec2(-240, -155), nullptr, {.name = kUnticked});
    // Set after creation because the callback needs the box's own pointer. Both captured pointers
    // are plain ones; box and button sit on the same panel and leave with it.
    checkBox->setCallback([this, checkBox, ok] { onAy(checkBox, ok); });
    addLabel(panel, "gdpr_Option", 34, center + Vec2(-190, -155),
             {.anchor = anchor::kLeft, .color = kInk, .maxWidth = 460});
}

void SplashScene::onAy(MySprite* checkBox, MySprite* okButton) {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    const bool agrees = checkBox->getName() == kUnticked;
    checkBox->setName(agrees ? "Ay" : kUnticked);
    checkBox->setPicture(agrees ? "level3/GDPR_bt_2.png" : kUntickedPicture);
    okButton->setEnabled(agrees);
    // The caption is looked up by the name that showGDPR gave it and is used without a null check,
    // so the two names must stay the same.
    okButton->getChildByName(kOkLabel)->setColor(agrees ? kEnabledInk : kDisabledInk);
}

void SplashScene::onGoURL() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    FunctionLibrary::getInstance()->openWebUrl(Addresses::get().privacyPage);
}

// The answer is stored first, then the start-up queue that onGDPR held back is built and
// scheduled. The mask, which holds the tapped button, goes last.
void SplashScene::onOk() {
    GameData::getInstance()->setBoolForKey(kConsentKey, true);
    initView();
    removeChildByName(nodeName::kBgLayer);
}
