/*
 * Logs the text, then builds a panel around a label, puts it in the running scene in place of the
 * previous toast and lets it fade out and remove itself. Without a scene or a text, only the log
 * line remains.
 */
#include "java/Toast.h"

#include "core/Log.h"
#include "scene/Actions.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/NineSlice.h"

namespace {

constexpr char kName[] = "toast";
constexpr int kZOrder = 1000000;
constexpr float kFontSize = 28;
constexpr float kMaxTextWidth = 540;
constexpr Size kPadding{88, 56};
constexpr float kFadeSeconds = 0.2f;

Label* createText(const std::string& text) {
    Label* label = Label::create(text, kFontSize, {}, HAlign::Center);
    // Only a wider text gets a fixed width, so the panel fits short ones closely: a label 200 wide
    // makes a panel of 288.
    if (label->getWidth() > kMaxTextWidth) label->setDimensions({kMaxTextWidth, 0});
    return label;
}

}  // namespace

void showToast(const std::string& text) {
    Log::info("toast: {}", text);
    Scene* scene = runningScene();
    if (!scene || text.empty()) return;

    Label* label = createText(text);
    const Size size{label->getWidth() + kPadding.width, label->getHeight() + kPadding.height};
    Node* panel = NineSlice::create("system/toast.png", {40, 40, 8, 8}, size);
    if (!panel) return;
    label->setPosition(panel->center());
    panel->addChild(label);
    panel->setPosition(winSize().at(0.5f, 0.2f));
    // Comes after the panel is known to exist, so a failed one leaves the old toast up.
    scene->removeChildByName(kName);
    scene->addChild(panel, kZOrder, kName);

    // One line stays for 2.5 seconds, three lines for 4.5, besides the two fades.
    const float readingSeconds = 1.5f + static_cast<float>(label->getLineCount());
    for (Node* node : {panel, static_cast<Node*>(label)}) {
        node->setOpacity(0);
        node->runAction(sequence(fadeIn(kFadeSeconds), delay(readingSeconds), fadeOut(kFadeSeconds), removeSelf()));
    }
}
