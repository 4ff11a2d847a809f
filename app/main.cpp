#include "app/CommandLine.h"
#include "app/Project1.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = lorven::handleCommandLine(argc, argv))
        return *status;
    QApplication application(argc, argv);
    // The translations belong to the application object: the command line's went with its own.
    lorven::installTranslations();
    lorven::Project1 project;
    return application.exec();
}
