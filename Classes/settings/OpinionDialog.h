// The feedback form: the player ticks one of seven topics, and the Java part composes an e-mail about it. The close and
// send buttons do nothing while the panel is opening or closing.
#pragma once

#include <array>

#include "scene/Scene.h"

class MySprite;

class OpinionDialog : public Layer {
public:
    static OpinionDialog* create() { return make<OpinionDialog>(); }

    bool init() override;

private:
    /// Topics count from 1.
    static constexpr int kTopicCount = 7, kNoTopic = 0;

    void addHeader();
    void addTopics();
    void addSubmitButton();
    void showChoice();
    void onConfirmClick(int topic);
    void onHide();
    void onSubmit();
    void closeAfter(Callback<> lastStep);

    Node* mPanel = nullptr;
    std::array<Node*, kTopicCount> mTicks{};
    MySprite* mSubmitButton = nullptr;
    Node* mSubmitLabel = nullptr;
    int mTopic = kNoTopic;
};
