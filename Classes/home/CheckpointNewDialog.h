// One run of the current new-user checkpoint, on a field of its own that is laid over the home scene.
//  - The first checkpoint counts as passed however the run ends.
//  - Every run ends on the newbie reward dialog, which leaves for another scene and so takes this dialog with it.
//  - When the checkpoint's song does not start, it removes itself and calls the remove callback.
#pragma once

#include "scene/Scene.h"

class BlocksLayer;

class CheckpointNewDialog : public Layer {
public:
    static CheckpointNewDialog* create() { return make<CheckpointNewDialog>(); }

    void onEnter() override;
    void onExit() override;

    /// Takes nothing or the dialog.
    PROPERTY(Callback<void(Ref*)>, RemoveCallback);
    /// The run moved the player on to a checkpoint that exists.
    READONLY(bool, IsPass, false);
    /// Kept for the owner; the field shows its score either way.
    PROPERTY(bool, ScoredLabelFlag, false);

private:
    void initView();
    void addField();
    void giveUp();
    BlocksLayer* getField() const;

    void onGameStart();
    void onGameOver();
    void addGameReliveDialog();
    void onReliveConfirmed(Ref* offer);
    void onReliveCanceled();
    void onPassGame();

    /// Moves the player on, unless an older checkpoint was replayed.
    void onPassCallback();
    void gameOverCallBack();
    void closeField();
    void addRewardDialog();

    int mReliveCount = 0;
    bool mIsGameOverShown = false;
};
