// What a screen's source file needs. Each add function makes a node, places it, adds it and returns it:
//
//     addModalMask(this);
//     auto* panel = addSprite(this, "shop/panel.png", winSize().center(), {.name = "bg1", .z = 1});
//     addLabel(panel, "shop_title", 47, panel->at(0.5f, 0.9f), {.color = {255, 197, 250}, .maxWidth = 500});
//     auto* buy = addButton(panel, "shop/button.png", panel->at(0.5f, 0.2f), [this] { onBuy(); }, {.once = true});
//     addCaption(buy, "buy", 40);
//     buy->runAction(pulse(0.3f, 1.05f));
//     popIn(panel);
//
// The fields of every options struct are in alphabetical order, which is the order to write them in.
#pragma once

#include <fmt/format.h>

#include "app/Names.h"
#include "app/StringTable.h"
#include "core/Text.h"
#include "gui/Effects.h"
#include "gui/Lettering.h"
#include "gui/Modal.h"
#include "gui/Motion.h"
#include "gui/Place.h"
#include "gui/Sprites.h"
#include "scene/Actions.h"
#include "scene/Director.h"
#include "shop/TextDialog.h"
