/*
 * Picks a picture for the current language, from a file or from a sprite sheet, and picks again at
 * each language notice. The creators set the mode and the name before showCurrentLanguage(), which
 * reads both.
 */
#include "app/MultiLangSprite.h"

#include "app/MultiLanguageManager.h"
#include "app/Names.h"
#include "core/Text.h"

MultiLangSprite* MultiLangSprite::createWithFileNameFormat(const std::string& format) {
    auto* sprite = make<MultiLangSprite>();
    sprite->setFileNameFormat(format);
    return sprite->showCurrentLanguage() ? sprite : nullptr;
}

MultiLangSprite* MultiLangSprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = make<MultiLangSprite>();
    sprite->setIsUsingSpriteCache(true);
    sprite->setSpriteFrameName(frameName);
    return sprite->showCurrentLanguage() ? sprite : nullptr;
}

MultiLangSprite::MultiLangSprite() {
    observe(notice::kNotifyLanguage, [this] { showCurrentLanguage(); });
}

bool MultiLangSprite::showCurrentLanguage() {
    // Without such a frame setPicture() is not called, and the present picture stays.
    if (mIsUsingSpriteCache) return SpriteFrameCache::find(mSpriteFrameName) && setPicture(mSpriteFrameName);
    // In German, "a/%s/b.png" becomes "a/german/b.png".
    return setPicture(Text::fill(mFileNameFormat, MultiLanguageManager::getInstance()->getCurLanguageString()));
}
