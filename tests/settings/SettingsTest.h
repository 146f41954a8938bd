// The settings page as the home scene opens it, with openers' callbacks that note each call.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/Names.h"
#include "gui/Kit.h"
#include "java/Links.h"
#include "settings/SettingActions.h"
#include "settings/SettingLayer.h"
#include "support/GameTest.h"

class SettingsTest : public GameTest {
protected:
    SettingsTest() {
        Links::setOpener([this](const std::string& url) { return opened.push_back(url), true; });
    }

    /// A new page on the running scene, its rows slid in; the one before is closed.
    SettingLayer* openPage() {
        if (page) page->removeFromParent();
        page = SettingActions::createPage();
        const auto note = [this](std::string what) {
            return
                [this, what](Node* sender) { calls.push_back(sender == page.get() ? what : what + " without page"); };
        };
        page->setBackCallback(note("back"));
        page->setLanguageCallback(note("language"));
        page->setRatingCallback(note("rating"));
        page->setFeedbackCallback(note("feedback"));
        show(page.get(), 110);
        drive.wait(1);
        return page.get();
    }

    /// Counts the posts of a notification from now on.
    int& count(const char* notice) {
        int& posts = postsOf.emplace_back(0);
        show(Node::create())->observe(notice, [&posts] { ++posts; });
        return posts;
    }

    RefPtr<SettingLayer> page;
    std::vector<std::string> calls;
    /// What the player's browser was asked to open.
    std::vector<std::string> opened;

private:
    std::deque<int> postsOf;
};
