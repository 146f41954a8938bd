/*
 * Hands out the game's house ads in rotation, from a JSON list that is read when the single
 * instance is first asked for. Entries are checked one by one, and those that pass fill the front
 * of a fixed array. Banners and full-screen ads walk the same array, each with its own turn, and
 * each turn is stored so that the rotation carries on after a restart. The pointers handed out are
 * borrowed: the manager keeps the ads.
 */
#include "myad/AdsViewManager.h"

#include <optional>

#include "io/Files.h"
#include "io/Json.h"
#include "io/Store.h"
#include "myad/AdsViewModel.h"

namespace {

// Each key holds the index of the ad to show next, not of the one shown last.
constexpr char kBannerIndexKey[] = "banner_index";
constexpr char kFullIndexKey[] = "full_index";

/// The member's text, or nothing when it is absent or no string.
std::optional<std::string> textOf(const Json::Value& entry, std::string_view key) {
    const Json::Value member = entry[key];
    if (!member.isString()) return std::nullopt;
    return member.asString();
}

/// Null for an element that cannot be an entry.
RefPtr<AdsViewModel> readEntry(const Json::Value& entry) {
    if (!entry.isObject()) return nullptr;
    const auto id = textOf(entry, "android_id");
    const auto name = textOf(entry, "name");
    const auto banner = textOf(entry, "banner_img");
    const auto bannerShow = textOf(entry, "event_banner_show");
    const auto bannerOpen = textOf(entry, "event_banner_open");
    const auto full = textOf(entry, "full_img");
    const auto fullShow = textOf(entry, "event_full_show");
    const auto fullOpen = textOf(entry, "event_full_open");
    // One missing or non-text member refuses the whole entry. Only the id must also be non-empty;
    // the other texts may be empty.
    if (!id || id->empty() || !name || !banner || !bannerShow || !bannerOpen || !full || !fullShow || !fullOpen)
        return nullptr;

    auto model = makeRef<AdsViewModel>();
    model->setAppId(*id);
    model->setAppName(*name);
    // Optional: an entry without an icon is kept, with an empty text in its place.
    model->setAppIcon(textOf(entry, "icon").value_or(""));
    model->setBannerImg(*banner);
    model->setBannerEventShow(*bannerShow);
    model->setBannerEventOpen(*bannerOpen);
    const auto banner2 = textOf(entry, "banner2_img");
    const auto banner2Show = textOf(entry, "event_banner2_show");
    const auto banner2Open = textOf(entry, "event_banner2_open");
    // The second banner is taken whole or not at all, so its picture never comes without its two
    // event names.
    if (banner2 && banner2Show && banner2Open) {
        model->setBanner2Img(*banner2);
        model->setBanner2EventShow(*banner2Show);
        model->setBanner2EventOpen(*banner2Open);
    }
    model->setFullImg(*full);
    model->setFullEventShow(*fullShow);
    model->setFullEventOpen(*fullOpen);
    const Json::Value portrait = entry["portrait"];
    // Anything but a JSON true counts as false, a missing member included.
    model->setIsPortrait(portrait.isBool() && portrait.asBool());
    return model;
}

}  // namespace

AdsViewManager* AdsViewManager::getInstance() {
    // The static's initialiser runs once, so the list is read a single time here and the instance
    // is never deleted.
    static AdsViewManager* instance = [] {
        auto* manager = new AdsViewManager;
        manager->init();
        return manager;
    }();
    return instance;
}

bool AdsViewManager::init(std::string_view listFile) {
    // A game without house ads leaves their turns alone.
    if (!Files::exists(listFile)) return true;
    readList(listFile);
    mCurBannerAdsIndex = Store::getInt(kBannerIndexKey, 0);
    mCurFullAdsIndex = Store::getInt(kFullIndexKey, 0);
    return true;
}

void AdsViewManager::readList(std::string_view listFile) {
    const Json::Value list = Json::load(listFile, Files::kTextLimit);
    // A file that holds no array leaves the list empty, and the getters then return null.
    if (!list.isArray()) return;
    for (std::size_t i = 0; i < list.size() && i < mAds.size(); ++i) {
        // Refused entries leave no gap: a good, a bad and a good one fill places 0 and 1. The
        // lookups rely on places 0 to mAdsCount - 1 being filled.
        if (RefPtr<AdsViewModel> model = readEntry(list.at(i)); model && mAdsCount < kMaxAds)
            mAds[mAdsCount++] = std::move(model);
    }
}

AdsViewModel* AdsViewManager::getNextBannerAds() {
    return takeTurn(mCurBannerAdsIndex, kBannerIndexKey);
}

AdsViewModel* AdsViewManager::getNextFullAds() {
    return takeTurn(mCurFullAdsIndex, kFullIndexKey);
}

// Returns the ad whose turn it is and moves the turn on, in the member and in the store, whether
// or not the caller goes on to show the ad. With three ads, index 2 returns the last one and
// stores 0. An index left over from a longer list, say 5, counts as 0: it returns the first ad and
// stores 1.
AdsViewModel* AdsViewManager::takeTurn(int& index, std::string_view key) {
    const int current = index >= 0 && index < mAdsCount ? index : 0;
    const int next = current + 1 < mAdsCount ? current + 1 : 0;
    index = next;
    Store::setInt(key, next);
    return getAds(current);
}

AdsViewModel* AdsViewManager::getAds(int index) const {
    return index >= 0 && index < mAdsCount ? mAds[index].get() : nullptr;
}

// If two entries share an id, the earlier one in the list is found.
AdsViewModel* AdsViewManager::getAdsById(const std::string& id) const {
    for (int i = 0; i < mAdsCount; ++i) {
        if (mAds[i] && mAds[i]->getAppId() == id) return mAds[i];
    }
    return nullptr;
}

AdsViewModel* AdsViewManager::getAdsByName(const std::string& name) const {
    for (int i = 0; i < mAdsCount; ++i) {
        if (mAds[i] && mAds[i]->getAppName() == name) return mAds[i];
    }
    return nullptr;
}
