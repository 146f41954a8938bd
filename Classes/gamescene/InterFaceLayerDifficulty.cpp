// The difficulty chooser: four tabs that stick out of the left edge, the marked one farther than the others.
#include "gamescene/InterFaceLayer.h"

#include "app/Payloads.h"
#include "gui/Kit.h"
#include "home/StarCrownView.h"
#include "player/GameData.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

// One row of the chooser. The member pointer lets addDifficultyBtn read the right rating from the
// record without a switch over the codes.
struct InterFaceLayer::Difficulty {
    int code;
    const char* picture;
    const char* labelKey;
    float offsetY;
    int (SongRecordModel::*rating)() const;
    /// What a rating above three shows.
    const char* crown;
};

namespace {

// Each plus the difficulty's code.
constexpr int kButtonTag = 250;
// The three kinds of node share one parent, so their tag ranges must stay apart. For code 4 the
// button is 254, the rating 670 and the label 892.
constexpr int kRatingTag = 666;
constexpr int kLabelTag = 888;

constexpr char kMarkName[] = "mChooseBg";
constexpr float kRatingScale = 0.83f;
constexpr Vec2 kMarkedRatingShift{14, -8};
constexpr float kMarkedLabelScale = 1.2f;
constexpr Vec2 kMarkedLabelShift{35, 0};

}  // namespace

void InterFaceLayer::createHard() {
    // The player reads easy, normal, hard, endless; the records call the same four easy, hard, expert, normal.
    static constexpr Difficulty kDifficulties[] = {
        {0, "easy", "easy_Page", 157.5f, &SongRecordModel::getEasyCorwnCount, "H_nd_x"},
        {1, "normal", "normal_Page", 52.5f, &SongRecordModel::getHardCorwnCount, "H_nd_x"},
        {4, "hard", "hard_Page", -52.5f, &SongRecordModel::getExpertCorwnCount, "H_nd_x"},
        {2, "endless", "complete_Page", -157.5f, &SongRecordModel::getNormalCorwnCount, "H_nd_g"},
    };

    resetTouchBg();
    const GameData* data = GameData::getInstance();
    // While a song is being tried out no panel is added, so the overlay stays empty and the
    // difficulty cannot be changed from it.
    if (data->getIsTrySong()) return;
    // The panel starts half a window left of the layer, which the tabs' centres make up for. In a
    // window 720 wide a centre at 360 + 20 lands at -360 + 380 = 20, just inside the left edge.
    addPanel({260, 640}, {-mCenterX, 0}, anchor::kLeft);
    for (const Difficulty& difficulty : kDifficulties) {
        addDifficultyBtn(difficulty, difficulty.code == data->getLevelRankType());
    }
}

void InterFaceLayer::addDifficultyBtn(const Difficulty& difficulty, bool marked) {
    const SongRecordModel* record = SongRecordManager::getInstance()->getCurPlaySong();
    // The ratings come from the record, so without a current song there are no tabs.
    if (!record) return;
    const int code = difficulty.code;
    const Vec2 center = winSize().at(0.5f, 0.65f) + Vec2(20, difficulty.offsetY);

    Node* button = addButton(mItemNode, fmt::format("newhardskinchoose/{}.png", difficulty.picture), center,
                             [this, code] { updateGameLevel(code); },
                             {.effect = EClickEffect::None, .tag = kButtonTag + code, .touchScale = 1.3f});
    // Created for every tab and hidden on the unmarked ones, so that updateDifficultyBtn can just
    // switch its visibility.
    addSprite(button, fmt::format("newhardskinchoose/{}A.png", difficulty.picture), button->at(0.5f, 0.59f),
              {.name = kMarkName, .visible = marked});

    auto* rating = StarCrownView::create((record->*difficulty.rating)(), "interface/H_nd_x.png",
                                         "interface/H_nd_x2.png", fmt::format("interface/{}.png", difficulty.crown),
                                         fmt::format("interface/{}2.png", difficulty.crown), true);
    rating->setStarPos(-33);
    // The scale and shift of a marked tab must match what updateDifficultyBtn adds and takes away,
    // because it moves the rating and the label relative to where they stand.
    put(mItemNode, rating, center + Vec2(86 - button->getWidth() / 2, -40) + (marked ? kMarkedRatingShift : Vec2()),
        {.anchor = {0, 0}, .scale = marked ? 1 : kRatingScale, .tag = kRatingTag + code});

    addLabel(mItemNode, difficulty.labelKey, 23, center + Vec2(45, 20) + (marked ? kMarkedLabelShift : Vec2()),
             {.maxWidth = 112, .scale = marked ? kMarkedLabelScale : 1, .tag = kLabelTag + code});
}

void InterFaceLayer::updateGameLevel(int code) {
    GameData* data = GameData::getInstance();
    // A tap on the marked tab ends here. Going on would start opposite moves on the same nodes.
    if (code == data->getLevelRankType()) return;
    // The old tab is unmarked while GameData still holds its code; after setLevelRankType there
    // would be no way to tell which one it was.
    updateDifficultyBtn(data->getLevelRankType(), false);
    GameData::showQiehuanMusic();
    data->setLevelRankType(code);
    updateDifficultyBtn(code, true);
    postNotification(notice::kChangeHardUI, IntRef::create(0));
}

// Animates one tab into or out of its marked state. The scales are absolute but the moves are
// relative, so calls for a tab must alternate: marking it twice would leave its label 70 out
// instead of 35.
void InterFaceLayer::updateDifficultyBtn(int code, bool marked) {
    Node* button = mItemNode->getChildByTag(kButtonTag + code);
    // A stored code without a row in the table, such as 3, has no button. The two lookups below
    // rely on this check, as the rating and label are made along with the button.
    if (!button) return;
    const float way = marked ? 1 : -1;
    button->getChildByName(kMarkName)->setVisible(marked);
    mItemNode->getChildByTag(kRatingTag + code)
        ->runAction(spawn(scaleTo(0.05f, marked ? 1 : kRatingScale), moveBy(0.05f, kMarkedRatingShift * way)));
    mItemNode->getChildByTag(kLabelTag + code)
        ->runAction(spawn(scaleTo(0.15f, marked ? kMarkedLabelScale : 1), moveBy(0.15f, kMarkedLabelShift * way)));
}
