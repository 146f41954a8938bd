/*
 * Shows the credits over a full-screen backdrop and hides the banner ad for as long as the dialog
 * is on stage. Entering builds the view: backdrop, panel, then the scrolling list between the
 * panel's header and footer. Closing only removes the node, and onExit brings the banner back.
 */
#include "settings/ThanksDialog.h"

#include "gui/Click.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "scene/ScrollView.h"
#include "settings/OpinionDialog.h"
#include "songs/SongManager.h"
#include "songs/ThanksModel.h"

namespace {

constexpr float kHeaderHeight = 320, kFooterHeight = 160;
constexpr float kRowPitch = 116;

std::string pictureOf(const std::string& name) {
    return fmt::format("thanks/{}.png", name);
}

// Places one entry, with its centre at `position` in the list's container. The link button does
// not swallow touches, so a drag that starts on it can still reach the list.
void addRow(Node* list, const ThanksModel& entry, Vec2 position) {
    Node* row = addSprite(list, "thanks/gxx_di.png", position);
    addSprite(row, pictureOf(entry.getThanksIcon()), row->at(0, 0.5f), {.anchor = anchor::kLeft});
    // As wide as stays clear of the link button on the right.
    addText(row, entry.getThanksName(), 40, row->center() + Vec2(35, 0), {.color = {156, 82, 7}, .maxWidth = 330});

    const auto openLink = [link = entry.getThanksYoutube()] {
        playClick();
        // An entry without a link still clicks but opens nothing.
        if (!link.empty()) FunctionLibrary::getInstance()->openWebUrl(link);
    };
    addButton(row, pictureOf(entry.getThanksBtn()), row->center() + Vec2(245, 0), openLink, {.swallow = false});
}

// Stacks the rows downwards from the top of the content. Five entries give a height of 116 * 5 +
// 20 = 600: the first row is centred at 542, the last at 78, and the extra 20 is left below it.
void addList(Node* panel) {
    const auto& entries = SongManager::getInstance()->getThanksList();
    const float height = kRowPitch * static_cast<float>(entries.size()) + 20;
    auto* list = ScrollView::create({panel->getWidth(), panel->getHeight() - kHeaderHeight - kFooterHeight});
    list->setContentSize({panel->getWidth(), height});
    // Comes after the content size is set, because the start position depends on it.
    list->scrollToStart();

    Vec2 position(panel->getWidth() / 2, height - kRowPitch / 2);
    for (const ThanksModel* entry : entries) {
        addRow(list->getContainer(), *entry, position);
        position.y -= kRowPitch;
    }
    put(panel, list, {0, kFooterHeight}, {.z = 10});
    // Covers the header with an area that does nothing on a tap. It lies above the list, 11
    // against 10, so that rows scrolled up beneath the header are not tapped there; the close
    // button, at 100, stays above both.
    addTouchArea(panel, {panel->getWidth(), kHeaderHeight}, panel->at(0.5f, 1), [] {},
                 {.anchor = anchor::kTop, .effect = EClickEffect::None, .name = "mGlLayer", .z = 11});
}

}  // namespace

void ThanksDialog::onEnter() {
    Node::onEnter();
    GameData::getInstance()->setBannterAdsVisible(false);
    initView();
}

// Pairs with onEnter, so the banner returns whichever way the dialog is removed.
void ThanksDialog::onExit() {
    GameData::getInstance()->setBannterAdsVisible(true);
    Node::onExit();
}

void ThanksDialog::initView() {
    addSky(this);
    addScenery(this);
    Node* mask = addModalMask(this, 0);
    mask->setName(nodeName::kBgLayer);

    Node* panel = addSprite(this, "level12/H_gx_bj.png", mask->center() + Vec2(0, 80), {.name = "bg1"});
    // Grows a little past full size, to 1.05, and settles at 1.
    popIn(panel, {{0.1f, 1.05f}, {0.1f, 1}});
    addSprite(panel, "level12/H_gx_b.png", panel->center() - Vec2(0, 82));
    addButton(panel, "NewUi/music/tc_guanbi.png", panel->at(1, 1) - Vec2(50, 115), [this] { onQuitCallback(); },
              {.touchScale = 2, .z = 100});
    // Two full lines sit low enough in the header to pass under the close button.
    addLabel(panel, "thank_Creators", 33, panel->center() + Vec2(0, 385),
             {.align = HAlign::Center, .box = {650, 124}, .valign = VAlign::Bottom, .z = 10});
    addList(panel);

    Node* contribute =
        addButton(panel, "level12/H_gx_bt.png", {panel->getWidth() / 2, 68}, [this] { onMuiscClick(); }, {.z = 10});
    addCaption(contribute, "contribute_Works", 35, {.z = 10});
}

// The form becomes a child of this dialog, above all its other children, and the credits stay open
// beneath it.
void ThanksDialog::onMuiscClick() {
    addChild(OpinionDialog::create(), 1000);
    playClick();
}

void ThanksDialog::onQuitCallback() {
    playClick();
    // Comes last, because the removal may destroy the dialog.
    removeFromParent();
}
