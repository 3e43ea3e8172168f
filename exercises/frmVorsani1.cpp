#include "frmVorsani1.h"

#include "Twips.h"
#include "Vorsani1Model.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorsani {

namespace {
const SeriesLayout kLayout{QRect(240, 1200, 4320, 420), 2640, 2520, 1080, QRect(4680, 0, 7335, 8415), true,
                           3840, 3960};
}

frmVorsani1 *frmVorsani1::open(Vorsani1Model &model, QWidget *parent)
{
    return openModel(model) ? new frmVorsani1(model, parent) : nullptr;
}

frmVorsani1::frmVorsani1(Vorsani1Model &model, QWidget *parent)
    : SeriesScreen(ScreenKind::Vorsani1, model, kLayout, QStringLiteral("Tik je antwoord in :"), parent)
    , m_model(model)
{
    lblAntwoord = label("lblAntwoord", QString(), twRect(240, 1680, 4155, 540), 18, true);
    lblAntwoord->setFrameShape(QFrame::Box);
    lblAntwoord->setAlignment(Qt::AlignCenter);
    lblAntwoord->setAutoFillBackground(true);
    QPalette p = lblAntwoord->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0)); // a read-back, not a second box to type in
    p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    lblAntwoord->setPalette(p);

    cmdWissen = button("cmdWissen", QStringLiteral("Wissen"), twRect(240, 2400, 1695, 855));
    connect(cmdWissen, &QPushButton::clicked, this, [this] {
        m_model.cmdWissen_Click();
        txtAntwoord->setFocus();
    });
    refresh();
}

void frmVorsani1::refresh()
{
    SeriesScreen::refresh();
    showFitted(lblAntwoord, m_model.lblAntwoord(), 18, lblAntwoord->width() - 8);
    cmdWissen->setVisible(m_model.juistShown());
    cmdWissen->setEnabled(m_model.juistShown());
}

} // namespace vorsani
