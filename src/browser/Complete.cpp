#include "browser/Complete.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "browser/AjusterColonnesGrille.h"
#include "browser/ChampsComplete.h"
#include "browser/DialoguesComplete.h"
#include "browser/ModeleEnregistrements.h"
#include "browser/ReglagesIni.h"
#include "calculation/EtatCalcul.h"
#include "common/Messages.h"
#include "data/daodb.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "shell/FermerTout.h"

namespace zorvane {

using namespace daodb;

namespace {

const bool declared = Fenetres::Declarer(QStringLiteral("Complete"), [] { return new Complete; });

const char* const MessageVide = "Recordset is empty. Please click Add button to add new record!";

void message(const QString& text, MsgIcon icon = MsgIcon::None, const char* title = "")
{
    MsgBoxAnglais(text.toStdString(), icon, title);
}

QString description(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Reads the species selection again from the file, unless a run reads it now: the records must
// not move under it (the next validation rebuilds the system from the file). True when any
// record was added, removed, changed or moved.
bool relireEspeces() { return !EtatCalcul::EnCours() && RsEspeces.Requery(); }

// Whether the species selection holds the record of that key.
bool dansSelection(const std::string& cle)
{
    Recordset sonde = RsEspecesClone.Clone();
    sonde.SetFilter({{{ChampCle, Comparison::Equal, cle}}});
    return sonde.RecordCount() > 0;
}

} // namespace

QString TexteErreur(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const DbError*>(&e))
        return QStringLiteral("%1 - %2").arg(db->number()).arg(QString::fromStdString(db->description()));
    return description(e);
}

Complete::Complete() : Form(QStringLiteral("Complete"))
{
    setWindowTitle(QStringLiteral("Compound records"));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* colonne = new QVBoxLayout(central);
    modele_ = new ModeleEnregistrements(this);
    construireChamps();
    colonne->addWidget(Frame4);
    colonne->addWidget(SSTab1, 1);
    colonne->addWidget(construireBoutons());
    auto* progression = new QHBoxLayout;
    lblField = new QLabel(central);
    lblField->setObjectName(QStringLiteral("lblField"));
    lblAngka = new QLabel(central);
    lblAngka->setObjectName(QStringLiteral("lblAngka"));
    progression->addWidget(lblField, 1);
    progression->addWidget(lblAngka);
    colonne->addLayout(progression);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    ResoudreEditionEnAttente = [this] { return ResoudreEdition(); };
    // A run reads the species records by position: no write may reorder them under it.
    SuivreCalcul(this, [this](bool) { SetButtons(!EditionEnCours()); });
    resize(900, 720);
}

Complete::~Complete() { ResoudreEditionEnAttente = nullptr; }

// The field boxes with their labels, in the frame or tab that holds each.
void Complete::construireChamps()
{
    Frame4 = new QGroupBox(QStringLiteral("Generic"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* generalites = new QWidget;
    Frame1 = new QGroupBox(QStringLiteral("Referencies"), generalites);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new QGroupBox(QStringLiteral("Thermodynamic coefficients"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame3 = new QGroupBox(QStringLiteral("Molecular properties"));
    Frame3->setObjectName(QStringLiteral("Frame3"));

    auto* grilleGenerique = new QGridLayout(Frame4);
    auto* grilleGeneralites = new QGridLayout;
    auto* grilleReferences = new QGridLayout;
    auto* grilleThermo = new QGridLayout(Frame2);
    auto* grilleTransport = new QGridLayout(Frame3);
    std::array<int, 5> places{};  // boxes placed so far in each part
    for (int i = 0; i < NbChamps; ++i) {
        const ChampComplete& champ = ChampsComplete[static_cast<std::size_t>(i)];
        auto* etiquette = new QLabel(QString::fromLatin1(champ.etiquette));
        etiquette->setObjectName(QStringLiteral("lblLabels"));
        etiquette->setProperty("Index", i);
        auto* boite = new QLineEdit;
        boite->setObjectName(QStringLiteral("txtFields"));
        boite->setProperty("Index", i);
        boite->setProperty("DataField", QString::fromLatin1(champ.colonne));
        boite->installEventFilter(this);
        lblLabels[static_cast<std::size_t>(i)] = etiquette;
        txtFields[static_cast<std::size_t>(i)] = boite;
        int& n = places[static_cast<std::size_t>(champ.cadre)];
        switch (champ.cadre) {
        case CadreChamp::Generique:
        case CadreChamp::Generalites:
        case CadreChamp::References: {
            QGridLayout* grille = champ.cadre == CadreChamp::Generique ? grilleGenerique
                                  : champ.cadre == CadreChamp::Generalites ? grilleGeneralites : grilleReferences;
            const int colonnes = champ.cadre == CadreChamp::Generique ? 1 : 2;
            grille->addWidget(etiquette, n / colonnes, 2 * (n % colonnes));
            grille->addWidget(boite, n / colonnes, 2 * (n % colonnes) + 1);
            break;
        }
        case CadreChamp::Transport:
            grilleTransport->addWidget(etiquette, n / 2, 2 * (n % 2));
            grilleTransport->addWidget(boite, n / 2, 2 * (n % 2) + 1);
            break;
        case CadreChamp::Thermodynamique:
            if (i == 4) {  // CODE: its long label across the frame
                etiquette->setWordWrap(true);
                grilleThermo->addWidget(etiquette, 0, 0, 1, 6);
                grilleThermo->addWidget(boite, 1, 0, 1, 2);
            } else if (i >= 30 && i <= 53) {  // A1..A8, B1..B8, C1..C8: one column each
                const int jeu = (i - 30) / 8, rang = (i - 30) % 8;
                grilleThermo->addWidget(etiquette, 4 + rang, 2 * jeu);
                grilleThermo->addWidget(boite, 4 + rang, 2 * jeu + 1);
            } else {  // PIONI, HF298, Reid, H298_H0
                const int k = n - 1 - (i == 54 ? 24 : 0);
                grilleThermo->addWidget(etiquette, 2 + k / 3, 2 * (k % 3));
                grilleThermo->addWidget(boite, 2 + k / 3, 2 * (k % 3) + 1);
            }
            break;
        }
        ++n;
    }
    txtFields[IndexCle]->setReadOnly(true);

    grdDataGrid = new QTableView(Frame1);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    grdDataGrid->setModel(modele_);
    grdDataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDataGrid->setFocusPolicy(Qt::ClickFocus);
    grdDataGrid->verticalHeader()->setDefaultSectionSize(grdDataGrid->fontMetrics().height() + 6);
    connect(grdDataGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { grilleCliquee(current.row()); });
    prgBar1 = new QProgressBar(Frame1);
    prgBar1->setObjectName(QStringLiteral("prgBar1"));
    prgBar1->setVisible(false);
    auto* cadreReferences = new QVBoxLayout(Frame1);
    cadreReferences->addWidget(grdDataGrid, 1);
    cadreReferences->addLayout(grilleReferences);
    cadreReferences->addWidget(construireNavigation());
    cadreReferences->addWidget(prgBar1);
    auto* pageGeneralites = new QVBoxLayout(generalites);
    pageGeneralites->addLayout(grilleGeneralites);
    pageGeneralites->addWidget(Frame1, 1);
    SSTab1->addTab(generalites, QStringLiteral("Generalities"));
    for (QGroupBox* cadre : {Frame2, Frame3}) {
        auto* page = new QWidget;
        auto* disposition = new QVBoxLayout(page);
        disposition->addWidget(cadre);
        disposition->addStretch(1);
        SSTab1->addTab(page, cadre == Frame2 ? QStringLiteral("Thermodynamic data") : QStringLiteral("Transport data"));
    }
}

QPushButton* Complete::bouton(const char* name, const char* caption, const char* hint, void (Complete::*handler)())
{
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    b->setStatusTip(QString::fromLatin1(hint));
    if (handler)
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return b;
}

QWidget* Complete::construireNavigation()
{
    picStatBox = new QWidget;
    picStatBox->setObjectName(QStringLiteral("picStatBox"));
    auto* ligne = new QHBoxLayout(picStatBox);
    ligne->setContentsMargins(0, 0, 0, 0);
    cmdFirst = bouton("cmdFirst", "First", "Go to the first record.", &Complete::cmdFirstClick);
    cmdPrevious = bouton("cmdPrevious", "Prev", "Go to the previous record.", &Complete::cmdPreviousClick);
    lblStatus = new QLabel;
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    cmdNext = bouton("cmdNext", "Next", "Go to the next record.", &Complete::cmdNextClick);
    cmdLast = bouton("cmdLast", "Last", "Go to the last record.", &Complete::cmdLastClick);
    ligne->addWidget(cmdFirst);
    ligne->addWidget(cmdPrevious);
    ligne->addWidget(lblStatus, 1);
    ligne->addWidget(cmdNext);
    ligne->addWidget(cmdLast);
    return picStatBox;
}

QWidget* Complete::construireBoutons()
{
    picButtons = new QWidget;
    picButtons->setObjectName(QStringLiteral("picButtons"));
    auto* grille = new QGridLayout(picButtons);
    grille->setContentsMargins(0, 0, 0, 0);
    cmdAdd = bouton("cmdAdd", "&Add", "Add new record.", &Complete::cmdAddClick);
    cmdUpdate = bouton("cmdUpdate", "&Update", "Save the change or new record.", &Complete::cmdUpdateClick);
    cmdCancel = bouton("cmdCancel", "&Cancel", "Cancel the change or new record that have not been saved.",
                       &Complete::cmdCancelClick);
    cmdEdit = bouton("cmdEdit", "&Edit", "Edit the selected record.", &Complete::cmdEditClick);
    cmdDelete = bouton("cmdDelete", "&Delete", "Delete the selected record.", &Complete::cmdDeleteClick);
    cmdRefresh = bouton("cmdRefresh", "&Refresh", "Retrieve all records from database.", &Complete::cmdRefreshClick);
    cmdFind = bouton("cmdFind", "&Find", "Find record (find first and find next).", nullptr);
    cmdFilter = bouton("cmdFilter", "&Filter", "Filter recordset.", nullptr);
    cmdSort = bouton("cmdSort", "&Sort", "Sort recordset.", nullptr);
    cmdBookmark = bouton("cmdBookmark", "&Bookmark", "Bookmark record so you can go back easily.", nullptr);
    cmdDataGrid = bouton("cmdDataGrid", "&DataGrid", "Adjust datagrid columns based on the longest field.",
                         &Complete::cmdDataGridClick);
    cmdClose = bouton("cmdClose", "&Close", "Quit from this program now.", &Complete::cmdCloseClick);
    const std::array<std::pair<QPushButton*, const char*>, 4> dialogues{
        {{cmdFind, "frmFind"}, {cmdFilter, "frmFilter"}, {cmdSort, "frmSort"}, {cmdBookmark, "frmBookmark"}}};
    for (const auto& [b, nom] : dialogues)
        connect(b, &QPushButton::clicked, this, [this, nom = QString::fromLatin1(nom)] { AfficherDialogue(nom); });
    const std::array<QPushButton*, 12> ordre{cmdAdd,  cmdUpdate, cmdCancel, cmdEdit,     cmdDelete,   cmdRefresh,
                                             cmdFind, cmdFilter, cmdSort,   cmdBookmark, cmdDataGrid, cmdClose};
    for (std::size_t k = 0; k < ordre.size(); ++k)
        grille->addWidget(ordre[k], static_cast<int>(k / 6), static_cast<int>(k % 6));
    return picButtons;
}

void Complete::Load()
{
    try {
        FichierIni = CheminReglages(DossierApplication());
        OuvrirBaseComplete();
        if (!RsEspeces.IsOpen())
            throw DbError(dberr::ObjectClosed, "No species are selected: choose the elements first.");
        Lier(RsEspeces.Clone());
        if (adoPrimaryRS_.RecordCount() < 1)
            message(QString::fromLatin1(MessageVide), MsgIcon::Exclamation, "Empty Recordset");
    } catch (const std::exception& e) {
        message(TexteErreur(e));
        SetButtons(true);
    }
}

void Complete::Unload()
{
    CnComplete.Close();
    ResoudreEditionEnAttente = nullptr;
}

void Complete::Lier(const Recordset& rs)
{
    adoPrimaryRS_ = rs;
    for (int i = 0; i < NbChamps; ++i)
        indexChamps_[static_cast<std::size_t>(i)] = rs.FieldIndex(ChampsComplete[static_cast<std::size_t>(i)].colonne);
    modele_->Lier(rs);
    if (rs.RecordCount() > 0)
        adoPrimaryRS_.MoveFirst();
    LockTheForm(true);
    SetButtons(true);
    Deplace();
}

bool Complete::aUnEnregistrement() const { return adoPrimaryRS_.IsOpen() && adoPrimaryRS_.AbsolutePosition() > 0; }

void Complete::Deplace()
{
    afficherEnregistrement();
    afficherCompteur();
    SetButtons(!EditionEnCours());
    if (aUnEnregistrement()) {
        const QModelIndex ligne = modele_->index(static_cast<int>(adoPrimaryRS_.AbsolutePosition()) - 1, 0);
        if (grdDataGrid->currentIndex().row() != ligne.row())
            grdDataGrid->setCurrentIndex(ligne);
    } else {
        grdDataGrid->clearSelection();
    }
}

void Complete::afficherEnregistrement()
{
    const bool courant = aUnEnregistrement();
    for (int i = 0; i < NbChamps; ++i) {
        const int champ = indexChamps_[static_cast<std::size_t>(i)];
        const bool lisible = courant && champ >= 0;
        txtFields[static_cast<std::size_t>(i)]->setText(
            lisible ? QString::fromStdString(adoPrimaryRS_.Field(champ).Text()) : QString());
    }
}

void Complete::afficherCompteur()
{
    if (!adoPrimaryRS_.IsOpen()) {
        lblStatus->clear();
        return;
    }
    const long n = adoPrimaryRS_.RecordCount();
    const long position = n == 0 ? 0 : adoPrimaryRS_.AbsolutePosition();
    lblStatus->setText(QStringLiteral("Record number %1 from %2").arg(position).arg(n));
}

// Browse state (true) or editing state (false); in the browse state, what needs a record is
// enabled only with one. While a calculation runs, nothing writes or reads the records again.
void Complete::SetButtons(bool browse)
{
    const bool ouvert = adoPrimaryRS_.IsOpen();
    const bool courant = aUnEnregistrement();
    const bool lignes = ouvert && adoPrimaryRS_.RecordCount() > 0;
    const bool libre = !EtatCalcul::EnCours();
    cmdAdd->setEnabled(browse && ouvert && libre);
    for (QPushButton* b : {cmdEdit, cmdDelete})
        b->setEnabled(browse && courant && libre);
    for (QPushButton* b : {cmdFind, cmdFilter, cmdSort, cmdBookmark, cmdDataGrid})
        b->setEnabled(browse && lignes);
    cmdRefresh->setEnabled(browse && libre);
    cmdClose->setEnabled(browse);
    cmdUpdate->setEnabled(!browse && libre);
    cmdCancel->setEnabled(!browse && libre);
    SetNavButtons();
}

void Complete::SetNavButtons()
{
    const long n = adoPrimaryRS_.IsOpen() ? adoPrimaryRS_.RecordCount() : 0;
    if (EditionEnCours() || n < 2) {
        for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
            b->setEnabled(false);
        return;
    }
    const long position = adoPrimaryRS_.AbsolutePosition();
    const bool auDebut = adoPrimaryRS_.Bof() || position == 1;
    const bool aLaFin = adoPrimaryRS_.Eof() || position == n;
    cmdFirst->setEnabled(!auDebut);
    cmdPrevious->setEnabled(!auDebut);
    cmdNext->setEnabled(!aLaFin);
    cmdLast->setEnabled(!aLaFin);
}

void Complete::LockTheForm(bool locked)
{
    for (int i = 0; i < NbChamps; ++i) {
        const bool ecrivable = i != IndexCle && indexChamps_[static_cast<std::size_t>(i)] >= 0;
        txtFields[static_cast<std::size_t>(i)]->setReadOnly(locked || !ecrivable);
    }
    grdDataGrid->setEnabled(locked);
}

void Complete::cmdAddClick()
{
    try {
        signet_.reset();
        if (aUnEnregistrement())
            signet_ = adoPrimaryRS_.Bookmark();
        adoPrimaryRS_.AddNew();
        ajout_ = true;
        valeursAffichees_.clear();
        for (QLineEdit* boite : txtFields)
            boite->clear();
        LockTheForm(false);
        lblStatus->setText(QStringLiteral("Add record"));
        SetButtons(false);
        txtFields[0]->setFocus();
    } catch (const std::exception& e) {
        message(description(e));
    }
}

void Complete::cmdEditClick()
{
    if (!aUnEnregistrement()) {
        message(QString::fromLatin1(MessageVide), MsgIcon::Exclamation, "Empty Recordset");
        return;
    }
    signet_ = adoPrimaryRS_.Bookmark();
    edition_ = true;
    valeursAffichees_.clear();
    for (QLineEdit* boite : txtFields)
        valeursAffichees_.append(boite->text());
    lblStatus->setText(QStringLiteral("Edit record"));
    SetButtons(false);
    LockTheForm(false);
    txtFields[0]->setFocus();
    txtFields[0]->selectAll();
}

// Hands the recordset the boxes that hold something new: every filled box of a new record,
// the boxes whose text changed in an edit. What an earlier, refused Update handed it is dropped
// first, so that the boxes as they stand now are the whole edit.
void Complete::ecrireChamps()
{
    adoPrimaryRS_.CancelUpdate();
    if (ajout_)
        adoPrimaryRS_.AddNew();
    for (int i = 0; i < NbChamps; ++i) {
        const int champ = indexChamps_[static_cast<std::size_t>(i)];
        if (i == IndexCle || champ < 0)
            continue;
        const QString texte = txtFields[static_cast<std::size_t>(i)]->text();
        const bool change = ajout_ ? !texte.isEmpty() : texte != valeursAffichees_.value(i);
        if (change)
            adoPrimaryRS_.SetField(champ, texte.toStdString());
    }
}

bool Complete::champsVides() const
{
    return std::all_of(txtFields.begin(), txtFields.end(),
                       [](const QLineEdit* b) { return b->text().trimmed().isEmpty(); });
}

void Complete::cmdUpdateClick()
{
    if (ajout_ && champsVides()) {
        message(QStringLiteral("The new record is empty: nothing was saved.\n"
                               "Type at least one field, or cancel the addition."),
                MsgIcon::Exclamation, "Empty Record");
        return;
    }
    try {
        ecrireChamps();
        adoPrimaryRS_.Update();
    } catch (const std::exception& e) {
        // The edit stays pending and the boxes keep what was typed.
        QString texte = TexteErreur(e);
        if (const auto* db = dynamic_cast<const DbError*>(&e); db && db->number() == dberr::RowNotFound)
            texte += QStringLiteral("\nRefresh shows its current content: cancel this edit (Cancel reads the records "
                                    "again as Refresh does), then edit it again.");
        message(texte, MsgIcon::Critical, "Error Occured");
        return;
    }
    const bool ajout = ajout_;
    quitterEdition();
    relireSelection(ajout);
}

// After a write the selection is read again from the file, so that every cursor over it (this
// browser, the species list, the data sheets and the calculation) sees the record as stored,
// chosen by the element criteria and with the gases first. A record added or edited that the
// criteria leave out is named.
void Complete::relireSelection(bool ajout)
{
    SelectionModifiee = true;
    QString horsSysteme;  // the record written, when the selection leaves it out
    bool sansCollisions = false;  // ... because it lacks the collision parameters of such runs
    try {
        std::string cle;
        QString nom, formule, phase;
        if (aUnEnregistrement()) {
            const auto champ = [this](int i) {
                return QString::fromStdString(
                    adoPrimaryRS_.Field(ChampsComplete[static_cast<std::size_t>(i)].colonne).Text());
            };
            cle = champ(IndexCle).toStdString();
            formule = champ(1).trimmed();
            phase = champ(2).trimmed();
            nom = QStringLiteral("'%1' (%2, phase %3)").arg(champ(0), formule, champ(2));
        }
        const bool etait = !cle.empty() && (ajout || dansSelection(cle));
        relireEspeces();
        if (!aUnEnregistrement() && adoPrimaryRS_.RecordCount() > 0) {
            // The record left the records shown: back to the one current when Add was pressed,
            // else on to the next one, as after a deletion.
            if (ajout && signet_)
                adoPrimaryRS_.SetBookmark(*signet_);
            else if (adoPrimaryRS_.MoveNext(); adoPrimaryRS_.Eof())
                adoPrimaryRS_.MoveLast();
        }
        if (etait && !dansSelection(cle)) {
            horsSysteme = nom;
            const std::vector<EspeceHorsZorreq> absentes = EspecesHorsZorreq();
            sansCollisions = std::any_of(absentes.begin(), absentes.end(), [&](const EspeceHorsZorreq& e) {
                return QString::fromStdString(e.formule) == formule && QString::fromStdString(e.phase) == phase;
            });
        }
    } catch (const std::exception& e) {
        message(TexteErreur(e));
    }
    modele_->Relire();
    Deplace();
    if (!horsSysteme.isEmpty())
        message(QStringLiteral("The record %1 is saved, but it is not part of the chosen system: %2\nIt is left "
                               "out of the species list and of the calculation.")
                    .arg(horsSysteme,
                         sansCollisions
                             ? QStringLiteral("transport and real-gas calculations take a neutral gas only with its "
                                              "collision parameters (diameter, well depth, polarisability).")
                             : QStringLiteral("its formula holds an element that is not chosen, or more carbon or "
                                              "hydrogen atoms than the limits allow.")),
                MsgIcon::Information, "Record left out");
}

void Complete::quitterEdition()
{
    edition_ = false;
    ajout_ = false;
    LockTheForm(true);
    SetButtons(true);
}

void Complete::cmdCancelClick()
{
    try {
        adoPrimaryRS_.CancelUpdate();
    } catch (const std::exception& e) {
        message(description(e));
        return;
    }
    quitterEdition();
    cmdRefreshClick();
    try {
        if (signet_)
            adoPrimaryRS_.SetBookmark(*signet_);
    } catch (const DbError&) {
        // The record is no longer among those shown: the reload left the first one current.
    }
    Deplace();
}

void Complete::cmdDeleteClick()
{
    if (!aUnEnregistrement()) {
        message(QString::fromLatin1(MessageVide), MsgIcon::Exclamation, "Empty Recordset");
        return;
    }
    if (MsgBoxAnglais("Are you sure you want to delete this record?", MsgIcon::Question, "Delete Record",
                      MsgButtons::YesNo) != MsgReply::Yes)
        return;
    try {
        adoPrimaryRS_.Delete();
    } catch (const std::exception& e) {
        message(description(e));
        return;
    }
    relireSelection(false);
}

// The selection read again from the file, whole, with no filter or sort.
void Complete::cmdRefreshClick()
{
    try {
        if (relireEspeces())
            SelectionModifiee = true;
        Lier(RsEspecesClone.Clone());
    } catch (const std::exception& e) {
        message(TexteErreur(e));
    }
}

void Complete::cmdFirstClick()
{
    try {
        adoPrimaryRS_.MoveFirst();
    } catch (const std::exception& e) {
        message(description(e));
    }
    Deplace();
}

void Complete::cmdLastClick()
{
    try {
        adoPrimaryRS_.MoveLast();
    } catch (const std::exception& e) {
        message(description(e));
    }
    Deplace();
}

void Complete::cmdNextClick()
{
    try {
        if (!adoPrimaryRS_.Eof())
            adoPrimaryRS_.MoveNext();
        if (adoPrimaryRS_.RecordCount() > 0 && adoPrimaryRS_.Eof()) {
            QApplication::beep();
            adoPrimaryRS_.MoveLast();
            message(QStringLiteral("This is the last record."), MsgIcon::Information, "Last Record");
        }
    } catch (const std::exception& e) {
        message(description(e));
    }
    Deplace();
}

void Complete::cmdPreviousClick()
{
    try {
        if (!adoPrimaryRS_.Bof())
            adoPrimaryRS_.MovePrevious();
        if (adoPrimaryRS_.RecordCount() > 0 && adoPrimaryRS_.Bof()) {
            QApplication::beep();
            adoPrimaryRS_.MoveFirst();
            message(QStringLiteral("This is the first record."), MsgIcon::Information, "First Record");
        }
    } catch (const std::exception& e) {
        message(description(e));
    }
    Deplace();
}

void Complete::grilleCliquee(int row)
{
    if (row < 0 || EditionEnCours() || !adoPrimaryRS_.IsOpen() || row + 1 == adoPrimaryRS_.AbsolutePosition())
        return;
    try {
        adoPrimaryRS_.SetAbsolutePosition(row + 1);
    } catch (const std::exception& e) {
        message(description(e));
    }
    Deplace();
}

void Complete::cmdDataGridClick()
{
    try {
        AjusterColonnesGrille(grdDataGrid, adoPrimaryRS_, adoPrimaryRS_.RecordCount(), adoPrimaryRS_.FieldCount() - 1,
                              prgBar1, lblField, lblAngka);
    } catch (const std::exception& e) {
        message(TexteErreur(e));
    }
}

void Complete::cmdCloseClick() { hide(); }

void Complete::AfficherDialogue(const QString& name)
{
    if (EditionEnCours())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Fenetres::Afficher(name);
    } catch (const std::exception& e) {
        message(TexteErreur(e));
    }
    QApplication::restoreOverrideCursor();
}

bool Complete::ResoudreEdition()
{
    if (!EditionEnCours())
        return true;
    show();
    raise();
    const MsgReply reponse = MsgBox(
        SelonLangue(QStringLiteral("Le navigateur d'enregistrements a une modification non enregistrée.\n"
                                   "L'enregistrer ? (Non : l'abandonner)"),
                    QStringLiteral("The record browser has an edit that is not saved.\nSave it? (No: discard it)"))
            .toStdString(),
        MsgIcon::Question, "Zorvane", MsgButtons::YesNoCancel);
    if (reponse == MsgReply::Yes) {
        cmdUpdateClick();
        return !EditionEnCours();
    }
    if (reponse == MsgReply::No) {
        cmdCancelClick();
        return true;
    }
    return false;
}

// Closing by the title bar ends the program through close-and-reset, never over an unsaved edit.
void Complete::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (EditionEnCours()) {
        message(QStringLiteral("You have to save or cancel the changes \nthat you have just made before quit!"),
                MsgIcon::Exclamation, "Warning");
        cmdUpdate->setFocus();
        return;
    }
    Fin();
}

// Enter in a field box moves to the next control.
bool Complete::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

} // namespace zorvane
