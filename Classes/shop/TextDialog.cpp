/*
 * Builds a bubble around a text and gives it all its actions at once, so nothing has to be called
 * later to end it. showTip adds the node under a fixed name, and that name is how the next call
 * knows that a tip is still up.
 */
#include "shop/TextDialog.h"

#include "app/Names.h"
#include "gui/Lettering.h"
#include "gui/Place.h"
#include "scene/Actions.h"
#include "scene/Director.h"

namespace {
constexpr float kTextWidth = 430;
}

void TextDialog::setNodeString(std::string_view keyOrText, const TipStyle& style) {
    // Starts `rise` below the centre: the first move ends at the centre, and the second goes as
    // far above it.
    auto* bubble = addNineSlice(this, style.background, style.capInsets, {}, winSize().center() - Vec2(0, style.rise),
                                {.opacity = 0});
    auto* label =
        addLabel(bubble, keyOrText, style.fontSize, {},
                 {.align = style.alignLeft ? HAlign::Left : HAlign::Center, .box = {kTextWidth, 0}, .opacity = 0});
    // The text is wrapped first and the bubble sized to it: with the default padding, a text of
    // 200 by 60 gets a bubble of 320 by 110.
    bubble->setContentSize({label->getWidth() + style.padding.width, label->getHeight() + style.padding.height});
    label->setPosition(bubble->center());

    const auto fade = [&] { return sequence(fadeIn(style.fadeTime), delay(style.holdTime), fadeOut(style.fadeTime)); };
    const auto rise = [&] { return moveBy(style.fadeTime, {0, style.rise}); };
    bubble->runAction(spawn(fade(), sequence(rise(), delay(style.holdTime), rise())));
    // Bubble and label both start transparent, and each runs its own fade with the same times.
    label->runAction(fade());
    // Matches the length of the actions above, 2 * 0.5 + 0.5 = 1.5 seconds by default.
    runAction(sequence(delay(2 * style.fadeTime + style.holdTime), removeSelf()));
}

void showTip(Node* parent, std::string_view keyOrText, int zOrder, const TipStyle& style) {
    if (!parent || parent->getChildByName(nodeName::kTextDialog)) return;
    auto* tip = make<TextDialog>();
    parent->addChild(tip, zOrder, nodeName::kTextDialog);
    tip->setNodeString(keyOrText, style);
}
