#include "app/CommandLine.h"
#include "app/Project1.h"
#include "app/Translations.h"
#include "shell/StartupTrace.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    lorven::startupMark("main");
    if (const std::optional<int> status = lorven::handleCommandLine(argc, argv))
        return *status;
    QApplication application(argc, argv);
    lorven::startupMark("application");
    // The translations belong to the application object: the command line's went with its own.
    lorven::installTranslations();
    lorven::startupMark("translations");
    // The other windows are made when the menu first shows one: the first frame and the memory of a
    // calculator that is only used for sums do not wait for them.
    lorven::Project1 project(lorven::Project1::AuxiliaryForms::WhenFirstShown);
    lorven::startupMark("event-loop");
    return application.exec();
}
