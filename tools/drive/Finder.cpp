/*
 * Finds nodes by walking the running scene from parent to child, which also gives the order of the
 * results. `findAll` splits a query at " > " and searches below the matches of the part before;
 * each part may end in a number that picks one match by its place on the screen. `describeTree`
 * applies the same tests of visibility and window.
 */
#include "Finder.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Text.h"
#include "scene/Director.h"

namespace Finder {
namespace {

bool isInWindow(const Node& node) {
    // A node without a size is only a holder: its position says nothing of where its content lies.
    return node.getContentSize() == Size() || Rect({}, winSize()).intersects(node.getWorldBounds());
}

void collect(Node& node, std::string_view word, std::vector<Node*>& found) {
    // An invisible node hides its whole subtree; one that is merely outside the window is passed
    // over, but its children are still searched.
    if (!node.isVisible()) return;
    const bool isCalled = node.getName() == word || node.getPicturePath() == word || node.getLabelText() == word;
    // When one root lies inside another, the same node is reached twice. It is kept once, or "#2"
    // would count it double.
    if (isCalled && isInWindow(node) && std::ranges::find(found, &node) == found.end()) found.push_back(&node);
    for (Node* child : node.getChildren()) collect(*child, word, found);
}

std::vector<Node*> nthInReadingOrder(std::vector<Node*> nodes, std::size_t nth) {
    std::ranges::stable_sort(nodes, {}, [](const Node* node) {
        const Vec2 center = node->getWorldBounds().center();
        // The vertical axis points up, so the negated height puts the top row first. Rounding
        // keeps a row together: centres at 300 800.2 and 100 799.8 both count as height 800, and
        // the one at 100 comes first.
        return std::pair(-std::round(center.y), center.x);
    });
    if (nth < 1 || nth > nodes.size()) return {};
    return {nodes[nth - 1]};
}

std::vector<Node*> findBelow(const std::vector<Node*>& roots, std::string_view word) {
    const auto mark = word.rfind('#');
    // For "b#2" `nth` is 2 and "b" is sought. A "#" at the very start is part of the name, and
    // "b#0" is sought as it is written.
    const int nth = mark == word.npos || mark == 0 ? 0 : Text::toInt(word.substr(mark + 1));
    std::vector<Node*> found;
    for (Node* root : roots) collect(*root, nth > 0 ? word.substr(0, mark) : word, found);
    return nth > 0 ? nthInReadingOrder(found, nth) : found;
}

void describe(const Node& node, int depth, std::string& text) {
    if (!node.isVisible()) return;
    std::string names = node.getName();
    if (const auto path = node.getPicturePath(); !path.empty() && path != names) names += fmt::format(" [{}]", path);
    if (const auto label = node.getLabelText(); !label.empty()) names += fmt::format(" {:?}", label);
    if (!names.empty() && isInWindow(node)) {
        const Rect bounds = node.getWorldBounds();
        // `depth` grows only for a node that gets a line, so holders without one add no indent.
        // The `substr` drops the leading space that is left when a node has a label but no name or
        // picture.
        text += fmt::format("{:{}}{} at {:.0f} {:.0f}, {:.0f} x {:.0f}\n", "", 2 * depth++,
                            names.substr(names.starts_with(' ')), bounds.center().x, bounds.center().y,
                            bounds.size.width, bounds.size.height);
    }
    for (const Node* child : node.getChildren()) describe(*child, depth, text);
}

}  // namespace

std::vector<Node*> findAll(std::string_view query) {
    constexpr std::string_view kBelow = " > ";
    if (!runningScene() || query.empty()) return {};
    std::vector<Node*> found{runningScene()};
    // Every round replaces the matches with those found below them; once the list is empty it
    // stays empty.
    for (auto end = query.find(kBelow); end != query.npos; end = query.find(kBelow)) {
        found = findBelow(found, query.substr(0, end));
        query.remove_prefix(end + kBelow.size());
    }
    return findBelow(found, query);
}

Node* find(std::string_view query) {
    const auto found = findAll(query);
    return found.empty() ? nullptr : found.back();
}

std::string describeTree() {
    std::string text;
    if (runningScene()) describe(*runningScene(), 0, text);
    return text;
}

}  // namespace Finder
