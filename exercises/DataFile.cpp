#include "DataFile.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <cmath>
#include <random>

namespace vorsani {

namespace {

// A uniform generator that reseeds from a fine clock, so two draws in the same
// millisecond still differ.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource() { reseed(); }

    void reseed() override
    {
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
        m_engine.seed(seq);
    }

    double next() override
    {
        // 53 random bits scaled by 2^-53: strictly below 1.
        return std::ldexp(static_cast<double>(m_engine() >> 11), -53);
    }

private:
    std::mt19937_64 m_engine;
};

RandomSource *g_fake = nullptr;

ClockRandomSource &production()
{
    static ClockRandomSource source;
    return source;
}

QString shownName(const QString &file)
{
    return QDir::toNativeSeparators(file);
}

DataLine failure(DataLine::Error error, QString message)
{
    DataLine line;
    line.error = error;
    line.message = std::move(message);
    return line;
}

} // namespace

RandomSource &randomSource()
{
    return g_fake ? *g_fake : production();
}

void setRandomSource(RandomSource *fake)
{
    g_fake = fake;
}

int KiesRegel(int n)
{
    Q_ASSERT(n >= 1 && n <= 32767);
    if (n < 1)
        return 1;
    RandomSource &source = randomSource();
    for (;;) {
        source.reseed();
        // Widened before the bound check; the line number itself fits in 16 bits.
        const double drawn = std::floor(source.next() * n) + 1.0;
        if (drawn >= 1.0 && drawn <= n)
            return static_cast<qint16>(drawn);
    }
}

double Rnd()
{
    return randomSource().next();
}

DataLine LeesRegel(const QString &file, int r, int minFields)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return failure(DataLine::Error::FileMissing,
                       QStringLiteral("Het bestand %1 ontbreekt of kan niet gelezen worden.\n"
                                      "De oefening kan niet beginnen.")
                           .arg(shownName(file)));
    }

    QByteArray text;
    bool found = false;
    for (int line = 1; r >= 1 && !in.atEnd(); ++line) {
        QByteArray read = in.readLine();
        if (in.error() != QFileDevice::NoError)
            break;
        if (line == r) {
            text = std::move(read);
            found = true;
            break;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        return failure(DataLine::Error::FileMissing,
                       QStringLiteral("Het bestand %1 kan niet gelezen worden.\n"
                                      "De oefening kan niet beginnen.")
                           .arg(shownName(file)));
    }
    if (!found) {
        return failure(DataLine::Error::FileTooShort,
                       QStringLiteral("Het bestand %1 is te kort: regel %2 ontbreekt.\n"
                                      "De oefening kan niet beginnen.")
                           .arg(shownName(file), QString::number(r)));
    }

    // The line end belongs to no field: LF, or CR LF as the files are shipped.
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);

    // The files are single-byte text; Latin-1 maps every byte and never fails.
    DataLine result;
    result.fields = QString::fromLatin1(text).split(QLatin1Char('|'));
    if (result.fields.size() < minFields) {
        return failure(DataLine::Error::TooFewFields,
                       QStringLiteral("In het bestand %1 heeft regel %2 te weinig velden: "
                                      "de oefening heeft er %3 nodig.\n"
                                      "De oefening kan niet beginnen.")
                           .arg(shownName(file), QString::number(r), QString::number(minFields)));
    }
    return result;
}

QString dataErrorTitle()
{
    return QStringLiteral("Oefengegevens ontbreken");
}

QString dataErrorTitle(DataLine::Error error)
{
    return error == DataLine::Error::TooFewFields ? QStringLiteral("Fout in de oefengegevens") : dataErrorTitle();
}

QString dataErrorText(const DataLine &line, DataMoment moment)
{
    // The reader's message still ends with the opening's words; say what happens now instead.
    static const QString opening = QStringLiteral("\nDe oefening kan niet beginnen.");
    QString what = line.message;
    if (what.endsWith(opening))
        what.chop(opening.size());
    return what + (moment == DataMoment::Opening ? opening
                                                 : QStringLiteral("\nDe oefening stopt hier: je gaat terug naar het hoofdmenu."));
}

} // namespace vorsani
