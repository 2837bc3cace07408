// The charts opened from the results window after a real run on the generated database (argon
// plasma over two pressures, with the speed of sound): every drawn point is a cell of the table
// it comes from, the curves break between the pressure blocks, and the derivative mode of the
// results toolbar reaches the property chart.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "Systeme.h"
#include "calculation/Calculs.h"
#include "calculation/Dialog.h"
#include "calculation/Graph.h"
#include "calculation/GraphG.h"
#include "calculation/GraphT.h"
#include "calculation/GrilleFlex.h"
#include "calculation/Phys.h"
#include "common/Val.h"
#include "equilibrium/ResultsWindow.h"
#include "shell/Fenetres.h"
#include "shell/FermerTout.h"
#include "shell/Langue.h"

using namespace zorvane;
using FenetreCalculs = zorvane::fenetres::Calculs;

namespace {

// Every point of every line is (T, value) of its table row; the lines of one curve never join
// rows of two blocks.
bool PointsDuTableau(const GraphVue* vue, const TextGrid& table, int premiereLigne,
                     const std::function<int(int colonneY)>& colonneTable)
{
    for (const GraphVue::Ligne& l : vue->Lignes()) {
        const int c = colonneTable(l.ColonneY);
        for (int j = 0; j < l.Serie->count(); ++j) {
            const int g = premiereLigne + l.PremiereLigne + j;
            if (l.Serie->at(j) != QPointF(Val(table.TextMatrix(g, 0)), Val(table.TextMatrix(g, c))))
                return false;
        }
    }
    return true;
}

void cliquerCellule(GrilleFlex* grille, int ligne, int colonne)
{
    const QModelIndex cellule = grille->model()->index(ligne, colonne);
    grille->scrollTo(cellule);
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(cellule).center());
}

} // namespace

class TestGraphCalcul : public QObject {
    Q_OBJECT
    std::shared_ptr<RecordingMessages> messages;
    QTemporaryDir dossier;

private Q_SLOTS:
    void initTestCase()
    {
        if (!essai::BaseGeneree())
            QSKIP("the generated compound database is not built");
        messages = essai::EnregistrerMessages();
        IndexLangue = 0;
        Options = OptionFlags{};
        Options.CalculCeleriteSon = true;
        essai::Selectionner({" e", "A "}, {{"A 1   ", 1.0}});
        auto& phys = static_cast<Phys&>(Fenetres::Afficher("Phys"));
        phys.Pression->clear();
        for (const char* p : {"101325", "1e6"}) {
            phys.Pression->setEditText(p);
            phys.ajoute->click();
        }
        phys.Text1[3]->setText("5000");
        phys.Text1[0]->setText("20000");
        phys.Text1[1]->setText("1000");
        messages->files.push_back(dossier.filePath("resultats.txt").toStdString());
        phys.Command1->click();
        phys.Command6->click();
        static_cast<Dialog&>(Fenetres::Charger("Dialog")).OKButton->click();
        QVERIFY(!Execution.CalculEnCours);
        QCOMPARE(Calculs.MSFlexGrid1.Rows(), 3 + 2 * (16 + 1));
    }

    void cleanupTestCase()
    {
        FermerTout();
        Fenetres::Decharger("GraphG");
        Fenetres::Decharger("Dialog");
    }

    void compositionFromTheButton()
    {
        auto& fenetre = static_cast<FenetreCalculs&>(Fenetres::Afficher("Calculs"));
        fenetre.Command3->click();
        auto* g = Fenetres::Instance<Graph>("Graph");
        QVERIFY(g->isVisible());
        const int premiere = Calculs.PremiereColonneEspece;
        const int especes = Calculs.MSFlexGrid1.Cols() - premiere;
        QCOMPARE(g->Donnees().Colonnes(), 2 * (especes + 1));
        QVERIFY(!g->MSChart1->Lignes().empty());
        // a species present at every point (argon) draws one line of 16 points per pressure block
        std::map<int, QList<int>> parCourbe;
        for (const GraphVue::Ligne& l : g->MSChart1->Lignes())
            parCourbe[l.ColonneY].append(int(l.Serie->count()));
        QVERIFY(std::any_of(parCourbe.begin(), parCourbe.end(),
                            [](const auto& courbe) { return courbe.second == QList<int>{16, 16}; }));
        QVERIFY(PointsDuTableau(g->MSChart1, Calculs.MSFlexGrid1, PremiereLignePrincipale,
                                [premiere](int colonneY) { return premiere + colonneY / 2; }));
    }

    void propertyFromAColumnClick()
    {
        auto& fenetre = static_cast<FenetreCalculs&>(Fenetres::Afficher("Calculs"));
        fenetre.BoutonFTp->trigger();
        cliquerCellule(fenetre.MSFlexGrid1, 5, 5);
        auto* t = Fenetres::Instance<GraphT>("GraphT");
        QVERIFY(t->isVisible());
        QCOMPARE(t->windowTitle(), QString("(J/kg)"));
        QCOMPARE(t->MSChart1->Lignes().size(), std::size_t(2));
        QVERIFY(PointsDuTableau(t->MSChart1, Calculs.MSFlexGrid1, PremiereLignePrincipale, [](int) { return 5; }));

        // dF/dT: one point fewer per block, the last one meeting the empty row
        Fenetres::Afficher("Calculs");
        fenetre.BoutonDFdT->trigger();
        cliquerCellule(fenetre.MSFlexGrid1, 5, 5);
        QCOMPARE(t->MSChart1->Lignes().size(), std::size_t(2));
        QCOMPARE(t->MSChart1->Lignes()[0].Serie->count(), 15);
        const TextGrid& m = Calculs.MSFlexGrid1;
        const double attendu = (Val(m.TextMatrix(4, 5)) - Val(m.TextMatrix(3, 5))) / 1000;
        QCOMPARE(t->MSChart1->Lignes()[0].Serie->at(0).y(), attendu);

        // dF/dp: per Pa of the pressures themselves, 1 atm and 99 % of it (1013.25 Pa apart), here
        // at 15000 K where the ionisation makes the enthalpy depend on the pressure
        Fenetres::Afficher("Calculs");
        fenetre.BoutonDFdp->trigger();
        cliquerCellule(fenetre.MSFlexGrid1, 5, 5);
        QCOMPARE(t->MSChart1->Lignes().size(), std::size_t(2));
        const int ligne = 13;
        QCOMPARE(m.TextMatrix(ligne, 0), std::string("15000"));
        const double dHdp =
            (Val(m.TextMatrix(ligne, 5)) - Val(Calculs.MSFlexGrid2.TextMatrix(ligne, 5))) / (0.01 * 101325);
        QVERIFY(dHdp < 0);
        const double y = t->MSChart1->Lignes()[0].Serie->at(ligne - PremiereLignePrincipale).y();
        QVERIFY2(std::abs(y / dHdp - 1) < 1e-9, qPrintable(QStringLiteral("%1 for %2").arg(y).arg(dHdp)));
        fenetre.BoutonFTp->trigger();
    }

    // A new run empties the open charts and their read-outs: the rows they were drawn from are gone.
    void aNewRunEmptiesTheCharts()
    {
        auto& fenetre = static_cast<FenetreCalculs&>(Fenetres::Afficher("Calculs"));
        cliquerCellule(fenetre.MSFlexGrid1, 5, 5);
        auto* t = Fenetres::Instance<GraphT>("GraphT");
        t->PointSelectionne(1);
        QVERIFY(t->Text1->text().startsWith("T = "));
        fenetre.Command3->click();
        auto* g = Fenetres::Instance<Graph>("Graph");
        QVERIFY(!g->MSChart1->Lignes().empty());

        auto& phys = static_cast<Phys&>(Fenetres::Afficher("Phys"));
        messages->files.push_back(dossier.filePath("resultats.txt").toStdString());
        messages->replies = {MsgReply::Yes};  // replace the first run's file
        phys.Command1->click();
        phys.Command6->click();
        auto& dialog = static_cast<Dialog&>(Fenetres::Charger("Dialog"));
        bool vides = false;
        connect(fenetre.ProgressBar1, &QProgressBar::valueChanged, t, [&] {
            vides = vides || (t->MSChart1->Lignes().empty() && g->MSChart1->Lignes().empty());
        });
        dialog.OKButton->click();
        QVERIFY(vides);
        QCOMPARE(t->Text1->text(), QString("Cliquez un point de la courbe"));
        QCOMPARE(g->Text1->toPlainText(), QString("Cliquez un point de la courbe"));
    }

    // A click on a column's name, in the fixed rows, charts the column and leaves the table where
    // the user had scrolled it, its fixed rows and column in place.
    void clickOnAFixedRowKeepsTheTableWhereItWas()
    {
        auto& fenetre = static_cast<FenetreCalculs&>(Fenetres::Afficher("Calculs"));
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        GrilleFlex* g = fenetre.MSFlexGrid1;
        g->scrollToBottom();
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum() / 2);
        const int verticale = g->verticalScrollBar()->value(), horizontale = g->horizontalScrollBar()->value();
        QVERIFY(verticale > 0);
        const int colonne = g->columnAt(g->viewport()->width() / 2);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          QPoint(g->columnViewportPosition(colonne) + g->columnWidth(colonne) / 2, g->rowHeight(0) / 2));
        auto* t = Fenetres::Instance<GraphT>("GraphT");
        QVERIFY(t->isVisible());
        QCOMPARE(t->windowTitle(), QString::fromStdString(Calculs.MSFlexGrid1.TextMatrix(1, colonne)));
        QCOMPARE(g->verticalScrollBar()->value(), verticale);
        QCOMPARE(g->horizontalScrollBar()->value(), horizontale);
        for (const QTableView* fixe : g->findChildren<QTableView*>()) {
            if (fixe->width() < g->viewport()->width())
                QCOMPARE(fixe->columnAt(0), 0);
            if (fixe->height() < g->viewport()->height())
                QCOMPARE(fixe->rowAt(0), 0);
        }
    }

    void speedOfSoundFromAColumnClick()
    {
        auto& fenetre = static_cast<FenetreCalculs&>(Fenetres::Afficher("Calculs"));
        cliquerCellule(fenetre.MSFlexGrid3, 2, 4);
        auto* s = Fenetres::Instance<GraphG>("GraphG");
        QVERIFY(s->isVisible());
        QVERIFY(!s->MSChart1->Lignes().empty());
        QVERIFY(PointsDuTableau(s->MSChart1, Calculs.MSFlexGrid3, PremiereLigneCelerite, [](int) { return 4; }));
        int points = 0;
        for (int g = PremiereLigneCelerite; g < Calculs.MSFlexGrid3.Rows(); ++g)
            points += !Calculs.MSFlexGrid3.TextMatrix(g, 4).empty();
        int dessines = 0;
        for (const GraphVue::Ligne& l : s->MSChart1->Lignes())
            dessines += int(l.Serie->count());
        QCOMPARE(dessines, points);
    }
};

QTEST_MAIN(TestGraphCalcul)
#include "test_graph_calcul.moc"
