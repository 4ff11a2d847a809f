#include "cues/DeferredCues.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace lorven {

DeferredCues::DeferredCues() = default;
DeferredCues::~DeferredCues() = default;

QString DeferredCues::cueDirectory(const QString& programDirectory)
{
    const QDir program(programDirectory);
    const QString installed = QDir::cleanPath(program.filePath(QStringLiteral(LORVEN_CUE_DATA_DIR)));
    const QString buildTree = program.filePath(QStringLiteral("cues"));
    return QFileInfo(installed).isDir() || !QFileInfo(buildTree).isDir() ? installed : buildTree;
}

bool DeferredCues::open()
{
    if (tried_)
        return player_ != nullptr;
    tried_ = true;
    // By name first: from the build tree (the program's run path), or already loaded; then where it is
    // installed, relative to the program. dlopen() is called from here, in the program, so that the
    // program's own run path is searched.
    const QByteArray file = QByteArrayLiteral(LORVEN_CUE_LIBRARY_FILE);
    const QDir installed(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(LORVEN_CUE_LIBRARY_DIR)));
    QStringList failures;
    // Beside the program comes last: the build tree, where a sanitizer's dlopen does not use the
    // program's run path.
    const QDir beside(QCoreApplication::applicationDirPath());
    for (const QByteArray& candidate : {file, QFile::encodeName(installed.filePath(QString::fromLatin1(file))),
             QFile::encodeName(beside.filePath(QString::fromLatin1(file)))}) {
        void* library = dlopen(candidate.constData(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            failures << QString::fromLocal8Bit(dlerror());
            continue;
        }
        using OpenPlayer = CueSink* (*)(const char*);
        if (auto openPlayer = reinterpret_cast<OpenPlayer>(dlsym(library, "lorven_open_cue_player"))) {
            const QByteArray cues = QFile::encodeName(cueDirectory(QCoreApplication::applicationDirPath()));
            player_.reset(openPlayer(cues.constData()));
            return player_ != nullptr;
        }
        failures << QString::fromLocal8Bit(dlerror());
    }
    // The program is installed incompletely: said once, on the terminal that started it.
    qWarning("The sound cues are off: %s", qPrintable(failures.join(QStringLiteral("; "))));
    return false;
}

void DeferredCues::play(Cue cue)
{
    if (open())
        player_->play(cue);
    else
        QApplication::beep();
}

} // namespace lorven
