#include "tests/support/TextOverflow.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// How far the rectangle text reaches beyond room on each axis (the larger side).
Overflow beyond(const QRectF& text, const QRectF& room)
{
    Overflow result;
    result.x = std::max({0.0, room.left() - text.left(), text.right() - room.right()});
    result.y = std::max({0.0, room.top() - text.top(), text.bottom() - room.bottom()});
    return result;
}

// Where a single line of text is laid out in room with the alignment, as the styles place it.
QRectF placedText(const QFontMetricsF& metrics, const QRectF& room, Qt::Alignment alignment, const QString& text)
{
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    const Qt::Alignment horizontal = QStyle::visualAlignment(Qt::LeftToRight, alignment) & Qt::AlignHorizontal_Mask;
    qreal x = room.left();
    if (horizontal & Qt::AlignHCenter)
        x = room.left() + (room.width() - size.width()) / 2;
    else if (horizontal & Qt::AlignRight)
        x = room.right() - size.width();
    qreal y = room.top();
    if (alignment & Qt::AlignVCenter)
        y = room.top() + (room.height() - size.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y = room.bottom() - size.height();
    return QRectF(QPointF(x, y), size);
}

} // namespace

QRectF textRect(QWidget* widget)
{
    const QFontMetricsF metrics(widget->font());
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
        const QRectF contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return placedText(metrics, contents, Qt::AlignCenter, button->text());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const int margin = label->margin();
        const QRectF contents = QRectF(label->contentsRect()).adjusted(margin, margin, -margin, -margin);
        return placedText(metrics, contents, label->alignment(), label->text());
    }
    return {};
}

qreal coveredTextWidth(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    const QRectF text = textRect(widget);
    if (parent == nullptr || text.isEmpty())
        return 0;
    // The part of the text the control shows, where its parent has it.
    const QRectF shown = text.intersected(QRectF(widget->rect())).translated(widget->pos());
    // The siblings made after it are drawn over it; each hides a stretch of the text across.
    QList<std::pair<qreal, qreal>> hidden;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        auto* sibling = qobject_cast<QWidget*>(siblings[i]);
        if (sibling == nullptr || !sibling->isVisible() || sibling->isWindow())
            continue;
        const QRectF over = shown.intersected(QRectF(sibling->geometry()));
        if (!over.isEmpty())
            hidden.append({over.left(), over.right()});
    }
    std::sort(hidden.begin(), hidden.end());
    qreal width = 0;
    qreal reached = shown.left();
    for (const auto& [left, right] : hidden) {
        width += std::max<qreal>(0, right - std::max(left, reached));
        reached = std::max(reached, right);
    }
    return width;
}

Overflow textOverflow(QWidget* widget)
{
    // The text is cut off by the control's own edges.
    const QRectF edges = QRectF(widget->rect());
    if (qobject_cast<QPushButton*>(widget) != nullptr || qobject_cast<QLabel*>(widget) != nullptr)
        return beyond(textRect(widget), edges);
    const QFontMetricsF metrics(widget->font());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A line edit shows one line of its font; its text scrolls, so only the height can fall short.
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        const QRectF room = QRectF(edit->rect())
                                .adjusted(frame, frame, -frame, -frame)
                                .marginsRemoved(QMarginsF(edit->textMargins()));
        const QRectF line = placedText(metrics, room, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("0"));
        return {0, beyond(line, room).y};
    }
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        // The titles stand in a row; the last one must end inside the bar.
        QRect titles;
        for (QAction* action : bar->actions())
            titles |= bar->actionGeometry(action);
        return beyond(QRectF(titles), edges);
    }
    if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        // The guide has no scroll bars: what lies below the viewport is not seen. Count in lines, so
        // that a line height that differs by a fraction of a pixel does not add up over the page.
        QTextDocument* document = text->document();
        const qreal lineHeight = QFontMetricsF(document->defaultFont()).lineSpacing();
        const qreal hidden = document->size().height() - text->viewport()->height();
        return {std::max<qreal>(0, document->idealWidth() - text->viewport()->width()),
            std::max<qreal>(0, std::ceil(hidden / lineHeight))};
    }
    return {};
}

QList<std::pair<QString, qreal>> coveredCaptionWidths(QWidget* window)
{
    QList<std::pair<QString, qreal>> widths;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if ((qobject_cast<QPushButton*>(widget) || qobject_cast<QLabel*>(widget)) && widget->isVisibleTo(window)
            && !widget->objectName().isEmpty())
            widths.append({widget->objectName(), coveredTextWidth(widget)});
    return widths;
}
