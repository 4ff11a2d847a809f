#pragma once
// The form: a top-level window whose layout, captions, colours, shortcut keys and event bindings
// come from its Qt Designer description, and whose handlers are methods of the form's class.
//
// Event bindings are dynamic properties in the description, as the handler's name:
//   "OnClick"    on a button or a menu action: the handler runs when it is clicked or triggered;
//   "OnKeyPress" on a control or on the form:   the handler gets each character typed into it;
//   "KeyPreview" (bool) on the form:            the form's OnKeyPress handler gets each character
//                                                typed into any of its controls, before the control.
// bindEvents() connects them through the guard, and fails loudly at start-up when a description
// names a handler the class does not have, or the class has a handler bound to nothing.
//
// The description also gives, and bindEvents() applies:
//   "OuterGeometry" (rect) on the form: the window's place and size, frame included;
//   "Color" (color) on the form:        the window's own surface, beneath its controls; the controls keep
//                                        the system's colours (the menu bar too);
//   font point sizes:                   at 96 dots per inch, as every place and size is, so a font of 8
//                                        points is 11 pixels high on every screen, scaled as the window is;
//   font families:                      drawn in their stand-in where one is set (FontStandIn.h).

#include "platform/HideAfterFrame.h"

#include <QChar>
#include <QColor>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace lorven {

class FontStandInWriter;

class TForm : public QMainWindow {
    Q_OBJECT
public:
    using ClickHandler = std::function<void(QObject* Sender)>;
    // A key press handler hears the typed character; the character goes on to the control as typed.
    using KeyPressHandler = std::function<void(QObject* Sender, QChar Key)>;

    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Makes the window visible, brings it to the front and activates it.
    void showForm();

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // A form other than the main one hides, on Qt 6.4's Wayland plugin, once its last frame is answered
    // (HideAfterFrame.cpp).
    void setVisible(bool visible) override;
#endif

    // Closing the main form ends the program; closing any other form only hides it.
    void setMainForm(bool main) { mainForm_ = main; }

    bool keyPreview() const;

    // Applies the outer place and size that the description gives as the window's geometry,
    // frame included, once the window system has told the frame's size.
    void applyOuterGeometry();

protected:
    template <typename Form> using ClickMember = void (Form::*)(QObject*);
    template <typename Form> using KeyPressMember = void (Form::*)(QObject*, QChar);

    template <typename Form>
    static std::map<QString, ClickHandler> clickHandlers(
        Form* form, std::initializer_list<std::pair<const char*, ClickMember<Form>>> table)
    {
        std::map<QString, ClickHandler> handlers;
        for (const auto& [name, member] : table)
            handlers.emplace(QString::fromLatin1(name), [form, member](QObject* sender) { (form->*member)(sender); });
        return handlers;
    }

    template <typename Form>
    static std::map<QString, KeyPressHandler> keyPressHandlers(
        Form* form, std::initializer_list<std::pair<const char*, KeyPressMember<Form>>> table)
    {
        std::map<QString, KeyPressHandler> handlers;
        for (const auto& [name, member] : table)
            handlers.emplace(QString::fromLatin1(name),
                [form, member](QObject* sender, QChar key) { (form->*member)(sender, key); });
        return handlers;
    }

    // Connects every binding of the description (see above) to its handler, through the guard.
    // Throws std::logic_error when the description and the handlers do not match.
    void bindEvents(
        const std::map<QString, ClickHandler>& clicks, const std::map<QString, KeyPressHandler>& keyPresses);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyDescribedFonts();
    void deliverCharacters(QObject* sender, const KeyPressHandler& handler, const QString& text);

    bool mainForm_ = false;
    bool outerGeometryApplied_ = false;
    QRect outerGeometry_;
    QColor colour_;
    KeyPressHandler formKeyPress_;
    std::map<QObject*, KeyPressHandler> controlKeyPress_;
    // From the form's making to its bindings: the fonts its description sets get their stand-ins.
    std::unique_ptr<FontStandInWriter> fontStandIns_;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // A form other than the main one only hides when it is closed.
    HideAfterFrame hideAfterFrame_{*this, [this] { QMainWindow::setVisible(false); }, [this] { return !mainForm_; }};
#endif
};

} // namespace lorven
