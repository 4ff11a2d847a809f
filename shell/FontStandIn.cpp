#include "shell/FontStandIn.h"

#include <QList>

#include <utility>

namespace lorven {

namespace {

// A handful at most (the forms name one family), looked up once per described font.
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

} // namespace lorven
