#include "transport/SectionsElectron.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/PhysicalConstants.h"
#include "transport/Interpolation.h"
#include "transport/SectionsElectronDonnees.h"

namespace zorvane::transport {

namespace {

// 32-point Gauss-Laguerre rule (weight exp(-x)), nodes in decreasing order.
constexpr std::array<double, 32> NoeudsLaguerre = {
    111.7513980979377, 98.829542868283966, 88.735340417892402, 80.187446977913524,
    72.687628090662713, 65.975377287935046, 59.892509162134019, 54.333721333396909,
    49.224394987308642, 44.509207995754934, 40.14571977153944, 36.100494805751971,
    32.346629153964734, 28.862101816323474, 25.628636022459247, 22.630889013196775,
    19.855860940336054, 17.292454336715316, 14.931139755522556, 12.763697986742725,
    10.783018632539973, 8.9829409242125955, 7.358126733186241, 5.9039585041742439,
    4.6164567697497674, 3.4922132730219944, 2.5283367064257947, 1.7224087764446454,
    1.0724487538178176, 0.57688462930188644, 0.23452610951961853, 0.044489365833267021};
constexpr std::array<double, 32> PoidsLaguerre = {
    4.5105361938989741e-48, 1.3386169421062562e-42, 2.671511219240137e-38, 1.1922487600982224e-34,
    1.9133754944542244e-31, 1.4185605454630368e-28, 5.6612941303973588e-26, 1.3469825866373952e-23,
    2.0544296737880453e-21, 2.1197922901636187e-19, 1.5421338333938235e-17, 8.1718234434207193e-16,
    3.2378016577292665e-14, 9.7993792887270935e-13, 2.3058994918913362e-11, 4.281382971040929e-10,
    6.3506022266258064e-09, 7.6045678791207813e-08, 7.4164045786675519e-07, 5.9345416128686326e-06,
    3.9203419679879469e-05, 0.0002148649188013642, 0.00098080330661495514, 0.0037388162946115247,
    0.011918214834838558, 0.031760912509175072, 0.070578623865717435, 0.12998378628607177,
    0.19590333597288104, 0.23521322966984801, 0.21044310793881324, 0.10921834195238497};

constexpr double KelvinParElectronvolt = 11604.2;  // K per eV
constexpr std::array<double, 6> FactorielleOrdre = {0, 2, 6, 24, 120, 720};  // (s+1)! at index s

// The weight of each node times x^(s+1), s = 1..5: the part of each term that does not depend
// on the temperature.
using PoidsParOrdre = std::array<std::array<double, 6>, NoeudsLaguerre.size()>;
const PoidsParOrdre PoidsMoments = [] {
    PoidsParOrdre poids{};
    for (std::size_t i = 0; i < NoeudsLaguerre.size(); ++i) {
        const double x = NoeudsLaguerre[i];
        double puissance = x;  // x^(s+1)
        for (int s = 1; s <= 5; ++s) {
            puissance *= x;
            poids[i][s] = PoidsLaguerre[i] * puissance;
        }
    }
    return poids;
}();

// The tables of SectionsEfficacesTabulees(), in its order, with their parabolas computed once.
const std::vector<TableParabole>& TablesParaboles()
{
    static const std::vector<TableParabole> paraboles = [] {
        std::vector<TableParabole> tables;
        for (const SectionEfficaceTabulee& t : SectionsEfficacesTabulees())
            tables.emplace_back(t.energies, t.sections);
        return tables;
    }();
    return paraboles;
}

} // namespace

bool SectionsElectron(std::string_view code, double T, OmegaSlots& omega)
{
    const auto tables = SectionsEfficacesTabulees();
    const auto table = std::find_if(tables.begin(), tables.end(),
                                    [code](const SectionEfficaceTabulee& t) { return t.code == code; });
    if (table == tables.end())
        return false;

    const TableParabole& sections = TablesParaboles()[static_cast<std::size_t>(table - tables.begin())];

    std::array<double, 6> somme{};
    int segment = 0;  // the nodes' energies are close to each other: each search starts at the last
    for (std::size_t i = 0; i < NoeudsLaguerre.size(); ++i) {
        const double energie = NoeudsLaguerre[i] * T / KelvinParElectronvolt;  // eV
        const double section = sections(energie, segment);
        const std::array<double, 6>& poids = PoidsMoments[i];
        // The five orders written out: the sums stay in registers.
        somme[1] += poids[1] * section;
        somme[2] += poids[2] * section;
        somme[3] += poids[3] * section;
        somme[4] += poids[4] * section;
        somme[5] += poids[5] * section;
    }
    for (int s = 1; s <= 5; ++s)
        omega[s] = somme[s] * constants::Angstrom2 / FactorielleOrdre[s];
    return true;
}

} // namespace zorvane::transport
