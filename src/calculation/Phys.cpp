#include "calculation/Phys.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <tuple>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include <fcntl.h>
#include <unistd.h>

#include "calculation/Dialog.h"
#include "calculation/EtatCalcul.h"
#include "common/Format.h"
#include "common/Messages.h"
#include "common/TexteSysteme.h"
#include "data/SharedState.h"
#include "data/daodb.h"
#include "equilibrium/Balayage.h"
#include "equilibrium/ResultsWindow.h"
#include "shell/Aide.h"
#include "shell/Application.h"
#include "shell/Controles.h"
#include "shell/Fenetres.h"
#include "shell/FermerTout.h"
#include "shell/Langue.h"
#include "shell/TextIds.h"

namespace zorvane {

namespace {

const bool declared = Fenetres::Declarer(QStringLiteral("Phys"), [] { return new Phys; });

const QString PressionParDefaut = QStringLiteral("101325");
const QString FichierParDefaut = QStringLiteral("zorvane.txt");
constexpr QSize TailleDessin{564, 346};  // inner size at which the controls are laid out
constexpr int PourcentMinimal = 75;      // below it the captions are cut
constexpr double ValeurMaximale = 1e8;         // Pa or m3: larger entries are capped
constexpr double RTStandard = 2478.9711565;    // J/mol, R x 298.15 K: V = RT/p for one mole

// A number typed in full (blanks around it allowed), "." as decimal point.
bool Nombre(const QString& texte, double& valeur)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    valeur = c.toDouble(texte.trimmed(), &ok);
    return ok && std::isfinite(valeur);
}

// "field: problem", the field named by its label.
QString Probleme(const QString& champ, const QString& francais, const QString& anglais)
{
    return champ.simplified() + QStringLiteral(" : ") + SelonLangue(francais, anglais);
}

QString PasUnNombre(const QString& champ, const QString& texte)
{
    return Probleme(champ, QStringLiteral("« %1 » n'est pas un nombre.").arg(texte),
                    QStringLiteral("\"%1\" is not a number.").arg(texte));
}

// 0 when `chemin` can be written, else the system's error number: an existing file is opened
// for appending and left as it is, a new one is created and removed again. Nothing waits on a
// special file (a pipe without a reader is refused).
int ErreurEcriture(const QString& chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    const bool existe = QFileInfo::exists(chemin);
    const int drapeaux = O_WRONLY | O_NONBLOCK | O_CLOEXEC | (existe ? O_APPEND : O_CREAT | O_EXCL);
    const int fd = ::open(nom.constData(), drapeaux, 0666);
    if (fd < 0)
        return errno;
    ::close(fd);
    if (!existe)
        ::unlink(nom.constData());
    return 0;
}

// The smallest non-zero amount of the validated system, mol; 0 when none.
double PlusPetiteQuantiteSaisie()
{
    double plusPetite = 0;
    for (const double n : Systeme.MolesSaisies)
        if (n > 0 && (plusPetite == 0 || n < plusPetite))
            plusPetite = n;
    return plusPetite;
}

// The citation dialog no longer has a run to start.
void DesarmerDialogue()
{
    if (auto* dialog = qobject_cast<Dialog*>(Fenetres::Trouver(QStringLiteral("Dialog")))) {
        dialog->Armer(false);
        dialog->hide();
    }
}

// Close-and-reset closes the results file.
void FermerFichier()
{
    FichierResultats.close();
    DesarmerDialogue();
}

} // namespace

Phys::Phys() : Form(QStringLiteral("Phys"))
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto paire = [this](const QString& cle1, const QString& legende1, const QString& cle2,
                              const QString& legende2) {
        auto* groupe = new QActionGroup(this);
        std::pair<QAction*, QAction*> actions{};
        int k = 0;
        for (const auto& [cle, legende] : {std::pair{cle1, legende1}, std::pair{cle2, legende2}}) {
            QAction* action = Toolbar1->addAction(legende);
            action->setCheckable(true);
            action->setData(cle);
            groupe->addAction(action);
            // A click or an assistive tool's toggle action presses the button; the group
            // releases its partner.
            connect(action, &QAction::toggled, this, [this, cle](bool presse) {
                if (presse)
                    Toolbar1ButtonClick(cle);
            });
            (k++ == 0 ? actions.first : actions.second) = action;
        }
        Toolbar1->addSeparator();
        return actions;
    };
    std::tie(Isobar, Isochore) = paire(QStringLiteral("Isobar"), QStringLiteral("Isobar"), QStringLiteral("Isochore"),
                                       QStringLiteral("Isochore"));
    std::tie(Reactif, Nonreactif) = paire(QStringLiteral("Réactif"), QStringLiteral("Réactif"),
                                          QStringLiteral("Nonréactif"), QStringLiteral("N.réactif"));
    std::tie(Isotherme, Adiabatique) = paire(QStringLiteral("Isotherme"), QStringLiteral("Isotherme"),
                                             QStringLiteral("Adiabatique"), QStringLiteral("R.. Adiab."));

    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(8, 8, 548, 330);
    auto* principal = new QWidget;
    auto* deuxTemperatures = new QWidget;
    SSTab1->addTab(principal, QStringLiteral("Main"));
    SSTab1->addTab(deuxTemperatures, QStringLiteral(" Two temperatures"));

    Bar = new QGroupBox(principal);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setGeometry(8, 8, 254, 150);
    Pression = new QComboBox(Bar);
    Pression->setObjectName(QStringLiteral("Pression"));
    Pression->setEditable(true);
    Pression->setInsertPolicy(QComboBox::NoInsert);
    Pression->setGeometry(12, 26, 230, 26);
    ajoute = new QPushButton(Bar);
    ajoute->setObjectName(QStringLiteral("ajoute"));
    ajoute->setGeometry(12, 62, 230, 30);
    Ote = new QPushButton(Bar);
    Ote->setObjectName(QStringLiteral("Ôte"));
    Ote->setGeometry(12, 102, 230, 30);

    Frame2 = new QGroupBox(principal);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(274, 8, 262, 150);
    // Rows from the top: From (Text1(3)), To (Text1(0)), step (Text1(1)), sensitivity (Text1(4)).
    const std::array<int, 4> indices{3, 0, 1, 4};
    const std::array<std::array<int, 3>, 4> bornes{{{0, 100000, 100}, {0, 100000, 100}, {1, 10000, 10}, {-30, 0, 1}}};
    const std::array<const char*, 4> initiaux{"300", "2000", "20", "-5"};
    for (int k = 0; k < 4; ++k) {
        const int y = 26 + 30 * k;
        const auto i = static_cast<std::size_t>(indices[static_cast<std::size_t>(k)]);
        auto* label = new QLabel(Frame2);
        label->setObjectName(QStringLiteral("Label1"));
        label->setProperty("Index", k);
        label->setGeometry(10, y, 140, 24);
        Label1[static_cast<std::size_t>(k)] = label;
        auto* texte = new QLineEdit(QLatin1String(initiaux[static_cast<std::size_t>(k)]), Frame2);
        texte->setObjectName(QStringLiteral("Text1"));
        texte->setProperty("Index", static_cast<int>(i));
        texte->setGeometry(152, y, 84, 24);
        Text1[i] = texte;
        const auto& b = bornes[static_cast<std::size_t>(k)];
        auto* boutons = new UpDown(texte, b[0], b[1], b[2], Frame2);
        boutons->setObjectName(QStringLiteral("UpDown"));
        boutons->setProperty("Index", static_cast<int>(i));
        boutons->setGeometry(238, y, 16, 24);
        UpDownT[i] = boutons;
    }

    Command1 = new QPushButton(principal);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(8, 172, 254, 32);
    Command7 = new QPushButton(principal);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setGeometry(8, 250, 130, 32);
    Command6 = new QPushButton(principal);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setGeometry(274, 250, 262, 32);

    Command2 = new QPushButton(QStringLiteral("With Te<>Th"), deuxTemperatures);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(8, 8, 160, 30);
    DeuxT = new QGroupBox(deuxTemperatures);
    DeuxT->setObjectName(QStringLiteral("DeuxT"));
    DeuxT->setGeometry(8, 48, 420, 100);
    Label2 = new QLabel(DeuxT);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(10, 24, 190, 24);
    Text2 = new QLineEdit(QStringLiteral("0"), DeuxT);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setToolTip(QStringLiteral("Si champ électrique, donnez la valeur."));
    Text2->setGeometry(204, 24, 120, 24);
    UpDown5 = new UpDown(Text2, 0, 1000000, 100, DeuxT);
    UpDown5->setObjectName(QStringLiteral("UpDown5"));
    UpDown5->setGeometry(326, 24, 16, 24);
    Label3 = new QLabel(QStringLiteral("Te-Tg (Kelvin)"), DeuxT);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(10, 60, 190, 24);
    Text3 = new QLineEdit(QStringLiteral("0"), DeuxT);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(204, 60, 120, 24);
    UpDown6 = new UpDown(Text3, -10000, 100000, 100, DeuxT);
    UpDown6->setObjectName(QStringLiteral("UpDown6"));
    UpDown6->setGeometry(326, 60, 16, 24);

    Fin = menuBar()->addAction(QString());
    Reset = menuBar()->addAction(QString());
    Aide = menuBar()->addAction(QString());
    connect(Fin, &QAction::triggered, this, [] { zorvane::Fin(); });
    connect(Reset, &QAction::triggered, this, [] { ReInitialisation(); });
    connect(Aide, &QAction::triggered, this, [] { AfficherAide(); });
    connect(ajoute, &QPushButton::clicked, this, &Phys::AjoutePression);
    connect(Ote, &QPushButton::clicked, this, &Phys::OtePression);
    connect(Command1, &QPushButton::clicked, this, &Phys::ChoixFichierResultats);
    connect(Command2, &QPushButton::clicked, this, &Phys::ChoixDeuxTemperatures);
    connect(Command6, &QPushButton::clicked, this, &Phys::SuiteCalculs);
    // Back to the species list, where the system may change: the conditions stored for the
    // dialog no longer go with it.
    connect(Command7, &QPushButton::clicked, this, [this] {
        DesarmerDialogue();
        hide();
        Fenetres::Afficher(QStringLiteral("Molarite"));
    });
    // The electric field and the electron temperature excess exclude each other.
    connect(Text2, &QLineEdit::textChanged, this, [this] {
        for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(UpDown6), static_cast<QWidget*>(Label3)})
            w->hide();
    });
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        ecartSaisi_ = true;
        MontrerChampElectrique();
    });
    // The modes are read by the driver: fixed during a run ("Suite (Calculs)" then leads
    // back to the results of the run).
    SuivreCalcul(this, [this](bool enCours) {
        for (QAction* a : Toolbar1->actions())
            a->setEnabled(!enCours);
    });

    setProportionalResize(true);
}

void Phys::Load()
{
    setWindowIcon(QIcon(QStringLiteral(":/zorvane/icon1.png")));
    Pression->clear();
    Pression->addItem(PressionParDefaut);
    Conditions.PressionConstante = true;
    Conditions.ModeReactif = true;
    Conditions.ModeCalcul = true;
    for (QAction* a : {Isobar, Reactif, Isotherme})
        a->setChecked(true);
    deuxTemperatures_ = false;
    DeuxT->hide();
    ecartSaisi_ = false;
    MontrerChampElectrique();
    fichierResultats_ = QDir::current().absoluteFilePath(FichierParDefaut);
    dossierDialogue_ = QDir::current().absolutePath();
    FermerFichierResultats = FermerFichier;

    AppliquerTextes();
    TaillerAuDessin(TailleDessin, PourcentMinimal);  // the menu texts are known now
}

void Phys::AppliquerTextes()
{
    Label3->setToolTip(Texte(txt::Phys::EcartTeBulle));
    setWindowTitle(Texte(txt::Phys::Legende));
    Fin->setText(Texte(txt::Phys::MenuFin));
    Reset->setText(Texte(txt::Phys::MenuReset));
    Aide->setText(Texte(txt::Phys::MenuAide));
    Command6->setText(Texte(txt::Phys::SuiteCalculs));
    Command7->setText(Texte(txt::Precedente));
    Command6->setToolTip(Texte(txt::Phys::SuiteCalculsBulle));
    Command1->setText(Texte(txt::Phys::ChoixFichier));
    Command1->setToolTip(Texte(txt::Phys::ChoixFichierBulle));
    Label2->setText(Texte(txt::Phys::ChampElectrique));
    TextesDuMode();
    Frame2->setTitle(Texte(txt::Phys::EchelleTemperatures));
    const std::array<int, 4> labels{txt::Phys::Depuis, txt::Phys::Jusqua, txt::Phys::ParPas, txt::Phys::Sensibilite};
    for (std::size_t k = 0; k < labels.size(); ++k)
        Label1[k]->setText(Texte(labels[k]));
    Adiabatique->setToolTip(Texte(txt::Phys::AdiabatiqueBulle));
}

void Phys::LostFocus() { hide(); }

// The transport option may have changed on the periodic table since the last showing.
void Phys::showEvent(QShowEvent* event)
{
    MontrerChampElectrique();
    Form::showEvent(event);
}

// The electric field acts through the transport properties: its entry is there while the
// transport option is on, unless an electron temperature excess was typed instead.
void Phys::MontrerChampElectrique()
{
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Text2), static_cast<QWidget*>(UpDown5)})
        w->setVisible(Options.CalculTransport && !ecartSaisi_);
}

// The texts of the list frame and its buttons: pressures or volumes.
void Phys::TextesDuMode()
{
    const bool p = Conditions.PressionConstante;
    Bar->setTitle(Texte(p ? txt::Phys::BarPressions : txt::Phys::BarVolumes));
    ajoute->setText(Texte(p ? txt::Phys::AjoutePression : txt::Phys::AjouteVolume));
    ajoute->setToolTip(Texte(txt::Phys::AjouteBulle));
    Ote->setText(Texte(p ? txt::Phys::OtePression : txt::Phys::OteVolume));
    Ote->setToolTip(Texte(p ? txt::Phys::OtePressionBulle : txt::Phys::OteVolumeBulle));
}

void Phys::Toolbar1ButtonClick(const QString& key)
{
    CalculationConditions& c = Conditions;
    if (EtatCalcul::EnCours()) {
        // The driver reads the modes: the buttons show them as they are.
        (c.PressionConstante ? Isobar : Isochore)->setChecked(true);
        (c.ModeReactif ? Reactif : Nonreactif)->setChecked(true);
        (c.ModeCalcul ? Isotherme : Adiabatique)->setChecked(true);
        return;
    }
    if (key == u"Isochore" || key == u"Isobar") {
        const bool pressions = key == u"Isobar";
        (pressions ? Isobar : Isochore)->setChecked(true);
        if (c.PressionConstante != pressions) {
            c.PressionConstante = pressions;
            ConvertirListe();
        }
        TextesDuMode();
    } else if (key == u"Réactif" || key == u"Nonréactif") {
        c.ModeReactif = key == u"Réactif";
        (c.ModeReactif ? Reactif : Nonreactif)->setChecked(true);
    } else if (key == u"Isotherme" || key == u"Adiabatique") {
        c.ModeCalcul = key == u"Isotherme";
        (c.ModeCalcul ? Isotherme : Adiabatique)->setChecked(true);
    }
}

// Pressures to volumes of one mole at 298.15 K and back (the same formula both ways): every
// entry. An entry that is not a positive number has nothing to divide by and is left alone.
void Phys::ConvertirListe()
{
    for (int i = 0; i < Pression->count(); ++i) {
        double valeur = 0;
        if (Nombre(Pression->itemText(i), valeur) && valeur > 0)
            Pression->setItemText(i, QString::fromStdString(Format(RTStandard / valeur, "0.00000E+00")));
    }
    if (Pression->currentIndex() >= 0)
        Pression->setEditText(Pression->itemText(Pression->currentIndex()));
}

void Phys::AjoutePression()
{
    QString texte = Pression->currentText().trimmed();
    if (texte.isEmpty())
        texte = PressionParDefaut;
    double valeur = 0;
    const QString champ = Bar->title();
    if (!Nombre(texte, valeur)) {
        MsgBox(PasUnNombre(champ, texte).toStdString(), MsgIcon::Exclamation, "Zorvane");
        return;
    }
    if (valeur <= 0) {
        MsgBox(Probleme(champ, QStringLiteral("chaque valeur doit être positive (« %1 »).").arg(texte),
                        QStringLiteral("every value must be positive (\"%1\").").arg(texte))
                   .toStdString(),
               MsgIcon::Exclamation, "Zorvane");
        return;
    }
    if (valeur > ValeurMaximale)
        texte = QStringLiteral("1.E+08");
    Pression->addItem(texte);
    Pression->setCurrentIndex(Pression->count() - 1);
}

// Removes the entry shown in the field when it is one of the list's (not a text being typed).
void Phys::OtePression()
{
    const int i = Pression->currentIndex();
    if (i >= 0 && Pression->currentText() == Pression->itemText(i))
        Pression->removeItem(i);
}

void Phys::ChoixFichierResultats()
{
    FileRequest demande;
    demande.title = Command1->text().toStdString();
    demande.filters = {SelonLangue(QStringLiteral("Tous les fichiers (*)"), QStringLiteral("All files (*)")).toStdString(),
                       SelonLangue(QStringLiteral("Fichiers texte (*.txt)"), QStringLiteral("Text files (*.txt)")).toStdString(),
                       SelonLangue(QStringLiteral("Fichiers batch (*.bat)"), QStringLiteral("Batch files (*.bat)")).toStdString()};
    demande.filterIndex = 1;
    // The dialog opens where a results file could last be written, not in the folder of a
    // refused choice (some folders, as /proc, hold files that cannot even be looked at).
    demande.fileName = QDir(dossierDialogue_).absoluteFilePath(QFileInfo(fichierResultats_).fileName()).toStdString();
    const std::optional<std::string> choix = ChooseFile(demande);
    if (!choix)
        return;  // cancelled: the previous choice stays
    fichierResultats_ = QFileInfo(QString::fromStdString(*choix)).absoluteFilePath();
    if (ErreurEcriture(fichierResultats_) == 0)
        dossierDialogue_ = QFileInfo(fichierResultats_).absolutePath();
    MsgBox(fichierResultats_.toStdString());
}

void Phys::ChoixDeuxTemperatures()
{
    deuxTemperatures_ = !deuxTemperatures_;
    DeuxT->setVisible(deuxTemperatures_);
}

// Reads and checks every entry, and stores the conditions for the driver. Returns what is
// wrong, naming the field, or an empty text (the conditions then stored).
QString Phys::LireConditions()
{
    CalculationConditions& c = Conditions;
    const QString liste = Bar->title();
    if (Pression->count() == 0)
        return Probleme(liste, QStringLiteral("la liste est vide."), QStringLiteral("the list is empty."));
    std::vector<double> valeurs(static_cast<std::size_t>(Pression->count()) + 2, 0.0);
    for (int i = 0; i < Pression->count(); ++i) {
        const QString texte = Pression->itemText(i);
        double& v = valeurs[static_cast<std::size_t>(i) + 1];
        if (!Nombre(texte, v))
            return PasUnNombre(liste, texte);
        if (v <= 0)
            return Probleme(liste, QStringLiteral("chaque valeur doit être positive (« %1 »).").arg(texte),
                            QStringLiteral("every value must be positive (\"%1\").").arg(texte));
    }
    // Label and text of each number, in the order they are checked.
    const std::array<std::pair<QString, QLineEdit*>, 6> champs{{{Label1[0]->text(), Text1[3]},
                                                                {Label1[1]->text(), Text1[0]},
                                                                {Label1[2]->text(), Text1[1]},
                                                                {Label1[3]->text(), Text1[4]},
                                                                {Label2->text(), Text2},
                                                                {Label3->text(), Text3}}};
    std::array<double, 6> nombres{};
    for (std::size_t k = 0; k < champs.size(); ++k)
        if (!Nombre(champs[k].second->text(), nombres[k])) {
            champs[k].second->setFocus();
            return PasUnNombre(champs[k].first, champs[k].second->text());
        }
    const auto [tmin, tmax, pas, exposant, champ, ecart] = nombres;
    if (tmin <= 0)
        return Probleme(champs[0].first, QStringLiteral("la température doit être positive."),
                        QStringLiteral("the temperature must be positive."));
    if (tmax <= tmin)
        return Probleme(champs[1].first, QStringLiteral("la température finale doit dépasser la température de départ."),
                        QStringLiteral("the last temperature must be above the first one."));
    if (pas <= PasMinimal)
        return Probleme(champs[2].first, QStringLiteral("le pas doit dépasser 0.01 K."),
                        QStringLiteral("the step must be above 0.01 K."));
    switch (VerifierBalayage(tmin, tmax, pas, Pression->count(), c.ModeCalcul)) {
    case DefautBalayage::PasSansEffet: {
        const QString t = QString::fromStdString(CStr(tmax));
        if (!c.ModeCalcul)
            return Probleme(champs[1].first,
                            QStringLiteral("la recherche adiabatique, qui affine son pas jusqu'à 0.01 K, ne peut plus faire"
                                           " avancer une température de %1 K.").arg(t),
                            QStringLiteral("the adiabatic search, which refines its step down to 0.01 K, can no longer move"
                                           " a temperature of %1 K.").arg(t));
        const QString minimum = QString::fromStdString(CStr(PasSignificatif(tmax)));
        return Probleme(champs[2].first,
                        QStringLiteral("à %1 K, un pas de %2 K ne change plus la température ; donnez un pas d'au moins %3 K.")
                            .arg(t, champs[2].second->text().trimmed(), minimum),
                        QStringLiteral("at %1 K, a step of %2 K no longer changes the temperature; give a step of at least"
                                       " %3 K.").arg(t, champs[2].second->text().trimmed(), minimum));
    }
    case DefautBalayage::TropDeLignes: {
        const QString points = QString::fromStdString(Format(PointsParBloc(tmin, tmax, pas), "0"));
        const QString maximum = QString::fromStdString(Format(LignesMaximalesTable, "0"));
        return Probleme(champs[2].first,
                        QStringLiteral("le balayage compterait %1 températures par %2, plus que les %3 lignes d'un tableau de"
                                       " résultats ; donnez un pas plus grand ou un intervalle plus court.")
                            .arg(points, c.PressionConstante ? QStringLiteral("pression") : QStringLiteral("volume"), maximum),
                        QStringLiteral("the sweep would have %1 temperatures per %2, more than the %3 rows of a results"
                                       " table; give a larger step or a shorter range.")
                            .arg(points, c.PressionConstante ? QStringLiteral("pressure") : QStringLiteral("volume"), maximum));
    }
    case DefautBalayage::Aucun:
        break;
    }
    if (tmin + ecart <= 0)
        return Probleme(champs[5].first, QStringLiteral("la température des électrons (T + écart) doit rester positive."),
                        QStringLiteral("the electron temperature (T + excess) must stay positive."));
    const float puissance = static_cast<float>(exposant * std::log(10.0));
    const float sensibilite = static_cast<float>(std::exp(puissance));
    if (const double plusPetite = PlusPetiteQuantiteSaisie(); plusPetite > 0 && !(plusPetite >= sensibilite))
        return Probleme(champs[3].first,
                        QStringLiteral("avec 10^%1, la plus petite quantité saisie (%2 mol) s'imprimerait 0 ; donnez un"
                                       " exposant plus petit.")
                            .arg(champs[3].second->text().trimmed(), QString::fromStdString(CStr(plusPetite))),
                        QStringLiteral("with 10^%1, the smallest amount typed (%2 mol) would print as 0; give a smaller"
                                       " exponent.")
                            .arg(champs[3].second->text().trimmed(), QString::fromStdString(CStr(plusPetite))));

    c.ChampElectrique = champ;
    c.EcartTe = ecart;
    c.NbPressions = Pression->count();
    c.Pressions = std::move(valeurs);
    c.Tmin = tmin;
    c.Tmax = tmax;
    c.Sensibilite = sensibilite;
    c.PasT = pas;
    return {};
}

bool Phys::FichierInscriptible()
{
    const int erreur = ErreurEcriture(fichierResultats_);
    if (erreur != 0)
        MsgBox(SelonLangue(QStringLiteral("Le fichier de résultats %1 ne peut pas être créé ou écrit : %2"),
                           QStringLiteral("The results file %1 cannot be created or written: %2"))
                   .arg(fichierResultats_, QString::fromStdString(RaisonSysteme(erreur, IndexLangue)))
                   .toStdString(),
               MsgIcon::Exclamation, "Zorvane");
    return erreur == 0;
}

void Phys::SuiteCalculs()
{
    if (EtatCalcul::EnCours()) {
        // The conditions of the running calculation are stored: back to its results.
        hide();
        Fenetres::Afficher(QStringLiteral("Calculs"));
        return;
    }
    // The system arrays go with the species records by position, as the last validation saw them.
    if (daodb::SelectionModifiee) {
        MsgBox(SelonLangue(QStringLiteral("Les espèces ont été modifiées dans la base depuis la validation.\n"
                                          "Revenez à la liste des espèces et validez-la de nouveau."),
                           QStringLiteral("The species records changed in the database since the validation.\n"
                                          "Go back to the species list and validate it again."))
                   .toStdString(),
               MsgIcon::Exclamation, "Zorvane");
        return;
    }
    const QString probleme = LireConditions();
    if (!probleme.isEmpty()) {
        MsgBox(probleme.toStdString(), MsgIcon::Exclamation, "Zorvane");
        return;
    }
    if (!FichierInscriptible())
        return;
    hide();
    auto& dialog = static_cast<Dialog&>(Fenetres::Charger(QStringLiteral("Dialog")));
    dialog.Armer(true);
    Fenetres::Afficher(QStringLiteral("Dialog"));
}

bool Phys::OuvrirFichierResultats()
{
    const QFileInfo info(fichierResultats_);
    if (info.exists() && info.size() > 0) {
        const MsgReply reponse = MsgBox(SelonLangue(QStringLiteral("Le fichier %1 existe déjà.\nLe remplacer par les résultats ?"),
                                                    QStringLiteral("The file %1 already exists.\nReplace it with the results?"))
                                            .arg(fichierResultats_)
                                            .toStdString(),
                                        MsgIcon::Question, "Zorvane", MsgButtons::YesNo);
        if (reponse != MsgReply::Yes)
            return false;
    }
    FichierResultats.close();
    FichierResultats.clear();
    FichierResultats.open(std::filesystem::path(fichierResultats_.toStdString()), std::ios::out | std::ios::trunc);
    zorvane::NomFichierResultats = fichierResultats_.toStdString();  // for the run's messages
    if (FichierResultats.is_open())
        return true;
    MsgBox(SelonLangue(QStringLiteral("Le fichier de résultats %1 ne peut pas être créé ou écrit."),
                       QStringLiteral("The results file %1 cannot be created or written."))
               .arg(fichierResultats_)
               .toStdString(),
           MsgIcon::Exclamation, "Zorvane");
    return false;
}

} // namespace zorvane
