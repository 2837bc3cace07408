#include "calculation/Molarite.h"

#include <algorithm>
#include <map>
#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include "calculation/EtatCalcul.h"
#include "common/Format.h"
#include "common/Messages.h"
#include "data/SharedState.h"
#include "data/daodb.h"
#include "shell/Aide.h"
#include "shell/Application.h"
#include "shell/Controles.h"
#include "shell/Fenetres.h"
#include "shell/FermerTout.h"
#include "shell/Langue.h"
#include "shell/TextIds.h"
#include "views/TransView.h"
#include "views/VirielView.h"
#include "views/fichView.h"

namespace zorvane {

using namespace daodb;

namespace {

const bool declared = Fenetres::Declarer(QStringLiteral("Molarite"), [] { return new Molarite; });

constexpr int NbColonnes = 5;
constexpr const char* Entetes[NbColonnes] = {"NomUsuel", "Formule", "Phase", "Ref.", "Moles"};
constexpr int LargeursTwips[NbColonnes] = {2500, 2500, 300, 300, 500};
constexpr int TwipsParPixel = 15;
constexpr int MargeEntete = 14;  // pixels beside a header text, so that no column clips its name
constexpr QSize TailleDessin{900, 436};  // inner size at which the controls are laid out
constexpr int PourcentMinimal = 95;      // below it the buttons' captions are cut

// Row colours by phase letter.
const QColor CouleurGaz(255, 255, 100);
const QColor CouleurElectron(255, 200, 100);
const QColor CouleurLiquide(255, 100, 100);
const QColor CouleurSolide(200, 200, 255);
const QColor CouleurBiffee(200, 0, 0);  // text of a struck-out amount

// The record's molar-mass text travels with the row's first cell, for the validation.
constexpr int RoleMasseMolaire = Qt::UserRole + 1;

constexpr const char* AdresseContact = "zorvane.contact@example.org";
constexpr const char* Titre = "Zorvane";

QString texteCellule(const QTableWidget* grid, int row, int col)
{
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

QTableWidgetItem* cellule(QTableWidget* grid, int row, int col)
{
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    return item;
}

QPushButton* bouton(const char* name, QWidget* parent, const QRect& place)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

QLabel* etiquette(const char* name, const QString& text, QWidget* parent, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    return l;
}

std::string texteStd(const QString& s) { return s.toStdString(); }

} // namespace

QString ReglesUsageTitre()
{
    return SelonLangue(QStringLiteral("Règles de bon usage de Zorvane"), QStringLiteral(" Zorvane gentleman's agreement "));
}

QString ReglesUsageTexte()
{
    const QString fin = QLatin1String(AdresseContact) + QStringLiteral(").");
    const QStringList phrases = IndexLangue == 0
        ? QStringList{QStringLiteral("Vérifiez les données !"), QStringLiteral(" Leurs domaines de validités !"),
                      QStringLiteral("C'est la contribution demandée en contrepartie du libre usage de cet outil."),
                      QStringLiteral(" Si vous constatez une anomalie, veuillez en informer les auteurs (") + fin}
        : QStringList{QStringLiteral("Check the data !"), QStringLiteral(" Their validity ranges !"),
                      QStringLiteral("It is the duty in come back from the free use of this tool."),
                      QStringLiteral(" If you find out a bug, please contact the authors(") + fin};
    return phrases.join(QStringLiteral("\n\r"));
}

Molarite::Molarite() : Form(QStringLiteral("Molarite"))
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MolariteInterieur"));
    setCentralWidget(central);
    ConstruireGrilles(central);
    ConstruireSaisie(central);
    ConstruireBoutons(central);
    Rest = menuBar()->addAction(QString());
    Fin = menuBar()->addAction(QString());
    Aide = menuBar()->addAction(QString());
    Connecter();
    // The controls follow the start and the end of every run, also while the list is shown.
    SuivreCalcul(this, [this](bool) { ActualiserEtatCalcul(); });
    setProportionalResize(true);
}

void Molarite::ConstruireGrilles(QWidget* central)
{
    Label2 = etiquette("Label2", QStringLiteral("Content"), central, QRect(8, 8, 56, 20));
    Text1 = new QLineEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setGeometry(66, 6, 502, 24);

    MSFlexGrid1 = new QTableWidget(0, NbColonnes, central);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(8, 36, 560, 392);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(MSFlexGrid1->fontMetrics().height() + 6);
    MSFlexGrid1->setWordWrap(false);
    MSFlexGrid1->horizontalHeader()->setHighlightSections(false);
    MSFlexGrid1->horizontalHeader()->setStretchLastSection(true);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Label4 = etiquette("Label4", QStringLiteral("Content"), central, QRect(580, 8, 140, 20));
    MSFlexGrid2 = new QTableWidget(1, 2, central);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setGeometry(580, 36, 140, 150);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid2->verticalHeader()->hide();
    MSFlexGrid2->horizontalHeader()->hide();
    MSFlexGrid2->horizontalHeader()->setStretchLastSection(true);
    MSFlexGrid2->setColumnWidth(0, 60);
    MSFlexGrid2->setColumnWidth(1, 62);
}

void Molarite::ConstruireSaisie(QWidget* central)
{
    miscibl = new QCheckBox(central);
    miscibl->setObjectName(QStringLiteral("miscibl"));
    miscibl->setGeometry(580, 194, 312, 22);

    Frame1 = new QGroupBox(QStringLiteral("Initialise"), central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(580, 220, 312, 208);
    Frame2 = new QGroupBox(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(6, 20, 300, 182);
    Label3 = etiquette("Label3", QStringLiteral("NomUsuel"), Frame2, QRect(8, 22, 70, 20));
    Label1 = etiquette("Label1", QString(), Frame2, QRect(80, 22, 212, 20));
    Label5 = etiquette("Label5", QString(), Frame2, QRect(8, 48, 70, 24));
    Text3 = new QLineEdit(QStringLiteral("0"), Frame2);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(80, 48, 120, 24);
    UpDown1 = new UpDown(Text3, 0, 1000000, 1, Frame2);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(202, 48, 16, 24);
    Command1 = bouton("Command1", Frame2, QRect(8, 80, 138, 28));
    Command1->setText(QStringLiteral("Validation"));
    Command2 = bouton("Command2", Frame2, QRect(154, 80, 138, 28));
    Command3 = bouton("Command3", Frame2, QRect(8, 114, 284, 28));
    Command3->setText(QStringLiteral("Voir coefficients du viriel"));
    Command6 = bouton("Command6", Frame2, QRect(8, 148, 284, 28));
}

void Molarite::ConstruireBoutons(QWidget* central)
{
    Command5 = bouton("Command5", central, QRect(730, 36, 162, 30));
    Command7 = bouton("Command7", central, QRect(730, 72, 162, 30));
    Command4 = bouton("Command4", central, QRect(730, 108, 162, 30));
    DataBaseManagement = bouton("DataBaseManagement", central, QRect(730, 144, 162, 30));
    DataBaseManagement->setText(QStringLiteral("DataBaseManagement"));
}

void Molarite::Connecter()
{
    connect(MSFlexGrid1, &QTableWidget::itemSelectionChanged, this, &Molarite::SelectEspece);
    // A click on the row already selected brings the amount entry back after a validation.
    connect(MSFlexGrid1, &QTableWidget::cellPressed, this, &Molarite::SelectEspece);
    connect(Text3, &QLineEdit::textChanged, this, &Molarite::SaisieMoles);
    connect(Command1, &QPushButton::clicked, this, &Molarite::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Molarite::BiffeEspece);
    connect(Command3, &QPushButton::clicked, this, &Molarite::VoirVirielEspece);
    connect(Command4, &QPushButton::clicked, this, &Molarite::VoirFicheEspece);
    connect(Command5, &QPushButton::clicked, this, &Molarite::SuitePhysique);
    connect(Command6, &QPushButton::clicked, this, &Molarite::VoirIntegralesCollision);
    connect(Command7, &QPushButton::clicked, this, &Molarite::RetourTableau);
    connect(miscibl, &QCheckBox::clicked, this, &Molarite::MiscibleClick);
    connect(DataBaseManagement, &QPushButton::clicked, this, [this] {
        if (!CalculEnCours())
            Fenetres::Afficher(QStringLiteral("Complete"));
    });
    connect(Rest, &QAction::triggered, this, [] { ReInitialisation(); });
    connect(Fin, &QAction::triggered, this, [] { zorvane::Fin(); });
    connect(Aide, &QAction::triggered, this, [] { AfficherAide(); });
}

void Molarite::Load()
{
    setWindowIcon(QIcon(QStringLiteral(":/zorvane/icon1.png")));
    for (int c = 0; c < NbColonnes; ++c) {
        const int texte = MSFlexGrid1->fontMetrics().horizontalAdvance(QLatin1String(Entetes[c]));
        MSFlexGrid1->setColumnWidth(c, std::max(LargeursTwips[c] / TwipsParPixel, texte + MargeEntete));
    }
    Frame2->hide();
    Command4->hide();
    Command5->hide();
    Command3->setEnabled(false);
    Command6->setEnabled(false);
    virielPermis_ = integralesPermis_ = false;
    if (MSFlexGrid1->rowCount() > 1)
        MSFlexGrid1->setCurrentCell(1, ColMoles);
    Systeme.NbExclues = 0;
    Systeme.Miscible = false;
    miscibl->setChecked(false);
    AppliquerTextes();
    TaillerAuDessin(TailleDessin, PourcentMinimal);  // the menu texts are known now
}

void Molarite::AppliquerTextes()
{
    setWindowTitle(Texte(txt::Molarite::Legende));
    Rest->setText(Texte(txt::Molarite::MenuRest));
    Fin->setText(Texte(txt::Molarite::MenuFin));
    Aide->setText(Texte(txt::Molarite::MenuAide));
    Frame2->setTitle(Texte(txt::Molarite::Frame2));
    Frame2->setToolTip(Texte(txt::Molarite::Frame2Bulle));
    Command2->setText(Texte(txt::Molarite::Biffer));
    Command4->setText(Texte(txt::Molarite::VoirFiche));
    Command4->setToolTip(Texte(txt::Molarite::VoirFicheBulle));
    Command5->setToolTip(Texte(txt::Molarite::SuitePhysiqueBulle));
    Command5->setText(Texte(txt::Molarite::SuitePhysique));
    Label5->setText(Texte(txt::Molarite::Quantite));
    Command3->setToolTip(Texte(txt::Molarite::VoirVirielBulle));
    Command6->setText(Texte(txt::Molarite::VoirIntegrales));
    Command6->setToolTip(Texte(txt::Molarite::VoirIntegralesBulle));
    Command7->setText(Texte(txt::Precedente));
    miscibl->setText(Texte(Systeme.Miscible ? txt::Molarite::NonMiscibles : txt::Molarite::Miscibles));
    MSFlexGrid1->setToolTip(Texte(txt::Molarite::GrilleEspecesBulle));
    MSFlexGrid2->setToolTip(Texte(txt::Molarite::GrilleElementsBulle));
}

void Molarite::LostFocus() { hide(); }

// ---------------------------------------------------------------------------------------------

void Molarite::RemplirGrilleEspeces()
{
    Systeme.NbEspecesGaz = 0;
    const QSignalBlocker bloque(MSFlexGrid1);
    const long n = RsEspeces.IsOpen() ? RsEspeces.RecordCount() : 0;
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setColumnCount(NbColonnes);
    MSFlexGrid1->setRowCount(static_cast<int>(n) + 1);
    QStringList noms;
    for (int c = 0; c < NbColonnes; ++c) {
        noms << QLatin1String(Entetes[c]);
        cellule(MSFlexGrid1, 0, c)->setText(noms.back());
    }
    MSFlexGrid1->setHorizontalHeaderLabels(noms);
    MSFlexGrid1->setRowHidden(0, true);
    // A new selection starts with every species in the system and must be validated again.
    for (int r = 1; r <= n; ++r)
        MSFlexGrid1->setRowHidden(r, false);
    Frame2->hide();
    Command4->hide();
    Command5->hide();
    if (n == 0)
        return;

    const int champMasse = RsEspeces.FieldIndex("Mole");
    const int champs = std::min(RsEspeces.FieldCount(), NbColonnes - 1);
    int row = 1;
    for (RsEspeces.MoveFirst(); !RsEspeces.Eof(); RsEspeces.MoveNext(), ++row) {
        const std::string phase = RsEspeces.Field("Phase").Text();
        const bool electron = RsEspeces.Field("Formule").Text().starts_with(" e");
        for (int c = 0; c < champs; ++c)
            cellule(MSFlexGrid1, row, c)->setText(QString::fromStdString(RsEspeces.Field(c).Text()));
        cellule(MSFlexGrid1, row, ColMoles)->setText(QStringLiteral("0"));
        cellule(MSFlexGrid1, row, ColNom)->setData(RoleMasseMolaire,
            champMasse < 0 ? QString() : QString::fromStdString(RsEspeces.Field(champMasse).Text()));
        if (phase == "G")
            ColorerLigne(row, electron ? CouleurElectron : CouleurGaz);
        else if (phase == "L")
            ColorerLigne(row, CouleurLiquide);
        else if (phase == "S")
            ColorerLigne(row, CouleurSolide);
        if (phase == "G")
            ++Systeme.NbEspecesGaz;
    }
    RsEspeces.MoveFirst();
    // The list opens on its first species, nothing selected: the amount entry shows once the
    // user chooses a row.
    MSFlexGrid1->clearSelection();
    MSFlexGrid1->selectionModel()->setCurrentIndex(MSFlexGrid1->model()->index(1, ColMoles), QItemSelectionModel::NoUpdate);
    MSFlexGrid1->scrollToTop();
    // Reference keys are short words: shown whole rather than clipped to a narrow column.
    int largeurRef = MSFlexGrid1->columnWidth(ColRef);
    for (int r = 1; r <= n; ++r)
        largeurRef = std::max(largeurRef, MSFlexGrid1->fontMetrics().horizontalAdvance(texteCellule(MSFlexGrid1, r, ColRef))
                                              + MargeEntete);
    MSFlexGrid1->setColumnWidth(ColRef, largeurRef);
}

void Molarite::SuivreSelection()
{
    if (!SelectionModifiee)
        return;
    SelectionModifiee = false;
    struct Saisie {
        QString moles;
        QBrush couleur;
        bool biffee = false;
    };
    // A species is its formula code in one phase.
    const auto espece = [this](int r) {
        return texteCellule(MSFlexGrid1, r, ColFormule) + QLatin1Char('|') + texteCellule(MSFlexGrid1, r, ColPhase);
    };
    std::map<QString, Saisie> saisies;
    for (int r = 1; r < MSFlexGrid1->rowCount(); ++r)
        if (const QTableWidgetItem* moles = MSFlexGrid1->item(r, ColMoles))
            saisies[espece(r)] = {moles->text(), moles->foreground(), MSFlexGrid1->isRowHidden(r)};
    Systeme.NbEspeces = RsEspeces.IsOpen() ? static_cast<int>(RsEspeces.RecordCount()) : 0;
    Systeme.MatriceStoechio.resize(static_cast<std::size_t>(Systeme.NbEspeces + 2),
                                   static_cast<std::size_t>(Systeme.NbElements + 2));
    RemplirGrilleEspeces();
    for (int r = 1; r < MSFlexGrid1->rowCount(); ++r) {
        const auto saisie = saisies.find(espece(r));
        if (saisie == saisies.end())
            continue;
        cellule(MSFlexGrid1, r, ColMoles)->setText(saisie->second.moles);
        cellule(MSFlexGrid1, r, ColMoles)->setForeground(saisie->second.couleur);
        MSFlexGrid1->setRowHidden(r, saisie->second.biffee);
    }
}

void Molarite::ColorerLigne(int row, const QColor& couleur)
{
    for (int c = 0; c < NbColonnes; ++c)
        cellule(MSFlexGrid1, row, c)->setBackground(couleur);
}

// ---------------------------------------------------------------------------------------------

void Molarite::SelectEspece()
{
    const int courante = MSFlexGrid1->currentRow();
    if (courante < 1)
        return;
    Frame2->show();
    Frame1->show();
    Command4->show();
    // Each pair view works only under its option as it is now (it may have changed on the
    // periodic table since an earlier selection).
    integralesPermis_ = Options.CalculTransport;
    virielPermis_ = Options.GazReel;
    if (integralesPermis_)
        Command6->show();
    if (virielPermis_)
        Command3->show();

    // The selection runs from its anchor to the current row; the anchor is its other end.
    int haut = courante, bas = courante;
    for (const QModelIndex& index : MSFlexGrid1->selectionModel()->selectedRows()) {
        haut = std::min(haut, index.row());
        bas = std::max(bas, index.row());
    }
    DerniereLigneSelection = courante;
    PremiereLigneSelection = std::max(1, courante == bas ? haut : bas);
    MSFlexGrid1->selectionModel()->setCurrentIndex(MSFlexGrid1->model()->index(courante, ColMoles),
                                                   QItemSelectionModel::NoUpdate);
    Text3->setText(texteCellule(MSFlexGrid1, courante, ColMoles));
    Label1->setText(texteCellule(MSFlexGrid1, DerniereLigneSelection, ColNom));

    if (texteCellule(MSFlexGrid1, DerniereLigneSelection, ColFormule).startsWith(QLatin1String(" e"))) {
        Frame2->show();
        Command3->hide();
        Command6->hide();
        Command1->hide();
        Command2->show();
        Text3->hide();
        UpDown1->hide();
        Label5->hide();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Text3, UpDown1, Label5})
            w->show();
    }
    ActualiserEtatCalcul();
}

void Molarite::SaisieMoles()
{
    const int row = MSFlexGrid1->currentRow();
    if (row < 1)
        return;
    cellule(MSFlexGrid1, row, ColMoles)->setText(Text3->text());
}

void Molarite::BiffeEspece()
{
    if (CalculEnCours() || MSFlexGrid1->currentRow() < 1)
        return;
    Text3->setText(QStringLiteral("0"));
    SaisieMoles();
    cellule(MSFlexGrid1, MSFlexGrid1->currentRow(), ColMoles)->setForeground(CouleurBiffee);
    if (PremiereLigneSelection > DerniereLigneSelection)
        std::swap(PremiereLigneSelection, DerniereLigneSelection);
    // Row 0 holds the column names: never struck out.
    const int premiere = std::max(1, PremiereLigneSelection);
    for (int r = premiere; r <= DerniereLigneSelection && r < MSFlexGrid1->rowCount(); ++r)
        MSFlexGrid1->setRowHidden(r, true);
    ValideComposition();
}

void Molarite::MiscibleClick()
{
    if (CalculEnCours()) {
        miscibl->setChecked(Systeme.Miscible);
        return;
    }
    Systeme.Miscible = !Systeme.Miscible;
    miscibl->setChecked(Systeme.Miscible);
    miscibl->setText(Texte(Systeme.Miscible ? txt::Molarite::NonMiscibles : txt::Molarite::Miscibles));
}

// ---------------------------------------------------------------------------------------------

std::vector<LigneEspece> Molarite::LireLignes() const
{
    std::vector<LigneEspece> lignes;
    for (int r = 1; r < MSFlexGrid1->rowCount(); ++r) {
        const QTableWidgetItem* nom = MSFlexGrid1->item(r, ColNom);
        lignes.push_back({texteStd(texteCellule(MSFlexGrid1, r, ColNom)),
                          texteStd(texteCellule(MSFlexGrid1, r, ColFormule)),
                          texteStd(texteCellule(MSFlexGrid1, r, ColMoles)),
                          nom ? texteStd(nom->data(RoleMasseMolaire).toString()) : std::string(),
                          MSFlexGrid1->isRowHidden(r)});
    }
    return lignes;
}

std::vector<std::string> Molarite::ElementsDuSysteme() const
{
    const auto& choisis = Systeme.ElementsChoisis;
    const int n = std::clamp(Systeme.NbElements, 0, std::max(0, static_cast<int>(choisis.size()) - 1));
    return {choisis.begin() + (n > 0 ? 1 : 0), choisis.begin() + (n > 0 ? 1 + n : 0)};
}

std::optional<Validation> Molarite::Valider()
{
    if (CalculEnCours())
        return std::nullopt;
    SuivreSelection();
    Frame2->hide();
    Command4->hide();
    Validation v = ValiderSysteme(LireLignes(), ElementsDuSysteme());
    EcrireLigneCompte(v.NbExclues);
    if (!v.valide()) {
        Command5->hide();
        EffacerTotaux();  // the totals of an earlier validation are no longer the system's
        SignalerAnomalies(v);
        return v;
    }
    AppliquerValidation(v, Systeme, Melange);
    EcrireTotaux(v);
    if (v.poursuite != Poursuite::Inchangee)
        Command5->setVisible(v.poursuite == Poursuite::Oui);
    return v;
}

bool Molarite::ValideComposition()
{
    const std::optional<Validation> v = Valider();
    return v && v->valide();
}

void Molarite::Command1Click()
{
    const std::optional<Validation> v = Valider();
    if (v && v->valide() && v->poursuite == Poursuite::Non)
        SignalerElementsNuls(*v);
}

void Molarite::EcrireLigneCompte(int nbExclues)
{
    Text1->setText(AvecBlanc(MSFlexGrid1->rowCount() - 1) + Texte(txt::Molarite::EspecesChimiques)
                   + QStringLiteral(" - ") + AvecBlanc(nbExclues) + Texte(txt::Molarite::Biffees));
}

void Molarite::EffacerTotaux()
{
    for (int j = 1; j < MSFlexGrid2->rowCount(); ++j)
        if (QTableWidgetItem* total = MSFlexGrid2->item(j, 1))
            total->setText(QString());
}

void Molarite::EcrireTotaux(const Validation& v)
{
    const int n = static_cast<int>(v.TotauxAffiches.size()) - 2;
    MSFlexGrid2->setColumnCount(2);
    MSFlexGrid2->setRowCount(n + 1);
    for (int j = 1; j <= n; ++j)
        cellule(MSFlexGrid2, j, 1)->setText(QString::fromStdString(StrSingle(v.TotauxAffiches[static_cast<std::size_t>(j)])));
}

void Molarite::SignalerAnomalies(const Validation& v)
{
    QStringList lignes;
    for (const Anomalie& a : v.anomalies) {
        const int r = a.espece;
        const QString nom = texteCellule(MSFlexGrid1, r, ColNom).trimmed();
        const QString formule = texteCellule(MSFlexGrid1, r, ColFormule);
        const QString champ = SelonLangue(QStringLiteral("Quantité (Moles) de « %1 », ligne %2 : « %3 »"),
                                          QStringLiteral("Quantity (Moles) of \"%1\", row %2: \"%3\""))
                                  .arg(nom).arg(r).arg(texteCellule(MSFlexGrid1, r, ColMoles));
        switch (a.defaut) {
        case Defaut::PasUnNombre:
            lignes << champ + SelonLangue(QStringLiteral(" n'est pas un nombre (séparateur décimal : le point)."),
                                          QStringLiteral(" is not a number (decimal separator: full stop)."));
            break;
        case Defaut::Negative:
            lignes << champ + SelonLangue(QStringLiteral(" est négative."), QStringLiteral(" is negative."));
            break;
        case Defaut::HorsDomaine:
            lignes << champ + SelonLangue(QStringLiteral(" est hors du domaine admis (0, ou de %1 à %2 mol)."),
                                          QStringLiteral(" is out of the accepted range (0, or %1 to %2 mol)."))
                                  .arg(QString::fromStdString(CStr(MolesMinimum)),
                                       QString::fromStdString(CStr(MolesMaximum)));
            break;
        case Defaut::SansMasseMolaire:
            lignes << SelonLangue(QStringLiteral("« %1 » (%2) n'a pas de masse molaire dans la base : elle ne peut pas"
                                                 " entrer dans l'équilibre. Biffez-la."),
                                  QStringLiteral("\"%1\" (%2) has no molar mass in the database: it cannot enter the"
                                                 " equilibrium. Strike it out."))
                          .arg(nom, formule);
            break;
        case Defaut::ToutesBiffees:
            lignes << SelonLangue(QStringLiteral("Toutes les espèces sont biffées : il ne reste rien à calculer."),
                                  QStringLiteral("Every species is struck out: nothing is left to compute."));
            break;
        }
    }
    MsgBox(texteStd(lignes.join(QLatin1Char('\n'))), MsgIcon::Exclamation, Titre);
}

// Tells which elements keep a zero total, when the user asked to go on.
void Molarite::SignalerElementsNuls(const Validation& v)
{
    QStringList nuls;
    for (int j = v.ColonneElectron == 1 ? 2 : 1; j < static_cast<int>(v.BilanElements.size()) - 1; ++j)
        if (v.BilanElements[static_cast<std::size_t>(j)] == 0)
            nuls << QString::fromStdString(Systeme.ElementsChoisis[static_cast<std::size_t>(j)]).trimmed();
    MsgBox(texteStd(SelonLangue(QStringLiteral("Aucun élément ne doit rester à zéro : donnez une quantité initiale"
                                               " à une espèce qui contient %1."),
                                QStringLiteral("No element may stay at zero: give an initial amount to a species"
                                               " containing %1."))
                        .arg(nuls.join(QStringLiteral(", ")))),
           MsgIcon::Exclamation, Titre);
}

// ---------------------------------------------------------------------------------------------

void Molarite::VoirVirielEspece()
{
    if (CalculEnCours())
        return;
    SuivreSelection();
    zorvane::VoirVirielEspece();
}

void Molarite::VoirIntegralesCollision()
{
    if (CalculEnCours())
        return;
    SuivreSelection();
    zorvane::VoirIntegralesCollision();
}

void Molarite::VoirFicheEspece()
{
    if (CalculEnCours())
        return;
    SuivreSelection();
    zorvane::VoirFicheEspece();
}

// Goes on with the amounts as they stand now: an amount typed after the last validation counts.
void Molarite::SuitePhysique()
{
    if (CalculEnCours()) {
        // The system of the running calculation is validated: back to its conditions.
        hide();
        Fenetres::Afficher(QStringLiteral("Phys"));
        return;
    }
    const std::optional<Validation> v = Valider();
    if (!v || !v->valide())
        return;
    if (!Command5->isVisible()) {
        SignalerElementsNuls(*v);
        return;
    }
    MsgBox(texteStd(ReglesUsageTexte()), MsgIcon::Exclamation, texteStd(ReglesUsageTitre()));
    hide();
    Fenetres::Afficher(QStringLiteral("Phys"));
}

void Molarite::RetourTableau()
{
    if (CalculEnCours())
        return;
    hide();
    RsEspeces.Close();
    RsEspecesClone.Close();
    if (Options.CalculTransport) {
        CnPaires.Close();
        RsPaires.Close();
    }
    // The next selection starts with no species struck out.
    Systeme.NbExclues = 0;
    Fenetres::Afficher(QStringLiteral("Vorn"));
}

// ---------------------------------------------------------------------------------------------

bool Molarite::CalculEnCours() const { return Execution.CalculEnCours; }

void Molarite::ActualiserEtatCalcul()
{
    const bool libre = !CalculEnCours();
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command4, Command7, DataBaseManagement,
                                                      miscibl})
        w->setEnabled(libre);
    Command3->setEnabled(virielPermis_ && libre);
    Command6->setEnabled(integralesPermis_ && libre);
}

} // namespace zorvane
