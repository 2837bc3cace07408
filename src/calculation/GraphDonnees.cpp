#include "calculation/GraphDonnees.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "common/Val.h"
#include "data/SharedState.h"

namespace zorvane {

namespace {

constexpr int ColonneTemperature = 0;
constexpr int ColonnePression = 1;
constexpr int ColonneVolume = 2;

std::optional<double> Nombre(const TextGrid& table, int ligne, int colonne)
{
    const std::string& texte = TexteCellule(table, ligne, colonne);
    if (texte.empty())
        return std::nullopt;
    return Val(texte);
}

std::optional<double> Quotient(double numerateur, double denominateur)
{
    if (denominateur == 0)
        return std::nullopt;
    const double q = numerateur / denominateur;
    return std::isfinite(q) ? std::optional<double>(q) : std::nullopt;
}

std::string SansBlancs(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// Data rows of the points of a table whose points start at `premiere`, up to `derniere`.
int NombreLignes(int premiere, int derniere) { return derniere >= premiere ? derniere - premiere + 1 : 0; }

// The blocks of the data rows (table rows from `premiere` on): a block ends at the empty rows that
// follow its points, and is labelled with the text of column `colonne` of its first point.
void MarquerBlocs(GrilleGraphe& grille, const TextGrid& table, int premiere, int colonne, const std::string& symbole,
                  const std::string& unite)
{
    int bloc = -1;
    bool separe = true;
    for (int r = 0; r < grille.Lignes(); ++r) {
        const int g = r + premiere;
        if (TexteCellule(table, g, ColonneTemperature).empty()) {
            separe = true;
            grille.BlocsLignes[static_cast<std::size_t>(r)] = std::max(bloc, 0);
            continue;
        }
        if (separe) {
            ++bloc;
            grille.EtiquettesBlocs.push_back(symbole + " = " + SansBlancs(TexteCellule(table, g, colonne)) + " " + unite);
            separe = false;
        }
        grille.BlocsLignes[static_cast<std::size_t>(r)] = bloc;
    }
}

void MarquerBlocsPrincipal(GrilleGraphe& grille, const TextGrid& principal, bool pressionConstante)
{
    if (pressionConstante)
        MarquerBlocs(grille, principal, PremiereLignePrincipale, ColonnePression, "p", "Pa");
    else
        MarquerBlocs(grille, principal, PremiereLignePrincipale, ColonneVolume, "V", "m3");
}

} // namespace

const std::string& TexteCellule(const TextGrid& table, int ligne, int colonne)
{
    static const std::string vide;
    if (ligne < 0 || colonne < 0 || ligne >= table.Rows() || colonne >= table.Cols())
        return vide;
    return table.TextMatrix(ligne, colonne);
}

ModeGraphe ModeCourant()
{
    if (Options.ModeDFdT)
        return ModeGraphe::DFdT;
    if (Options.ModeDFdp)
        return ModeGraphe::DFdp;
    return ModeGraphe::Fonction;
}

GrilleGraphe GrilleComposition(const TextGrid& principal, int premiereColonneEspece, bool pressionConstante)
{
    const int especes = std::max(0, principal.Cols() - premiereColonneEspece);
    const int lignes = NombreLignes(PremiereLignePrincipale, principal.Rows() - 2);
    GrilleGraphe grille(lignes, 2 * (especes + 1));
    for (int k = 0; k < especes; ++k) {
        const int c = premiereColonneEspece + k;
        const int colonneX = 2 * k, colonneY = 2 * k + 1;
        for (int r = 0; r < lignes; ++r) {
            const int g = r + PremiereLignePrincipale;
            const std::optional<double> quantite = Nombre(principal, g, c);
            if (!quantite)
                continue;
            grille.Valeurs[r][colonneX] = Val(TexteCellule(principal, g, ColonneTemperature));
            grille.Valeurs[r][colonneY] = quantite;
        }
        grille.EtiquettesColonnes[colonneY] = {TexteCellule(principal, 0, c), TexteCellule(principal, 1, c), std::string()};
    }
    MarquerBlocsPrincipal(grille, principal, pressionConstante);
    return grille;
}

std::optional<double> ValeurPropriete(const ResultsWindow& resultats, int ligne, int colonne, ModeGraphe mode,
                                      bool pressionConstante)
{
    const TextGrid& principal = resultats.MSFlexGrid1;
    const std::optional<double> valeur = Nombre(principal, ligne, colonne);
    if (!valeur)
        return std::nullopt;
    switch (mode) {
    case ModeGraphe::Fonction:
        return valeur;
    case ModeGraphe::DFdT: {
        const std::optional<double> suivante = Nombre(principal, ligne + 1, colonne);
        if (!suivante)
            return std::nullopt;
        return Quotient(*suivante - *valeur, Val(TexteCellule(principal, ligne + 1, ColonneTemperature))
                                                 - Val(TexteCellule(principal, ligne, ColonneTemperature)));
    }
    case ModeGraphe::DFdp: {
        const std::optional<double> reduite = Nombre(resultats.MSFlexGrid2, ligne, colonne);
        const EtatLigne* point = resultats.Etats1.Ligne(ligne);
        const EtatLigne* reduit = resultats.Etats2.Ligne(ligne);
        if (!reduite || !point || !reduit)
            return std::nullopt;
        return Quotient(*valeur - *reduite, pressionConstante ? point->P - reduit->P : point->V - reduit->V);
    }
    }
    return std::nullopt;
}

GrilleGraphe GrillePropriete(const ResultsWindow& resultats, int colonne, ModeGraphe mode, bool pressionConstante)
{
    const TextGrid& principal = resultats.MSFlexGrid1;
    const int lignes = NombreLignes(PremiereLignePrincipale, principal.Rows() - 2);
    GrilleGraphe grille(lignes, 2);
    for (int r = 0; r < lignes; ++r) {
        const int g = r + PremiereLignePrincipale;
        grille.EtiquettesLignes[r] = TexteCellule(principal, g, ColonneTemperature);
        const std::optional<double> y = ValeurPropriete(resultats, g, colonne, mode, pressionConstante);
        if (!y)
            continue;
        grille.Valeurs[r][0] = Val(TexteCellule(principal, g, ColonneTemperature));
        grille.Valeurs[r][1] = y;
    }
    grille.EtiquettesColonnes[1] = {std::string(), TexteCellule(principal, 1, colonne), std::string()};
    MarquerBlocsPrincipal(grille, principal, pressionConstante);
    return grille;
}

GrilleGraphe GrilleCelerite(const TextGrid& son, int colonne)
{
    const int lignes = NombreLignes(PremiereLigneCelerite, son.Rows() - 1);
    GrilleGraphe grille(lignes, 2);
    for (int r = 0; r < lignes; ++r) {
        const int g = r + PremiereLigneCelerite;
        grille.EtiquettesLignes[r] = TexteCellule(son, g, ColonneTemperature);
        const std::optional<double> y = Nombre(son, g, colonne);
        if (!y)
            continue;
        grille.Valeurs[r][0] = Val(TexteCellule(son, g, ColonneTemperature));
        grille.Valeurs[r][1] = y;
    }
    grille.EtiquettesColonnes[1] = {TexteCellule(son, 0, colonne), std::string(), std::string()};
    MarquerBlocs(grille, son, PremiereLigneCelerite, ColonnePression, "p", "Pa");
    return grille;
}

std::vector<Troncon> Troncons(const GrilleGraphe& grille, int colonneX, int colonneY, bool logarithmique)
{
    std::vector<Troncon> troncons;
    bool ouvert = false;
    for (int r = 0; r < grille.Lignes(); ++r) {
        const std::optional<double> x = grille.Valeur(r, colonneX), y = grille.Valeur(r, colonneY);
        const bool place = x && y && std::isfinite(*x) && std::isfinite(*y) && (!logarithmique || *y > 0);
        if (!place) {
            ouvert = false;
            continue;
        }
        if (!ouvert)
            troncons.push_back(Troncon{r, grille.BlocsLignes.empty() ? 0 : grille.BlocsLignes[static_cast<std::size_t>(r)], {}});
        troncons.back().Points.emplace_back(*x, *y);
        ouvert = true;
    }
    return troncons;
}

void Etendue::Inclure(const std::vector<Troncon>& troncons)
{
    for (const Troncon& troncon : troncons)
        for (const auto& [x, y] : troncon.Points) {
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
}

LectureComposition LecturePointComposition(const GrilleGraphe& grille, int colonneY, int ligne)
{
    const auto& etiquettes = grille.EtiquettesColonnes[static_cast<std::size_t>(colonneY)];
    const std::optional<double> x = grille.Valeur(ligne, colonneY - 1), y = grille.Valeur(ligne, colonneY);
    return {"T = " + (x ? CStr(*x) : std::string()) + " K", etiquettes[0],
            (y ? Format(*y, "Scientific") : std::string()) + "  moles", etiquettes[1]};
}

LectureComposition LectureSerieComposition(const GrilleGraphe& grille, int colonneY)
{
    const auto& etiquettes = grille.EtiquettesColonnes[static_cast<std::size_t>(colonneY)];
    return {"Cliquez sur un point !", etiquettes[0], " ", etiquettes[1]};
}

LecturePropriete LecturePointPropriete(const GrilleGraphe& grille, int ligne, const std::string& milieu,
                                       const std::string& suffixe)
{
    const std::optional<double> y = grille.Valeur(ligne, 1);
    return {"T = " + grille.EtiquettesLignes[static_cast<std::size_t>(ligne)] + " K",
            (y ? Format(*y, "0.00000E-00") : std::string()) + "    " + milieu + suffixe};
}

std::string SuffixeUnite(ModeGraphe mode, bool pressionConstante)
{
    switch (mode) {
    case ModeGraphe::Fonction:
        return {};
    case ModeGraphe::DFdT:
        return "/K";
    case ModeGraphe::DFdp:
        return pressionConstante ? "/Pa" : "/m3";
    }
    return {};
}

std::string TitreColonne(const TextGrid& table, int colonne)
{
    const std::string nom = SansBlancs(TexteCellule(table, 0, colonne));
    const std::string unites = SansBlancs(TexteCellule(table, 1, colonne));
    return unites.empty() ? nom : nom + " " + unites;
}

} // namespace zorvane
