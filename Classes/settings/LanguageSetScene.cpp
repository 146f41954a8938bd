/*
 * Builds the page on entering and fills its table row by row on demand. The table calls
 * _cellProcess() for the index in mCurrentIndex, and that either refits a reused cell or makes a
 * new one. The title band and the close button lie above the table.
 */
#include "settings/LanguageSetScene.h"

#include "app/MultiLanguageManager.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "gui/vkrUITableView.h"
#include "player/GameData.h"
#include "settings/LanguageListItem.h"

void LanguageSetScene::onEnter() {
    Layer::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
    initView();
}

void LanguageSetScene::initView() {
    addPageBackdrop(this);
    addModalMask(this, 0);
    addTable();
    addTitleBand();
    addButton(this, "NewUi/guanbi.png", at(1, 1) - Vec2(25, 25), [this] { onBackCallback(); },
              {.anchor = anchor::kTopRight, .once = true, .z = 10});
    // Rows made from here on come from scrolling and appear without the entrance animation.
    mIsFirstFill = false;
}

void LanguageSetScene::addTable() {
    // On a layer 1280 high, top is 1177.6 - 120 = 1057.6 and the table is 907.6 high, which leaves
    // 150 free below it.
    const float top = 0.92f * getHeight() - 120;
    mTable = vkrUITableView::create({getWidth(), top - 150}, {getWidth(), 87});
    put(this, mTable, {getWidth() / 2, top}, {.anchor = anchor::kTop});
    mTable->setCellProcessCallback([this](TableViewCell* cell) { _cellProcess(cell); });
    // The callback and the count have to be in place before reloadData(), which fills the table
    // from them.
    mTable->mCellCount = MultiLanguageManager::getInstance()->getSupportLanguageCount();
    mTable->reloadData();
}

void LanguageSetScene::addTitleBand() {
    // The empty action makes the band take taps that would otherwise reach rows beneath it. Its
    // lower edge, at 1052.5 for a height of 1280, just overlaps the table's top.
    Node* band = addTouchArea(this, {getWidth(), 0.084f * getHeight() + 120}, at(0, 1), [] {},
                              {.anchor = anchor::kTopLeft, .effect = EClickEffect::None, .z = 1});
    Node* plate = addSprite(band, "level8/sz_bg_1.png", band->center() - Vec2(0, 60), {.z = 1});
    addSprite(plate, "level12/sz_ic_3.png", plate->at(0.25f, 0.5f));
    addLabel(plate, "language", 40, plate->center(), {.maxWidth = 260});
    GameData::addNodeRunAction(plate);
}

void LanguageSetScene::_cellProcess(TableViewCell* cell) {
    constexpr char kRow[] = "content";
    const std::vector<LanguageEntry>& languages = MultiLanguageManager::getInstance()->getDisplayNameList();
    if (mTable->mCurrentIndex < 0 || mTable->mCurrentIndex >= std::ssize(languages)) return;
    const LanguageEntry& entry = languages[mTable->mCurrentIndex];
    // A cell handed in is being reused: its row is given the new language instead of being built
    // again.
    if (cell) {
        if (auto* row = cell->getChildByName<LanguageListItem>(kRow)) row->updateView(entry.code, entry.displayName);
        return;
    }

    cell = mTable->addCell();
    Node* row = put(cell, LanguageListItem::create(entry.code, entry.displayName), cell->at(0.5f, 0),
                    {.anchor = anchor::kBottom, .name = kRow});
    if (mIsFirstFill) GameData::addNodeRunAction(row);
}

void LanguageSetScene::onBackCallback() {
    mBackCallback(this);
    removeFromParent();
}
