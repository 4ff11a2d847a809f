#pragma once
// The program: its settings, its cue player and its four windows, created in the order
// Form1, Form3, Form2, Form4. Form1 is the main window and is shown at once; the other three come
// hidden, in their first state, in that order, when its menu first shows one of them; the window icon and the cues wait
// until its first frame is drawn. This is the one place that knows all four windows: it gives the main window the three
// windows its menu shows, and the quadratic equation window the main display (the main window's own field) and the main
// window to bring to the front.

#include "cues/DeferredCues.h"

#include <QObject>

#include <memory>

namespace lorven {

class TForm1;
class TForm2;
class TForm3;
class TForm4;

class Project1 final : public QObject {
    Q_OBJECT
public:
    Project1();
    ~Project1() override;

    // The program's cue sink, which loads the cue library after the first frame; for the tests and tools
    // that watch the player it makes in the running program.
    DeferredCues& cues() { return cues_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes Form3, Form2 and Form4 and hands them to the main window, once.
    void makeAuxiliaryForms();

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
