/*
 * Makes a label and gives it the current language's font once, at creation; updateView() later
 * changes only the text.
 */
#include "app/MySelfLabelTTF.h"

#include "app/MultiLanguageManager.h"

MySelfLabelTTF* MySelfLabelTTF::create(std::string_view text, float fontSize, Size dimensions, HAlign horizontal,
                                       VAlign vertical) {
    auto* label = make<MySelfLabelTTF>(text, fontSize, dimensions, horizontal, vertical);
    label->setFontName(MultiLanguageManager::getInstance()->getLanguageFont());
    return label;
}
