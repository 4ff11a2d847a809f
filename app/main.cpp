#include "app/CommandLine.h"
#include "app/Project1.h"
#include "app/StartupTrace.h"
#include "app/Translations.h"
#include "platform/DroppedWarnings.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char* argv[])
{
    lorven::startupMark("main");
    // One heap for every thread: besides the main thread, only Qt's event reader and the cue player's
    // threads allocate, a little, and a heap of their own each would keep some 100 KB more resident.
    mallopt(M_ARENA_MAX, 1);
    lorven::dropQtWarnings();
    if (const std::optional<int> status = lorven::handleCommandLine(argc, argv))
        return *status;
    QApplication application(argc, argv);
    lorven::startupMark("application");
    // The translations belong to the application object: the command line's went with its own.
    lorven::installTranslations();
    lorven::startupMark("translations");
    lorven::Project1 project;
    lorven::startupMark("event-loop");
    return application.exec();
}
