#pragma once
// The program: its settings, its cue player and its four windows, created in the order
// Form1, Form3, Form2, Form4. Form1 is the main window and is shown at once; the window icon and the
// cues wait until its first frame is drawn. This is the one place that knows all four windows: it gives
// the main window the three windows its menu shows, and the quadratic equation window the main display
// (the main window's own field) and the main window to bring to the front.

#include "core/Cues.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lorven {

class TForm1;
class TForm2;
class TForm3;
class TForm4;

// The sound cues, played by the cue library (liblorven_cues.so, with libcanberra and what it needs),
// which open() loads once the main window's first frame is out, or the first cue asked for before that.
// The cue files are looked for relative to the program: share/lorven/cues beside its bin folder where it
// is installed, cues/ beside it in the build tree. When the library cannot be loaded the program runs on
// and a cue is the desktop's default beep.
class DeferredCues final : public CueSink {
public:
    DeferredCues();
    ~DeferredCues() override;
    void play(Cue cue) override;
    // Loads the library and makes the player, which reads the cue files' lengths and connects to the
    // sound server on a thread of its own; once. False when the library cannot be loaded.
    bool open();
    bool isOpen() const { return player_ != nullptr; }
    // The player the library made, null before open() (for the tools that watch it).
    CueSink* player() const { return player_.get(); }

    // The folder of the cue files for a program in programDirectory.
    static QString cueDirectory(const QString& programDirectory);

private:
    std::unique_ptr<CueSink> player_;
    bool tried_ = false;
};

class Project1 final : public QObject {
    Q_OBJECT
public:
    Project1();
    ~Project1() override;

    DeferredCues& cues() { return cues_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets the window icon and loads the cues, once; called after the main window's first frame.
    void afterFirstFrame();

    bool firstFrameDone_ = false;
    DeferredCues cues_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm4> form4_;
};

// Settings of the whole application that come before the first window: the stand-in for the
// window font where it is missing, the decimal separator, and the focus announced before the caret.
void prepareApplication();

// The program's icon for its windows, in every size; set once the main window's first frame is out.
void setProgramIcon();

} // namespace lorven
