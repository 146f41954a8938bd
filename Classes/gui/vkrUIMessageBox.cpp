/*
 * Builds a dialog panel with a title and buttons, and turns a click into hiding the box and
 * calling back. The creators depend on their order: the constructor makes and sizes the panel,
 * addButton() makes the buttons, and initWithNode() places them by the panel's size. The pictures
 * set for all boxes are static and are read while a box is being made, so a change leaves existing
 * boxes as they are.
 */
#include "gui/vkrUIMessageBox.h"

#include "core/Log.h"
#include "gui/vkrUIButton.h"
#include "gui/vkrUiGlobalData.h"
#include "scene/Director.h"
#include "scene/Label.h"

std::string vkrUIMessageBox::m_dialogBackgroundImage;
vkrUIMessageBox::Pictures vkrUIMessageBox::m_leftBtnImages;
vkrUIMessageBox::Pictures vkrUIMessageBox::m_rightBtnImages;

namespace {

constexpr char kKitBackground[] = "lb_piece05.png";
constexpr float kTwoButtonScale = 1.3f;

// In the order of eButtonStateImage, whose value is the index.
constexpr std::array<const char*, 4> kKitLeftButton{"widgets/ok.png", "widgets/ok_down.png", "widgets/ok_icon.png",
                                                    "widgets/ok_icon.png"};
constexpr std::array<const char*, 4> kKitRightButton{"widgets/cancel.png", "widgets/cancel_down.png",
                                                     "widgets/cancel_icon.png", "widgets/cancel_icon.png"};

std::string firstGiven(const std::string& given, const std::string& forEveryBox) {
    if (!given.empty()) return given;
    return forEveryBox.empty() ? kKitBackground : forEveryBox;
}

}  // namespace

RefPtr<vkrUIMessageBox> vkrUIMessageBox::createWithOneButton(const std::string& background, float width, float height) {
    auto box = makeRef<vkrUIMessageBox>(background, width, height);
    box->mLeftButton = box->addButton(m_leftBtnImages, kKitLeftButton, 0, &vkrUIMessageBox::onLeftBtnClicked);
    box->initWithNode({box->mLeftButton});
    return box;
}

RefPtr<vkrUIMessageBox> vkrUIMessageBox::createWithTwoButtons(const std::string& background, float width,
                                                              float height) {
    auto box = makeRef<vkrUIMessageBox>(background, width, height);
    box->mLeftButton = box->addButton(m_leftBtnImages, kKitLeftButton, 0, &vkrUIMessageBox::onLeftBtnClicked);
    box->mRightButton = box->addButton(m_rightBtnImages, kKitRightButton, 1, &vkrUIMessageBox::onRightBtnClicked);
    box->setLeftBtnScale(kTwoButtonScale);
    box->setRightBtnScale(kTwoButtonScale);
    box->initWithNode({box->mLeftButton, box->mRightButton});
    return box;
}

vkrUIMessageBox::vkrUIMessageBox(const std::string& background, float width, float height) {
    initWithBackground(firstGiven(background, m_dialogBackgroundImage), kDimColor);
    // Both measures have to be given: 400 by kOwnSize keeps the picture's own width as well as its
    // height.
    if (width != kOwnSize && height != kOwnSize) setBackgroundSize(width, height);
    vkrUiGlobalData& labels = *vkrUiGlobalData::getInstance();
    labels.fontColor = Color::White;
    labels.fontSize = 25;
}

// Counts for later boxes once the normal picture is set too; until then addButton() takes all four
// from the kit.
void vkrUIMessageBox::setLeftButtonStateImageWithEvent(eButtonStateImage index, const std::string& image) {
    m_leftBtnImages.at(static_cast<size_t>(index)) = image;
}

void vkrUIMessageBox::setRightButtonStateImageWithEvent(eButtonStateImage index, const std::string& image) {
    m_rightBtnImages.at(static_cast<size_t>(index)) = image;
}

vkrUIButton* vkrUIMessageBox::addButton(const Pictures& chosen, const std::array<const char*, 4>& kit, int tag,
                                        void (vkrUIMessageBox::*onClick)(Node*)) {
    // A set of pictures counts once its normal picture is chosen; the others may stay empty.
    const bool isChosen = !chosen[0].empty();
    const auto picture = [&](eButtonStateImage index) {
        const auto i = static_cast<size_t>(index);
        return isChosen ? chosen.at(i) : std::string(kit.at(i));
    };
    using enum eButtonStateImage;
    vkrUIButton* button =
        vkrUIButton::create(picture(Normal), picture(Pressed), picture(NormalTitle), picture(PressedTitle));
    if (!button) return nullptr;
    // The box holds the button, so the callback has only a plain pointer to the box; a counted one
    // would close a cycle and keep both alive.
    button->setEndTouchCallback([this, onClick](Node* sender) { (this->*onClick)(sender); });
    button->setTag(tag);
    return button;
}

// On a panel of 400 by 420 a single node goes to (200, 105), a pair to (100, 105) and (300, 105).
// A null entry is skipped but still counts, so the other button keeps its side. A second call adds
// to the earlier nodes and removes none.
void vkrUIMessageBox::initWithNode(const std::vector<Node*>& nodes) {
    const Size panel = mBackground ? mBackground->getContentSize() : winSize();
    const size_t count = nodes.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = nodes[i];
        if (!node) continue;
        const float fi = static_cast<float>(i);
        if (count == 1) node->setPosition(panel.at(0.5f, 0.25f));
        if (count == 2) node->setPosition(panel.at(0.25f + 0.5f * fi, 0.25f));
        node->setPositionY(node->getPositionY() + static_cast<float>(mButtonSpaceY));
        node->setTag(static_cast<int>(i));
        mButtons.emplace_back(node);
        if (mBackground) mBackground->addChild(node);
    }
}

void vkrUIMessageBox::setTitle(std::string_view text) {
    setTitle(vkr_CreateLabel(text));
}

void vkrUIMessageBox::setTitle(Node* title) {
    // The old title goes whatever comes next: after a null the box has no title.
    if (mTitle) mTitle->removeFromParent();
    mTitle = title;
    if (!title) {
        Log::error("vkrUIMessageBox::setTitle m_title!=nullptr");
        return;
    }
    const Size panel = mBackground ? mBackground->getContentSize() : winSize();
    title->setAnchorPoint(anchor::kCenter);
    if (auto* label = dynamic_cast<Label*>(title)) {
        // A height of 0 sets no limit, so the text wraps and grows around its centre. In a panel
        // of 400 by 420 it is 360 wide, around y = 281.4 without an offset.
        label->setDimensions({panel.width * 0.9f, 0});
        label->setHorizontalAlignment(HAlign::Center);
        label->setVerticalAlignment(VAlign::Center);
    }
    title->setScale(1);
    title->setPosition(panel.width * 0.5f, panel.height * 0.67f + static_cast<float>(mTitleSpaceY));
    if (mBackground) mBackground->addChild(title);
}

void vkrUIMessageBox::setLeftBtnScale(float scale) {
    if (mLeftButton) mLeftButton->setScale(scale);
}

void vkrUIMessageBox::setRightBtnScale(float scale) {
    if (mRightButton) mRightButton->setScale(scale);
}

void vkrUIMessageBox::onLeftBtnClicked(Node*) {
    // hide() queues the removal on the panel, so the box is still in its parent during the
    // callback, which may call show() to keep it open.
    hide();
    mLeftBtnTouchCallback(this);
}

void vkrUIMessageBox::onRightBtnClicked(Node*) {
    hide();
    mRightBtnTouchCallback(this);
}

// mDimColor stays as it was, so the next show() puts that colour back; setBgColor() is the one
// that lasts.
void vkrUIMessageBox::initColor(Color colour) {
    setColor(colour);
    setOpacity(colour.a);
}

void vkrShowMessageBox(std::string_view text) {
    // Naming the kit's picture here bypasses the background set for all boxes. After show() the
    // parent keeps the box; with no running scene it is freed on return.
    const RefPtr<vkrUIMessageBox> box = vkrUIMessageBox::createWithOneButton(kKitBackground, 400, 420);
    box->setTitle(text);
    box->show();
}
