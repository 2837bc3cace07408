#include "calculation/GraphFonction.h"

#include <utility>

#include <QChart>
#include <QFocusEvent>
#include <QIcon>
#include <QLineEdit>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>
#include <QValueAxis>

#include "shell/Fenetres.h"
#include "shell/Langue.h"
#include "shell/TextIds.h"

namespace zorvane {

GraphFonction::GraphFonction(const QString& name, const QString& formatY) : Form(name)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    MSChart1 = new GraphVue(central);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setGeometry(0, 0, 480, 420);
    const auto lecture = [central](const char* objet, int y) {
        auto* box = new QLineEdit(central);
        box->setObjectName(QLatin1String(objet));
        box->setGeometry(488, y, 224, 26);
        box->setReadOnly(true);
        box->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 255, 192); }"));
        return box;
    };
    Text1 = lecture("Text1", 16);
    Text3 = lecture("Text3", 52);
    Command1 = new QPushButton(central);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(508, 320, 184, 34);
    Command2 = new QPushButton(central);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(508, 366, 184, 30);

    AxeX = new QValueAxis(MSChart1);
    AxeX->setLabelFormat(QStringLiteral("%.0f"));
    AxeY = new QValueAxis(MSChart1);
    AxeY->setLabelFormat(formatY);
    MSChart1->chart()->addAxis(AxeX, Qt::AlignBottom);
    MSChart1->chart()->addAxis(AxeY, Qt::AlignLeft);

    connect(Command1, &QPushButton::clicked, this, &GraphFonction::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &GraphFonction::Command2Click);
    Command1->installEventFilter(this);

    resize(720, 420);
    setProportionalResize(true);
}

void GraphFonction::Load()
{
    setWindowIcon(QIcon(QStringLiteral(":/zorvane/icon1.png")));
    setWindowTitle(Texte(txt::GraphT::Legende));
    AppliquerTextes();
}

void GraphFonction::AppliquerTextes()
{
    // The caption and the read-out boxes keep what a chart wrote in them.
    if (TexteDeTable(windowTitle(), txt::GraphT::Legende))
        setWindowTitle(Texte(txt::GraphT::Legende));
    for (QLineEdit* lecture : {Text1, Text3})
        if (TexteDeTable(lecture->text(), txt::GraphT::CliquezPoint))
            lecture->setText(Texte(txt::GraphT::CliquezPoint));
    Text1->setToolTip(QStringLiteral("Cliquez un point de la courbes"));
    Text3->setToolTip(QStringLiteral("Cliquez un point de la courbe"));
    Command1->setText(Texte(txt::GraphT::Copie));
    Command2->setText(Texte(txt::GraphT::Fermez));
}

void GraphFonction::EffacerLectures()
{
    Text1->setText(Texte(txt::GraphT::CliquezPoint));
    Text3->setText(Texte(txt::GraphT::CliquezPoint));
}

void GraphFonction::Tracer(GrilleGraphe grille, const QString& titreX, const QString& titreY)
{
    grille_ = std::move(grille);
    EffacerLectures();
    MSChart1->Effacer();
    const std::vector<Troncon> troncons = Troncons(grille_, 0, 1, false);
    Etendue etendue;
    etendue.Inclure(troncons);
    // Each pressure (or volume) block in its colour.
    const auto stylo = [](int bloc) { return QPen(CouleurCourbe(bloc), LargeurTrait); };
    MSChart1->AjouterCourbe(troncons, 1, stylo, AxeX, AxeY);
    for (const GraphVue::Ligne& ligne : MSChart1->Lignes())
        ligne.Serie->setPointsVisible(true);
    MSChart1->LegenderBlocs(grille_.EtiquettesBlocs, stylo, AxeX, AxeY);
    AjusterAxe(AxeX, etendue.xMin, etendue.xMax);
    AjusterAxe(AxeY, etendue.yMin, etendue.yMax);
    AxeX->setTitleText(titreX);
    AxeY->setTitleText(titreY);
}

void GraphFonction::Vider()
{
    Tracer(GrilleGraphe(), AxeX->titleText(), AxeY->titleText());
}

void GraphFonction::Command1Click() { MSChart1->Copier(); }

void GraphFonction::Command2Click() { Fenetres::Decharger(objectName()); }

bool GraphFonction::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Command1 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(event)->reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
            hide();
    }
    return Form::eventFilter(watched, event);
}

} // namespace zorvane
