// Making and placing pictures and buttons in one line.
//  - The add functions never give null: a missing picture is reported and leaves an empty node.
//  - A node is named after its picture unless the options name it.
//  - With a null parent the node is made and placed, but not added.
#pragma once

#include <initializer_list>
#include <optional>

#include "gui/MySprite.h"
#include "scene/NineSlice.h"

/// Stands for the anchor that the node has anyway: the centre for pictures and text.
inline constexpr Vec2 kOwnAnchor{-1, -1};

/// What is left out stays as the node has it.
struct Placing {
    Vec2 anchor = kOwnAnchor;
    std::string_view name;
    std::optional<int> opacity;
    std::optional<float> rotation;
    std::optional<float> scale;
    std::optional<int> tag;
    Color tint = Color::White;
    bool visible = true;
    int z = 0;
};

struct ButtonPlacing {
    Vec2 anchor = kOwnAnchor;
    EClickEffect effect = EClickEffect::Shrink;
    std::string_view name;
    /// Takes a single click.
    bool once = false;
    std::optional<int> opacity;
    std::optional<float> scale;
    /// False in a scrolling list.
    bool swallow = true;
    std::optional<int> tag;
    /// The touch area, as a multiple of the picture.
    float touchScale = 1;
    bool visible = true;
    int z = 0;
};

namespace detail {
void put(Node* parent, Node& node, Vec2 position, const Placing& how);

/// The fields that the options of buttons and of text share with Placing.
Placing placingOf(const auto& how) {
    return {.anchor = how.anchor,
            .name = how.name,
            .opacity = how.opacity,
            .scale = how.scale,
            .tag = how.tag,
            .visible = how.visible,
            .z = how.z};
}
}  // namespace detail

/// Places and adds any node, and returns it. Null is skipped.
template <class T>
T* put(Node* parent, T* node, Vec2 position, const Placing& how = {}) {
    if (!node) return nullptr;
    // Through T, because a progress bar has an anchor of its own kind.
    if (how.anchor != kOwnAnchor) node->setAnchorPoint(how.anchor);
    detail::put(parent, *node, position, how);
    return node;
}

/// An empty node that groups others.
Node* addNode(Node* parent, Vec2 position = {}, const Placing& how = {});
Sprite* addSprite(Node* parent, std::string_view picture, Vec2 position, const Placing& how = {});
/// At the centre of its parent.
Sprite* addCentered(Node* parent, std::string_view picture, const Placing& how = {});
NineSlice* addNineSlice(Node* parent, std::string_view picture, const Rect& capInsets, Size size, Vec2 position,
                        const Placing& how = {});

MySprite* addButton(Node* parent, std::string_view picture, Vec2 position, ClickCallback onClick,
                    const ButtonPlacing& how = {});
/// A button without a picture.
MySprite* addTouchArea(Node* parent, Size size, Vec2 position, ClickCallback onClick, const ButtonPlacing& how = {});

// Arranging. Null and empty nodes are skipped.
void scaleToWidth(Node* node, float width);
/// The largest uniform scale at which the node fits into `size`.
void scaleToFit(Node* node, Size size);
/// Scales each axis so that the node is exactly `size`.
void stretchTo(Node* node, Size size);
/// Lines siblings up from left to right, `gap` apart, with the row's middle at `center`: an icon and its price.
void centerRow(std::initializer_list<Node*> nodes, Vec2 center, float gap);
