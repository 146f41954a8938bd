// Sets how far the sight moves for a movement of the finger: a marker on a track chooses a whole step from -10 to 20,
// which can be tried at once in a test area. Only the close button stores it.
#pragma once

#include "scene/Node.h"

class Label;
class vkrUIProgressBar;

class SensitivityDialog : public Node {
public:
    static SensitivityDialog* create() { return make<SensitivityDialog>(); }
    /// Adds one to a full-screen node, unless it has one already.
    static void open(Node* parent);

    void onEnter() override;

private:
    void initView();
    void addTestArea(Node* panel);
    void addSlider(Node* panel);
    void dragMarker(float distance);
    void showStep();
    void onQuitCallback();

    int mStep = 0;
    vkrUIProgressBar* mBar = nullptr;
    Node* mMarker = nullptr;
    Label* mFactorLabel = nullptr;
};
