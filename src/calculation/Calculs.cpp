#include "calculation/Calculs.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "calculation/Graph.h"
#include "calculation/GraphG.h"
#include "calculation/GraphT.h"
#include "calculation/GrilleFlex.h"
#include "common/Messages.h"
#include "data/SharedState.h"
#include "equilibrium/ResultsWindow.h"
#include "shell/Aide.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "shell/FermerTout.h"
#include "shell/Langue.h"
#include "shell/Resize.h"
#include "shell/TextIds.h"

namespace zorvane::fenetres {

namespace {

const bool declared = Fenetres::Declarer(QStringLiteral("Calculs"), [] { return new Calculs; });

QRect twips(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

constexpr int HauteurOnglets = 24;  // the tab strip: the pages start below it, pixels
constexpr qint64 IntervalleSuiviMs = 100;  // shortest time between two updates of the tables
constexpr double AgrandissementOuverture = 1.5;  // of the layout, when the screen has room
constexpr double PartEcranMax = 0.9;             // of the available screen

// The size the user last gave the window: it opens at that size again after a reset.
QSize tailleChoisie;

// The layout enlarged so that the table shows a dozen rows, within the screen.
QSize TailleOuverture(QSize conception)
{
    QSize taille = conception * AgrandissementOuverture;
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        taille = taille.boundedTo(ecran->availableGeometry().size() * PartEcranMax);
    return taille.expandedTo(conception);
}

QRect dansOnglet(int left, int top, int width, int height)
{
    return twips(left, top, width, height).translated(0, -HauteurOnglets);
}

// Index of the block (pass and list value) the driver is computing: the 99 % pass first.
int BlocCourant(int depuis)
{
    const CalculationConditions& c = Conditions;
    const int passe = Melange.PassePrincipale;
    const double valeur = c.PressionConstante ? c.Pression : c.Volume;
    const int decalage = Options.CalculCeleriteSon && passe == 1 ? c.NbPressions : 0;
    for (int ip = 1; ip <= c.NbPressions; ++ip) {
        const int bloc = decalage + ip - 1;
        if (bloc >= depuis && c.Pressions[static_cast<std::size_t>(ip)] * (1 - (1 - passe) / 100.0) == valeur)
            return bloc;
    }
    return depuis;
}

// Whether the derivative mode of a toolbar key is the one in force.
bool ModePresse(const QString& key)
{
    if (key == u"dF/dT")
        return Options.ModeDFdT;
    if (key == u"dF/dp")
        return Options.ModeDFdp;
    return !Options.ModeDFdT && !Options.ModeDFdp;
}

} // namespace

Calculs::Calculs() : Form(QStringLiteral("Calculs"))
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Toolbar1->addSeparator();
    const auto bouton = [this](const QString& key, const QString& caption) {
        QAction* action = Toolbar1->addAction(caption);
        action->setCheckable(true);
        action->setData(key);
        // A click or an assistive tool's toggle action: the modes follow the button.
        connect(action, &QAction::toggled, this, [this, key](bool presse) {
            if (presse != ModePresse(key))
                Toolbar1ButtonClick(key);
        });
        return action;
    };
    BoutonDFdp = bouton(QStringLiteral("dF/dp"), QStringLiteral("dF(T,x)/dx  (x=p ou V)"));
    BoutonDFdT = bouton(QStringLiteral("dF/dT"), QStringLiteral("dF(T,x)/dT   (x=p ou V)"));
    BoutonFTp = bouton(QStringLiteral("FTp"), QStringLiteral("F(T,x)  (x=p ou V)"));

    ProgressBar1 = new QProgressBar(central);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setGeometry(twips(240, 90, 9615, 495));

    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twips(240, 690, 9615, 5655));
    auto* principal = new QWidget;
    auto* son = new QWidget;
    SSTab1->addTab(principal, QStringLiteral("Main table"));
    SSTab1->addTab(son, QStringLiteral("&Sound Outside table"));

    Graphics = new QGroupBox(QStringLiteral("graphiques"), principal);
    Graphics->setObjectName(QStringLiteral("Graphics"));
    Graphics->setGeometry(dansOnglet(240, 600, 1815, 2175));
    Command3 = new QPushButton(Graphics);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twips(120, 240, 1575, 855));
    // The caption wraps over two lines, as the button is narrow.
    Legende3 = new QLabel(Command3);
    Legende3->setWordWrap(true);
    Legende3->setAlignment(Qt::AlignCenter);
    Legende3->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* disposition = new QVBoxLayout(Command3);
    disposition->addWidget(Legende3);
    Command1 = new QPushButton(principal);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(dansOnglet(480, 3720, 1215, 495));
    MSFlexGrid1 = new GrilleFlex(zorvane::Calculs.MSFlexGrid1, principal);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(dansOnglet(2520, 600, 6855, 4335));
    MSFlexGrid3 = new GrilleFlex(zorvane::Calculs.MSFlexGrid3, son);
    MSFlexGrid3->setObjectName(QStringLiteral("MSFlexGrid3"));
    MSFlexGrid3->setGeometry(dansOnglet(600, 600, 7695, 4575));
    MSFlexGrid3->hide();
    MSFlexGrid2 = new GrilleFlex(zorvane::Calculs.MSFlexGrid2, son);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setGeometry(dansOnglet(4680, 3720, 1575, 495));
    MSFlexGrid2->hide();  // the 99 % rows: read by the charts, never shown

    Reset = menuBar()->addAction(QString());
    Fin = menuBar()->addAction(QString());
    Aide = menuBar()->addAction(QString());
    connect(Reset, &QAction::triggered, this, [] { ReInitialisation(); });
    connect(Fin, &QAction::triggered, this, [] { zorvane::Fin(); });
    connect(Aide, &QAction::triggered, this, [] { AfficherAide(); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        hide();
        Fenetres::Afficher(QStringLiteral("Phys"));
    });
    connect(Command3, &QPushButton::clicked, this, [] { AfficherCompositionGlobale(); });
    connect(MSFlexGrid1, &GrilleFlex::colonneCliquee, this, [](int colonne) { AfficherGrapheColonne(colonne); });
    connect(MSFlexGrid3, &GrilleFlex::colonneCliquee, this, [](int colonne) { AfficherGrapheCelerite(colonne); });

    setProportionalResize(true);
}

void Calculs::Load()
{
    setWindowIcon(QIcon(QStringLiteral(":/zorvane/icon1.png")));
    AppliquerTextes();
    Options.ModeDFdT = false;
    Options.ModeDFdp = false;
    MontrerModes();
    if (Options.CalculCeleriteSon)
        MSFlexGrid3->show();
    // The controls keep their places in proportion to the window from the layout above, which
    // is registered at its own size; the window then opens larger, so that the table shows
    // enough rows, or at the size the user last gave it.
    const QSize conception(673, 440 + menuBar()->sizeHint().height() + Toolbar1->sizeHint().height());
    resize(conception);
    if (layout())
        layout()->activate();
    centralWidget()->setMinimumSize(centralWidget()->size());  // smaller, the captions are cut
    if (Resize::instance().FindFormIndex(this) < 0)
        Resize::instance().AddFormRecord(this);
    resize(tailleChoisie.isValid() ? tailleChoisie : TailleOuverture(conception));
    // Centred on the screen: a window manager may place a window this large partly off it.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void Calculs::AppliquerTextes()
{
    setWindowTitle(Texte(txt::Calculs::Legende));
    Reset->setText(Texte(txt::Calculs::MenuReset));
    Fin->setText(Texte(txt::Calculs::MenuFin));
    Aide->setText(Texte(txt::Calculs::MenuAide));
    BoutonDFdp->setToolTip(Texte(txt::Calculs::DfdpBulle));
    BoutonDFdT->setToolTip(Texte(txt::Calculs::DfdTBulle));
    BoutonFTp->setToolTip(Texte(txt::Calculs::FTpBulle));
    Command1->setText(Texte(txt::Precedente));
    Command3->setAccessibleName(Texte(txt::Calculs::CompositionGlobale));
    Legende3->setText(Texte(txt::Calculs::CompositionGlobale));
    Command3->setToolTip(Texte(txt::Calculs::CompositionGlobaleBulle));
    for (GrilleFlex* grille : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3})
        grille->setToolTip(Texte(txt::Calculs::GrilleBulle));
}

void Calculs::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    if (isVisible() && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        tailleChoisie = size();
}

// Closing the window during a run stops the run at its next temperature step.
void Calculs::Unload()
{
    if (Execution.CalculEnCours)
        Execution.ArretDemande = true;
}

// The close button during a run asks first: the window stays, and the run goes on, unless the
// user agrees to stop it.
void Calculs::closeEvent(QCloseEvent* event)
{
    if (Execution.CalculEnCours) {
        const QString question =
            SelonLangue(QStringLiteral("Un calcul est en cours. L'arrêter ?\nLe fichier de résultats %1 garde les lignes"
                                       " déjà calculées."),
                        QStringLiteral("A calculation is running. Stop it?\nThe results file %1 keeps the lines computed"
                                       " so far."))
                .arg(QString::fromStdString(NomFichierResultats));
        if (MsgBox(question.toStdString(), MsgIcon::Question, "Zorvane", MsgButtons::YesNo) != MsgReply::Yes) {
            event->ignore();
            return;
        }
    }
    Form::closeEvent(event);
}

void Calculs::LostFocus() { hide(); }

void Calculs::Toolbar1ButtonClick(const QString& key)
{
    if (key == u"dF/dT") {
        Options.ModeDFdp = false;
        Options.ModeDFdT = !Options.ModeDFdT;
    } else if (key == u"dF/dp") {
        // Only a run with the 99 % pass has a pressure derivative to show.
        Options.ModeDFdT = false;
        Options.ModeDFdp = !Options.ModeDFdp && Options.CalculCeleriteSon;
    } else if (key == u"FTp") {
        Options.ModeDFdT = false;
        Options.ModeDFdp = false;
    }
    MontrerModes();
}

// Each mode button is pressed exactly while its mode is in force.
void Calculs::MontrerModes()
{
    for (QAction* bouton : {BoutonDFdT, BoutonDFdp, BoutonFTp})
        bouton->setChecked(ModePresse(bouton->data().toString()));
}

void Calculs::DebutCalcul()
{
    progression_ = 0;
    depuisSuivi_.invalidate();
    ProgressBar1->setValue(0);
    MSFlexGrid3->setVisible(Options.CalculCeleriteSon);
    // The previous run's rows and the charts drawn from them go (the driver empties the rows'
    // full-precision values when it prepares the tables).
    for (TextGrid* table : {&zorvane::Calculs.MSFlexGrid1, &zorvane::Calculs.MSFlexGrid2, &zorvane::Calculs.MSFlexGrid3})
        *table = TextGrid();
    for (GrilleFlex* grille : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3})
        grille->Afficher();
    ViderGraphes();
}

// The progress of the whole run: the driver's progress within the block it computes, each
// block (pass and list value) an equal share.
void Calculs::SuivreCalcul()
{
    const int blocs = Conditions.NbPressions * (Options.CalculCeleriteSon ? 2 : 1);
    const int bloc = BlocCourant(progression_ * blocs / 100);
    const double dansBloc = std::clamp(static_cast<double>(zorvane::Calculs.ProgressBar1), 0.0, 100.0);
    const int valeur = static_cast<int>(std::floor((bloc * 100 + dansBloc) / std::max(blocs, 1)));
    progression_ = std::max(progression_, std::min(valeur, 100));
    ProgressBar1->setValue(progression_);
    // Redrawing a table costs more than a short step: new rows are shown a few times a second.
    if (depuisSuivi_.isValid() && depuisSuivi_.elapsed() < IntervalleSuiviMs)
        return;
    depuisSuivi_.start();
    // The main table shows the rows as they come: those of the 99 % pass while it runs (it
    // comes first, and its own table is never shown), then those of the main pass.
    const bool passe99 = Melange.PassePrincipale == 0;
    ProgressBar1->setFormat(passe99 ? Texte(txt::Calculs::Passe99) : QStringLiteral("%p%"));
    MSFlexGrid1->Montrer(passe99 ? zorvane::Calculs.MSFlexGrid2 : zorvane::Calculs.MSFlexGrid1);
    MSFlexGrid1->Suivre();
}

void Calculs::FinCalcul(bool complet)
{
    if (complet)
        progression_ = 100;
    ProgressBar1->setValue(progression_);
    ProgressBar1->setFormat(QStringLiteral("%p%"));
    MSFlexGrid1->Montrer(zorvane::Calculs.MSFlexGrid1);
    for (GrilleFlex* grille : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3})
        grille->Afficher();
}

// The open charts are emptied: the tables they were drawn from are gone.
void Calculs::ViderGraphes()
{
    if (auto* graphe = qobject_cast<Graph*>(Fenetres::Trouver(QStringLiteral("Graph"))))
        graphe->Vider();
    for (const QString& nom : {QStringLiteral("GraphT"), QStringLiteral("GraphG")})
        if (auto* graphe = qobject_cast<GraphFonction*>(Fenetres::Trouver(nom)))
            graphe->Vider();
}

} // namespace zorvane::fenetres
