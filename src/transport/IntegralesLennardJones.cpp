#include "transport/IntegralesLennardJones.h"

#include <cmath>
#include <optional>

#include "common/PhysicalConstants.h"
#include "data/GuardedNumerics.h"

namespace zorvane::transport {

namespace {

// Omega* = A / T*^B + C e^(-D T*) + E e^(-F T*) + G e^(-H T*) + R T*^B sin(S T*^W - P);
// a zero coefficient leaves its term out.
struct Correlation {
    double A, B, C, D, E, F, G, H, R, S, W, P;
};

// Slot order (1,1) (1,2) (1,3) (1,4) (1,5) (2,2) (2,3) (2,4).
// E of (1,2) is 0.86125 and F of (2,3) is 3.06031: with these values the correlations obey
// the recurrence Omega*(l,s+1) = Omega*(l,s) + T*/(s+2) dOmega*(l,s)/dT* to within 0.25 %
// (1,1)->(1,2)->(1,3) and 0.5 % (2,2)->(2,3)->(2,4) for every T* >= 0.3. The values
// 0.086125 and 3.6031 met elsewhere break it by up to 22 % and 7 % below T* = 2.
constexpr Correlation Correlations[8] = {
    {1.06036, 0.1561, 0.193, 0.47635, 1.03587, 1.52996, 1.76474, 3.89411, 0, 0, 0, 0},
    {1.0022, 0.1553, 0.16105, 0.72751, 0.86125, 2.06848, 1.95162, 4.84492, 0, 0, 0, 0},
    {0.96573, 0.15611, 0.44067, 1.5242, 2.38981, 5.08063, 0, 0, -0.0005373, 19.2866, -1.30775, 6.58711},
    {0.93447, 0.15578, 0.39478, 1.85761, 2.45988, 6.15727, 0, 0, 0.0004246, 12.988, -1.36399, 3.3329},
    {0.90972, 0.15565, 0.35967, 2.18528, 2.45169, 7.17936, 0, 0, -0.0003814, 9.38191, 0.14025, 9.93802},
    {1.16145, 0.14874, 0.52487, 0.7732, 2.16178, 2.43787, 0, 0, -0.0006435, 18.0323, -0.7683, 7.27371},
    {1.11521, 0.14796, 0.44844, 0.99548, 2.30009, 3.06031, 0, 0, 0.0004565, 38.5868, -0.69403, 2.56375},
    {1.08228, 0.14807, 0.47128, 1.31596, 2.42738, 3.90018, 0, 0, -0.0005623, 3.08449, 0.28271, 3.22871},
};

constexpr int SlotOmega15 = 5;

double Evaluer(const Correlation& c, double t, bool avecTermeE)
{
    const double tPuissanceB = std::pow(t, c.B);
    double valeur = c.A / tPuissanceB + c.C / ExpBorne(c.D * t);
    if (avecTermeE)
        valeur += c.E / ExpBorne(c.F * t);
    if (c.G != 0.0)
        valeur += c.G / ExpBorne(c.H * t);
    if (c.R != 0.0)
        valeur += c.R * tPuissanceB * std::sin(c.S * std::pow(t, c.W) - c.P);
    return valeur;
}

// A scale of 0, 1 or -1 carries no well depth.
bool SansProfondeur(double s) { return s == 0.0 || s == 1.0 || s == -1.0; }

// Well depth over k (K) from a boiling-temperature scale.
double ProfondeurPuits(double s) { return s > 0.0 ? s / 0.87 : std::abs(s); }

// T* of the pair at T; none when a scale carries no well depth.
std::optional<double> TemperatureReduite(double s1, double s2, double T)
{
    if (SansProfondeur(s1) || SansProfondeur(s2))
        return std::nullopt;
    const double eps12 = constants::kBoltzmann * std::sqrt(ProfondeurPuits(s1) * ProfondeurPuits(s2));  // J
    return constants::kBoltzmann * T / eps12;
}

// omega(k) for k in `slots`: the reduced integral times sigma^2, or sigma^2 without them.
void Ecrire(const OmegaSlots* reduites, double sigma, OmegaSlots& omega, std::span<const int> slots)
{
    for (int k : slots)
        omega[k] = reduites ? (*reduites)[k] * sigma * sigma : sigma * sigma;
}

} // namespace

OmegaSlots IntegralesReduitesLennardJones(double tReduite, std::span<const int> slots)
{
    OmegaSlots reduites{};
    for (int k : slots) {
        // The E term of (1,5) is left out from T* = 709 x 7.18 on, where it is negligible.
        const bool avecTermeE = k != SlotOmega15 || tReduite / 7.18 < 709.0;
        reduites[k] = Evaluer(Correlations[k - 1], tReduite, avecTermeE);
    }
    return reduites;
}

void IntegralesLennardJones(double r1, double r2, double s1, double s2, double T, OmegaSlots& omega,
                            std::span<const int> slots)
{
    const double sigma = r1 + r2;  // collision diameter of the pair, m
    const std::optional<double> tReduite = TemperatureReduite(s1, s2, T);
    const OmegaSlots reduites = tReduite ? IntegralesReduitesLennardJones(*tReduite, slots) : OmegaSlots{};
    Ecrire(tReduite ? &reduites : nullptr, sigma, omega, slots);
}

const OmegaSlots& ReduitesLennardJonesDuPoint::operator()(double tReduite, std::span<const int> slots)
{
    for (const Calcul& c : calculees_)
        if (c.tReduite == tReduite && c.slots.data() == slots.data() && c.slots.size() == slots.size())
            return c.reduites;
    return calculees_.emplace_back(Calcul{tReduite, slots, IntegralesReduitesLennardJones(tReduite, slots)}).reduites;
}

void IntegralesLennardJones(double r1, double r2, double s1, double s2, double T, ReduitesLennardJonesDuPoint& reduites,
                            OmegaSlots& omega, std::span<const int> slots)
{
    const double sigma = r1 + r2;  // collision diameter of the pair, m
    const std::optional<double> tReduite = TemperatureReduite(s1, s2, T);
    Ecrire(tReduite ? &reduites(*tReduite, slots) : nullptr, sigma, omega, slots);
}

} // namespace zorvane::transport
