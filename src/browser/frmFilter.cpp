#include "browser/frmFilter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "browser/Complete.h"
#include "browser/DialoguesComplete.h"
#include "browser/ReglagesIni.h"
#include "common/Messages.h"
#include "data/daodb.h"
#include "shell/Fenetres.h"

namespace zorvane {

using namespace daodb;

namespace {

const bool declared =
    Fenetres::Declarer(QStringLiteral("frmFilter"), [] { return new frmFilter(&NavigateurComplete()); });

QComboBox* comboSaisie(const char* name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setDuplicatesEnabled(true);
    return combo;
}

// The condition on one column: its text holds the text typed (or equals it, `entier`).
Condition condition(const QString& colonne, const QString& texte, bool entier)
{
    return {colonne.toStdString(), Comparison::Equal, {}, [texte, entier](std::string_view valeur) {
                return TexteCorrespond(QString::fromUtf8(valeur.data(), static_cast<qsizetype>(valeur.size())), texte,
                                       entier);
            }};
}

// The current selection's records whose column holds the text (or equals it, `entier`).
Recordset filtreColonne(const QString& colonne, const QString& texte, bool entier)
{
    Recordset filtre = RsEspecesClone.Clone();
    filtre.SetFilter({{condition(colonne, texte, entier)}});
    return filtre;
}

// The records of the whole species table in which any of the browser's columns holds the text
// (or equals it), in key order.
Recordset filtreTousChamps(const QString& texte, bool entier)
{
    RecordFilter conditions{{}, true};
    for (const QString& colonne : ChampsRequete())
        conditions.conditions.push_back(condition(colonne, texte, entier));
    Recordset filtre;
    filtre.Open(CnComplete, RequeteSQL + " ORDER BY [" + ChampCle + "]", {}, LockType::Optimistic);
    filtre.SetFilter(std::move(conditions));
    return filtre;
}

} // namespace

frmFilter::frmFilter(QWidget* parent) : Form(QStringLiteral("frmFilter"), parent)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Filter"));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* grille = new QGridLayout(central);
    Label1 = new QLabel(QStringLiteral("Filter in Field:"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboField = comboSaisie("cboField", central);
    Label2 = new QLabel(QStringLiteral("Filter What:"), central);
    Label2->setObjectName(QStringLiteral("Label2"));
    cboFilter = comboSaisie("cboFilter", central);
    chkMatch = new QCheckBox(QStringLiteral("&Match whole word only"), central);
    chkMatch->setObjectName(QStringLiteral("chkMatch"));
    cmdFilter = new QPushButton(QStringLiteral("&Filter"), central);
    cmdFilter->setObjectName(QStringLiteral("cmdFilter"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), central);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(cboField, 0, 1);
    grille->addWidget(cmdFilter, 0, 2);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(cboFilter, 1, 1);
    grille->addWidget(cmdCancel, 1, 2);
    grille->addWidget(chkMatch, 2, 1);
    grille->setColumnStretch(1, 1);
    connect(cboField, &QComboBox::activated, this, &frmFilter::cboFieldClick);
    connect(cboFilter, &QComboBox::editTextChanged, this, &frmFilter::cboFilterChange);
    connect(cmdFilter, &QPushButton::clicked, this, &frmFilter::cmdFilterClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    resize(420, 130);
}

void frmFilter::Load()
{
    cboField->clear();
    cboField->addItem(QString::fromLatin1(TousLesChamps));
    cboField->addItems(ChampsRequete());
    cboField->setCurrentIndex(0);
    LireReglagesIni(this, QStringLiteral("Filter"));
    cboFieldClick();
    cboFilterChange();
}

void frmFilter::cboFieldClick()
{
    const bool colonne = cboField->currentText() != QString::fromLatin1(TousLesChamps);
    if (!colonne)
        chkMatch->setChecked(false);
    chkMatch->setEnabled(colonne);
}

void frmFilter::cboFilterChange()
{
    const bool texte = !cboFilter->currentText().trimmed().isEmpty();
    cmdFilter->setEnabled(texte);
    cmdFilter->setDefault(texte);
}

// Keeps the texts filtered on as the list of the box, each once.
void frmFilter::CheckFilterText()
{
    const QString texte = cboFilter->currentText();
    if (texte.isEmpty()) {
        MsgBoxAnglais("Data is empty!", MsgIcon::Exclamation, "Empty");
        cboFilter->setFocus();
        return;
    }
    if (cboFilter->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        cboFilter->setFocus();
        cboFilter->lineEdit()->selectAll();
        return;
    }
    cboFilter->addItem(texte);
    cboFilter->setCurrentIndex(cboFilter->count() - 1);
}


void frmFilter::cmdFilterClick()
{
    if (EditionRefusee())
        return;
    CheckFilterText();
    const QString champ = cboField->currentText();
    const QString texte = cboFilter->currentText();
    const bool tous = champ == QString::fromLatin1(TousLesChamps);
    const QString nomChamp = tous ? QStringLiteral("'%1'").arg(champ) : champ.trimmed();
    Recordset filtre;
    try {
        filtre = tous ? filtreTousChamps(texte, chkMatch->isChecked())
                      : filtreColonne(champ.trimmed(), texte, chkMatch->isChecked());
    } catch (const std::exception& e) {
        MsgBoxAnglais(QStringLiteral("'%1' not found in field '%2'.\n%3").arg(texte, champ, TexteErreur(e)).toStdString(),
                      MsgIcon::Exclamation, "No Result");
        return;
    }
    Complete& navigateur = NavigateurComplete();
    if (filtre.RecordCount() < 1) {
        navigateur.cmdRefreshClick();
        MsgBoxAnglais(QStringLiteral("'%1' not found in field %2.").arg(texte, nomChamp).toStdString(),
                      MsgIcon::Exclamation, "No Result");
        return;
    }
    navigateur.Lier(filtre);
}

void frmFilter::closeEvent(QCloseEvent* event)
{
    EcrireReglagesIni(this, QStringLiteral("Filter"));
    Form::closeEvent(event);
}

} // namespace zorvane
