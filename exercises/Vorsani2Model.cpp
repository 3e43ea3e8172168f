#include "Vorsani2Model.h"

#include "Folders.h"
#include "RandomSource.h"

namespace vorsani {

namespace {

// Every order is a permutation of the rows, so each right answer stands once in the column.
constexpr std::array<std::array<int, Vorsani2Model::Rows>, 5> kOrders{{
    {1, 7, 2, 5, 9, 4, 0, 3, 6, 8},
    {3, 8, 4, 1, 2, 5, 9, 6, 0, 7},
    {6, 3, 9, 7, 4, 1, 5, 0, 8, 2},
    {8, 4, 0, 6, 3, 7, 2, 1, 5, 9},
    {4, 1, 8, 0, 7, 2, 6, 9, 3, 5},
}};

// Line Beginregel + 9 must still be one of lines 1 to 80.
constexpr int kStartLines = 71;
constexpr int kFieldsNeeded = 4;
constexpr int kPictures = 5;

} // namespace

Vorsani2Model::Vorsani2Model(QObject *parent)
    : QObject(parent)
{
}

QString Vorsani2Model::gap()
{
    return QStringLiteral(" - - - - - ");
}

QString Vorsani2Model::equals()
{
    return QStringLiteral("   =  ");
}

QString Vorsani2Model::checkTitle()
{
    return QStringLiteral("DE JUISTE OPLOSSINGEN.");
}

const std::array<int, Vorsani2Model::Rows> &Vorsani2Model::answerOrder(int n)
{
    return kOrders.at(static_cast<std::size_t>(n - 1));
}

bool Vorsani2Model::open(Richting richting)
{
    m_richting = richting;
    m_failure = DataFailure();
    // Every block of sentences "Nog eens" can draw is checked now, not in the middle of practice.
    m_failedLine = checkDataFile(exerciseDataPath(QStringLiteral("vorsani.txt")));
    if (m_failedLine.ok() && startSeries())
        return true;
    m_failure = DataFailure::of(m_failedLine, DataMoment::Opening);
    return false;
}

bool Vorsani2Model::startSeries()
{
    // Read first and change nothing until all ten lines are there: a failed read leaves no
    // half-filled exercise behind.
    std::array<Zin, Rows> zinnen;
    const int beginregel = KiesRegel(kStartLines);
    if (!readSentences(beginregel, zinnen))
        return false;

    setImg01(QStringLiteral("romeinen1.gif"));
    m_beginregel = beginregel;
    m_zinnen = zinnen;
    m_txtAntwoord = -1;
    m_magPlaatsen = true;
    m_score = 0;
    m_solutionsOpen = false;
    SchudAntwoorden();
    for (Antwoord &a : m_antwoorden)
        a.enabled = true;
    emit changed();
    emit sentencesShown();
    return true;
}

bool Vorsani2Model::readSentences(int beginregel, std::array<Zin, Rows> &zinnen)
{
    // No mixed direction here: everything but 1 asks for the decimal value.
    const bool naarLetters = m_richting == Richting::NaarRomeins;
    const QString file = exerciseDataPath(QStringLiteral("vorsani.txt"));
    for (int k = 0; k < Rows; ++k) {
        const DataLine line = LeesRegel(file, beginregel + k, kFieldsNeeded);
        if (!line.ok()) {
            m_failedLine = line;
            return false;
        }
        Zin &zin = zinnen[k];
        zin.lblZin1 = line.fields.at(naarLetters ? 0 : 2) + equals();
        zin.txtWoord = line.fields.at(naarLetters ? 1 : 3);
        zin.lblZin2 = gap();
        zin.Tag = Leeg;
        zin.imgVinkje = Mark::None;
        zin.markedWrong = false;
    }
    return true;
}

void Vorsani2Model::SchudAntwoorden()
{
    m_order = KiesRegel(static_cast<int>(kOrders.size()));
    const auto &rows = answerOrder(m_order);
    for (int k = 0; k < Rows; ++k) {
        m_antwoorden[k].Tag = rows[k];
        m_antwoorden[k].text = m_zinnen[rows[k]].txtWoord;
    }
}

bool Vorsani2Model::pickUp(int k)
{
    if (k < 0 || k >= Rows || !m_antwoorden[k].enabled)
        return false;
    m_txtAntwoord = k;
    emit changed();
    return true;
}

bool Vorsani2Model::canPlace(int i) const
{
    return m_magPlaatsen && i >= 0 && i < Rows && m_zinnen[i].lblZin2 == gap();
}

bool Vorsani2Model::place(int i)
{
    const int k = m_txtAntwoord;
    if (!canPlace(i) || k < 0 || !m_antwoorden[k].enabled)
        return false;
    Zin &zin = m_zinnen[i];
    zin.lblZin2 = m_antwoorden[k].text;
    zin.Tag = m_antwoorden[k].Tag;
    m_antwoorden[k].enabled = false;
    emit changed();
    return true;
}

void Vorsani2Model::check()
{
    if (!m_magPlaatsen)
        return; // checked already: the button is gone
    m_magPlaatsen = false;
    m_score = 0;
    for (int i = 0; i < Rows; ++i) {
        Zin &zin = m_zinnen[i];
        // Right exactly when the answer placed here was read for this row, whatever its text.
        const bool right = zin.Tag == i;
        zin.imgVinkje = right ? Mark::Juist : Mark::Fout;
        zin.markedWrong = !right;
        if (right)
            ++m_score;
    }
    // "Nog eens" appears only once the pupil has read and closed the solutions.
    m_solutionsOpen = true;
    emit changed();
    emit solutionsReady(checkText());
}

void Vorsani2Model::closeSolutions()
{
    if (!m_solutionsOpen)
        return;
    m_solutionsOpen = false;
    emit changed();
}

QString Vorsani2Model::checkText() const
{
    QStringList lines;
    for (const Zin &zin : m_zinnen)
        lines << zin.lblZin1 + zin.txtWoord;
    return QStringLiteral("De juiste oplossingen zijn :\n\n") + lines.join(QLatin1Char('\n'));
}

void Vorsani2Model::again()
{
    if (m_magPlaatsen || m_solutionsOpen)
        return;
    if (startSeries())
        return;
    m_failure = DataFailure::of(m_failedLine, DataMoment::DuringExercise);
    emit dataFailed(m_failure);
}

void Vorsani2Model::nextPicture()
{
    if (++m_beeldNummer > kPictures)
        m_beeldNummer = 1;
    setImg01(QStringLiteral("romeinen%1.gif").arg(m_beeldNummer));
}

void Vorsani2Model::setImg01(const QString &beeldName)
{
    m_img01 = beeldName;
    emit img01Changed(beeldName);
}

} // namespace vorsani
