#include "Dialogs.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

namespace vorsani {

namespace {
// Boxes open over the middle of the screen they belong to, wherever the pupil's eye is.
void showCentred(QDialog &box, QWidget *parent)
{
    box.show();
    const QWidget *anchor = parent ? parent->window() : nullptr;
    const QRect area = anchor ? anchor->geometry() : box.screen()->availableGeometry();
    box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
}
} // namespace

void QtDialogs::message(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    // A window manager cuts a title that is wider than its box; keep the box as wide as the title.
    const int titleWidth = QFontMetrics(box.font()).horizontalAdvance(title) * 3 / 2 + 80;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    showCentred(box, parent);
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
    // The program speaks Dutch, also on its buttons.
    box.setCancelButtonText(QStringLiteral("Annuleren"));
    showCentred(box, parent);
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
