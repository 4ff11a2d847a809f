#pragma once
// Labels whose description marks them "AutoSize" show their whole text: their places and widths are
// those measured with the window font, and where the font that stands in for it is wider, the label
// grows to the right instead of cutting off its last letters.

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace lorven {

inline void growAutoSizeLabels(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->property("AutoSize").toBool())
            continue;
        label->ensurePolished(); // the style polishes it now, not when it is first shown
        const int textWidth = label->sizeHint().width();
        if (textWidth > label->width())
            label->resize(textWidth, label->height());
    }
}

} // namespace lorven
