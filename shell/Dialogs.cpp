#include "Dialogs.h"

#include "Look.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>

namespace vorsani {

namespace {

// A box opens over the middle of its window (of the screen without one), wherever the pupil's
// eye is. It is placed as it is shown, before the window system maps it: showing it earlier to
// measure it would cost the box its modality.
// Some window managers give a box a minimise button; minimised, a box that blocks every window
// would be out of sight with no task bar to bring it back. It comes straight back instead.
template <typename Box>
class CentredBox final : public Box {
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent *event) override
    {
        Box::showEvent(event); // a message box settles its size here
        const QWidget *anchor = this->parentWidget();
        const QRect area = anchor ? anchor->geometry() : this->screen()->availableGeometry();
        this->move(area.center() - QPoint(this->width() / 2, this->height() / 2));
    }

    void changeEvent(QEvent *event) override
    {
        Box::changeEvent(event);
        if (event->type() != QEvent::WindowStateChange || !(this->windowState() & Qt::WindowMinimized))
            return;
        QTimer::singleShot(0, this, [this] {
            this->setWindowState(this->windowState() & ~Qt::WindowMinimized);
            this->raise();
            this->activateWindow();
        });
    }
};

// The window a box belongs to: it keeps the box in front of that window.
QWidget *ownerOf(QWidget *parent)
{
    return parent ? parent->window() : nullptr;
}

// Waits until the box is closed. While it waits, no window takes a click or a key, whatever the
// window system does. A box whose window is destroyed under it goes with that window: the
// guard then says so, and nothing is left to free twice.
bool waitFor(const QPointer<QDialog> &box)
{
    box->setWindowModality(Qt::ApplicationModal);
    const int result = box->exec();
    return !box.isNull() && result == QDialog::Accepted;
}

} // namespace

void QtDialogs::message(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    auto *box = new CentredBox<QMessageBox>(icon == Icon::Exclamation ? QMessageBox::Warning
                                                                      : QMessageBox::Information,
                                            title, text, QMessageBox::Ok, ownerOf(parent));
    const QPointer<QDialog> guard(box);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setFont(Font::arial(9)); // grows with the screens
    if (fitFactor() != 1.0) {
        // The style's icon keeps its own size; it grows with the text, drawn afresh at that size.
        const QStyle::StandardPixmap kind = icon == Icon::Exclamation ? QStyle::SP_MessageBoxWarning
                                                                      : QStyle::SP_MessageBoxInformation;
        const int side = qRound(box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box) * fitFactor());
        box->setIconPixmap(box->style()->standardIcon(kind, nullptr, box).pixmap(QSize(side, side)));
    }
    // A window manager cuts a title that is wider than its box; keep the box as wide as the title.
    const int titleWidth = QFontMetrics(box->font()).horizontalAdvance(title) * 3 / 2 + px(80);
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    waitFor(guard);
    delete guard.data();
}

std::optional<QString> QtDialogs::prompt(QWidget *parent, const QString &title, const QString &label)
{
    auto *box = new CentredBox<QInputDialog>(ownerOf(parent));
    const QPointer<QDialog> guard(box);
    box->setObjectName(QStringLiteral("inputBox"));
    box->setFont(Font::arial(9));
    box->setWindowTitle(title);
    box->setLabelText(label);
    box->setTextValue(QString());
    box->setInputMode(QInputDialog::TextInput);
    // The program speaks Dutch, also on its buttons.
    box->setCancelButtonText(QStringLiteral("Annuleren"));
    std::optional<QString> answer;
    if (waitFor(guard))
        answer = box->textValue();
    delete guard.data();
    return answer;
}

template <>
Dialogs &Seam<Dialogs>::production()
{
    static QtDialogs real;
    return real;
}

} // namespace vorsani
