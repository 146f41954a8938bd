/*
 * Shows the credits of the song that SongRecordManager gives as the current one. On the first
 * entry it lays down the background, then a mask with the panel on it, then the credits and the
 * link buttons on the panel. Each button carries its address as its node name, which onUrl reads
 * back and checks again before opening it. With no current song, the panel stays empty but can
 * still be closed.
 */
#include "songlist/SongInformationDialog.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/Random.h"
#include "gui/Kit.h"
#include "myad/DimmingMask.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

// Bounds the list of links as well as both sides of the table below; a seventh link needs a new
// row and a wider table.
constexpr int kMaxLinks = 6;
/// The x offsets of n buttons, by tag, for n from 1 to 6.
constexpr std::array<std::array<float, kMaxLinks>, kMaxLinks> kSpreads{{
    {0},
    {-70, 70},
    {-140, 0, 140},
    {-180, -60, 60, 180},
    {-240, -120, 0, 120, 240},
    {-275, -165, -55, 55, 165, 275},
}};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length is compared first, because std::equal would otherwise read past the end of a
    // short text.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts are needed because std::tolower is undefined for a negative char, which
               // a byte of non-ASCII text can be.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool SongInformationDialog::isWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

void SongInformationDialog::onEnter() {
    Node::onEnter();
    // The flag is set as it is read, so entering again doesn't build the view a second time.
    if (!std::exchange(mIsBuilt, true)) initView();
}

void SongInformationDialog::onExit() {
    unscheduleAll();
    Node::onExit();
}

void SongInformationDialog::initView() {
    addBackground();
    Node* panel = addPanel();
    addCredits(panel);
    addLinks(panel);
}

void SongInformationDialog::addBackground() {
    const Size window = winSize();
    const int background = GameData::getInstance()->getNewBg();
    Sprite* sky = addSprite(this, fmt::format("NewUi/bj{}.png", background), window.center(), {.z = -3});
    // A picture without a size would make the scale divide by zero. Otherwise it is stretched to
    // 1.1 times the window, each side on its own: 400 wide in a window of 720, it gets 1.1 * 720 /
    // 400 = 1.98.
    if (sky->getWidth() > 0 && sky->getHeight() > 0) {
        sky->setScale(1.1f * window.width / sky->getWidth(), 1.1f * window.height / sky->getHeight());
    }
    addSprite(this, fmt::format("NewUi/{}cj{}.png", Random::between(1, 4), background), {window.width / 2, 0},
              {.anchor = anchor::kBottom, .name = "cjShan", .scale = 2, .z = -1});
}

Node* SongInformationDialog::addPanel() {
    Node* mask = create_9scale_mask(this, 123);
    mask->swallowTouches();
    Node* panel = addNineSlice(mask, "jstc_di.png", {1, 1, 1, 1}, {960, 500}, mask->center() + Vec2(0, 50));
    popIn(panel, {{0.1f, 1.1f}, {0.1f, 1}});

    Node* header = addSprite(panel, "NewUi/music/bt.png", panel->at(0.5f, 1), {.anchor = anchor::kTop, .z = 10});
    addLabel(header, "song information", 50, header->center(), {.maxWidth = header->getWidth() - 150, .z = 10});
    addButton(header, "NewUi/music/tc_guanbi.png", header->at(0.942f, 0.8f), [this] { onFinishCallback(); }, {.z = 10});
    return panel;
}

void SongInformationDialog::addCredits(Node* panel) {
    const SongRecordModel* song = SongRecordManager::getInstance()->getCurPlaySong();
    if (!song) return;
    const Vec2 middle = panel->center();
    // Both credits have fixed places, so leaving out an empty one doesn't move the other.
    if (!song->getAuthor().empty()) {
        addText(panel, getLocalString("song_author") + song->getAuthor(), 42, middle + Vec2(0, 15),
                {.align = HAlign::Center, .box = {600, 0}});
    }
    if (!song->getManufacturer().empty()) {
        addText(panel, getLocalString("song_manufacturer") + song->getManufacturer(), 42, middle - Vec2(0, 65),
                {.maxWidth = 800});
    }
}

void SongInformationDialog::addLinks(Node* panel) {
    const SongRecordModel* song = SongRecordManager::getInstance()->getCurPlaySong();
    if (!song) return;
    // The order matters: a link's index picks its button picture, so moving an entry here means
    // renumbering the pictures too.
    const std::array<std::string, kMaxLinks> links{song->getInFacebook(),   song->getInYoutube(),
                                                   song->getInTwitter(),    song->getInInstagram(),
                                                   song->getInSoundcloud(), song->getInSpotify()};
    std::vector<Node*> buttons;
    for (int service = 0; service < kMaxLinks; ++service) {
        if (!isWebAddress(links[service])) continue;
        // Tags count the buttons made, not the services. With just the second and the last link
        // valid, the pictures are btn_1 and btn_5 but the tags 1 and 2.
        buttons.push_back(addButton(panel, fmt::format("bg/btn_{}.png", service), {},
                                    [this](Node* sender) { onUrl(sender); },
                                    {.effect = EClickEffect::Grey,
                                     .name = links[service],
                                     .scale = 0.7f,
                                     .tag = static_cast<int>(buttons.size()) + 1}));
    }
    // With no buttons, the row index below would wrap around to a huge number.
    if (buttons.empty()) return;
    const auto& spread = kSpreads[buttons.size() - 1];
    // The tag picks the offset from the panel's middle, so skipped services leave no gap: two
    // buttons stand at -70 and 70.
    for (Node* button : buttons) button->setPosition(panel->getWidth() / 2 + spread[button->getTag() - 1], 85);
}

void SongInformationDialog::onUrl(Node* sender) {
    // This method is public and the name is plain text, so the address is checked here as well as
    // when the button is made.
    if (!sender || !isWebAddress(sender->getName())) return;
    FunctionLibrary::getInstance()->openWebUrl(sender->getName());
}
