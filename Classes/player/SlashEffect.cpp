/*
 * Builds a clipping node shaped by the stencil, puts the light inside it and runs the sweep on the
 * light.
 */
#include "player/SlashEffect.h"

#include "app/Names.h"
#include "scene/Actions.h"
#include "scene/ClippingNode.h"
#include "scene/Sprite.h"

Sprite* createSlashOnNode(Node* node, const Slash& slash) {
    if (!node) return nullptr;
    Sprite* stencil = Sprite::create(slash.stencilImage);
    Sprite* shine = Sprite::create(slash.shineImage);
    // Checked before anything is added, so a failure leaves the node as it was.
    if (!stencil || !shine) return nullptr;

    stencil->setPosition(node->center());
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    node->addChild(clip, 0, nodeName::kSlashNode);

    const Vec2 start = node->at(0, 0.5f);
    // One light's width past the right edge, so that the light leaves the node completely.
    const Vec2 end(node->getWidth() + shine->getWidth(), start.y);
    shine->setPosition(start);
    shine->setOpacity(0);
    if (slash.fitHeight) shine->setScale(node->getHeight() / shine->getHeight());
    clip->addChild(shine);

    // The move back to `start` happens while the light is invisible, and each repetition needs it.
    // With the default times a cycle takes 1.33 seconds.
    const ActionPtr sweep = sequence(delay(slash.startDelay), moveTo(slash.fadeTime, start), fadeIn(slash.fadeTime),
                                     moveTo(slash.moveTime, end), fadeOut(slash.fadeTime), delay(slash.endDelay));
    shine->runAction(slash.repeat ? repeatForever(sweep) : sweep);
    return shine;
}
