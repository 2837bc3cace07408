#pragma once
// A results table on screen: a view of one TextGrid of the engines (texts, column widths, cell
// colours) that keeps its fixed rows and columns in view while the other cells scroll under
// them. The view reads the cells from the TextGrid as it paints them and keeps no copy, so a
// table of many thousand rows costs no more memory on screen than in the engine.
#include <QTableView>

#include "common/TextGrid.h"

namespace zorvane {

class ModeleGrille;
class VueFixe;

class GrilleFlex : public QTableView {
    Q_OBJECT
public:
    explicit GrilleFlex(const TextGrid& source, QWidget* parent = nullptr);

    // Shows another table (the one a run is filling) in place of the current one, down to its
    // last row.
    void Montrer(const TextGrid& source);
    const TextGrid& Source() const;

    // The rows added since the last call and the header rows: cheap enough for every
    // temperature step of a run. A table scrolled down to its last row follows the new rows.
    void Suivre();
    // Everything: texts, widths, colours, fixed rows and columns; a table scrolled down to its
    // last row stays so.
    void Afficher();

    int FixedRows() const;
    int FixedCols() const;
    int rowCount() const;
    int columnCount() const;
    // A cell as it is shown: its text and its background.
    QString Texte(int row, int col) const;
    QColor Fond(int row, int col) const;

Q_SIGNALS:
    void colonneCliquee(int colonne);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VueFixe* creerVueFixe();
    // The widths the table asks for, then wider where the texts of the header rows and of the
    // rows from `depuis` on need it; every view of the table gets the same widths.
    void largeursDeBase();
    void ajusterLargeurs(int depuis);
    void fixerLargeur(int colonne, int largeur);
    // The places of the fixed views over the table.
    void ajusterVuesFixes();
    void montrerDernieresLignes();

    ModeleGrille* modele_ = nullptr;
    VueFixe* haut_ = nullptr;    // the fixed rows, scrolled sideways with the table
    VueFixe* gauche_ = nullptr;  // the fixed columns, scrolled up and down with the table
    VueFixe* coin_ = nullptr;    // where both meet: never scrolls
};

} // namespace zorvane
