#pragma once
// Base of every window: one named instance, a load and an unload handler, an optional
// proportional resizing of its controls, and the form's own lost-focus event.
#include <QMainWindow>
#include <QString>

namespace zorvane {

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);

    // Runs once, right after the window registry creates the window.
    virtual void Load() {}
    // Runs when the window is unloaded (its close button, or close-and-reset).
    virtual void Unload() {}
    // Writes the window's texts in the current language: at load, and again in every loaded
    // window when the user changes the language.
    virtual void AppliquerTextes() {}
    // Runs when the keyboard focus leaves the form itself (not one of its controls,
    // and not the deactivation of the whole window).
    virtual void LostFocus() {}

    // Windows that keep their controls in proportion when resized switch this on.
    void setProportionalResize(bool on) { proportionalResize_ = on; }

    // The area the controls are laid out in: the central widget, or the form itself.
    QWidget* inner();

    // The controls are placed for an inner area of `dessin` pixels: the window takes that size
    // with its menu bar and toolbars, and its inner area never gets smaller than
    // `pourcentMinimal` % of it (the captions would be cut).
    void TaillerAuDessin(QSize dessin, int pourcentMinimal);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool proportionalResize_ = false;
};

} // namespace zorvane
