// The dialog's preview: a record that turns while the song's preview plays as the music. A preview that is not on
// the device is fetched first; the packaged one never is.
#include "songlist/LevelDialog.h"

#include "gui/Kit.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "network/HttpDownLoadingHelper.h"
#include "player/GameData.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr char kPlayGlyph[] = "removeads/st_bf.png", kPauseGlyph[] = "removeads/st_zt.png";
constexpr char kNotes[] = "yinyue", kNoteSparks[] = "yinyue1";

}  // namespace

// Needs mPanel to be set first, as the preview's parts all become its children. The button goes in
// without a position because its own height decides the place: half that height plus 10 above the
// panel's top.
void LevelDialog::addShiTing() {
    if (!mPanel) return;
    mPreviewButton = addButton(mPanel, "removeads/st_zp.png", {}, [this] { onStCallBack(); }, {.name = "st"});
    const Vec2 place(mPanel->getWidth() / 2, mPanel->getHeight() + mPreviewButton->getHeight() / 2 + 10);
    mPreviewButton->setPosition(place);
    mPreviewIcon = addSprite(mPanel, kPlayGlyph, place, {.name = "mZtSp"});
    mPercentLabel = addText(mPanel, "0%", 38, place, {.name = "mStLabel", .visible = false});
    addParticles(mPanel, "removeads/listen_1.plist", place, {.name = kNotes, .scale = 0.72f, .visible = false});
    addParticles(mPanel, "removeads/listen_note.plist", place, {.name = kNoteSparks, .scale = 0.6f, .visible = false});
}

// Works as a toggle on the button's name. "zt" pauses and goes back to "st", and "st" plays the
// file or fetches it first. During a download the name is "xz", which matches neither, so a tap
// then starts no second download.
void LevelDialog::onStCallBack() {
    if (!mPreviewButton || !mRecord) return;
    const std::string state = mPreviewButton->getName();
    if (state == "zt") {
        showStopped("st");
        Audio::pauseMusic();
        return;
    }
    if (state != "st") return;

    // A song with the ID 12 has the preview "12r.mp3", played from "cv/" if it is the packaged one
    // and otherwise from "mp3/" under the writable path.
    const std::string file = fmt::format("{}r.mp3", mRecord->getID());
    const bool isPackaged = mRecord->getID() == GameData::kPackagedPreviewSong;
    if (!isPackaged && !GameData::getInstance()->isHaveFileData(file)) return fetchPreview(file);

    showPlaying();
    Audio::playMusic(isPackaged ? "cv/" + file : Files::getWritablePath() + "mp3/" + file, true);
    Audio::setMusicVolume(1);
}

// showStopped() has to come first: it shows the icon and hides the percentage, and the two lines
// after it turn both round for the download.
void LevelDialog::fetchPreview(const std::string& file) {
    showStopped("xz");
    mPreviewIcon->setVisible(false);
    mPercentLabel->setVisible(true);
    HttpDownLoadingHelper* downloader = HttpDownLoadingHelper::getInstance();
    mOwnsDownloadCallbacks = true;
    // Both callbacks hold a bare pointer to this dialog, so they must not stay in the shared
    // downloader once the dialog is gone.
    downloader->setDownLoadProgressCallback([this](float percent) { updateDownLoad(percent); });
    downloader->setDownLoadSuccessCallback([this](int code, int detail) { updataDownLoadSuccess(code, detail); });
    downloader->DownloadMusicToSandBox(file);
}

// The common reset behind the three states; the caller passes the state's name. Stopping the
// actions ends the record's turning, so a later start never adds a second spin to a running one.
void LevelDialog::showStopped(std::string_view name) {
    mPreviewIcon->setVisible(true);
    mPreviewIcon->setPicture(kPlayGlyph);
    mPercentLabel->setVisible(false);
    for (const char* notes : {kNotes, kNoteSparks}) {
        if (Node* particles = mPanel->getChildByName(notes)) particles->setVisible(false);
    }
    mPreviewButton->setName(name);
    mPreviewButton->stopAllActions();
}

void LevelDialog::showPlaying() {
    if (!mPreviewButton) return;
    // Sets the name and clears what the last state left; the glyph, the notes and the spin must
    // follow, or this call would undo them.
    showStopped("zt");
    mPreviewIcon->setPicture(kPauseGlyph);
    for (const char* notes : {kNotes, kNoteSparks}) {
        if (Node* particles = mPanel->getChildByName(notes)) particles->setVisible(true);
    }
    mPreviewButton->runAction(spin(1, 30));
}

void LevelDialog::updateDownLoad(float percent) {
    // The cast cuts the fraction off, so 99.9 shows as "99%".
    if (mPercentLabel) mPercentLabel->setString(fmt::format("{}%", static_cast<int>(percent)));
}

void LevelDialog::updataDownLoadSuccess(int code, int detail) {
    if (mPreviewButton) {
        // Both numbers must report success. The name "st" then sends the toggle down the path of a
        // first tap, which plays the file. After a failure the toggle ends in "st", so another tap
        // can try the download again.
        const bool isWhole = code == HttpDownLoadingHelper::kSuccess && detail == HttpDownLoadingHelper::kSuccess;
        // As if it had played: the toggle then shows the stopped look.
        mPreviewButton->setName(isWhole ? "st" : "zt");
        onStCallBack();
    }
    mOwnsDownloadCallbacks = true;
    dropDownloadCallbacks();
}
