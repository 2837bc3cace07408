#include "calculation/Graph.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QChart>
#include <QIcon>
#include <QLogValueAxis>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValueAxis>

#include "data/SharedState.h"
#include "equilibrium/ResultsWindow.h"
#include "shell/Aide.h"
#include "shell/FermerTout.h"
#include "shell/Fenetres.h"
#include "shell/Langue.h"
#include "shell/TextIds.h"

namespace zorvane {

namespace {

const bool declared = Fenetres::Declarer(QStringLiteral("Graph"), [] { return new Graph; });

// The amount axis of a chart without amounts, mol.
constexpr double QuantiteMin = 1e-6;
constexpr double QuantiteMax = 1.0;
constexpr double ToleranceClic = 6;   // pixels between a click and a curve

// The decades around [min, max] (amounts above 0). The axis starts a hair below its bottom
// decade: its logarithm would round above it and the chart would drop that decade's label.
void AjusterAxeLogarithmique(QLogValueAxis* axe, double min, double max)
{
    if (!(min <= max)) {
        min = QuantiteMin;
        max = QuantiteMax;
    }
    const double bas = std::pow(10.0, std::floor(std::log10(min) + 1e-9));
    const double haut = std::max(std::pow(10.0, std::ceil(std::log10(max) - 1e-9)), bas * 10);
    axe->setRange(bas * (1 - 1e-13), haut);
}

QPlainTextEdit* Lecture(const char* name, QWidget* parent, QRect geometrie)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometrie);
    box->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: rgb(255, 255, 192); color: red; }"));
    box->document()->setDocumentMargin(2);
    return box;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

Graph::Graph() : Form(QStringLiteral("Graph"))
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    MSChart1 = new GraphVue(central);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setGeometry(0, 0, 512, 448);
    Text2 = Lecture("Text2", central, {520, 8, 140, 56});
    Text4 = Lecture("Text4", central, {520, 70, 140, 100});
    Text1 = Lecture("Text1", central, {520, 176, 140, 44});
    Text3 = Lecture("Text3", central, {520, 226, 140, 60});
    Command1 = new QPushButton(central);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(520, 340, 140, 34);
    Command2 = new QPushButton(central);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(520, 384, 140, 30);

    AxeX = new QValueAxis(MSChart1);
    AxeX->setLabelFormat(QStringLiteral("%.0f"));
    AxeY = new QLogValueAxis(MSChart1);
    AxeY->setBase(10);
    AxeY->setLabelFormat(QStringLiteral("%#.0E"));
    AjusterAxeLogarithmique(AxeY, QuantiteMin, QuantiteMax);
    AxeY->setMinorTickCount(-1);  // 2, 3, ... 9 within each decade
    MSChart1->chart()->addAxis(AxeX, Qt::AlignBottom);
    MSChart1->chart()->addAxis(AxeY, Qt::AlignLeft);

    Reset = menuBar()->addAction(QString());
    Fin = menuBar()->addAction(QString());
    Aide = menuBar()->addAction(QString());
    connect(Reset, &QAction::triggered, this, [] { ReInitialisation(); });
    connect(Fin, &QAction::triggered, this, [] { zorvane::Fin(); });
    connect(Aide, &QAction::triggered, this, [] { AfficherAide(); });
    connect(Command1, &QPushButton::clicked, this, &Graph::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Graph::Command2Click);
    connect(MSChart1, &GraphVue::Clic, this, &Graph::MSChart1Clic);

    resize(668, 448 + menuBar()->sizeHint().height());
    setProportionalResize(true);
}

void Graph::Load()
{
    setWindowIcon(QIcon(QStringLiteral(":/zorvane/icon1.png")));
    AppliquerTextes();
}

void Graph::AppliquerTextes()
{
    setWindowTitle(Texte(txt::Graph::Legende));
    Reset->setText(Texte(txt::Graph::MenuReset));
    Fin->setText(Texte(txt::Graph::MenuFin));
    Aide->setText(Texte(txt::Graph::MenuAide));
    // The read-out boxes keep a read-out; their invitations follow the language.
    const std::pair<QPlainTextEdit*, int> lectures[] = {
        {Text2, txt::Graph::CliquerCourbe}, {Text4, txt::Graph::CliquerCourbe}, {Text1, txt::Graph::Text1},
        {Text3, txt::Graph::Text3}};
    for (const auto& [boite, id] : lectures)
        if (TexteDeTable(boite->toPlainText(), id))
            boite->setPlainText(Texte(id));
    Text2->setToolTip(Texte(txt::Graph::Text2Bulle));
    Text4->setToolTip(Texte(txt::Graph::Text4Bulle));
    Text1->setToolTip(Texte(txt::Graph::Text1Bulle));
    Text3->setToolTip(Texte(txt::Graph::Text3Bulle));
    Command1->setText(Texte(txt::Graph::Copie));
    Command1->setToolTip(Texte(txt::Graph::CopieBulle));
    Command2->setText(Texte(txt::Graph::Fermeture));
    Command2->setToolTip(Texte(txt::Graph::FermetureBulle));
}

// The read-outs as they are before any click.
void Graph::EffacerLectures()
{
    Text2->setPlainText(Texte(txt::Graph::CliquerCourbe));
    Text4->setPlainText(Texte(txt::Graph::CliquerCourbe));
    Text1->setPlainText(Texte(txt::Graph::Text1));
    Text3->setPlainText(Texte(txt::Graph::Text3));
}

void Graph::Construire(const TextGrid& principal, int premiereColonneEspece, bool pressionConstante)
{
    grille_ = GrilleComposition(principal, premiereColonneEspece, pressionConstante);
    courbeChoisie_.reset();
    EffacerLectures();
    MSChart1->Effacer();
    // Each species in its colour, each pressure (or volume) block in its line style.
    const auto stylo = [](int especes) {
        return [especes](int bloc) { return QPen(CouleurCourbe(especes), LargeurTrait, TraitBloc(bloc)); };
    };
    Etendue etendue;
    for (int colonneY = 1; colonneY < grille_.Colonnes(); colonneY += 2) {
        const std::vector<Troncon> troncons = Troncons(grille_, colonneY - 1, colonneY, true);
        etendue.Inclure(troncons);
        MSChart1->AjouterCourbe(troncons, colonneY, stylo(colonneY / 2), AxeX, AxeY);
    }
    MSChart1->LegenderBlocs(grille_.EtiquettesBlocs,
                            [this](int bloc) { return QPen(palette().text().color(), LargeurTrait, TraitBloc(bloc)); },
                            AxeX, AxeY);
    AjusterAxe(AxeX, etendue.xMin, etendue.xMax);
    AjusterAxeLogarithmique(AxeY, etendue.yMin, etendue.yMax);
    AxeY->setLabelsVisible(etendue.yMin <= etendue.yMax);
    AxeX->setTitleText(Q(TitreColonne(principal, 0)));
    AxeY->setTitleText(QStringLiteral("moles"));
}

void Graph::Vider()
{
    grille_ = GrilleGraphe();
    courbeChoisie_.reset();
    EffacerLectures();
    MSChart1->Effacer();
    AjusterAxe(AxeX, 1, 0);
    AxeY->setLabelsVisible(false);
}

void Graph::MSChart1Clic(QPointF position)
{
    const std::optional<int> courbe = MSChart1->CourbeTouchee(position, ToleranceClic);
    if (!courbe)
        return;
    if (courbe != courbeChoisie_) {
        SerieSelectionnee(*courbe);
        return;
    }
    if (const auto point = MSChart1->PointLePlusProche(position, courbe))
        PointSelectionne(point->ColonneY, point->Ligne);
}

void Graph::SerieSelectionnee(int colonneY)
{
    courbeChoisie_ = colonneY;
    MSChart1->MettreEnEvidence(colonneY);
    DonneesGraphe = grille_;
    const LectureComposition lecture = LectureSerieComposition(DonneesGraphe, colonneY);
    Text2->setPlainText(Q(lecture.Text2));
    Text1->setPlainText(Q(lecture.Text1));
    Text3->setPlainText(Q(lecture.Text3));
    Text4->setPlainText(Q(lecture.Text4));
}

void Graph::PointSelectionne(int colonneY, int ligne)
{
    DonneesGraphe = grille_;
    const LectureComposition lecture = LecturePointComposition(DonneesGraphe, colonneY, ligne);
    Text1->setPlainText(Q(lecture.Text1));
    Text2->setPlainText(Q(lecture.Text2));
    Text3->setPlainText(Q(lecture.Text3));
    Text4->setPlainText(Q(lecture.Text4));
}

void Graph::Command1Click() { MSChart1->Copier(); }

void Graph::Command2Click() { hide(); }

void AfficherCompositionGlobale()
{
    Fenetres::Afficher(QStringLiteral("Graph"));
    Fenetres::Instance<Graph>(QStringLiteral("Graph"))
        ->Construire(Calculs.MSFlexGrid1, Calculs.PremiereColonneEspece, Conditions.PressionConstante);
}

} // namespace zorvane
