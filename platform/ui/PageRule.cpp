/*
 * Keeps one attribute of an object in step with the pages of controllers. Cases are collected
 * first, their conditions resolved to controllers and page indexes; start() then moves the rule
 * into shared storage owned by the change listeners. Every change evaluates all cases again.
 */
#include "ui/PageRule.h"

#include <algorithm>
#include <memory>
#include <set>

#include "anim/FileCache.h"
#include "anim/Values.h"
#include "ui/Component.h"

namespace ui {
namespace {

// Begins at the parent, so the object's own controllers are not considered, and the nearest
// component with that name wins.
Controller* findControllerAround(const Object& object, std::string_view name) {
    for (const Node* outer = object.getParent(); outer; outer = outer->getParent()) {
        const auto* component = dynamic_cast<const Component*>(outer);
        if (Controller* controller = component ? component->getController(name) : nullptr) return controller;
    }
    return nullptr;
}

}  // namespace

PageRule::PageRule(Object& object, std::string attribute, const std::string* fallback)
    : mObject(&object), mAttribute(std::move(attribute)) {
    // A case without tests always holds. Being the first, it is reached last by the backward
    // search in apply().
    if (fallback) mCases.push_back({.value = *fallback});
}

void PageRule::addCase(std::string_view condition, std::string value) {
    Case added{.value = std::move(value)};
    for (const std::string_view text : Values::split(condition)) added.tests.push_back(parseTest(text));
    // Without this check an empty condition would always hold and hide all cases before it.
    if (added.tests.empty()) throw Malformed("a condition on \"{}\" names no page", mAttribute);
    mCases.push_back(std::move(added));
}

PageRule::Test PageRule::parseTest(std::string_view text) const {
    const auto fields = Values::split(text, ":");
    // "c1:ask,done" gives the fields "c1" and "ask,done"; any other number of fields leaves the
    // controller null and throws below. The object must already have its parents by now.
    Test test{.controller = fields.size() == 2 ? findControllerAround(*mObject, fields[0]) : nullptr};
    if (!test.controller) throw Malformed("no controller for \"{}\"", text);
    for (const std::string_view page : Values::split(fields[1], ",")) {
        test.pages.push_back(test.controller->indexOf(page));
        if (test.pages.back() < 0) throw Malformed("unknown page in \"{}\"", text);
    }
    return test;
}

void PageRule::start() && {
    // A set, so that a controller named in several cases gets one listener.
    std::set<Controller*> controllers;
    for (const Case& each : mCases) {
        // Trying a value would leave it behind where there is nothing to return to.
        const bool canReturn = mCases.front().tests.empty();
        // With a fallback each value is tried on the object itself; the apply() at the end
        // replaces whatever the last trial left.
        if (canReturn && !mObject->setAttribute(mAttribute, each.value)) {
            throw Malformed("bad {}=\"{}\"", mAttribute, each.value);
        }
        for (const Test& test : each.tests) controllers.insert(test.controller);
    }

    const auto rule = std::make_shared<const PageRule>(std::move(*this));
    // The listeners share ownership of the rule, while the rule refers to object and controllers
    // weakly and so keeps neither alive.
    for (Controller* controller : controllers) controller->addChangeListener([rule] { rule->apply(); });
    rule->apply();
}

void PageRule::apply() const {
    const auto passes = [](const Test& test) {
        return test.controller && std::ranges::count(test.pages, test.controller->getSelectedIndex()) > 0;
    };
    // Searched from the back: if "c1:ask" and a later "c2:0" both hold, the value of "c2:0" is
    // used.
    const auto holding = std::find_if(mCases.rbegin(), mCases.rend(),
                                      [&](const Case& each) { return std::ranges::all_of(each.tests, passes); });
    if (!mObject || holding == mCases.rend()) return;

    // Without a fallback the values were not tried in start(), so a bad one first shows up here
    // and is logged.
    if (!mObject->setAttribute(mAttribute, holding->value)) {
        Log::badAsset(mObject->getName(), fmt::format("bad {}=\"{}\"", mAttribute, holding->value));
    }
    mObject->layOut();
}

}  // namespace ui
