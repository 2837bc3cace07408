#include "browser/frmBookmark.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "browser/Complete.h"
#include "browser/DialoguesComplete.h"
#include "browser/ReglagesIni.h"
#include "common/Messages.h"
#include "data/daodb.h"
#include "shell/Fenetres.h"

namespace zorvane {

namespace {

const bool declared =
    Fenetres::Declarer(QStringLiteral("frmBookmark"), [] { return new frmBookmark(&NavigateurComplete()); });

const char* const AideSignets =
    "1. Bookmark is a way to mark a record in a recordset \n"
    "   so you can go back to the record later quickly\n"
    "   without remember the position of that record.\n"
    "   Let program keep the position of record.\n"
    "\n"
    "2. Select the record you want to bookmark by\n"
    "   clicking it in DataGrid or through Navigation \n"
    "   button on your form, then enter the bookmark \n"
    "   name in the textbox above, and press Enter or \n"
    "   click 'Add' button to add this name to the listbox \n"
    "   below. This will keep/save your bookmark.\n"
    "\n"
    "3. If you want to go back to record that you have\n"
    "   marked, click bookmark name in the listbox\n"
    "   then click 'Jump' button, or you can double-click\n"
    "   the bookmark name in the listbox. \n"
    "\n"
    "4. If you want to delete the bookmark name, click\n"
    "   bookmark name in the listbox, then click\n"
    "   'Delete' button.\n";

} // namespace

frmBookmark::frmBookmark(QWidget* parent) : Form(QStringLiteral("frmBookmark"), parent)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Bookmark"));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* grille = new QGridLayout(central);
    Label1 = new QLabel(QStringLiteral("Bookmark name:"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtBookmark = new QLineEdit(central);
    txtBookmark->setObjectName(QStringLiteral("txtBookmark"));
    txtBookmark->setToolTip(QStringLiteral("Enter bookmark name here"));
    lstBookmark = new QListWidget(central);
    lstBookmark->setObjectName(QStringLiteral("lstBookmark"));
    lstBookmark->setToolTip(QStringLiteral("Double click the name to go to its record"));
    const std::array<std::pair<const char*, const char*>, 5> boutons{{
        {"&Add", "Add new bookmark"},
        {"&Delete", "Delete the selected bookmark"},
        {"&Jump", "Go to record which bookmark name selected"},
        {"&Cancel", "Finish with bookmark"},
        {"&Help", "What is bookmark? How do I use it?"},
    }};
    for (std::size_t k = 0; k < boutons.size(); ++k) {
        auto* b = new QPushButton(QString::fromLatin1(boutons[k].first), central);
        b->setObjectName(QStringLiteral("cmdButton"));
        b->setProperty("Index", static_cast<int>(k));
        b->setToolTip(QString::fromLatin1(boutons[k].second));
        cmdButton[k] = b;
        grille->addWidget(b, static_cast<int>(k), 2);
    }
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(txtBookmark, 0, 1);
    grille->addWidget(lstBookmark, 1, 0, 5, 2);
    connect(txtBookmark, &QLineEdit::textChanged, this, &frmBookmark::txtBookmarkChange);
    connect(txtBookmark, &QLineEdit::returnPressed, this, [this] {
        if (cmdButton[0]->isEnabled())
            Ajouter();
    });
    connect(lstBookmark, &QListWidget::itemClicked, this, &frmBookmark::lstBookmarkClick);
    connect(lstBookmark, &QListWidget::itemDoubleClicked, this, &frmBookmark::Sauter);
    connect(cmdButton[0], &QPushButton::clicked, this, &frmBookmark::Ajouter);
    connect(cmdButton[1], &QPushButton::clicked, this, &frmBookmark::Supprimer);
    connect(cmdButton[2], &QPushButton::clicked, this, &frmBookmark::Sauter);
    connect(cmdButton[3], &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdButton[4], &QPushButton::clicked, this, &frmBookmark::Aide);
    resize(420, 260);
}

void frmBookmark::Load()
{
    for (int k = 0; k < 3; ++k)
        cmdButton[static_cast<std::size_t>(k)]->setEnabled(false);
    LireReglagesIni(this, QStringLiteral("Bookmark"));
}

void frmBookmark::txtBookmarkChange() { cmdButton[0]->setEnabled(!txtBookmark->text().trimmed().isEmpty()); }

void frmBookmark::lstBookmarkClick()
{
    const bool entrees = lstBookmark->count() > 0;
    for (int k = 0; k < 3; ++k)
        cmdButton[static_cast<std::size_t>(k)]->setEnabled(entrees);
    if (txtBookmark->text().trimmed().isEmpty())
        cmdButton[0]->setEnabled(false);
}

void frmBookmark::Ajouter()
{
    const QString nom = txtBookmark->text();
    for (const Signet& s : signets_)
        if (s.nom == nom) {
            MsgBoxAnglais("This bookmark name already exist in the list!\nPlease change to another name...",
                          MsgIcon::Exclamation, "Bookmark Name");
            txtBookmark->setFocus();
            txtBookmark->selectAll();
            return;
        }
    Signet signet{nom, {}};
    try {
        signet.cle = NavigateurComplete().RecordsetCourant().Field(daodb::ChampCle).Text();
    } catch (const std::exception& e) {
        MsgBoxAnglais(TexteErreur(e).toStdString());
        return;  // neither the list nor the store takes it
    }
    signets_.push_back(signet);
    lstBookmark->addItem(nom);
    txtBookmark->clear();
    cmdButton[0]->setEnabled(false);
}

void frmBookmark::Supprimer()
{
    const int ligne = lstBookmark->currentRow();
    if (ligne >= 0 && ligne < static_cast<int>(signets_.size())) {
        signets_.erase(signets_.begin() + ligne);
        delete lstBookmark->takeItem(ligne);
    }
    const bool restants = lstBookmark->count() > 0;
    if (restants)
        lstBookmark->setCurrentRow(0);
    cmdButton[1]->setEnabled(restants);
    cmdButton[2]->setEnabled(restants);
}

void frmBookmark::Sauter()
{
    if (EditionRefusee())
        return;
    const QListWidgetItem* choisi = lstBookmark->currentItem();
    const QString nom = choisi ? choisi->text().trimmed() : QString();
    const auto signet = std::find_if(signets_.begin(), signets_.end(), [&](const Signet& s) { return s.nom.trimmed() == nom; });
    if (signet == signets_.end()) {
        MsgBoxAnglais("Select a bookmark name in the list first.", MsgIcon::Exclamation, "Bookmark");
        return;
    }
    Complete& navigateur = NavigateurComplete();
    Recordset rs = navigateur.RecordsetCourant();
    const int champCle = rs.IsOpen() ? rs.FieldIndex(daodb::ChampCle) : -1;
    long position = 0;
    for (long p = 1; champCle >= 0 && p <= rs.RecordCount() && position == 0; ++p)
        if (rs.ValueAt(p, champCle).Text() == signet->cle)
            position = p;
    if (position == 0) {
        MsgBoxAnglais(QStringLiteral("The record of bookmark '%1' is not among the records shown now "
                                     "(filtered out or deleted).")
                          .arg(signet->nom)
                          .toStdString(),
                      MsgIcon::Exclamation, "Bookmark");
        return;
    }
    rs.SetAbsolutePosition(position);
    navigateur.Deplace();
}

void frmBookmark::Aide() { MsgBoxAnglais(AideSignets, MsgIcon::Information, "About Bookmark and How To Use It"); }

void frmBookmark::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

} // namespace zorvane
