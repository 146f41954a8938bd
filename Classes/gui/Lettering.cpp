/*
 * Builds both kinds of label through one template, addStyled(), which sets limits, effects and
 * colour before put() places the result. Captions go through addOnButton() first, which works out
 * the position and the width limit from the button's size. shareFontSize() works on finished
 * labels and measures them again at each change of language.
 */
#include "gui/Lettering.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/Names.h"

namespace {

template <class T>
T* addStyled(Node* parent, std::string_view text, float fontSize, Vec2 position, const Lettering& how) {
    T* label = T::create(text, fontSize, how.box, how.align, how.valign);
    // Zero means no limit, which is also what a caption on a null button ends up with.
    if (how.maxWidth > 0) label->setMaxWidth(how.maxWidth);

    const bool hasOutline = how.outline.width > 0;
    const bool hasShadow = how.shadow.color.a > 0;
    if (hasOutline) label->enableOutline(how.outline.color, how.outline.width);
    if (hasShadow) label->enableShadow(how.shadow.color, how.shadow.offset);
    // A tint would colour the outline and the shadow as well.
    if (hasOutline || hasShadow) {
        label->setTextColor(how.color);
    } else {
        label->setColor(how.color);
    }
    return put(parent, label, position, detail::placingOf(how));
}

template <class T>
T* addOnButton(Node* button, std::string_view text, float fontSize, Lettering how) {
    const Size face = button ? button->getContentSize() : Size();
    // Rounded ends take more room the taller the button is.
    const float margins = std::min(face.height / 2, face.width / 5);
    // A limit given by the caller is kept, even one wider than the face.
    if (how.maxWidth == 0) how.maxWidth = face.width - margins;
    how.align = HAlign::Center;
    return addStyled<T>(button, text, fontSize, face.center(), how);
}

}  // namespace

MultiLangLabelTTF* addLabel(Node* parent, std::string_view key, float fontSize, Vec2 position, const Lettering& how) {
    return addStyled<MultiLangLabelTTF>(parent, key, fontSize, position, how);
}

MySelfLabelTTF* addText(Node* parent, std::string_view text, float fontSize, Vec2 position, const Lettering& how) {
    return addStyled<MySelfLabelTTF>(parent, text, fontSize, position, how);
}

void shareFontSize(Node* owner, const std::vector<MultiLangLabelTTF*>& labels) {
    // The sizes the labels came with are kept, because setFontSize() below overwrites them and a
    // later, shorter language must be able to grow back. The RefPtr keeps each label alive for as
    // long as the observer holds this list.
    std::vector<std::pair<RefPtr<MultiLangLabelTTF>, float>> ownSizes;
    for (MultiLangLabelTTF* label : labels) {
        if (label) ownSizes.emplace_back(label, label->getFontSize());
    }
    const auto fit = [ownSizes] {
        float shared = std::numeric_limits<float>::max();
        for (const auto& [label, size] : ownSizes) {
            // In the language now chosen, whichever of the observers of its change has run first.
            label->updateView(label->getLocalStringKey());
            // Back to its own size before measuring; otherwise the result of the last fit would
            // cap this one.
            label->setFontSize(size);
            shared = std::min(shared, label->getShownFontSize());
        }
        // Two labels of size 40, of which one is shown at 31, both get 31. A label whose own size
        // is smaller than the shared one is not enlarged.
        for (const auto& [label, size] : ownSizes) label->setFontSize(std::min(size, shared));
    };
    fit();
    // Without an owner the sizes are fitted this once and do not follow the language.
    if (owner) owner->observe(notice::kNotifyLanguage, fit);
}

MultiLangLabelTTF* addCaption(Node* button, std::string_view key, float fontSize, const Lettering& how) {
    return addOnButton<MultiLangLabelTTF>(button, key, fontSize, how);
}

MySelfLabelTTF* addCaptionText(Node* button, std::string_view text, float fontSize, const Lettering& how) {
    return addOnButton<MySelfLabelTTF>(button, text, fontSize, how);
}

BitmapLabel* addBitmapText(Node* parent, std::string_view font, std::string_view text, Vec2 position,
                           const Placing& how) {
    return put(parent, BitmapLabel::create(font, text), position, how);
}
