#include "forms/FontStandIn.h"

#include <QChildEvent>
#include <QEvent>
#include <QFont>

#include <utility>

namespace lorven {

namespace {

// A handful at most (the forms name one family), looked up once per font set.
QList<std::pair<QString, QString>>& standIns()
{
    static QList<std::pair<QString, QString>> table;
    return table;
}

} // namespace

void setFontStandIn(const QString& described, const QString& standIn)
{
    for (auto& [family, drawn] : standIns()) {
        if (family.compare(described, Qt::CaseInsensitive) == 0) {
            drawn = standIn;
            return;
        }
    }
    standIns().append({described, standIn});
}

QString drawnFontFamily(const QString& family)
{
    // Font family names are compared without case, as Qt's font database does.
    for (const auto& [described, standIn] : standIns())
        if (described.compare(family, Qt::CaseInsensitive) == 0)
            return standIn;
    return family;
}

FontStandInWriter::FontStandInWriter(QWidget* window)
{
    if (!standIns().isEmpty())
        watch(window);
}

FontStandInWriter::~FontStandInWriter()
{
    for (const QPointer<QWidget>& widget : std::as_const(watched_))
        if (widget)
            widget->removeEventFilter(this);
}

void FontStandInWriter::watch(QWidget* widget)
{
    widget->installEventFilter(this);
    watched_.append(widget);
}

bool FontStandInWriter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        // A control made under a watched one: sent while the control is made, before it is given a font.
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            watch(static_cast<QWidget*>(child));
    } else if (event->type() == QEvent::FontChange) {
        // Sent as the font is set, once it has gone down to the controls under it, before anything
        // made later lays out a text in it. Only a font that names its family is rewritten; the rest
        // inherit the rewritten one. Setting the rewritten font sends this event once more, then a no-op.
        auto* widget = static_cast<QWidget*>(watched);
        QFont font = widget->font();
        if (widget->testAttribute(Qt::WA_SetFont)
            && (font.resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved))) {
            const QString drawn = drawnFontFamily(font.family());
            if (drawn != font.family()) {
                font.setFamilies({drawn});
                widget->setFont(font);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lorven
