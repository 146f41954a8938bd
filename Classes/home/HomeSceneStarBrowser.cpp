// The pages of new-user checkpoints on the Home tab, ten to a page, each opening its start dialog. Nothing in the game
// shows them at present.
#include "home/HomeScene.h"

#include "core/Random.h"
#include "gui/Kit.h"
#include "gui/vkrUIProgressBar.h"
#include "player/GameData.h"
#include "songs/SongManager.h"

namespace {

// Shows the new-user checkpoints as pages of ten buttons with star bars, followed by one page of
// text that has no buttons. The arrows change mStarPage and call onCurLabel, which rebuilds the
// page through addStarNode and then either renews the title or, the first time, adds title, arrows
// and the twinkle timer. Everything hangs on the star layer, and without it the page methods
// return early. Pages count from 0 but checkpoints from 1, and a button's tag is its checkpoint
// number.
constexpr int kLevelsPerPage = 10;
constexpr int kLevelsPerRow = 5;
constexpr char kPageNode[] = "mStarNode";
constexpr char kTitle[] = "mCurLabelSp";
constexpr char kTwinkle[] = "mStarTxNode";

int pageCount() {
    const int levels = SongManager::getInstance()->getCheckpointNewCount();
    // Rounds up: 21 levels give (21 + 9) / 10 = 3 pages, 20 give 2, and none give 0.
    return (levels + kLevelsPerPage - 1) / kLevelsPerPage;
}

/// Two rows of five, each button a little off its place so that the page looks scattered by hand.
Vec2 levelPosition(int slot) {
    // The column runs from -2 to 2 around the middle: slot 0 stands 280 to the left in the upper
    // row, slot 7 in the middle of the lower one.
    const float column = static_cast<float>(slot % kLevelsPerRow - kLevelsPerRow / 2);
    const Vec2 grid = winSize().at(0.5f, slot < kLevelsPerRow ? 0.6f : 0.44f) + Vec2(140 * column, 0);
    return grid + Vec2(static_cast<float>(Random::between(-14, 14)), static_cast<float>(Random::between(-24, 24)));
}

float starShare(int stars) {
    if (stars >= 3) return 100;
    return stars == 2 ? 66.6f : stars == 1 ? 33.3f : 0;
}

/// Three copies of a text, a little apart, make one glowing line.
void setTitle(Node* title, const std::string& key) {
    for (int i = 1; i <= 3; ++i) {
        // The names have to match those given in addTitle; a line that is not found is passed
        // over.
        if (auto* line = title->getChildByName<MultiLangLabelTTF>(fmt::format("mCurLabel{}", i))) line->updateView(key);
    }
}

void addTitle(Node* layer, const std::string& key) {
    constexpr Color kColors[] = {{231, 27, 255}, {75, 232, 255}, Color::White};
    // The plate itself is not drawn: opacity does not reach the lines on it.
    Sprite* plate = addSprite(layer, "level3/gk_bg_2.png", winSize().at(0.5f, 0.76f), {.name = kTitle, .opacity = 0});
    for (int i = 0; i < 3; ++i) {
        // The copies are shifted sideways by -2, 0 and 2.
        addLabel(plate, key, 52, plate->center() + Vec2(2.0f * static_cast<float>(i - 1), 0),
                 {.color = kColors[i], .maxWidth = 440, .name = fmt::format("mCurLabel{}", i + 1)});
    }
}

}  // namespace

void HomeScene::onLeftBtn() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    mStarPage = std::max(0, mStarPage - 1);
    onCurLabel(mStarPage);
}

void HomeScene::onRightBtn() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    // pageCount() itself is a valid page, the one of text after the last levels: with 3 pages of
    // levels mStarPage runs from 0 to 3.
    mStarPage = std::min(pageCount(), mStarPage + 1);
    onCurLabel(mStarPage);
}

void HomeScene::onCurLabel(int page) {
    Node* layer = getChildByName(nodeName::kStarLayer);
    if (!layer) return;
    mStarPage = std::clamp(page, 0, pageCount());
    addStarNode(mStarPage);

    const bool pastTheLast = mStarPage == pageCount();
    const std::string key =
        pastTheLast ? "stay_Tuned" : fmt::format("checkpoint_{}", GameData::getInstance()->getCheckpointTabNum(page));
    // Only the first call for a layer gets past this line. Later ones change the text, so title,
    // arrows and timer are not added twice.
    if (Node* title = layer->getChildByName(kTitle)) return setTitle(title, key);

    addTitle(layer, key);
    // Beside the title: the sight of the Home tab stands below the levels.
    const float arrows = winSize().height * 0.76f;
    addButton(layer, "level3/gk_arrow_l.png", {70, arrows}, [this] { onLeftBtn(); }, {.name = "mLeftBtn"});
    addButton(layer, "level3/gk_arrow_r.png", {winSize().width - 70, arrows}, [this] { onRightBtn(); },
              {.name = "mRightBtn"});
    layer->schedule("onUpdateTxQt", 4, [this] { onUpdateTxQt(); });
}

void HomeScene::addStarNode(int page) {
    Node* layer = getChildByName(nodeName::kStarLayer);
    if (!layer) return;
    // The old page goes first, because the new one takes the same name and onUpdateTxQt looks it
    // up by that name.
    layer->removeChildByName(kPageNode);
    Node* levels = addNode(layer, {}, {.name = kPageNode});

    if (page >= pageCount()) {
        addLabel(levels, "checkpoint_3", 38, winSize().at(0.5f, 0.56f), {.maxWidth = 600});
        addLabel(levels, "checkpoint_4", 32, winSize().at(0.5f, 0.5f), {.color = {150, 209, 255}, .maxWidth = 600});
        return;
    }
    const GameData* player = GameData::getInstance();
    const int reached = player->getMaxCheckpointNew();
    for (int slot = 0; slot < kLevelsPerPage; ++slot) {
        // Slot 4 of page 2 is checkpoint 10 * 2 + 4 + 1 = 25.
        const int number = kLevelsPerPage * page + slot + 1;
        // With 12 reached, 11 has the passed look, 12 has the plain look and the pulse, and 13 has
        // the plain look and opens nothing when pressed.
        const bool passed = number < reached;
        MySprite* button = addButton(levels, passed ? "level3/gk_bt_3.png" : "level3/gk_bt_4.png", levelPosition(slot),
                                     [this](Node* sender) { onStarGameStart(sender); },
                                     {.name = fmt::format("mStar{}", number), .tag = number});
        addCaptionText(button, fmt::format("{}", number), 44,
                       {.color = passed ? Color::Black : Color::White, .name = "mStarNumber"});
        auto* bar = vkrUIProgressBar::create("level3/gk_pic_7_1.png", "level3/gk_pic_8.png");
        put(button, bar, button->at(0.5f, 0) - Vec2(0, 16), {.name = "mStarBar"});
        bar->setPercentage(starShare(player->getStarNum(number)));
        if (number == reached) addStarTx(button);
        popIn(button, {{0.1f, 1.1f}, {0.1f, 1}}, 0.05f * static_cast<float>(slot));
    }
}

void HomeScene::onStarGameStart(Node* sender) {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    // The tag is the checkpoint number. One beyond the reached checkpoint still makes the button
    // sound but opens no dialog.
    if (sender && sender->getTag() <= GameData::getInstance()->getMaxCheckpointNew()) {
        showStarGameDialog(sender->getTag());
    }
}

void HomeScene::addStarTx(Node* button) {
    Node* pulse = addNode(button, button->center(), {.name = "mStarTx", .z = -1});
    for (int i = 0; i < 2; ++i) {
        Node* ring = addSprite(pulse, "level3/gk_pic_9.png", {});
        // The second ring starts 0.25 after the first. The steps of zero length put a ring back to
        // full opacity and its own size; without them the second round would begin faded out and
        // at 1.5.
        ring->runAction(ambient(sequence(delay(0.25f * static_cast<float>(i)),
                                         loop(scaleTo(0, 1), fadeTo(0, 255), spawn(scaleTo(1, 1.5f), fadeOut(1))))));
    }
}

void HomeScene::addStarTxQt(Node* button) {
    // One twinkle at a time on a button; it removes itself when done, which makes room for the
    // next.
    if (button->getChildByName(kTwinkle)) return;
    // A wait between 0 and 2, drawn for each button, keeps them from twinkling in step.
    const float wait = static_cast<float>(Random::between(0, 200)) / 100;
    Node* twinkle = addSprite(button, "level3/gk_pic_11.png", button->at(0.7f, 0.75f),
                              {.name = kTwinkle, .visible = false, .z = 2});
    // At most 2 of waiting and 1 of blinking are over before the timer comes round again after 4.
    twinkle->runAction(sequence(delay(wait), showSelf(), spawn(blink(4, 1), sequence(delay(1), removeSelf()))));
}

void HomeScene::onUpdateTxQt() {
    Node* layer = getChildByName(nodeName::kStarLayer);
    Node* levels = layer ? layer->getChildByName(kPageNode) : nullptr;
    if (!levels) return;
    const int reached = GameData::getInstance()->getMaxCheckpointNew();
    for (Node* button : levels->getChildren()) {
        // The twinkle becomes a child of the button and not of the page, so the list being walked
        // here does not change.
        if (button->getTag() < reached && Random::between(1, 11) <= 4) addStarTxQt(button);
    }
}
