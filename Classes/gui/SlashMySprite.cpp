/*
 * Wraps a button in a sprite of the same size and runs an endless shine as the button's child, so
 * the shine moves along with it.
 */
#include "gui/SlashMySprite.h"

#include "gui/Place.h"
#include "scene/Actions.h"

SlashMySprite* SlashMySprite::createWithSpriteFrameName(const std::string& name, const std::string& slashFrameName,
                                                        ClickCallback callback) {
    auto* sprite = make<SlashMySprite>();
    // Must come before the init, which reads this name for the shine's picture.
    sprite->setSlashFrameName(slashFrameName);
    return sprite->initWithSpriteFrameName(name, std::move(callback)) ? sprite : nullptr;
}

bool SlashMySprite::initWithSpriteFrameName(const std::string& name, ClickCallback callback) {
    auto* button = MySprite::createWithSpriteFrameName(name, std::move(callback), EClickEffect::Grey);
    if (!button) return false;
    // center() and at() below measure this sprite, so it needs the button's size first.
    setContentSize(button->getContentSize());
    put(this, button, center());

    auto* slash = addSprite(button, mSlashFrameName, {}, {.opacity = 0, .scale = 0.7f});
    // The jump back to the top left happens while the shine is transparent; it then crosses in 0.4
    // seconds and rests for 2.
    slash->runAction(ambient(loop(moveTo(0.01f, at(0, 1)), fadeIn(0.01f), easeInOut(moveTo(0.4f, at(1, 0)), 0.8f),
                                  fadeOut(0.1f), delay(2))));
    return true;
}
