#pragma once
// The data of the results window's charts, read back from the result tables (every value is a
// cell's text read as a number, nothing is recomputed), and the texts of their read-outs.
// Table rows: 0 names, 1 units, 2 the initial mixture (main table), then the points of each
// pressure (or volume) block, each block followed by an empty row.
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/DonneesGraphe.h"
#include "common/TextGrid.h"
#include "equilibrium/ResultsWindow.h"

namespace zorvane {

// What the property chart shows of a column: the column itself, its difference with the next
// row over the temperature step, or its difference with the 99 % table over the pressure step.
enum class ModeGraphe { Fonction, DFdT, DFdp };

// The mode chosen on the results toolbar (ModeDFdT, ModeDFdp).
ModeGraphe ModeCourant();

// First table row of the points: the main table has the initial mixture in row 2.
inline constexpr int PremiereLignePrincipale = 3;
inline constexpr int PremiereLigneCelerite = 2;

// Composition chart: per species column of the main table (from premiereColonneEspece on) a pair
// of data columns, X the temperature and Y the amount, then one pair left empty. Data row r is
// table row r + 3, over rows 3..Rows-2 (the final empty row is left out). The Y column carries the
// species' labels: its header (row 0), then its formula code (row 1). Each block is labelled with
// its pressure, or its volume when the list holds volumes (pressionConstante false).
GrilleGraphe GrilleComposition(const TextGrid& principal, int premiereColonneEspece, bool pressionConstante);

// Value of one cell of the main table under the mode: empty when the cell is empty. dF/dT divides
// by the difference of the printed temperatures; dF/dp by that of the points' own pressures, or
// volumes with a volume list, in the two passes (resultats.Etats1, Etats2), not of their print.
// A difference is empty too when its other row belongs to no point (a block's empty row, a
// missing row of the 99 % table) or when its denominator is 0.
std::optional<double> ValeurPropriete(const ResultsWindow& resultats, int ligne, int colonne, ModeGraphe mode,
                                      bool pressionConstante);

// Property chart of one main-table column: data columns X (temperature) and Y (the value under the
// mode); data row r is table row r + 3 over rows 3..Rows-2, labelled with its temperature text.
// The Y column's second label is the column's row-1 text; blocks as for the composition chart.
GrilleGraphe GrillePropriete(const ResultsWindow& resultats, int colonne, ModeGraphe mode, bool pressionConstante);

// Speed-of-sound chart of one column: data row r is table row r + 2, over the rows that exist.
// The Y column's first label is the column's name; each block is labelled with its pressure.
GrilleGraphe GrilleCelerite(const TextGrid& son, int colonne);

// A run of consecutive data rows whose X and Y are both set (and Y above 0 for a logarithmic
// axis, where 0 and below have no place): one drawn line, broken where a value is missing.
struct Troncon {
    int PremiereLigne = 0;                         // data row of the first point
    int Bloc = 0;                                  // pressure (or volume) block of its rows
    std::vector<std::pair<double, double>> Points;  // (X, Y)
};
std::vector<Troncon> Troncons(const GrilleGraphe& grille, int colonneX, int colonneY, bool logarithmique);

// The smallest and largest X and Y of the points of some runs; min above max while there are none.
struct Etendue {
    double xMin = std::numeric_limits<double>::infinity(), xMax = -xMin, yMin = xMin, yMax = -xMin;
    void Inclure(const std::vector<Troncon>& troncons);
};

// Read-outs of the composition chart: a point (data row `ligne` of the curve whose Y column is
// colonneY), or the whole curve.
struct LectureComposition {
    std::string Text1, Text2, Text3, Text4;
};
LectureComposition LecturePointComposition(const GrilleGraphe& grille, int colonneY, int ligne);
LectureComposition LectureSerieComposition(const GrilleGraphe& grille, int colonneY);

// Read-out of a property chart's point: "T = <row label> K", and the value followed by four
// blanks, `milieu` (the column's units row) and the unit suffix of the mode.
struct LecturePropriete {
    std::string Text1, Text3;
};
LecturePropriete LecturePointPropriete(const GrilleGraphe& grille, int ligne, const std::string& milieu,
                                       const std::string& suffixe);

// "" for the plain function, "/K" for dF/dT, "/Pa" or "/m3" for dF/dp by the kind of list.
std::string SuffixeUnite(ModeGraphe mode, bool pressionConstante);

// Text of a table cell, empty outside the table.
const std::string& TexteCellule(const TextGrid& table, int ligne, int colonne);

// Axis title of a table column: its name and its units without the blanks around them, "T (K)".
std::string TitreColonne(const TextGrid& table, int colonne);

} // namespace zorvane
