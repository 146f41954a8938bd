// A gun or a skin in the shop. It ends in an Equip button or in the mark of the item in use, and a tap anywhere on it
// counts as one on its button. A list is a plain node that holds a selection frame and rows, stacked from the bottom.
#pragma once

#include <string>

#include "scene/Sprite.h"

class ShopRow : public Sprite {
public:
    /// What the nodes of a row are called; the row's own name ends in its item's id.
    struct Names {
        const char* row;
        const char* icon;
        const char* iconBackground;
    };
    static constexpr Names kGun{"Gun", "gunIcon", "gunIconBg"};
    static constexpr Names kSkin{"Skin", "skinIcon", "skinIconBg"};

    struct Item {
        int id;
        std::string picture;
        std::string name;
    };

    static Node* createList();
    /// The height of the centre of the top row; 0 without rows.
    static float topY(const Node& list);
    /// Above the list's other rows.
    static ShopRow* add(Node& list, const Names& names, const Item& item, Callback<> onEquip);
    static ShopRow* find(const Node* list, int id);

    /// The row in use takes the list's frame, with a click and a pulse when that comes from another row.
    void setInUse(bool inUse);

private:
    void addItem(const Names& names, const Item& item);
    void addEquipButton();
    void addInUseMarks();
    void takeFrame();
    void onTap();

    Callback<> mOnEquip;
    Node* mIcon = nullptr;
    bool mIsInUse = false;
};
