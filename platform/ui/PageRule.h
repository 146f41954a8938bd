#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Controller.h"

namespace ui {

class Object;

/// One attribute of an object that follows the pages of controllers: the last case that holds sets it.
class PageRule {
public:
    /// Without a `fallback` the attribute stays as it is while no case holds.
    PageRule(Object& object, std::string attribute, const std::string* fallback);

    /// `condition` reads like "c1:ask,done c2:0". Throws Malformed when it names an unknown controller or page.
    void addCase(std::string_view condition, std::string value);

    /// Applies the rule now and after every change of a page. Throws Malformed when a value does not suit the object.
    void start() &&;

private:
    struct Test {
        WeakPtr<Controller> controller;
        std::vector<int> pages;
    };
    struct Case {
        std::vector<Test> tests;
        std::string value;
    };

    Test parseTest(std::string_view text) const;
    void apply() const;

    WeakPtr<Object> mObject;
    std::string mAttribute;
    std::vector<Case> mCases;
};

}  // namespace ui
