// What the interface language costs at start-up (QBENCHMARK; a measurement, not a test): choosing the
// language and loading the program's and Qt's translations, and making the four windows with their texts
// looked up in them, beside the same windows with the texts as written.
#include "app/Project1.h"
#include "app/Translations.h"
#include "tests/support/DataRow.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>

using namespace lorven;

class TranslationsBench : public QObject {
    Q_OBJECT

    static void rows()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        dataRow("C (Russian as written, Qt's Russian)", QStringList{"C"});
        dataRow("ru-RU (Qt's Russian)", QStringList{"ru-RU", "ru"});
        dataRow("en-US (the program's English)", QStringList{"en-US", "en"});
    }

private slots:
    void install_translations_data() { rows(); }
    void install_translations()
    {
        QFETCH(QStringList, uiLanguages);
        QBENCHMARK { installTranslations(uiLanguages); }
    }

    void make_the_windows_data()
    {
        rows();
        dataRow("no translation loaded", QStringList());
    }
    void make_the_windows()
    {
        QFETCH(QStringList, uiLanguages);
        if (uiLanguages.isEmpty()) {
            installTranslations({QStringLiteral("C")});
            const auto translators = QCoreApplication::instance()->findChildren<QTranslator*>();
            for (QTranslator* translator : translators)
                QCoreApplication::removeTranslator(translator);
        } else {
            installTranslations(uiLanguages);
        }
        QBENCHMARK { Project1 project; }
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TranslationsBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "TranslationsBench.moc"
