#pragma once
// How far a control's caption reaches beyond the room the control gives it, measured as the styles lay
// the text out: a button's contents rectangle, a label's contents, a line edit's one line, the menu bar's
// row of titles, the guide's page.

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <utility>

class QWidget;

// How far a control's text reaches beyond the room the control gives it, in logical pixels; 0 when it
// fits. Both directions are measured separately.
struct Overflow {
    qreal x = 0;
    qreal y = 0;
};

// The overflow of the widget's text; {0, 0} for a kind of control that is not measured.
Overflow textOverflow(QWidget* widget);

// Where a button's or a label's caption is laid out in it, in its own coordinates; empty for another
// kind of control.
QRectF textRect(QWidget* widget);

// How much of the width of a button's or a label's caption, where the control shows it, the controls
// drawn over it (its later siblings) hide; 0 for another kind of control.
qreal coveredTextWidth(QWidget* widget);

// coveredTextWidth of each named button and label that the window shows, by the control's name.
QList<std::pair<QString, qreal>> coveredCaptionWidths(QWidget* window);

// How much of each caption of the buttons and labels of the windows given (each by its name) the
// controls drawn over it hide, by "window/control"; only named controls that their window shows.
template <typename Window> QMap<QString, qreal> coveredCaptions(const QList<std::pair<QString, Window*>>& windows)
{
    QMap<QString, qreal> covered;
    for (const auto& [windowName, window] : windows)
        for (const auto& [controlName, width] : coveredCaptionWidths(window))
            covered[windowName + u'/' + controlName] = width;
    return covered;
}
