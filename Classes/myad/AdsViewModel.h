#pragma once

#include <string>

#include "songs/BaseDataModel.h"

/// One house ad: an app of ours, with the pictures of its banner and its full-screen page.
class AdsViewModel : public BaseDataModel {
public:
    static constexpr int kHouseAd = 7;

    AdsViewModel() : BaseDataModel(kHouseAd) {}

    PROPERTY(std::string, AppName);
    /// What the store page is opened for.
    PROPERTY(std::string, AppId);
    PROPERTY(std::string, AppIcon);
    PROPERTY(std::string, BannerImg);
    PROPERTY(std::string, BannerEventShow);
    PROPERTY(std::string, BannerEventOpen);
    // A second banner, all three or none.
    PROPERTY(std::string, Banner2Img);
    PROPERTY(std::string, Banner2EventShow);
    PROPERTY(std::string, Banner2EventOpen);
    PROPERTY(std::string, FullImg);
    PROPERTY(std::string, FullEventShow);
    PROPERTY(std::string, FullEventOpen);
    PROPERTY(bool, IsPortrait, true);
};
