#pragma once
// The interface's languages besides Russian, as the build lists them (translations/languages.cmake):
// the name of each one's catalogue, with the name a user's settings give it.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace lorven::support {

struct InterfaceLanguage {
    QString catalogue; // "pt_BR"
    QString userLanguage; // "pt-BR"
};

inline QList<InterfaceLanguage> translatedInterfaceLanguages()
{
    QList<InterfaceLanguage> languages;
    for (const QString& entry : QString::fromLatin1(LORVEN_INTERFACE_LANGUAGES).split(u','))
        languages.append({entry.section(u':', 0, 0), entry.section(u':', 1)});
    return languages;
}

} // namespace lorven::support
