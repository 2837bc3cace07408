#include "SpeciesThermo.h"

#include "FitShomate.h"
#include "SpeciesCondensed.h"
#include "SpeciesConstants.h"
#include "SpeciesModels.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zorvane::dbgen {

namespace k = constants;

namespace {

constexpr double kRydberg = 109737.316; // cm-1
constexpr double kLevelCutoff = 16000;    // cm-1 below the ionisation limit

std::string where(const SourceBlock& b) { return b.file + " [" + b.key + "]"; }

std::vector<double> numbersOf(const SourceBlock& b, const std::string& line, std::size_t count)
{
    auto v = parseNumbers(line, where(b));
    if (v.size() < count)
        throw std::runtime_error(where(b) + ": expected " + std::to_string(count) + " numbers in '" + line + "'");
    return v;
}

// Levels of an atom: the listed ones, then hydrogen-like Rydberg series
// "series = gParent n0 nMax [listed]": E = IE - Ry z^2 / n^2 with degeneracy 2 n^2 gParent,
// where IE is the species' own ionisation energy and z its charge + 1; "listed" states of
// shell n0 are already among the levels and are not counted twice.
AtomModel atomModel(const SourceBlock& b, int charge)
{
    AtomModel m;
    for (const auto& line : b.all("level")) {
        const auto v = numbersOf(b, line, 2);
        m.levels.push_back({v[0], v[1]});
    }
    for (const auto& line : b.all("series")) {
        const auto v = numbersOf(b, line, 3);
        const double ie = b.number("ionisation");
        const double z = charge + 1;
        const int n0 = static_cast<int>(v[1]);
        for (int n = n0; n <= static_cast<int>(v[2]); ++n) {
            const double listed = (n == n0 && v.size() > 3) ? v[3] : 0.0;
            m.levels.push_back({ie - kRydberg * z * z / (double(n) * n), 2.0 * n * n * v[0] - listed});
        }
    }
    if (m.levels.empty())
        throw std::runtime_error(where(b) + ": an atom needs at least its ground level");
    // Levels bound by less than the cut-off are left out: in a plasma they merge with the
    // continuum, and keeping them would make Cp grow without bound at high temperature.
    if (b.has("ionisation")) {
        const double limit = b.number("ionisation") - b.number("cutoff", kLevelCutoff);
        std::erase_if(m.levels, [limit](const AtomicLevel& l) { return l.energy > limit; });
    }
    return m;
}

DiatomicModel diatomicModel(const SourceBlock& b)
{
    DiatomicModel m;
    m.d0 = b.number("d0");
    m.symmetry = static_cast<int>(b.number("symmetry", 1));
    if (b.has("nuclear_spin")) { // weights of even and odd J
        const auto w = numbersOf(b, b.text("nuclear_spin"), 2);
        m.spinEven = w[0];
        m.spinOdd = w[1];
    }
    // state = Te g we wexe weye Be alphae De [limit [gammae]]
    for (const auto& line : b.all("state")) {
        const auto v = numbersOf(b, line, 8);
        m.states.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v.size() > 8 ? v[8] : 0.0,
                            v.size() > 9 ? v[9] : 0.0, {}});
    }
    if (m.states.empty())
        throw std::runtime_error(where(b) + ": a diatomic molecule needs its ground state");
    // vlevel = state G Bv Dv: measured levels v = 0, 1, ... of state number `state` (0 = first)
    for (const auto& line : b.all("vlevel")) {
        const auto v = numbersOf(b, line, 4);
        const auto k = static_cast<std::size_t>(v[0]);
        if (v[0] < 0 || k >= m.states.size() || v[0] != static_cast<double>(k))
            throw std::runtime_error(where(b) + ": vlevel names no state: " + line);
        m.states[k].ladder.push_back({v[1], v[2], v[3]});
    }
    return m;
}

PolyatomicModel polyatomicModel(const SourceBlock& b)
{
    PolyatomicModel m;
    m.linear = b.text("linear", "no") == "yes";
    m.symmetry = static_cast<int>(b.number("symmetry", 1));
    m.rotation = parseNumbers(b.text("rotation"), where(b));
    if (m.rotation.size() != (m.linear ? 1u : 3u))
        throw std::runtime_error(where(b) + ": rotation needs B (linear) or A B C");
    for (const auto& line : b.all("vibration")) {
        const auto v = numbersOf(b, line, 1);
        m.vibrations.push_back({v[0], v.size() > 1 ? v[1] : 1.0});
    }
    for (const auto& line : b.all("electronic")) {
        const auto v = numbersOf(b, line, 2);
        m.electronic.push_back({v[0], v[1]});
    }
    if (m.electronic.empty())
        m.electronic.push_back({0.0, 1.0});
    // anharmonic = i j x_ij; alpha = i alpha_i (one per rotational constant); limit = cm-1.
    const std::size_t modes = m.vibrations.size();
    const auto modeIndex = [&](double i) {
        if (i < 1 || i > double(modes) || i != std::floor(i))
            throw std::runtime_error(where(b) + ": no vibrational mode " + std::to_string(i));
        return static_cast<std::size_t>(i) - 1;
    };
    for (const auto& line : b.all("anharmonic")) {
        const auto v = numbersOf(b, line, 3);
        m.anharmonic.resize(modes, std::vector<double>(modes, 0.0));
        const std::size_t i = modeIndex(v[0]), j = modeIndex(v[1]);
        m.anharmonic[i < j ? i : j][i < j ? j : i] = v[2];
    }
    for (const auto& line : b.all("alpha")) {
        const auto v = numbersOf(b, line, 1 + m.rotation.size());
        m.alpha.resize(modes, std::vector<double>(m.rotation.size(), 0.0));
        m.alpha[modeIndex(v[0])].assign(v.begin() + 1, v.begin() + 1 + m.rotation.size());
    }
    for (const auto& line : b.all("lsplit")) {
        const auto v = numbersOf(b, line, 2);
        m.lsplit.resize(modes, 0.0);
        m.lsplit[modeIndex(v[0])] = v[1];
    }
    // ladder = i weight E0 E1 ... (ascending)
    for (const auto& line : b.all("ladder")) {
        const auto v = numbersOf(b, line, 4);
        m.ladders.resize(modes);
        m.ladders[modeIndex(v[0])] = {v[1], std::vector<double>(v.begin() + 2, v.end())};
        if (!std::is_sorted(v.begin() + 2, v.end()) || v.back() <= v[v.size() - 2] || v[1] <= 0)
            throw std::runtime_error(where(b) + ": a ladder needs a positive weight and levels ending with a rising step");
    }
    if (b.has("distortion")) {
        m.distortion = numbersOf(b, b.text("distortion"), m.linear ? 1 : 5);
        if (m.distortion.size() != (m.linear ? 1u : 5u))
            throw std::runtime_error(where(b) + ": distortion needs D (linear) or five constants");
    }
    m.limit = b.number("limit", 0);
    m.prepare();
    return m;
}

using InternalFunction = std::function<ThermoPoint(double)>;

InternalFunction internalFunction(const SourceBlock& b, const std::string& model, int charge)
{
    if (model == "atom")
        return [m = atomModel(b, charge)](double T) { return m.internal(T); };
    if (model == "diatomic")
        return [m = diatomicModel(b)](double T) { return m.internal(T); };
    if (model == "polyatomic")
        return [m = polyatomicModel(b)](double T) { return m.internal(T); };
    if (model == "electron") // spin degeneracy 2
        return [](double) { return ThermoPoint{0.0, 0.0, k::R * std::log(2.0)}; };
    throw std::runtime_error(where(b) + ": unknown model '" + model + "'");
}

const SpeciesThermo& knownSpecies(const SourceBlock& b, const std::map<std::string, SpeciesThermo>& known,
                                  const std::string& key)
{
    const auto it = known.find(key);
    if (it == known.end())
        throw std::runtime_error(where(b) + ": '" + key + "' must be defined before it");
    return it->second;
}

double formationEnthalpy(const SourceBlock& b, const std::map<std::string, SpeciesThermo>& known,
                         double ownH298MinusH0)
{
    if (b.has("hf298"))
        return b.number("hf298") * 1000;
    const SpeciesThermo& parent = knownSpecies(b, known, b.text("parent"));
    const double electron = 2.5 * k::R * k::Tref; // [H298 - H0] of the electron gas
    const double shift = ownH298MinusH0 - parent.h298MinusH0.value();
    if (b.has("parent_ionisation"))
        return parent.hf298 + b.number("parent_ionisation") * k::cm1ToJmol + shift + electron;
    if (b.has("affinity"))
        return parent.hf298 - b.number("affinity") * k::cm1ToJmol + shift - electron;
    throw std::runtime_error(where(b) + ": give hf298, or a parent with parent_ionisation or affinity");
}

SpeciesThermo gasSpecies(const SourceBlock& b, const std::map<std::string, SpeciesThermo>& known,
                         SpeciesThermo s)
{
    const InternalFunction internal = internalFunction(b, b.text("model"), s.formula.charge);
    const double mass = s.molarMass;
    auto sensible = [internal, mass](double T) { return translational(T, mass) + internal(T); };
    const double h298 = sensible(k::Tref).h;
    s.h298MinusH0 = h298;
    s.hf298 = formationEnthalpy(b, known, h298);
    const double hf = s.hf298;
    s.curve = [sensible, hf, h298](double T) {
        ThermoPoint p = sensible(T);
        p.h = hf + p.h - h298;
        return p;
    };
    return s;
}

// Published Shomate sets: "shomate = A B C D E F G H" over the whole range, or one line per
// temperature range, "shomate = Tlow Thigh A B C D E F G H" in ascending order (a set is used
// from its Tlow on, the first one below it too). H - H298 = A t + ... + F - H with H the
// formation enthalpy (kJ/mol), so the enthalpy itself is 1000 (A t + ... + F).
ThermoCurve publishedShomate(const SourceBlock& b)
{
    std::vector<ShomateSet> sets;
    for (const auto& line : b.all("shomate")) {
        const auto v = numbersOf(b, line, 8);
        if (v.size() != 8 && v.size() != 10)
            throw std::runtime_error(where(b) + ": shomate needs A..H, or Tlow Thigh A..H: " + line);
        const std::size_t a = v.size() - 8;
        const double tLow = a ? v[0] : 0.0;
        if (!sets.empty() && tLow <= sets.back().tLow)
            throw std::runtime_error(where(b) + ": shomate ranges must ascend: " + line);
        sets.push_back({tLow, {v[a], v[a + 1], v[a + 2], v[a + 3], v[a + 4], v[a + 5], v[a + 6]}});
    }
    return [sets](double T) {
        std::size_t k = 0;
        while (k + 1 < sets.size() && T >= sets[k + 1].tLow)
            ++k;
        return evaluateShomate(sets[k], T);
    };
}

// A published Gibbs energy function of the unary-data form, G - H298(reference state) =
// a + b T + c T ln T + d T^2 + e T^3 + f / T (J/mol) over the phase's range:
// "gibbs = a b c d e f". H, S and Cp follow from it exactly.
ThermoCurve publishedGibbs(const SourceBlock& b)
{
    const auto v = numbersOf(b, b.text("gibbs"), 6);
    if (v.size() != 6)
        throw std::runtime_error(where(b) + ": gibbs needs a b c d e f: " + b.text("gibbs"));
    return [a = v[0], bT = v[1], c = v[2], d = v[3], e = v[4], f = v[5]](double T) {
        ThermoPoint p;
        p.cp = -c - 2 * d * T - 6 * e * T * T - 2 * f / (T * T);
        p.h = a - c * T - d * T * T - 2 * e * T * T * T + 2 * f / T;
        p.s = -bT - c * (std::log(T) + 1) - 2 * d * T - 3 * e * T * T + f / (T * T);
        return p;
    };
}

SpeciesThermo condensedSpecies(const SourceBlock& b, const std::map<std::string, SpeciesThermo>& known,
                               SpeciesThermo s)
{
    if (b.has("shomate")) {
        s.curve = publishedShomate(b);
        s.hf298 = s.curve(k::Tref).h;
        return s;
    }
    if (b.has("gibbs")) {
        s.curve = publishedGibbs(b);
        s.hf298 = s.curve(k::Tref).h;
        return s;
    }
    CpTableModel m;
    for (const auto& line : b.all("cp")) {
        const auto v = numbersOf(b, line, 2);
        m.points.emplace_back(v[0], v[1]);
    }
    if (b.has("transition")) { // from another phase: "T dH(kJ/mol)" at which this phase forms
        const SpeciesThermo& from = knownSpecies(b, known, b.text("from"));
        const auto v = numbersOf(b, b.text("transition"), 2);
        const ThermoPoint there = from.curve(v[0]);
        m.anchorT = v[0];
        m.anchorH = there.h + v[1] * 1000;
        m.anchorS = there.s + v[1] * 1000 / v[0];
    } else {
        m.anchorT = k::Tref;
        m.anchorH = b.number("hf298") * 1000;
        m.anchorS = b.number("s298");
    }
    s.hf298 = m.at(k::Tref).h; // extrapolated when 298.15 K lies outside the phase's range
    s.curve = [m](double T) { return m.at(T); };
    return s;
}

} // namespace

SpeciesThermo buildThermo(const SourceBlock& b, const std::map<std::string, SpeciesThermo>& known)
{
    SpeciesThermo s;
    s.formula = parseFormula(b.text("formula", ""), static_cast<int>(b.number("charge", 0)));
    s.phase = b.text("phase", "G");
    s.molarMass = molarMass(s.formula);
    s.tMin = b.number("tmin", 200);
    s.tMax = b.number("tmax", 30000);
    if (s.phase == "G")
        return gasSpecies(b, known, std::move(s));
    return condensedSpecies(b, known, std::move(s));
}

} // namespace zorvane::dbgen
