#include "shell/Vorn.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTableWidget>
#include <QToolBar>

#include "calculation/EtatCalcul.h"
#include "common/Messages.h"
#include "data/SharedState.h"
#include "shell/Aide.h"
#include "shell/Application.h"
#include "shell/AtomStructure.h"
#include "shell/BaseDonnees.h"
#include "shell/Controles.h"
#include "shell/Fenetres.h"
#include "shell/FermerTout.h"
#include "shell/Langue.h"
#include "shell/ProgrammesExternes.h"
#include "shell/TextIds.h"

namespace zorvane {

namespace {

const bool declared = Fenetres::Declarer(QStringLiteral("Vorn"), [] { return new Vorn; });

constexpr int CoteBouton = 25;            // element buttons, pixels (375 twips)
constexpr QPoint OrigineTable{8, 22};      // table origin inside its frame
constexpr int GaucheTable = 36;            // left of the table frame; the period labels lie left of it
// Inner size at which the controls are laid out; wide enough for the whole menu bar in
// either language.
constexpr QSize TailleDessin{640, 386};
// Below this share of the design size, captions no longer fit their controls and a chosen
// element button is little more than its black border.
constexpr int PourcentMinimal = 75;

// A palette with every role set: assigned to a widget, it replaces the inherited palette
// instead of only filling the roles the inherited one leaves unset.
QPalette paletteSysteme()
{
    QPalette palette = QApplication::palette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

QTableWidget* grilleDe(const QString& window, const char* name)
{
    return Fenetres::Charger(window).findChild<QTableWidget*>(QLatin1String(name));
}

void ecrireCellule(QTableWidget* grid, int row, int col, const QString& text)
{
    auto* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    item->setText(text);
}

// The option of a toolbar key ("Son", "Transport", "Viriel"; case counts), or nothing.
bool* OptionDuBouton(const QString& key)
{
    if (key == QLatin1String("Son"))
        return &Options.CalculCeleriteSon;
    if (key == QLatin1String("Transport"))
        return &Options.CalculTransport;
    if (key == QLatin1String("Viriel"))
        return &Options.GazReel;
    return nullptr;
}

} // namespace

QString AvecBlanc(long long n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

bool ReformaterNombre(const QString& text, QString& result)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e15)
        return false;
    result = AvecBlanc(std::llround(value));  // halves away from zero
    return true;
}

int TaillePoliceBoutons(int cotePixels)
{
    const int twips = cotePixels * 15;
    if (twips <= 375) return 8;
    if (twips <= 500) return 11;
    if (twips <= 600) return 14;
    return 16;
}

// ---------------------------------------------------------------------------------------------

BoutonElement::BoutonElement(int index, QWidget* parent)
    : QPushButton(LegendeElement(index), parent), index_(index), couleur_(CouleurElement(index))
{
    setObjectName(QStringLiteral("Atoms"));
    setProperty("Index", index);
    setFocusPolicy(Qt::StrongFocus);  // Tab and the arrows reach it, Space chooses it
    if (ABulleElement(index))
        setToolTip(BulleElement(index));
    AppliquerStyle();
}

void BoutonElement::Marquer(bool choisi)
{
    Choisi = choisi;
    Libre = !choisi;
    QFont f = font();
    f.setBold(choisi);
    setFont(f);
    AppliquerStyle();
}

void BoutonElement::AppliquerTaille(int points)
{
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
}

void BoutonElement::AppliquerStyle()
{
    const QString fond = couleur_.isValid() ? couleur_.name() : QStringLiteral("palette(window)");
    const QString bord = Choisi ? QStringLiteral("2px solid black") : QStringLiteral("1px solid gray");
    // The button that has the keyboard shows it by a dashed dark blue border.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: %2; padding: 0px; }"
                                 " QPushButton:focus { border: 2px dashed rgb(0, 0, 160); }")
                      .arg(fond, bord));
}

// The arrows move the keyboard to the nearest button in their direction on the table.
void BoutonElement::keyPressEvent(QKeyEvent* event)
{
    QPoint sens;
    switch (event->key()) {
    case Qt::Key_Left: sens = {-1, 0}; break;
    case Qt::Key_Right: sens = {1, 0}; break;
    case Qt::Key_Up: sens = {0, -1}; break;
    case Qt::Key_Down: sens = {0, 1}; break;
    default: QPushButton::keyPressEvent(event); return;
    }
    const QPoint ici = geometry().center();
    BoutonElement* suivant = nullptr;
    int meilleur = 0;
    for (auto* autre : parentWidget()->findChildren<BoutonElement*>(Qt::FindDirectChildrenOnly)) {
        const QPoint d = autre->geometry().center() - ici;
        const int avance = d.x() * sens.x() + d.y() * sens.y();       // along the arrow
        const int ecart = std::abs(d.x() * sens.y() + d.y() * sens.x());  // across it
        if (avance <= 0)
            continue;
        const int cout = 1000 * ecart + avance;  // the same row (or column) first, then the nearest
        if (!suivant || cout < meilleur) {
            suivant = autre;
            meilleur = cout;
        }
    }
    if (suivant)
        suivant->setFocus(Qt::TabFocusReason);
}

// ---------------------------------------------------------------------------------------------

Vorn::Vorn() : Form(QStringLiteral("Vorn"))
{
    setWindowTitle(QStringLiteral("Zorvane"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("VornInterieur"));
    central->setAutoFillBackground(true);
    QPalette bleu = central->palette();
    bleu.setColor(QPalette::Window, QColor(0, 0, 255));
    bleu.setColor(QPalette::WindowText, Qt::white);
    central->setPalette(bleu);
    setCentralWidget(central);

    const QPalette systeme = paletteSysteme();

    PeriodicTable = new QGroupBox(central);
    PeriodicTable->setObjectName(QStringLiteral("PeriodicTable"));
    PeriodicTable->setAutoFillBackground(true);
    PeriodicTable->setPalette(systeme);
    PeriodicTable->setGeometry(GaucheTable, 8, 449, 244);
    // Group and period numbers, named so that they follow the resizing like the buttons.
    for (int g = 1; g <= 18; ++g) {
        auto* label = new QLabel(QString::number(g), PeriodicTable);
        label->setObjectName(QStringLiteral("Groupes"));
        label->setProperty("Index", g);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(OrigineTable.x() + 24 * (g - 1), OrigineTable.y(), CoteBouton, 14);
    }
    static const char* const romains[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    for (int p = 0; p < 7; ++p) {
        auto* label = new QLabel(QLatin1String(romains[p]), central);
        label->setObjectName(QStringLiteral("Periodes"));
        label->setProperty("Index", p + 1);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(GaucheTable - 28, 8 + OrigineTable.y() + 16 + 24 * p, 26, CoteBouton);
    }
    for (int i = 0; i < NbBoutonsElements; ++i) {
        auto* button = new BoutonElement(i, PeriodicTable);
        const QPoint place = PlaceElement(i) + OrigineTable;
        button->setGeometry(place.x(), place.y(), CoteBouton, CoteBouton);
        connect(button, &QPushButton::clicked, this, [this, i] { AtomsClick(i); });
        Atoms[static_cast<std::size_t>(i)] = button;
    }

    Frame1 = new QGroupBox(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    Frame1->setPalette(systeme);
    Frame1->setGeometry(GaucheTable, 260, 492, 84);
    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 24, 410, 22);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(422, 24, 42, 22);
    UpDown1 = new UpDown(Text1, 0, 30, 1, Frame1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(466, 24, 16, 22);
    Label5 = new QLabel(Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(8, 54, 410, 22);
    Text3 = new QLineEdit(Frame1);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(422, 54, 42, 22);
    UpDown2 = new UpDown(Text3, 0, 62, 1, Frame1);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setGeometry(466, 54, 16, 22);

    Label1 = new QLabel(QStringLiteral("Choisis"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(500, 14, 64, 16);
    Choisis = new QListWidget(central);
    Choisis->setObjectName(QStringLiteral("Choisis"));
    Choisis->setGeometry(500, 32, 60, 212);
    Liste2 = new QLabel(central);
    Liste2->setObjectName(QStringLiteral("Liste2"));
    Liste2->setGeometry(570, 14, 64, 16);
    Text2 = new QLineEdit(central);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setGeometry(570, 32, 44, 22);

    Command1 = new QPushButton(central);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(GaucheTable, 350, 492, 28);
    // A flat dark red face (a plain red one is drawn lighter by the style), white text on it at
    // a contrast of 6.5:1.
    Command1->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(192, 0, 0); color: white;"
                                           " border: 1px solid rgb(96, 0, 0); padding: 2px; }"
                                           " QPushButton:focus { border: 2px dashed white; }"));
    Command1->setFont(QFont(QStringLiteral("Arial Narrow"), 10));
    Command1->hide();

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto bouton = [this](const QString& key) {
        QAction* action = Toolbar1->addAction(QString());
        action->setCheckable(true);
        action->setData(key);
        // A click toggles the button, and so does an assistive tool's toggle action: the
        // option follows either.
        connect(action, &QAction::toggled, this, [this, key](bool presse) {
            if (const bool* option = OptionDuBouton(key); option && *option != presse)
                Toolbar1ButtonClick(key);
        });
        return action;
    };
    BoutonSon = bouton(QStringLiteral("Son"));
    Toolbar1->addSeparator();
    BoutonTransport = bouton(QStringLiteral("Transport"));
    Toolbar1->addSeparator();
    BoutonViriel = bouton(QStringLiteral("Viriel"));

    Reset = menuBar()->addAction(QString());
    Fin = menuBar()->addAction(QString());
    RAMC = menuBar()->addAction(QStringLiteral("&Molecular Mass Computation"));
    Converter = menuBar()->addAction(QStringLiteral("&Units converter"));
    Calculator = menuBar()->addAction(QStringLiteral("&Scientific calculator"));
    Aide = menuBar()->addAction(QString());

    connect(Reset, &QAction::triggered, this, [] { ReInitialisation(); });
    connect(Fin, &QAction::triggered, this, [] { zorvane::Fin(); });
    connect(RAMC, &QAction::triggered, this, [] { Fenetres::Afficher(QStringLiteral("RAMform")); });
    connect(Converter, &QAction::triggered, this, [] { LancerConvertisseur(); });
    connect(Calculator, &QAction::triggered, this, [] { LancerCalculatrice(); });
    connect(Aide, &QAction::triggered, this, [] { AfficherAide(); });
    connect(Command1, &QPushButton::clicked, this, &Vorn::Command1Click);
    for (QLineEdit* box : {Text1, Text3}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (!box->isModified())  // set by the program or the spin buttons: at once
                LimiteChange(box);
        });
        // Typed or pasted text is reformatted once the editing ends, not at every keystroke.
        connect(box, &QLineEdit::editingFinished, this, [this, box] { LimiteChange(box); });
    }

    // The elements, the limits and the options define the system the driver reads: fixed
    // during a run (the title page can show this window while one runs).
    SuivreCalcul(this, [this](bool enCours) {
        for (QWidget* w : std::initializer_list<QWidget*>{PeriodicTable, Frame1, Command1})
            w->setEnabled(!enCours);
        for (QAction* a : {BoutonSon, BoutonTransport, BoutonViriel})
            a->setEnabled(!enCours);
    });

    TaillerAuDessin(TailleDessin, PourcentMinimal);
    setProportionalResize(true);
}

void Vorn::Load()
{
    setWindowIcon(QIcon(QStringLiteral(":/zorvane/icon1.png")));
    OuvrirBaseElements();
    Systeme.NbElements = 0;
    for (int i = 0; i < NbBoutonsElements; ++i) {
        SymboleElement[static_cast<std::size_t>(i)].clear();
        BoutonElement* button = Atoms[static_cast<std::size_t>(i)];
        button->setFont(QFont(QStringLiteral("Georgia"), 10));
        button->Marquer(false);
    }
    AppliquerTextes();
    Options.CalculCeleriteSon = false;
    Options.GazReel = false;
    Options.CalculTransport = false;
    MontrerOptions();
    Text1->setText(QStringLiteral("2"));
    Text3->setText(QStringLiteral("6"));
}

void Vorn::AppliquerTextes()
{
    BoutonSon->setText(Texte(txt::Vorn::SonLegende));
    BoutonSon->setToolTip(Texte(txt::Vorn::SonBulle));
    BoutonTransport->setText(Texte(txt::Vorn::TransportLegende));
    BoutonTransport->setToolTip(Texte(txt::Vorn::TransportBulle));
    BoutonViriel->setText(Texte(txt::Vorn::VirielLegende));
    BoutonViriel->setToolTip(Texte(txt::Vorn::VirielBulle));
    Reset->setText(Texte(txt::Vorn::MenuReset));
    Fin->setText(Texte(txt::Vorn::MenuFin));
    Aide->setText(Texte(txt::Vorn::MenuAide));
    PeriodicTable->setTitle(Texte(txt::Vorn::TablePeriodique));
    Command1->setToolTip(Texte(txt::Vorn::SuiteBulle));
    Choisis->setToolTip(Texte(txt::Vorn::Choisis));
    Text2->setToolTip(Texte(txt::Vorn::NbElementsBulle));
    Liste2->setText(Texte(txt::Vorn::Nombre));
    PeriodicTable->setToolTip(Texte(txt::Vorn::TablePeriodiqueBulle));
    Command1->setText(Texte(txt::Vorn::Suite));
    Frame1->setTitle(Texte(txt::Vorn::Hydrocarbures));
    Label2->setText(Texte(txt::Vorn::Carbone));
    Label2->setToolTip(Texte(txt::Vorn::CarboneBulle));
    Label5->setText(Texte(txt::Vorn::Hydrogene));
    Label5->setToolTip(Texte(txt::Vorn::Hydrogene));
}

void Vorn::LostFocus()
{
    hide();
    CloseProcess(IdConvertisseur, 0);
}

// Element click: show the element's sheet, then choose or release the element.
void Vorn::AtomsClick(int index)
{
    if (EtatCalcul::EnCours())
        return;
    AfficherFicheElement(*PeriodicTable);
    if (ShowElementChimique)
        ShowElementChimique(index);

    BoutonElement* button = Atoms[static_cast<std::size_t>(index)];
    QString& symbole = SymboleElement[static_cast<std::size_t>(index)];
    if (!button->Libre) {
        symbole.clear();
        if (Systeme.NbElements > 0)
            --Systeme.NbElements;
        button->Marquer(false);
    } else if (Systeme.NbElements >= 6) {
        return;  // at most six elements; the selection stays as it is
    } else {
        symbole = button->text();
        ++Systeme.NbElements;
        button->Marquer(true);
    }
    ReconstruireSelection();
}

QStringList Vorn::ElementsAffiches() const
{
    QStringList list;
    for (const QString& s : SymboleElement)
        if (!s.isEmpty())
            list.append(s);
    return list;
}

void Vorn::ReconstruireSelection()
{
    const QStringList affiches = ElementsAffiches();
    Choisis->clear();
    Choisis->addItems(affiches);
    Text2->setText(AvecBlanc(Systeme.NbElements));

    // The symbols as the formula codes write them ("D" -> "D "), slots 1..n of 0..n+1.
    std::vector<std::string> symboles;
    for (const QString& s : affiches)
        symboles.push_back(SymboleCode(s.toStdString()));
    Systeme.ElementsChoisis.assign(static_cast<std::size_t>(Systeme.NbElements + 2), std::string());
    for (std::size_t k = 0; k < symboles.size(); ++k)
        Systeme.ElementsChoisis[k + 1] = symboles[k];
    DefinirCriteres(symboles);
    EcrireGrilleElements();
    if (Systeme.NbElements != 0)
        Command1->show();
}

// The element grid of the species list: one row per chosen element under a header row.
void Vorn::EcrireGrilleElements()
{
    QTableWidget* grid = grilleDe(QStringLiteral("Molarite"), "MSFlexGrid2");
    if (!grid)
        return;
    grid->setRowCount(Systeme.NbElements + 1);
    if (grid->columnCount() < 2)
        grid->setColumnCount(2);
    ecrireCellule(grid, 0, 0, QStringLiteral("Element"));
    ecrireCellule(grid, 0, 1, QStringLiteral("#mole"));
    for (int k = 1; k <= Systeme.NbElements; ++k)
        ecrireCellule(grid, k, 0, QString::fromStdString(Systeme.ElementsChoisis[static_cast<std::size_t>(k)]));
}

void Vorn::Toolbar1ButtonClick(const QString& key)
{
    if (bool* option = OptionDuBouton(key); option && !EtatCalcul::EnCours())
        *option = !*option;
    MontrerOptions();
}

// Each toolbar button is pressed exactly while its option is on.
void Vorn::MontrerOptions()
{
    BoutonSon->setChecked(Options.CalculCeleriteSon);
    BoutonTransport->setChecked(Options.CalculTransport);
    BoutonViriel->setChecked(Options.GazReel);
}

void Vorn::LimiteChange(QLineEdit* box)
{
    if (box == Text1)
        ReformaterLimite(Text1, limiteCarbone_);
    else
        ReformaterLimite(Text3, limiteHydrogene_);
}

// A limit box keeps a whole number written with a leading blank. An empty box is left empty
// while the user types; any other text that is not a number is refused (the box gets its
// last number back).
void Vorn::ReformaterLimite(QLineEdit* box, QString& derniereValide)
{
    if (reformatage_)
        return;
    reformatage_ = true;
    QString formatted;
    if (box->text().trimmed().isEmpty()) {
        // left for the user to type in
    } else if (ReformaterNombre(box->text(), formatted)) {
        derniereValide = formatted;
        if (box->text() != formatted)
            box->setText(formatted);
        box->setModified(false);
    } else {
        box->setText(derniereValide);
    }
    reformatage_ = false;
}

bool Vorn::LimitesValides()
{
    QString ignored;
    for (QLineEdit* box : {Text1, Text3}) {
        if (box->isModified())  // still being edited
            LimiteChange(box);
        if (!ReformaterNombre(box->text(), ignored)) {
            MsgBox(SelonLangue(QStringLiteral("Donnez un nombre maximum d'atomes de carbone et d'hydrogène."),
                               QStringLiteral("Give a maximum number of carbon and hydrogen atoms."))
                       .toStdString(),
                   MsgIcon::Exclamation, "Zorvane");
            box->setFocus();
            return false;
        }
    }
    return true;
}

// "Suite": select the species of the chosen elements, then go on to the species list.
// The query runs first: when it fails the main window stays, with a message.
void Vorn::Command1Click()
{
    if (EtatCalcul::EnCours())
        return;
    if (!LimitesValides() || !SelectionnerEspeces() || !SignalerElementsSansEspece())
        return;
    hide();
    Fenetres::Masquer(QStringLiteral("AtomStructure"));
    Form& molarite = Fenetres::Afficher(QStringLiteral("Molarite"));
    Systeme.NbEspeces = static_cast<int>(NombreEspeces());
    if (auto* ligne = molarite.findChild<QLineEdit*>(QStringLiteral("Text1")))
        ligne->setText(AvecBlanc(Systeme.NbEspeces) + QStringLiteral(" espèces chimiques") + QStringLiteral(" - ")
                       + AvecBlanc(Systeme.NbExclues) + QStringLiteral("  biffées"));
    Systeme.MatriceStoechio.resize(static_cast<std::size_t>(Systeme.NbEspeces + 2),
                                   static_cast<std::size_t>(Systeme.NbElements + 2));
    if (auto* liste = dynamic_cast<ListeEspeces*>(&molarite))
        liste->RemplirGrilleEspeces();
    QApplication::restoreOverrideCursor();
}

// Names the chosen elements that no selected species holds; with no species at all the user
// stays on the table.
bool Vorn::SignalerElementsSansEspece()
{
    const std::vector<std::string> choisis(Systeme.ElementsChoisis.begin() + 1,
                                           Systeme.ElementsChoisis.begin() + 1 + Systeme.NbElements);
    QStringList absents;
    for (const std::string& s : SymbolesSansEspece(choisis))
        absents << QString::fromStdString(s).trimmed();
    if (absents.isEmpty())
        return true;
    const bool aucune = NombreEspeces() == 0;
    const QString raison = SelonLangue(QStringLiteral("La base de données n'a aucune espèce de %1 (sous les limites "
                                                      "d'atomes de carbone et d'hydrogène données)."),
                                       QStringLiteral("The database holds no species of %1 (within the limits on "
                                                      "carbon and hydrogen atoms given)."))
                               .arg(absents.join(QStringLiteral(", ")));
    const QString suite = aucune ? SelonLangue(QStringLiteral("\nLa liste des espèces serait vide : choisissez d'autres éléments."),
                                               QStringLiteral("\nThe species list would be empty: choose other elements."))
                                 : QString();
    MsgBox((raison + suite).toStdString(), aucune ? MsgIcon::Exclamation : MsgIcon::Information, "Zorvane");
    return !aucune;
}

bool Vorn::SelectionnerEspeces()
{
    const QString erreur = OuvrirEspecesChoisies(Text1->text(), Text3->text());
    if (erreur.isEmpty())
        return true;
    MsgBox(SelonLangue(QStringLiteral("La sélection des espèces a échoué :\n%1"),
                       QStringLiteral("The species selection failed:\n%1")).arg(erreur).toStdString(),
           MsgIcon::Critical, "Zorvane");
    return false;
}

void Vorn::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    int points = TaillePoliceBoutons(std::min(Atoms[0]->width(), Atoms[0]->height()));
    // Smaller still where the widest caption would not fit between the borders.
    QFont police = Atoms[0]->font();
    police.setBold(false);
    const auto largeurLegendes = [&] {
        police.setPointSize(points);
        const QFontMetrics metriques(police);
        int largeur = 0;
        for (const BoutonElement* button : Atoms)
            largeur = std::max(largeur, metriques.horizontalAdvance(button->text().trimmed()));
        return largeur;
    };
    constexpr int PointsMinimum = 5, Bords = 2;  // pixels of a button's border, both sides
    while (points > PointsMinimum && largeurLegendes() > Atoms[0]->width() - Bords)
        --points;
    for (BoutonElement* button : Atoms)
        button->AppliquerTaille(points);
}

} // namespace zorvane
