#include "Dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace vorsani {

void QtDialogs::message(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

std::optional<QString> QtDialogs::prompt(QWidget *parent, const QString &title, const QString &label)
{
    QInputDialog box(parent);
    box.setObjectName(QStringLiteral("inputBox"));
    box.setWindowTitle(title);
    box.setLabelText(label);
    box.setTextValue(QString());
    box.setInputMode(QInputDialog::TextInput);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

namespace {
Dialogs *&current()
{
    static Dialogs *installed = nullptr;
    return installed;
}
} // namespace

Dialogs &dialogs()
{
    static QtDialogs real;
    return current() ? *current() : real;
}

void setDialogs(Dialogs *replacement)
{
    current() = replacement;
}

} // namespace vorsani
