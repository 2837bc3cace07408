#include "shell/Form.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QMenuBar>
#include <QToolBar>

#include "shell/Fenetres.h"
#include "shell/Resize.h"

namespace zorvane {

Form::Form(const QString& name, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(name);
    setWindowTitle(name);
}

QWidget* Form::inner() { return centralWidget() ? centralWidget() : this; }

void Form::TaillerAuDessin(QSize dessin, int pourcentMinimal)
{
    inner()->setMinimumSize(dessin * pourcentMinimal / 100);
    int barres = menuBar()->sizeHint().height();
    for (const QToolBar* barre : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        barres += barre->sizeHint().height();
    resize(dessin.width(), dessin.height() + barres);
}

void Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (proportionalResize_)
        Resize::instance().ResizeAll(this);
}

void Form::focusOutEvent(QFocusEvent* event)
{
    QMainWindow::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason)
        LostFocus();
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close button unloads the window; the registry runs Unload() and frees it.
    event->accept();
    Fenetres::Decharger(objectName());
}

} // namespace zorvane
