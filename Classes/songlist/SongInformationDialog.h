// The credits of the song being played, over the current background: its author, its producer, and a button for
// each of its pages on up to six outside services. Nothing opens it yet. Every touch is swallowed; only its close
// button closes it.
//  - The links come from the song list, which the server may replace, so only http and https addresses are offered.
#pragma once

#include "scene/Node.h"

class SongInformationDialog : public Node {
public:
    static SongInformationDialog* create() { return make<SongInformationDialog>(); }

    void onEnter() override;
    void onExit() override;

    void onFinishCallback() { removeFromParent(); }
    /// Opens the sender's name as a web address.
    void onUrl(Node* sender);

    /// Whether a link may be handed to the browser.
    static bool isWebAddress(std::string_view url);

private:
    void initView();
    void addBackground();
    /// Gives the panel.
    Node* addPanel();
    void addCredits(Node* panel);
    void addLinks(Node* panel);

    bool mIsBuilt = false;
};
