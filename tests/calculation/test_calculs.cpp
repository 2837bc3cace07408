// The results window during and after runs on the generated database: the tables it shows,
// their colours and fixed rows, the progress, the toolbar, and stopping a run.
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <malloc.h>

#include "Systeme.h"
#include "calculation/Calculs.h"
#include "calculation/Dialog.h"
#include "calculation/GrilleFlex.h"
#include "calculation/Molarite.h"
#include "calculation/Phys.h"
#include "equilibrium/ResultsWindow.h"
#include "shell/Fenetres.h"
#include "shell/FermerTout.h"
#include "shell/Langue.h"

using namespace zorvane;
using FenetreCalculs = zorvane::fenetres::Calculs;

namespace {
const std::map<std::string, double> UnMoleArgon{{"A 1   ", 1.0}};

// The table shows its last rows, with the fixed column beside those same rows and the fixed
// rows above the same columns.
bool DernieresLignesEnVue(GrilleFlex* g)
{
    const int enBas = g->rowAt(g->viewport()->height() - 1);
    if (enBas >= 0 && enBas < g->rowCount() - 2)
        return false;
    const QPoint milieu = g->viewport()->rect().center();
    for (const QTableView* fixe : g->findChildren<QTableView*>()) {
        if (fixe->height() == g->viewport()->height() && fixe->width() < g->viewport()->width()
            && fixe->rowAt(milieu.y()) != g->rowAt(milieu.y()))
            return false;
        if (fixe->width() == g->viewport()->width() && fixe->height() < g->viewport()->height()
            && fixe->columnAt(milieu.x()) != g->columnAt(milieu.x()))
            return false;
    }
    return true;
}
} // namespace

class TestCalculs : public QObject {
    Q_OBJECT

    std::shared_ptr<RecordingMessages> messages;
    QTemporaryDir dossier;
    Phys* phys = nullptr;
    QString fichier;

    // The conditions typed and "Suite (Calculs)" pressed; the citation dialog is then shown.
    void Saisir(const QStringList& pressions, const QString& tmin, const QString& tmax, const QString& pas)
    {
        phys = &static_cast<Phys&>(Fenetres::Afficher("Phys"));
        phys->Pression->clear();
        for (const QString& p : pressions) {
            phys->Pression->setEditText(p);
            phys->ajoute->click();
        }
        phys->Text1[3]->setText(tmin);
        phys->Text1[0]->setText(tmax);
        phys->Text1[1]->setText(pas);
        messages->files.push_back(fichier.toStdString());
        phys->Command1->click();
        phys->Command6->click();
        messages->shown.clear();
    }

    Dialog& dialog() { return static_cast<Dialog&>(Fenetres::Charger("Dialog")); }
    FenetreCalculs& calculs() { return static_cast<FenetreCalculs&>(Fenetres::Charger("Calculs")); }

private Q_SLOTS:
    void initTestCase()
    {
        if (!essai::BaseGeneree())
            QSKIP("the generated compound database is not built");
    }

    void init()
    {
        messages = essai::EnregistrerMessages();
        IndexLangue = 0;
        Options = OptionFlags{};
        fichier = dossier.filePath("resultats.txt");
        QFile::remove(fichier);
        essai::Selectionner({" e", "A "}, UnMoleArgon);
    }

    void cleanup()
    {
        FermerTout();
        Fenetres::Decharger("Dialog");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tablesFilledWhileTheProgressMoves()
    {
        // The tables are redrawn at most ten times a second; each percent of progress below is
        // held 3 ms, so the run lasts long enough for redraws whatever the engine's speed.
        Saisir({"101325", "2e5"}, "300", "20000", "20");
        constexpr int points = (20000 - 300) / 20 + 1;
        FenetreCalculs& fenetre = calculs();
        auto* liste = &static_cast<Molarite&>(Fenetres::Charger("Molarite"));
        std::vector<int> progres, lignes;
        bool derniereVue = false;  // the newest rows in view while the table is longer than the view
        connect(fenetre.ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) {
            progres.push_back(v);
            GrilleFlex* g = fenetre.MSFlexGrid1;
            lignes.push_back(g->rowCount());
            const int enBas = g->rowAt(g->viewport()->height() - 1);
            derniereVue = derniereVue || (g->rowCount() > 50 && (enBas < 0 || enBas >= g->rowCount() - 2));
            QTest::qSleep(3);
            QVERIFY(!dialog().OKButton->isEnabled() && !dialog().CancelButton->isEnabled());
            QVERIFY(!phys->Isochore->isEnabled() && !phys->Nonreactif->isEnabled() && !phys->Adiabatique->isEnabled());
            QVERIFY(!liste->Command1->isEnabled() && !liste->Command7->isEnabled());
        });
        dialog().OKButton->click();
        QVERIFY(messages->shown.empty());
        QVERIFY(fenetre.isVisible());

        QVERIFY(progres.size() > 50);
        QVERIFY(std::is_sorted(progres.begin(), progres.end()));
        QCOMPARE(progres.back(), 100);
        // Rows were shown before the end of the run, the newest in view.
        QVERIFY(std::any_of(lignes.begin(), lignes.end(),
                            [&](int n) { return n > 3 && n < fenetre.MSFlexGrid1->rowCount(); }));
        QVERIFY(derniereVue);
        // and they stay in view once the run is over
        QVERIFY(DernieresLignesEnVue(fenetre.MSFlexGrid1));

        // Below the three fixed rows: the rows of the first pressure, an empty row, those of the
        // second, an empty row.
        GrilleFlex* g = fenetre.MSFlexGrid1;
        const int especes = Systeme.NbEspeces;
        QCOMPARE(g->columnCount(), 10 + especes);
        QCOMPARE(g->rowCount(), 3 + points + 1 + points + 1);
        QCOMPARE(g->FixedRows(), 3);
        QCOMPARE(g->FixedCols(), 1);
        QCOMPARE(g->Texte(0, 0), QString("  T  "));
        QCOMPARE(g->Texte(1, 3), QString("(J/(K.kg)"));
        QCOMPARE(g->Texte(3, 0), QString("300"));
        QCOMPARE(g->Texte(2 + points, 0), QString("20000"));
        QVERIFY(g->Texte(3 + points, 0).isEmpty());
        QCOMPARE(g->Texte(4 + points, 1), QString("2.0000E+05"));
        QVERIFY(g->Texte(g->rowCount() - 1, 0).isEmpty());
        QCOMPARE(g->Fond(5, 4), QColor(100, 255, 100));
        QCOMPARE(g->Fond(1, 10), QColor(255, 255, 100));
        QVERIFY(g->Texte(0, 10).startsWith("G "));
        QVERIFY(fenetre.MSFlexGrid3->isHidden());
        QVERIFY(fenetre.MSFlexGrid2->isHidden());
        QVERIFY(!FichierResultats.is_open());
        QCOMPARE(essai::Lignes(fichier).size(), std::size_t(g->rowCount()));

        // The run is over and its file closed: "I agree" starts nothing more.
        QVERIFY(!dialog().OKButton->isEnabled());
        dialog().OKButtonClick();
        QCOMPARE(g->rowCount(), 3 + 2 * (points + 1));
        QVERIFY(phys->Command6->isEnabled() && phys->Isochore->isEnabled());
        QVERIFY(liste->Command1->isEnabled() && liste->Command7->isEnabled());
    }

    // With the speed of sound the 99 % pass comes first, into a table never shown: the main table
    // shows its rows while it runs, with the progress saying which pass it is, then the main
    // pass's rows.
    void rowsOfBothPassesShownAsTheyCome()
    {
        Options.CalculCeleriteSon = true;
        Saisir({"101325"}, "300", "20000", "20");
        FenetreCalculs& fenetre = calculs();
        bool vus99 = false, vusPrincipale = false;
        connect(fenetre.ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) {
            QTest::qSleep(3);  // each percent held long enough for the table to follow
            GrilleFlex* g = fenetre.MSFlexGrid1;
            if (g->rowCount() <= 4)
                return;
            if (v < 50 && g->Texte(4, 1) == "1.0031E+05" && fenetre.ProgressBar1->format().contains("99"))
                vus99 = true;
            if (v > 50 && g->Texte(4, 1) == "1.0133E+05" && !fenetre.ProgressBar1->format().contains("99"))
                vusPrincipale = true;
        });
        dialog().OKButton->click();
        QVERIFY(vus99 && vusPrincipale);
        QCOMPARE(&fenetre.MSFlexGrid1->Source(), &zorvane::Calculs.MSFlexGrid1);
        QCOMPARE(fenetre.MSFlexGrid1->Texte(4, 1), QString("1.0133E+05"));
        QCOMPARE(fenetre.ProgressBar1->text(), QString("100%"));
        QVERIFY(DernieresLignesEnVue(fenetre.MSFlexGrid1));
        // the sound table's columns are as wide as their numbers
        GrilleFlex* son = fenetre.MSFlexGrid3;
        QCOMPARE(son->Texte(2, 1), QString("1.0133E+05"));
        QVERIFY(son->columnWidth(1) > son->fontMetrics().horizontalAdvance(son->Texte(2, 1)));
    }

    // The results window opens at a size that shows a dozen rows of the table, its controls in
    // proportion, and opens again at the size the user gave it; activating it keeps the tab the
    // user chose.
    void sizeAndTabAsTheUserLeftThem()
    {
        FenetreCalculs& f = static_cast<FenetreCalculs&>(Fenetres::Afficher("Calculs"));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        GrilleFlex* g = f.MSFlexGrid1;
        QVERIFY2(g->viewport()->height() >= 12 * g->verticalHeader()->defaultSectionSize(),
                 qPrintable(QString::number(g->viewport()->height())));
        QVERIFY(f.SSTab1->width() > f.width() * 0.9);
        QVERIFY(f.geometry().width() <= QGuiApplication::primaryScreen()->availableGeometry().width());

        f.SSTab1->setCurrentIndex(1);
        QWidget autre;
        autre.show();
        autre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&autre));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.SSTab1->currentIndex(), 1);

        // no smaller than its layout, where every caption shows whole
        f.resize(50, 50);
        QCoreApplication::processEvents();
        QVERIFY(f.width() >= 673 && f.centralWidget()->height() >= 440);
        QVERIFY(f.Command1->width() >= f.Command1->sizeHint().width());

        const QSize choisie(900, 560);
        f.resize(choisie);
        QCoreApplication::processEvents();
        FermerTout();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FenetreCalculs& nouvelle = static_cast<FenetreCalculs&>(Fenetres::Afficher("Calculs"));
        QVERIFY(QTest::qWaitForWindowExposed(&nouvelle));
        QCOMPARE(nouvelle.size(), choisie);
        QCOMPARE(nouvelle.SSTab1->currentIndex(), 0);
    }

    // The table on screen reads the engine's cells as it paints them and keeps no copy: showing
    // 30,000 rows of 40 cells takes a small fraction of the memory the cells themselves take.
    void theTableOnScreenKeepsNoCopyOfTheCells()
    {
        constexpr int lignes = 30000, colonnes = 40;
        TextGrid table;
        table.SetCols(colonnes);
        table.SetRows(2);
        std::string ligne = "300";
        for (int c = 1; c < colonnes; ++c)
            ligne += "\t1.23456E+05";
        const std::size_t avantTable = mallinfo2().uordblks;
        for (int r = 0; r < lignes; ++r)
            table.AddItem(ligne);
        const std::size_t cellules = mallinfo2().uordblks - avantTable;
        if (cellules == 0)
            QSKIP("the allocator keeps no statistics here (sanitizer build)");
        const std::size_t avant = mallinfo2().uordblks;
        {
            GrilleFlex grille(table);
            grille.resize(600, 400);
            grille.show();
            QVERIFY(QTest::qWaitForWindowExposed(&grille));
            grille.Suivre();
            grille.Afficher();
            QCoreApplication::processEvents();
            QCOMPARE(grille.rowCount(), lignes + 2);
            QCOMPARE(grille.Texte(lignes, 3), QString("1.23456E+05"));
            const std::size_t affichage = mallinfo2().uordblks - avant;
            QVERIFY2(affichage < cellules / 10, qPrintable(QStringLiteral("%1 bytes shown, %2 in the cells")
                                                                .arg(affichage).arg(cellules)));
        }
    }

    void derivativeModesAndTheWayBack()
    {
        for (const bool son : {false, true}) {
            Options.CalculCeleriteSon = son;
            Fenetres::Decharger("Calculs");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            FenetreCalculs& f = static_cast<FenetreCalculs&>(Fenetres::Afficher("Calculs"));
            QVERIFY(f.BoutonFTp->isChecked());
            QCOMPARE(!f.MSFlexGrid3->isHidden(), son);
            f.BoutonDFdT->trigger();
            QVERIFY(Options.ModeDFdT && f.BoutonDFdT->isChecked() && !f.BoutonFTp->isChecked());
            f.BoutonDFdp->trigger();
            QCOMPARE(Options.ModeDFdp, son);
            QVERIFY(!Options.ModeDFdT);
            QCOMPARE(f.BoutonDFdp->isChecked(), son);
            f.BoutonFTp->trigger();
            QVERIFY(!Options.ModeDFdT && !Options.ModeDFdp && f.BoutonFTp->isChecked());
            f.BoutonDFdT->trigger();
            f.BoutonDFdT->trigger();
            QVERIFY(!Options.ModeDFdT && f.BoutonFTp->isChecked());
            // An assistive tool's toggle action, without a click.
            f.BoutonDFdT->toggle();
            QVERIFY(Options.ModeDFdT && !f.BoutonFTp->isChecked());
            f.BoutonFTp->toggle();
            QVERIFY(!Options.ModeDFdT && f.BoutonFTp->isChecked() && !f.BoutonDFdT->isChecked());
            f.BoutonFTp->toggle();  // already the plain function: stays pressed
            QVERIFY(f.BoutonFTp->isChecked());
        }
        FenetreCalculs& f = calculs();
        f.Command1->click();
        QVERIFY(!f.isVisible());
        QVERIFY(Fenetres::Trouver("Phys")->isVisible());
    }

    // The close button during a run asks first; stopped, the file ends with a whole block and
    // the user is back on the conditions, where another run can start.
    void closingTheWindowDuringARunAsksThenStops()
    {
        Saisir({"101325"}, "300", "20000", "100");
        FenetreCalculs& fenetre = calculs();
        int fermetures = 0;
        connect(fenetre.ProgressBar1, &QProgressBar::valueChanged, &fenetre, [&fenetre, &fermetures, this](int v) {
            if (v < 5 + 5 * fermetures || fermetures == 2)
                return;
            messages->replies = {fermetures == 0 ? MsgReply::No : MsgReply::Yes};
            ++fermetures;
            fenetre.close();
        });
        dialog().OKButton->click();
        QCOMPARE(fermetures, 2);
        QCOMPARE(messages->shown.size(), std::size_t(2));
        QCOMPARE(messages->shown[0].buttons, MsgButtons::YesNo);
        QVERIFY2(messages->shown[0].text.find(fichier.toStdString()) != std::string::npos, messages->shown[0].text.c_str());
        QVERIFY(!Execution.CalculEnCours && !Execution.ArretDemande);
        QVERIFY(!FichierResultats.is_open());
        const std::vector<std::string> lignes = essai::Lignes(fichier);
        QVERIFY(lignes.size() > 3 + 10 && lignes.size() < 3 + 198);  // went on after "No"
        QCOMPARE(lignes.back(), std::string("\r"));
        QVERIFY(!Fenetres::EstChargee("Calculs"));
        QVERIFY(phys->isVisible() && phys->Command6->isEnabled());
        QVERIFY(!dialog().isVisible());
    }

    // Reset during a run stops it at once and closes the windows without drawing the tables
    // again for a window about to close.
    void resetDuringARunStopsItThenResets()
    {
        Saisir({"101325"}, "300", "20000", "100");
        FenetreCalculs& fenetre = calculs();
        bool demande = false;
        connect(fenetre.ProgressBar1, &QProgressBar::valueChanged, &fenetre, [&demande](int v) {
            if (v >= 5 && !demande) {
                demande = true;
                ReInitialisation();
            }
        });
        dialog().OKButton->click();
        QVERIFY(demande);
        QVERIFY(!FichierResultats.is_open());
        QVERIFY(Fenetres::EstChargee("Calculs"));
        QVERIFY(fenetre.MSFlexGrid1->rowCount() < zorvane::Calculs.MSFlexGrid1.Rows());
        QTRY_VERIFY(!Fenetres::EstChargee("Calculs") && !Fenetres::EstChargee("Phys"));
        QCOMPARE(Systeme.NbEspeces, 0);
    }

    // During a run the way back leads to the conditions and the species list, and their "Suite"
    // buttons lead forward again to the run's results without touching the system.
    void theWayBackAndForthDuringARun()
    {
        Saisir({"101325"}, "300", "20000", "100");
        FenetreCalculs& fenetre = calculs();
        auto& liste = static_cast<Molarite&>(Fenetres::Charger("Molarite"));
        bool parcouru = false;
        connect(fenetre.ProgressBar1, &QProgressBar::valueChanged, &fenetre, [&](int v) {
            if (v < 5 || parcouru)
                return;
            parcouru = true;
            fenetre.Command1->click();
            QVERIFY(!fenetre.isVisible() && phys->isVisible());
            phys->Command7->click();
            QVERIFY(!phys->isVisible() && liste.isVisible());
            QVERIFY(liste.Command5->isEnabled() && !liste.Command1->isEnabled());
            liste.Command5->click();
            QVERIFY(!liste.isVisible() && phys->isVisible());
            phys->Command6->click();
            QVERIFY(!phys->isVisible() && fenetre.isVisible());
        });
        dialog().OKButton->click();
        QVERIFY(parcouru);
        QVERIFY(messages->shown.empty());
        QCOMPARE(fenetre.ProgressBar1->value(), 100);
        QCOMPARE(essai::Lignes(fichier).size(), std::size_t(2 + 1 + 198 + 1));
    }

    void aWriteFailureIsReported()
    {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full on this system");
        fichier = "/dev/full";
        Saisir({"101325"}, "300", "20000", "100");
        dialog().OKButton->click();
        QVERIFY(!messages->shown.empty());
        const std::string& texte = messages->shown.back().text;
        QVERIFY2(texte.find("/dev/full") != std::string::npos, texte.c_str());
        QCOMPARE(messages->shown.back().icon, MsgIcon::Critical);
        QVERIFY(calculs().ProgressBar1->value() < 100);
        QVERIFY(!FichierResultats.is_open());
    }
};

QTEST_MAIN(TestCalculs)
#include "test_calculs.moc"
