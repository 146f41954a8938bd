/*
 * Builds the shop's rows and moves the selection between them. A list starts with a hidden frame,
 * and each added row goes above the highest one. setInUse swaps the end of a row between button
 * and mark, and a row put in use pulls the frame to itself. It changes only its own row, so the
 * caller has to release the one used before. Rows and frame find each other by name and tag, so a
 * row must be in its list before it is put in use.
 */
#include "shop/ShopRow.h"

#include <algorithm>
#include <cmath>

#include "gui/Kit.h"
#include "player/GameData.h"

namespace {

constexpr char kFrame[] = "xuanzhong";
constexpr char kControl[] = "mUseBtn";
constexpr char kIconFrame[] = "mCurKuang";
constexpr char kWash[] = "mCurDi";
// An item's id is added to each.
constexpr int kRowTag = 666, kTouchAreaTag = 1000, kFrameTag = 2000;
constexpr float kRowGap = 5;
constexpr Vec2 kControlOffset{240, -33};
/// How far the glow of a frame sticks out.
constexpr float kGlow = 16;

// `rest` is the scale to come back to, for nodes such as the icon that do not rest at 1.
void throb(Node* node, float factor, float rest = 1) {
    node->runAction(scaleThrough({{0.15f, rest * factor}, {0.1f, rest}}));
}

// Gives every icon the same drawn width, 165 * 0.75 = 123.75: one 330 wide is scaled to 0.375. The
// lower limit of 1 avoids a division by zero for an empty picture.
float iconScale(const Node& icon) {
    return 165 / std::max(icon.getWidth(), 1.0f) * 0.75f;
}

}  // namespace

Node* ShopRow::createList() {
    Node* list = Node::create();
    Node* frame =
        addSprite(list, "level14/scqx_bg_5.png", {}, {.name = kFrame, .tag = kFrameTag, .visible = false, .z = 10});
    // Fixes the frame's left edge at 363 left of the window's centre, 16 of it for the glow.
    // takeFrame later changes only the height.
    frame->setPositionX(winSize().width / 2 - 347 + frame->getWidth() / 2 - kGlow);
    return list;
}

// The frame is a child too, but it stands at 0 or at the height of a row, so it does not alter the
// result.
float ShopRow::topY(const Node& list) {
    float top = 0;
    for (const Node* child : list.getChildren()) top = std::max(top, child->getPositionY());
    return top;
}

ShopRow* ShopRow::add(Node& list, const Names& names, const Item& item, Callback<> onEquip) {
    auto* row = make<ShopRow>();
    row->mOnEquip = std::move(onEquip);
    row->setPicture("level14/gqdb.png");
    row->addItem(names, item);
    const std::string name = fmt::format("{}{}", names.row, item.id);
    // Rows 150 high get their centres at 155, 310 and so on. The height is cut to a whole number.
    return put(&list, row, {winSize().width / 2, std::trunc(topY(list) + row->getHeight() + kRowGap)},
               {.anchor = anchor::kCenter, .name = name, .tag = kRowTag + item.id});
}

// A null list is allowed and gives null, as does an id without a row.
ShopRow* ShopRow::find(const Node* list, int id) {
    return list ? list->getChildByTag<ShopRow>(kRowTag + id) : nullptr;
}

void ShopRow::addItem(const Names& names, const Item& item) {
    addSprite(this, "level14/scqx_bg_3.png", at(0, 0.5f), {.anchor = anchor::kLeft, .name = names.iconBackground});
    mIcon = addSprite(this, item.picture, {77, getHeight() / 2}, {.name = names.icon, .z = 2});
    mIcon->setScale(iconScale(*mIcon));
    addText(this, item.name, 33, at(0.5f, 1) - Vec2(185, 5),
            {.anchor = anchor::kTopLeft, .color = {150, 209, 255}, .maxWidth = 430});
    // Makes the whole row answer to a tap. It lies beneath the row's other children and lets
    // touches through, so the list can still be dragged.
    addTouchArea(this, getContentSize(), center(), [this] { onTap(); },
                 {.effect = EClickEffect::None, .swallow = false, .tag = kTouchAreaTag + item.id, .z = -1});
}

void ShopRow::onTap() {
    if (!mIsInUse) mOnEquip();
}

// Removes what either state may have left before adding anew, so repeated calls do not pile up
// nodes. Button and mark share the name kControl, since a row has one or the other.
void ShopRow::setInUse(bool inUse) {
    mIsInUse = inUse;
    for (const char* name : {kControl, kIconFrame, kWash}) removeChildByName(name);
    if (!inUse) return addEquipButton();
    addInUseMarks();
    // Comes after the marks are added, because it looks them up by name to make them throb.
    takeFrame();
}

void ShopRow::addEquipButton() {
    Node* button = addButton(this, "level14/kk1.png", center() + kControlOffset, [this] { onTap(); },
                             {.name = kControl, .swallow = false});
    addCaption(button, "equip_Button", 35, {.color = {170, 253, 255}});
}

void ShopRow::addInUseMarks() {
    addSprite(this, "level14/scqx_bt_3.png", center() + kControlOffset, {.name = kControl});
    Node* iconFrame = addSprite(this, "level14/scqx_bg_6.png", {}, {.name = kIconFrame, .z = 1});
    iconFrame->setPosition(iconFrame->getWidth() / 2 - kGlow, getHeight() / 2);
    addCentered(this, "level14/scqx_bg_7.png", {.name = kWash});
}

void ShopRow::takeFrame() {
    Node* frame = getParent()->getChildByName(kFrame);
    // The frame is hidden until a row first takes it, so the initial selection in a new list is
    // silent and still.
    if (frame->isVisible()) {
        GameData::showBtnMusic();
        for (Node* node : {getChildByName(kControl), getChildByName(kIconFrame), frame}) throb(node, 0.9f);
        throb(getChildByName(kWash), 0.975f);
        throb(mIcon, 1.1f, iconScale(*mIcon));
    }
    // Carries the item's id over to the frame: for item 3, 669 - 666 + 2000 = 2003.
    frame->setTag(getTag() - kRowTag + kFrameTag);
    frame->setVisible(true);
    frame->setPositionY(getPositionY());
}
