// The language choice: a full-screen list of the languages on offer. It builds itself on entering the stage.
#pragma once

#include "scene/Scene.h"

class TableViewCell;
class vkrUITableView;

class LanguageSetScene : public Layer {
public:
    static LanguageSetScene* create() { return make<LanguageSetScene>(); }

    void onEnter() override;

    /// Runs before the layer removes itself.
    PROPERTY(Callback<void(Node*)>, BackCallback);

private:
    void initView();
    void addTable();
    void addTitleBand();
    void _cellProcess(TableViewCell* cell);
    void onBackCallback();

    vkrUITableView* mTable = nullptr;
    bool mIsFirstFill = true;
};
