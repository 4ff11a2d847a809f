#pragma once
// What the window tests share: the running program, and a watch over error boxes that answers each
// box, records its title, text and icon, and turns a box nobody expected into a test failure
// instead of a hung test run.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace lorven {
class Project1;
class TForm1;
} // namespace lorven

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat textFormat = Qt::AutoText;
    QStringList buttons;
};

class BoxWatch : public QObject {
public:
    BoxWatch();

    // Runs the action; answers (OK) every box it opens and returns them in order. whileOpen, when
    // given, runs while the box is open, before it is answered.
    QList<SeenBox> expectBoxes(const std::function<void()>& action,
                               const std::function<void()>& whileOpen = nullptr);

    // Boxes that appeared outside expectBoxes since the last call; they were answered.
    QStringList takeUnexpected();

private:
    void poll();

    QTimer timer_;
    bool expecting_ = false;
    QList<SeenBox> seen_;
    QStringList unexpected_;
    std::function<void()> whileOpen_;
};

// The program as it starts: all four windows, the main one shown and active.
std::unique_ptr<lorven::Project1> startProgram();

// Waits until the window is the active one; false when it never becomes so.
bool waitActive(QWidget* window);
