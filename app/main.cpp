#include "app/Project1.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    lorven::installTranslations();
    lorven::Project1 project;
    return application.exec();
}
