#pragma once
// A window's edit field seen as a text field of the commands.

#include "core/TextField.h"

#include <QLineEdit>

namespace lorven {

class LineEditField final : public TextField {
public:
    explicit LineEditField(QLineEdit* edit) : edit_(edit) { }
    std::string text() const override { return edit_->text().toStdString(); }
    void setText(const std::string& text) override { edit_->setText(QString::fromStdString(text)); }

private:
    QLineEdit* edit_;
};

} // namespace lorven
