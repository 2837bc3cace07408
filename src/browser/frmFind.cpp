#include "browser/frmFind.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "browser/ChampsComplete.h"
#include "browser/Complete.h"
#include "browser/DialoguesComplete.h"
#include "browser/ReglagesIni.h"
#include "browser/frmFilter.h"
#include "common/Messages.h"
#include "data/Recordset.h"
#include "shell/Fenetres.h"

namespace zorvane {

namespace {

const bool declared = Fenetres::Declarer(QStringLiteral("frmFind"), [] { return new frmFind(&NavigateurComplete()); });

QComboBox* comboSaisie(const char* name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QCheckBox* caseACocher(const char* name, const char* caption, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* bouton(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The browser's fields of the current record, one per line (the selection holds many more
// columns, which the browser does not show).
QString listeChamps(const Recordset& rs)
{
    QString liste;
    for (const ChampComplete& boite : ChampsComplete)
        if (const int f = rs.FieldIndex(boite.colonne); f >= 0)
            liste += QStringLiteral("\n%1: \t%2").arg(QString::fromStdString(rs.FieldAt(f).name),
                                                       QString::fromStdString(rs.Field(f).Text()));
    return liste;
}

} // namespace

frmFind::frmFind(QWidget* parent) : Form(QStringLiteral("frmFind"), parent)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Find"));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* grille = new QGridLayout(central);
    Label1 = new QLabel(QStringLiteral("Find in Field:"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboField = comboSaisie("cboField", central);
    Label2 = new QLabel(QStringLiteral("Find what:"), central);
    Label2->setObjectName(QStringLiteral("Label2"));
    cboFind = comboSaisie("cboFind", central);
    chkMatch = caseACocher("chkMatch", "&Match whole word only", central);
    chkKonfirmasi = caseACocher("chkKonfirmasi", "&Display the complete data in found record", central);
    cmdFindFirst = bouton("cmdFindFirst", "Find &First", central);
    cmdFindNext = bouton("cmdFindNext", "Find &Next", central);
    cmdCancel = bouton("cmdCancel", "&Cancel", central);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(cboField, 0, 1);
    grille->addWidget(cmdFindFirst, 0, 2);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(cboFind, 1, 1);
    grille->addWidget(cmdFindNext, 1, 2);
    grille->addWidget(chkMatch, 2, 1);
    grille->addWidget(cmdCancel, 2, 2);
    grille->addWidget(chkKonfirmasi, 3, 1);
    grille->setColumnStretch(1, 1);
    connect(cboField, &QComboBox::activated, this, &frmFind::cboFieldClick);
    connect(cboFind, &QComboBox::editTextChanged, this, &frmFind::cboFindChange);
    connect(cmdFindFirst, &QPushButton::clicked, this, &frmFind::cmdFindFirstClick);
    connect(cmdFindNext, &QPushButton::clicked, this, &frmFind::cmdFindNextClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    resize(460, 150);
}

void frmFind::Load()
{
    arret_ = false;
    cboField->clear();
    cboField->addItem(QString::fromLatin1(TousLesChamps));
    cboField->addItems(ChampsRequete());
    cboField->setCurrentIndex(0);
    LireReglagesIni(this, QStringLiteral("Find"));
    cboFieldClick();
    cboFindChange();
    cmdFindNext->setEnabled(false);
}

void frmFind::cboFieldClick()
{
    const bool colonne = cboField->currentText().trimmed() != QString::fromLatin1(TousLesChamps);
    if (!colonne)
        chkMatch->setChecked(false);
    chkMatch->setEnabled(colonne);
}

void frmFind::cboFindChange()
{
    const bool texte = !cboFind->currentText().trimmed().isEmpty();
    cmdFindFirst->setEnabled(texte);
    cmdFindFirst->setDefault(texte);
    if (!texte)
        cmdFindNext->setEnabled(false);
}

void frmFind::CheckFindText()
{
    const QString texte = cboFind->currentText();
    if (texte.isEmpty()) {
        MsgBoxAnglais("It can't not be a empty string!", MsgIcon::Exclamation, "Invalid");
        cboFind->setFocus();
        return;
    }
    if (cboFind->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        cboFind->setFocus();
        cboFind->lineEdit()->selectAll();
        return;
    }
    cboFind->addItem(texte);
    cboFind->setCurrentIndex(cboFind->count() - 1);
}

// One column: containment, or equality with "Match whole word", letter case ignored. Every
// field box (champ < 0): containment in any of them.
bool frmFind::correspond(const Recordset& rs, long position, int champ, const QString& texte) const
{
    const auto valeur = [&](int f) { return QString::fromStdString(rs.ValueAt(position, f).Text()); };
    if (champ >= 0)
        return TexteCorrespond(valeur(champ), texte, chkMatch->isChecked());
    for (const ChampComplete& boite : ChampsComplete) {
        const int f = rs.FieldIndex(boite.colonne);
        if (f >= 0 && TexteCorrespond(valeur(f), texte, false))
            return true;
    }
    return false;
}

std::optional<long> frmFind::chercher(const Recordset& rs, long depuis, const QString& texte, bool tousChamps)
{
    const int champ = tousChamps ? -1 : rs.FieldIndex(cboField->currentText().trimmed().toStdString());
    if (!tousChamps && champ < 0)
        throw DbError(dberr::ItemNotFound, "There is no field named '" + cboField->currentText().toStdString() + "'.");
    const QPointer<frmFind> fenetre(this);
    for (long position = depuis; position <= rs.RecordCount(); ++position) {
        QCoreApplication::processEvents();
        if (!fenetre || arret_)
            return std::nullopt;
        if (correspond(rs, position, champ, texte))
            return position;
    }
    return std::nullopt;
}

void frmFind::trouve(Recordset rs, long position, const QString& texte, bool tousChamps)
{
    rs.SetAbsolutePosition(position);
    trouveBookmark_ = rs.Bookmark();
    NavigateurComplete().Deplace();
    cmdFindNext->setEnabled(true);
    if (!chkKonfirmasi->isChecked())
        return;
    QString rapport = QStringLiteral("Found '%1' in record number %2").arg(texte).arg(position);
    if (tousChamps) {
        rapport = QStringLiteral(" Found '%1' at:\n").arg(texte);
        for (int j = 0; j < NbChamps; ++j) {
            const ChampComplete& boite = ChampsComplete[static_cast<std::size_t>(j)];
            const int f = rs.FieldIndex(boite.colonne);
            const QString contenu = f >= 0 ? QString::fromStdString(rs.Field(f).Text()) : QString();
            if (f >= 0 && TexteCorrespond(contenu, texte, false))
                rapport += QStringLiteral("\n  Record number %1\n  - Field name: %2\n  - Contains: %3\n"
                                          "  - Column number: %4 in DataGrid.")
                               .arg(position)
                               .arg(QString::fromLatin1(boite.colonne), contenu)
                               .arg(j + 1);
        }
        rapport += QLatin1Char('\n');
    }
    MsgBoxAnglais((rapport + listeChamps(rs)).toStdString(), MsgIcon::Information, "Found");
}

void frmFind::introuvable(Recordset rs, const QString& texte, bool tousChamps)
{
    if (rs.RecordCount() > 0) {
        rs.MoveLast();
        NavigateurComplete().Deplace();
    }
    trouveBookmark_.reset();
    cmdFindNext->setEnabled(false);
    const QString champ = cboField->currentText();
    MsgBoxAnglais((tousChamps ? QStringLiteral("%1 not found in '%2'.") : QStringLiteral("%1 not found in field '%2'."))
                      .arg(texte, champ)
                      .toStdString(),
                  MsgIcon::Exclamation, "Finished Searching");
}

void frmFind::cmdFindFirstClick()
{
    if (EditionRefusee())
        return;
    const bool tous = cboField->currentText().trimmed() == QString::fromLatin1(TousLesChamps);
    CheckFindText();
    const QString texte = cboFind->currentText();
    if (tous)
        texteTousChamps_ = texte;
    rechercher(texte, tous, false);
}

// From the current record on, passing over the record of the last match.
void frmFind::cmdFindNextClick()
{
    if (EditionRefusee())
        return;
    const bool tous = cboField->currentText().trimmed() == QString::fromLatin1(TousLesChamps);
    if (tous && texteTousChamps_.trimmed().isEmpty()) {
        cmdFindFirstClick();
        return;
    }
    rechercher(tous ? texteTousChamps_ : cboFind->currentText(), tous, true);
}

// Searches from the first record, or with `suivant` from the current one passing over the
// record of the last match, and shows the match or says there is none.
void frmFind::rechercher(const QString& texte, bool tous, bool suivant)
{
    const QPointer<frmFind> fenetre(this);
    try {
        const Recordset rs = NavigateurComplete().RecordsetCourant();
        long depuis = 1;
        if (suivant) {
            depuis = std::max(rs.AbsolutePosition(), 1L);
            if (rs.AbsolutePosition() > 0 && trouveBookmark_ && rs.Bookmark() == *trouveBookmark_)
                ++depuis;
        }
        const std::optional<long> position = chercher(rs, depuis, texte, tous);
        if (!fenetre || arret_)
            return;
        if (position)
            trouve(rs, *position, texte, tous);
        else
            introuvable(rs, texte, tous);
    } catch (const std::exception& e) {
        MsgBoxAnglais(TexteErreur(e).toStdString());
    }
}

void frmFind::closeEvent(QCloseEvent* event)
{
    arret_ = true;
    EcrireReglagesIni(this, QStringLiteral("Find"));
    Form::closeEvent(event);
}

} // namespace zorvane
