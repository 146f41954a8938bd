// The house ads: up to three of our own apps, read once from "data/ads_list.json", and which of them shows next as
// a banner and as a full-screen page. Both turns go round the list and are stored, so they go on after a restart.
//  - The file is a JSON array of objects. Only its first three elements are read; an element that is no object,
//    lacks a required text or has an empty "android_id" is skipped, and still counts as read.
//  - Without entries the turns give null. Without the file the stored turns are not read either.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/Property.h"
#include "core/Ref.h"

class AdsViewModel;

class AdsViewManager : public Ref {
public:
    static constexpr char kListFile[] = "data/ads_list.json";
    static constexpr int kMaxAds = 3;

    static AdsViewManager* getInstance();

    READONLY(int, AdsCount, 0);
    /// Within 0 and the slots; the turns and lookups skip a slot that holds no entry.
    void setAdsCount(int count) { mAdsCount = std::clamp(count, 0, kMaxAds); }
    PROPERTY(int, CurBannerAdsIndex, 0);
    PROPERTY(int, CurFullAdsIndex, 0);

    /// Reads the list, once.
    bool init(std::string_view listFile = kListFile);

    AdsViewModel* getNextBannerAds();
    AdsViewModel* getNextFullAds();
    /// The first entry of that id or name, or null.
    AdsViewModel* getAdsById(const std::string& id) const;
    AdsViewModel* getAdsByName(const std::string& name) const;
    /// Null out of range.
    AdsViewModel* getAds(int index) const;

private:
    void readList(std::string_view listFile);
    /// Gives the entry of the stored turn and moves the turn on.
    AdsViewModel* takeTurn(int& index, std::string_view key);

    std::array<RefPtr<AdsViewModel>, kMaxAds> mAds;
};
