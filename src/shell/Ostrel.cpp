#include "shell/Ostrel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "shell/Aide.h"
#include "shell/Controles.h"
#include "shell/FermerTout.h"
#include "shell/Fenetres.h"
#include "shell/Langue.h"
#include "shell/TextIds.h"

namespace zorvane {

namespace {
const bool declared = Fenetres::Declarer(QStringLiteral("Ostrel"), [] { return new Ostrel; });
constexpr QSize TailleDessin{480, 320};  // inner size at which the controls are laid out
constexpr int PourcentMinimal = 75;      // below it the title and the warning are cut
}

Ostrel::Ostrel() : Form(QStringLiteral("Ostrel"))
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("OstrelInterieur"));
    setCentralWidget(central);
    central->setAttribute(Qt::WA_TranslucentBackground);

    Image1 = new QLabel(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(96, 40, 288, 210);

    Label1 = new EtiquetteCliquable(central);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(40, 85, 400, 80);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("Georgia"), 36));
    // Pale text on the picture, set on the label's palette: a style sheet would also colour
    // the label's tooltip, which is then unreadable on its pale yellow.
    QPalette titre = Label1->palette();
    titre.setColor(QPalette::WindowText, QColor(255, 240, 180));
    Label1->setPalette(titre);
    Label1->setCursor(Qt::PointingHandCursor);

    Label4 = new QLabel(central);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(40, 258, 400, 52);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));

    Command3 = new QPushButton(QStringLiteral(" "), central);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(0, 0, 49, 33);
    Command4 = new QPushButton(QStringLiteral(" "), central);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(0, 0, 49, 33);

    Aide = menuBar()->addAction(QString());
    Fin = menuBar()->addAction(QString());
    Credits = menuBar()->addAction(QStringLiteral("&Credits"));

    connect(Command3, &QPushButton::clicked, this, &Ostrel::Command3Click);
    connect(Command4, &QPushButton::clicked, this, &Ostrel::Command4Click);
    connect(Label1, &EtiquetteCliquable::clicked, this, &Ostrel::Label1Click);
    connect(Aide, &QAction::triggered, this, [] { AfficherAide(); });
    connect(Fin, &QAction::triggered, this, [] { zorvane::Fin(); });
    connect(Credits, &QAction::triggered, this, [] { Fenetres::Afficher(QStringLiteral("Creances")); });

    TaillerAuDessin(TailleDessin, PourcentMinimal);
    setProportionalResize(true);
}

void Ostrel::Load()
{
    AjusterDrapeaux();
    Command3->hide();
    Command4->show();
    setWindowIcon(QIcon(QStringLiteral(":/zorvane/icon1.png")));
    DefinirFichierAide();
    Activer();
}

void Ostrel::Activer()
{
    setWindowTitle(Texte(txt::Ostrel::Legende));
    Label1->setToolTip(Texte(txt::Ostrel::BulleTitre));
    Image1->setToolTip(Texte(txt::Ostrel::BulleImage));
    DefinirFichierAide();
    Label4->setText(Texte(txt::Ostrel::AvertissementLigne1) + QLatin1Char('\n')
                    + Texte(txt::Ostrel::AvertissementLigne2));
    Label1->setText(Texte(txt::Ostrel::Titre));
    Fin->setText(Texte(txt::Ostrel::MenuFin));
    Aide->setText(Texte(txt::Ostrel::MenuAide));
}

// Each flag fills its button, whatever the size the resizing gave the button (an icon is never
// drawn larger than its picture: the picture is scaled).
void Ostrel::AjusterDrapeaux()
{
    const std::pair<QPushButton*, const char*> drapeaux[] = {{Command3, ":/zorvane/bitmap110.png"},
                                                             {Command4, ":/zorvane/bitmap111.png"}};
    for (const auto& [bouton, image] : drapeaux) {
        const QSize taille = bouton->size() - QSize(2, 2);
        bouton->setIcon(QPixmap(QLatin1String(image)).scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        bouton->setIconSize(taille);
    }
}

void Ostrel::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    AjusterDrapeaux();
}

void Ostrel::Command3Click()
{
    Command3->hide();
    Command4->show();
    ChangerLangue(0);
}

void Ostrel::Command4Click()
{
    Command4->hide();
    Command3->show();
    ChangerLangue(1);
}

void Ostrel::Label1Click()
{
    QApplication::restoreOverrideCursor();
    Fenetres::Afficher(QStringLiteral("Vorn"));
}

bool Ostrel::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Activer();
    return Form::event(e);
}

void Ostrel::closeEvent(QCloseEvent* event)
{
    // The title page lives as long as the program: closing it ends the program.
    event->ignore();
    zorvane::Fin();
}

void Ostrel::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    const QRect area = centralWidget()->geometry();
    painter.drawPixmap(area, QPixmap(QStringLiteral(":/zorvane/bitmap109.png")));
}

} // namespace zorvane
