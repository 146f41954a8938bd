/*
 * Keeps the key of a label and looks its text up again at each language notice. updateView() uses
 * the same handler, so a new key and a new language take one path.
 */
#include "app/MultiLangLabelTTF.h"

#include "app/MultiLanguageManager.h"
#include "app/Names.h"
#include "app/StringTable.h"

MultiLangLabelTTF* MultiLangLabelTTF::create(std::string_view key, float fontSize, Color color) {
    auto* label = create(key, fontSize);
    label->setColor(color);
    return label;
}

MultiLangLabelTTF::MultiLangLabelTTF(std::string_view key, float fontSize, Size dimensions, HAlign horizontal,
                                     VAlign vertical)
    : Label(getLocalStringOrText(key), fontSize, dimensions, horizontal, vertical), mLocalStringKey(key) {
    // Read once, at construction: a language change replaces the text and leaves this font.
    setFontName(MultiLanguageManager::getInstance()->getLanguageFont());
    observe(notice::kNotifyLanguage, &MultiLangLabelTTF::onLanguageNotified);
}

void MultiLangLabelTTF::updateView(std::string_view key) {
    mLocalStringKey = key;
    onLanguageNotified();
}

void MultiLangLabelTTF::onLanguageNotified() {
    setString(getLocalStringOrText(mLocalStringKey));
}
