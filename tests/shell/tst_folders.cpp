// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Folders.h"
#include "Pictures.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace vorsani;

// The program folder holds pictures, help texts and sounds; the working folder music and exercise data.
class TestFolders : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function. The two temporary folders are members and last
    // as long as the test object, so a picture saved by one test is still there for the next; only
    // the program folder and the process-wide working folder are set anew.
    void init()
    {
        m_startDir = QDir::currentPath();
        QVERIFY(m_program.isValid() && m_working.isValid());
        QDir(m_program.path()).mkpath("Beeld");
        setProgramFolder(m_program.path());
        QVERIFY(QDir::setCurrent(m_working.path()));
    }
    void cleanup()
    {
        // An empty name brings back the default, the executable's own folder, which the last test
        // checks.
        setProgramFolder(QString());
        QDir::setCurrent(m_startDir);
    }

    void eachAssetFromItsBase()
    {
        const QString program = m_program.path();
        // Read back from QDir instead of m_working, because the system may report the same folder
        // under another spelling, for example with a symbolic link resolved.
        const QString working = QDir::currentPath();
        QVERIFY(program != working);
        QCOMPARE(beeldPath("rome2.jpg"), program + "/Beeld/rome2.jpg");
        QCOMPARE(helpDataPath("Help3.txt"), program + "/Data/Help3.txt");
        QCOMPARE(effectPath("blip.wav"), program + "/Geluid/blip.wav");
        QCOMPARE(musicPath("start.mid"), working + "/Geluid/start.mid");
        QCOMPARE(exerciseDataPath("vorsani.txt"), working + "/Data/vorsani.txt");
    }

    void workingFolderIsReadAtEachCall()
    {
        QTemporaryDir other;
        QVERIFY(QDir::setCurrent(other.path()));
        QCOMPARE(exerciseDataPath("vorsani2.txt"), QDir::currentPath() + "/Data/vorsani2.txt");
        QCOMPARE(beeldPath("x.gif"), m_program.path() + "/Beeld/x.gif");
    }

    void pictureComesFromTheProgramFolder()
    {
        QImage red(8, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(m_program.path() + "/Beeld/rome2.jpg", "JPG"));
        QLabel area;
        area.resize(80, 80);
        loadPicture(&area, "rome2.jpg");
        QVERIFY(area.hasScaledContents()); // stretched over the whole area
        // The label stretches while painting, so the pixmap it holds keeps the 8 by 4 of the file
        // although the area is 80 by 80.
        QCOMPARE(area.pixmap().size(), QSize(8, 4));

        loadPicture(&area, "weg.gif");
        QVERIFY(area.pixmap().isNull()); // a missing picture leaves the area empty
    }

    void realProgramFolderIsBesideTheExecutable()
    {
        setProgramFolder(QString());
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_working;
    QString m_startDir;
};

// Makes the QApplication that the QLabel and applicationDirPath() need before a test runs.
QTEST_MAIN(TestFolders)
#include "tst_folders.moc"
