#include "Schema.h"

#include <algorithm>
#include <cctype>

namespace zorvane::dbgen {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

const char* typeName(ColumnType type) {
    switch (type) {
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::Text: return "TEXT";
    }
    return "TEXT";
}

void add(std::vector<Column>& columns, ColumnType type, std::initializer_list<const char*> names) {
    for (const char* name : names) columns.push_back({name, type});
}

// Eight coefficients of one set: a1..a8, with the spelling c1, C2..C8 for set c.
void addCoefficientSet(std::vector<Column>& columns, char set) {
    for (int k = 1; k <= 8; ++k) {
        const char letter = (set == 'c' && k > 1) ? 'C' : set;
        columns.push_back({std::string(1, letter) + std::to_string(k), ColumnType::Real});
    }
}

} // namespace

const Column* TableSchema::find(std::string_view columnName) const {
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [&](const Column& c) { return sameName(c.name, columnName); });
    return it == columns.end() ? nullptr : &*it;
}

std::string quotedName(std::string_view identifier) {
    std::string quoted(1, '"');
    quoted.append(identifier).push_back('"');
    return quoted;
}

std::string TableSchema::createStatement() const {
    std::string sql = "CREATE TABLE " + quotedName(name) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) sql += ", ";
        sql += quotedName(columns[i].name) + " " + typeName(columns[i].type);
        if (columns[i].name == primaryKey) sql += " PRIMARY KEY";
    }
    return sql + ")";
}

TableSchema speciesTable(std::string_view name) {
    using enum ColumnType;
    std::vector<Column> c;
    add(c, Text, {"NOMUSUEL", "Formule", "Phase", "Ref1", "Ref2", "Transport", "Code"});
    add(c, Real, {"Polarisa", "Mole", "Ti", "Ts", "TB1", "Tc1", "Td1", "Te1", "Tf1", "Tg1",
                  "Rayon", "Bo", "TPYRO", "Tebulition", "TFUSION"});
    add(c, Text, {"POTTPE"});
    // Transport and critical constants: sigma in m, eps/k in K, dipole in debye,
    // volumes in cm3/mol, pressure in atm.
    add(c, Real, {"Sigma", "epot", "mdipol", "TSTAR", "TCRIT", "Vcrit", "PCRIT", "ZCRIT", "Omega"});
    add(c, Text, {"RefT"});
    add(c, Real, {"PIONI", "Hf298"});
    add(c, Text, {"Reid"});
    add(c, Real, {"Cp"});
    for (char set : {'a', 'b', 'c', 'd', 'e', 'f', 'g'}) addCoefficientSet(c, set);
    add(c, Real, {"H298_H0"});
    add(c, Text, {"AUTEUR", "Memo", "MaJ"});
    add(c, Integer, {"key"});
    return {std::string(name), std::move(c), "key"};
}

TableSchema pairTable() {
    using enum ColumnType;
    std::vector<Column> c;
    add(c, Integer, {"key"});
    add(c, Text, {"Code1", "Code2"});
    add(c, Integer, {"itype"});
    for (int row = 1; row <= 5; ++row)
        for (int col = 1; col <= 8; ++col)
            c.push_back({std::string("A").append(std::to_string(row)).append(std::to_string(col)), Real});
    add(c, Integer, {"Atype1", "Atype2", "Atype3", "Atype4", "Atype5"});
    add(c, Text, {"Ref1", "Memo"});
    return {"DataTrp", std::move(c), "key"};
}

TableSchema referencesTable() {
    return {"Refs", {{"ref1", ColumnType::Text}, {"Referenc1", ColumnType::Text}}, ""};
}

TableSchema elementsTable() {
    using enum ColumnType;
    std::vector<Column> c;
    add(c, Integer, {"keynumber", "AtomicNumber"});
    add(c, Text, {"Symbol", "Name", "Nom", "electronicConfig", "Yearofdiscovered"});
    add(c, Real, {"AtomicWeight", "LinearExpansion", "BoilingTemperature", "MeltingTemperature",
                  "VolumicMass", "VaporisationHeat", "MeltingHeat", "ElectricalConductivity",
                  "ThermalConductivity", "Cp", "CP298", "S298", "Electronegativity",
                  "CovalentRadius", "AtomicRadius", "Atomicvolume", "FirstIonizationPot",
                  "ElectronAffinity"});
    add(c, Text, {"Half-life", "isotopes"});
    add(c, Real, {"Polarizability", "MagneticSusceptibility"});
    add(c, Text, {"CristalStructure"});
    add(c, Real, {"Hf0Solid", "Hf0gaz"});
    add(c, Text, {"Color", "couleur"});
    add(c, Real, {"CrustContent", "SeaContent", "AirContent"});
    add(c, Text, {"Ostate", "RefKeys"});
    return {"elements", std::move(c), "keynumber"};
}

TableSchema authorsTable() {
    using enum ColumnType;
    std::vector<Column> c;
    add(c, Integer, {"key"});
    add(c, Text, {"Nom", "prenom", "AQuelTitre", "Ville"});
    add(c, Integer, {"GENMIXMethod"});
    add(c, Text, {"RefBiblio1", "refbiblio2", "refbiblio3"});
    return {"Auteurs", std::move(c), "key"};
}

} // namespace zorvane::dbgen
