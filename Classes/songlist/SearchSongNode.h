// A one-line box for the words to look for, and a search button that calls the finish callback. The song list reads
// the words of its child "mSearchSongNode". Nothing creates the box yet.
//  - A touch in the box takes the keyboard and puts the cursor where it fell; a touch elsewhere lets the keyboard go.
//    The box claims no touch.
#pragma once

#include "scene/Node.h"

class Label;
class NineSlice;
class TextField;

class SearchSongNode : public Node {
public:
    static SearchSongNode* create() { return make<SearchSongNode>(); }

    void onEnter() override;

    /// Empty when there is no box yet.
    std::string getSongString() const;
    void setAttachWithIME(bool attach);
    bool isAttachedWithIME() const;
    /// Takes nothing, or a null sender.
    void setFinishCallback(Callback<void(Ref*)> callback) { mFinishCallback = std::move(callback); }

private:
    void initView();
    void onSongString() { mFinishCallback(nullptr); }
    void onTouchDown(Vec2 location);
    int cursorAt(Vec2 location) const;

    RefPtr<NineSlice> mBackground;
    RefPtr<TextField> mTextField;
    RefPtr<Label> mHint;
    bool mIsAttached = false;
    Callback<void(Ref*)> mFinishCallback;
};
