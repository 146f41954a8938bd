// The demonstration inside the guide's panel.
#include "home/GuideDialog.h"

#include <algorithm>
#include <array>

#include "core/Random.h"
#include "gui/Kit.h"
#include "io/Audio.h"
#include "player/GameData.h"

namespace {

constexpr int kBeatsPerSpecialTile = 5;
/// Tiles appear this far below the panel's top.
constexpr float kEntryDepth = 80;
/// As a share of the panel's height.
constexpr float kLineHeight = 0.3f;
// At 60 updates a second this makes 600 units a second.
constexpr float kFallPerUpdate = 10;
constexpr float kFastFallPerUpdate = 25;

constexpr char kSpeedTileName[] = "bSpeed";
/// A meteorite, before and after the hand has moved out of its way.
constexpr char kNewMeteorite[] = "newyunshi";
constexpr char kDodgedMeteorite[] = "yunshi";

// The fixed passage: the length of each step in beats, and the steps that carry a tile.
constexpr std::array kStepBeats{2.5f,  0.25f, 0.75f, 0.25f, 0.75f, 0.125f, 0.25f, 0.125f, 0.25f, 0.25f, 1.0f,
                                0.25f, 0.25f, 0.25f, 2.25f, 0.25f, 0.25f,  0.25f, 0.25f,  0.25f, 0.75f, 0.25f};
// These are indexes into kStepBeats, counted from 0.
constexpr std::array kTileSteps{1, 3, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19, 21};
constexpr float kSecondsPerBeat = 120.0f / 124;

std::string plainTilePicture(int look) {
    return fmt::format("gameSc/{}_yx_pic_{}.png", GameData::getInstance()->getCurSkin(), look);
}

std::string longTilePicture(int look, int piece) {
    return fmt::format("gameSc/yx_pic_{}_{}.png", look, piece);
}

}  // namespace

// Runs once per beat and counts rests too. Beats 0 to 3 drop plain tiles, 4 the special one, and 5
// is a rest; then 6 to 8 are plain, 9 is special and 10 rests.
void GuideDialog::showGuideNew() {
    const int beat = mSpawnCount++;
    const bool isRest = beat > 0 && beat % kBeatsPerSpecialTile == 0;
    if (isRest) return;

    // Even beats fall right of the middle and odd ones left, so the hand has to cross over between
    // neighbouring beats.
    const int offset = beat % 2 == 0 ? Random::between(20, 110) : Random::between(-110, -20);
    const float x = mPanelSprite->getWidth() / 2 + static_cast<float>(offset);
    const int look = Random::between(1, 3);

    if ((beat + 1) % kBeatsPerSpecialTile != 0) {
        Node* tile = addSprite(mPanelSprite, plainTilePicture(look), {x, mPanelSprite->getHeight() - kEntryDepth});
        reveal(tile, 0.1f);
        mFallingBlocks.emplace_back(tile);
    } else if (mBlocksType == kLongTile) {
        dropLongTile(x, look);
    } else if (mBlocksType == kSpeedTile) {
        dropSpeedTile(x, look);
    } else if (mBlocksType == kMeteorite) {
        dropMeteorite();
    }
}

// Stacks a head, four body pieces and a tail upwards. Each piece is a falling block of its own and
// bursts when it reaches the line, so the tile is used up from the bottom. Lower pieces have the
// higher z and cover the seams.
void GuideDialog::dropLongTile(float x, int look) {
    constexpr int kHeadZ = 100;
    constexpr int kBodyPieces = 4;
    const Vec2 head(x, mPanelSprite->getHeight() - kEntryDepth);
    mFallingBlocks.emplace_back(addSprite(mPanelSprite, longTilePicture(look, 3), head, {.z = kHeadZ}));

    float pitch = 0;
    for (int i = 1; i <= kBodyPieces; ++i) {
        Node* body = addSprite(mPanelSprite, longTilePicture(look, 1), head, {.z = kHeadZ - i});
        pitch = body->getHeight();
        body->setPositionY(head.y + pitch * static_cast<float>(i));
        mFallingBlocks.emplace_back(body);
    }

    Node* tail = addSprite(mPanelSprite, longTilePicture(look, 2), head, {.z = kHeadZ - kBodyPieces - 1});
    // The last body's centre is 4 pitches above the head and its top 4.5. With a head at 400 and a
    // pitch of 50, the tail's lower edge meets it at 625.
    tail->setPositionY(head.y + pitch * (kBodyPieces + 0.5f) + tail->getHeight() / 2);
    mFallingBlocks.emplace_back(tail);
}

// Starts higher than a plain tile to make up for part of its greater speed: in a panel 800 high it
// begins at 1320 instead of 720. updateBlock() knows it by its name.
void GuideDialog::dropSpeedTile(float x, int look) {
    Node* tile = addSprite(mPanelSprite, fmt::format("gameSc/bSpeed{}.png", look),
                           {x, mPanelSprite->getHeight() * 1.75f - kEntryDepth}, {.name = kSpeedTileName});
    addCentered(tile, longTilePicture(look, 2), {.anchor = {0.5f, 0}, .z = -1});
    mFallingBlocks.emplace_back(tile);
}

void GuideDialog::dropMeteorite() {
    const Vec2 start =
        mPanelSprite->at(0.5f, 1.25f) + Vec2(static_cast<float>(Random::between(-110, 20)), -kEntryDepth);
    Node* holder = addSprite(mPanelSprite, "level3/gk_pic_tm.png", start, {.name = kNewMeteorite, .z = 10});
    Node* rock = addCentered(holder, "level8/yxy_pic_3.png", {.anchor = {0.5f, 0.15f}, .name = "gSpLx", .z = -1});
    addParticles(rock, "level8/yxy_tx_1.plist", rock->at(0.5f, 0.365f), {.name = "p3"});
    // Kept apart from the falling blocks, so it passes the line without a burst.
    mMeteorBlocks.emplace_back(holder);

    Node* warning = addSprite(mPanelSprite, "level3/gk_pic_t1.png", {start.x, winSize().height / 2},
                              {.opacity = 150, .rotation = 180, .scale = 2, .z = 10});
    // Blinks for 0.8 seconds in all and then removes itself; it is in neither list, so it does not
    // fall.
    warning->runAction(sequence(
        fadeThrough({{0.1f, 255}, {0.1f, 255}, {0.1f, 150}, {0.1f, 255}, {0.1f, 255}, {0.3f, 0}}), removeSelf()));
}

// Moves the tiles and meteorites one step and takes out those that have arrived. Within the loops
// they just leave their parent, while the lists keep them alive; erasing there would upset the
// iteration.
void GuideDialog::updateBlock() {
    for (Node* tile : mFallingBlocks) {
        const float fall = tile->getName() == kSpeedTileName ? kFastFallPerUpdate : kFallPerUpdate;
        tile->setPositionY(tile->getPositionY() - fall);
        // The line rises with the tile's height: in a panel 800 high, a tile of 100 bursts below
        // 270 and one of 200 below 300.
        if (tile->getPositionY() < (mPanelSprite->getHeight() + tile->getHeight()) * kLineHeight) burst(tile);
    }
    for (Node* meteorite : mMeteorBlocks) {
        meteorite->setPositionY(meteorite->getPositionY() - kFallPerUpdate);
        if (meteorite->getPositionY() < 0) meteorite->removeFromParent();
    }

    const auto isGone = [](const Node* node) { return !node->getParent(); };
    std::erase_if(mFallingBlocks, isGone);
    std::erase_if(mMeteorBlocks, isGone);
}

void GuideDialog::burst(Node* tile) {
    // Bursts can follow closely, as with the pieces of a long tile, so the running pulse is
    // stopped and the scale reset before the next one starts.
    mCrosshairSprite->stopAllActions();
    mCrosshairSprite->setScale(kSightScale);
    mCrosshairSprite->runAction(
        scaleThrough({{0.05f, 0.6f}, {0.01f, kSightScale + Random::real(0.1f, 0.3f)}, {0.2f, kSightScale}}));
    addParticles(mPanelSprite, "gameSc/tx/13_tx_bai.plist", tile->getPosition(),
                 {.name = "ParticleSystemQuadName1", .z = 2});
    // A tile without a parent is what updateBlock() erases from its list. The position had to be
    // read before this.
    tile->removeFromParent();
}

void GuideDialog::updateShou() {
    const auto slideTo = [this](float x) {
        // Delay and move take 0.3 seconds together, as long as the timer's interval, so one slide
        // ends about when the next begins.
        mHandSprite->runAction(sequence(delay(0.1f), moveTo(0.2f, {x, mHandSprite->getPositionY()})));
    };
    if (!mFallingBlocks.empty()) {
        // Aims at the newest tile. The sight hangs 70 to the left of the hand, so for a tile at
        // 300 the hand goes to 370.
        slideTo(mFallingBlocks.back()->getPositionX() + kHandOffset.x);
    } else if (!mMeteorBlocks.empty() && mMeteorBlocks.back()->getName() == kNewMeteorite) {
        // The new name lets the hand dodge each meteorite just once.
        mMeteorBlocks.back()->setName(kDodgedMeteorite);
        slideTo(mMeteorBlocks.back()->getPositionX() + 200);
    }
}

// Lays out a whole round at once as delayed actions. These tiles are not in mFallingBlocks, so
// updateBlock() does not move them, and each one bursts at the end of its own move.
void GuideDialog::showGuide(float wait) {
    constexpr float kSlideSeconds = 0.25f;
    if (!mPanelSprite) return;
    Audio::playMusic("cv/2019.mp3");
    Audio::setMusicVolume(1);

    float beats = 0;
    for (int step = 0; step < std::ssize(kStepBeats); ++step) {
        // Steps without a tile still take their time, so this comes before the skip.
        beats += kStepBeats[step];
        if (std::ranges::count(kTileSteps, step) == 0) continue;

        const float across = Random::real(0.25f, 0.75f);
        const float arrival = beats * kSecondsPerBeat;
        // Starts as many panel heights above the line as there are beats to wait, so all tiles
        // fall one panel height per beat. Step 1 comes after 2.75 beats: it starts at 3.05 heights
        // and arrives after about 2.66 seconds.
        Node* tile = addSprite(mPanelSprite, plainTilePicture(Random::between(1, 3)),
                               mPanelSprite->at(across, beats + kLineHeight),
                               {.name = fmt::format("block{}", step), .opacity = 0});
        tile->runAction(sequence(delay(wait), fadeIn(0), moveTo(arrival, mPanelSprite->at(across, kLineHeight)),
                                 call([this](Node* arrived) { burst(arrived); })));
        // The slide begins a quarter of a second early, so the sight is in place when the tile
        // arrives.
        mHandSprite->runAction(sequence(delay(wait + arrival - kSlideSeconds),
                                        moveTo(kSlideSeconds, mPanelSprite->at(across, kSightHeight) + kHandOffset)));
    }
    // The steps add up to 11.75 beats, about 11.37 seconds, and the extra half second lets the
    // last burst finish. The next round starts without a wait.
    scheduleOnce(&GuideDialog::onNextGuide, wait + beats * kSecondsPerBeat + 0.5f);
}
