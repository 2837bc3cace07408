#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/SharedState.h"
#include "data/daodb.h"
#include "test_recordset_fixture.h"

namespace zorvane {

using namespace daodb;
namespace {

// Species rows of both tables; counts are left-aligned, and right-aligned in the last two.
const char* const Script = R"(
CREATE TABLE elements (keynumber INTEGER PRIMARY KEY, Symbol TEXT, AtomicWeight TEXT);
INSERT INTO elements VALUES (0, 'e', '0.000549'), (1, 'H', '1.008'), (6, 'C', '12.011'), (8, 'O', '15.999');
CREATE TABLE Zorransport (NOMUSUEL TEXT, Formule TEXT, Phase TEXT, Ref1 TEXT, Ref2 TEXT, Mole REAL, key INTEGER PRIMARY KEY);
INSERT INTO Zorransport (NOMUSUEL, Formule, Phase, Ref1, Mole) VALUES
  ('N+', ' e-1  N 1   ', 'G', 'R1', 14.0),
  ('graphite', 'C 1   ', 'S', 'R1', 12.0),
  ('water', 'H 2   O 1   ', 'L', 'R2', 18.0),
  ('nitrogen', 'N 2   ', 'G', 'R1', 28.0),
  ('propane', 'C 3   H 8   ', 'G', 'R1', 44.1),
  ('O-', ' e1   O 1   ', 'G', 'R1', 16.0),
  ('ethane', 'C 2   H 6   ', 'G', 'R1', 30.1),
  ('water', 'H 2   O 1   ', 'G', 'R2', 18.0),
  ('O+', ' e-1  O 1   ', 'G', 'R1', 16.0),
  ('electron', ' e1   ', 'G', 'R3', 0.000549),
  ('methane', 'C 1   H 4   ', 'G', 'R1', 16.0),
  ('copper', 'Cu1   ', 'G', 'R1', 63.5),
  ('nitric oxide', 'N 1   O 1   ', 'G', 'R1', 30.0),
  ('butane', 'C    4H   10', 'G', 'R1', 58.1),
  ('ethylene', 'C    2H    4', 'G', 'R1', 28.1);
CREATE TABLE Zorreq AS SELECT * FROM Zorransport;
INSERT INTO Zorreq (NOMUSUEL, Formule, Phase) VALUES ('ozone', 'O 3   ', 'G');
CREATE TABLE DataTrp (Code1 TEXT, Code2 TEXT, itype INTEGER, A11 TEXT);
INSERT INTO DataTrp VALUES (' e1   ', 'N 2   ', 1, '1.5'), ('N 2   ', 'O 1   ', 1, '2.5'),
                           ('Cu1   ', 'N 2   ', 1, '3.5'), (' e1   ', 'N 1   O 1   ', 1, '4.5');
CREATE TABLE Refs (ref1 TEXT, Referenc1 TEXT);
INSERT INTO Refs VALUES ('R1', 'First reference'), ('R2', 'Second reference'), ('R3', 'Third reference');
)";

using testing::errorNumber;

std::vector<std::string> column(Recordset rs, const char* field)
{
    std::vector<std::string> values;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        values.push_back(rs.Field(field).Text());
    return values;
}

class DaodbTest : public ::testing::Test {
protected:
    testing::TempDatabase db{"MaJZorvane.sqlite", Script};

    void SetUp() override
    {
        SetDossierApplication(db.folder());
        Selection = SelectionInputs{};
        Selection.CritereFormule = ConstruireCritereFormule({" e", "H", "C", "N", "O"});
        Selection.CritereCodes = ConstruireCritereCodes({" e", "H", "C", "N", "O"});
        Options = OptionFlags{};
    }
    void TearDown() override
    {
        for (Recordset* rs : {&RsElements, &RsEspeces, &RsEspecesClone, &RsPaires, &RsPaire, &RsRefs})
            *rs = Recordset{};
        for (Connection* cn : {&CnBase, &CnPaires, &CnRefs, &CnComplete})
            cn->Close();
        Options = OptionFlags{};
    }
    std::vector<std::string> species()
    {
        OuvrirElements();
        OuvrirEspeces();
        return column(RsEspeces, "formule");
    }
};

TEST_F(DaodbTest, SpeciesComeGasFirstElectronFirstChargedBeforeNeutral)
{
    const std::vector<std::string> codes = species();
    EXPECT_EQ(RsElements.RecordCount(), 4);
    std::vector<std::string> phases(codes.size() - 2, "G");
    phases.insert(phases.end(), {"L", "S"});
    EXPECT_EQ(column(RsEspeces, "Phase"), phases);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), " e1   ");
    std::size_t charged = 0;
    while (charged < codes.size() && codes[charged].rfind(" e", 0) == 0)
        ++charged;
    EXPECT_EQ(charged, 4u);  // the electron, O-, N+ and O+ before any neutral
    for (std::size_t k = charged; k < codes.size(); ++k)
        EXPECT_NE(codes[k].rfind(" e", 0), 0u) << codes[k];
    // Fields by position: usual name, formula code, phase, first reference key.
    RsEspeces.MoveFirst();
    EXPECT_EQ(RsEspeces.Field(0).Text(), "electron");
    EXPECT_EQ(RsEspeces.Field(3).Text(), "R3");
}

TEST_F(DaodbTest, CarbonAndHydrogenLimitsReadOnlyTheirSlots)
{
    Selection.LimiteCarbone = "02";
    Selection.LimiteHydrogene = " 6";
    std::vector<std::string> codes = species();
    const auto has = [&](const char* code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    EXPECT_FALSE(has("C 3   H 8   "));  // three carbons over the limit 2
    EXPECT_TRUE(has("C 2   H 6   "));
    EXPECT_FALSE(has("C    4H   10"));  // right-aligned counts read the same
    EXPECT_TRUE(has("C    2H    4"));
    EXPECT_FALSE(has("Cu1   "));        // copper is not chosen

    RsEspeces.Close();
    Selection.LimiteHydrogene = "1";
    OuvrirEspeces();
    codes = column(RsEspeces, "Formule");
    EXPECT_FALSE(has("C 1   H 4   "));
    EXPECT_TRUE(has("H 2   O 1   "));  // hydrogen in slot 1 is never tested against the limit
}

TEST_F(DaodbTest, LimitsThatAreNotNumbersAreRefusedBeforeAnythingOpens)
{
    OuvrirElements();
    Options.CalculTransport = true;
    for (const char* bad : {"", "abc", "2) OR (1=1", "1; DROP TABLE Zorreq"}) {
        Selection.LimiteCarbone = bad;
        EXPECT_EQ(errorNumber([] { OuvrirEspeces(); }), dberr::InvalidArgument) << bad;
        EXPECT_FALSE(RsEspeces.IsOpen());
        EXPECT_FALSE(CnPaires.IsOpen());
    }
    Selection.LimiteCarbone = "2";
    OuvrirEspeces();
    EXPECT_TRUE(RsEspeces.IsOpen());
}

TEST_F(DaodbTest, ElectronOnlyWhenChosen)
{
    Selection.CritereFormule = ConstruireCritereFormule({"H", "C", "N", "O"});
    for (const std::string& code : species())
        EXPECT_NE(code.rfind(" e", 0), 0u) << code;
}

TEST_F(DaodbTest, OptionFlagsChooseTheSpeciesTableAndOpenThePairs)
{
    struct Case { bool transport, virial; bool fromZorreq; };
    for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}, Case{true, true, true}}) {
        Options.CalculTransport = c.transport;
        Options.GazReel = c.virial;
        const auto codes = species();
        EXPECT_EQ(std::find(codes.begin(), codes.end(), "O 3   ") != codes.end(), c.fromZorreq);
        EXPECT_EQ(RsPaires.IsOpen(), c.transport);
        TearDown();
    }
}

TEST_F(DaodbTest, PairsMatchTheChosenElementsAndOnePairItsOrderOnly)
{
    Options.CalculTransport = true;
    species();
    EXPECT_EQ(column(RsPaires, "Code1"), (std::vector<std::string>{" e1   ", " e1   ", "N 2   "}));
    EXPECT_EQ(RsPaires.Lock(), LockType::ReadOnly);

    OuvrirPaire(" e1   ", "N 2   ");
    EXPECT_EQ(RsPaire.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(RsPaire.Field("A11").Number(), 1.5);
    RsPaire.Close();
    OuvrirPaire("N 2   ", " e1   ");
    EXPECT_EQ(RsPaire.RecordCount(), 0);
    RsPaire.Close();
    OuvrirPaire("N 2   ' OR '1'='1", "x");  // codes are bound, never pasted into the query
    EXPECT_EQ(RsPaire.RecordCount(), 0);
}

TEST_F(DaodbTest, PairWithoutThePairConnectionIsAnError)
{
    EXPECT_EQ(errorNumber([] { OuvrirPaire(" e1   ", "N 2   "); }), dberr::ObjectClosed);
}

TEST_F(DaodbTest, ReferencesMatchEitherKey)
{
    OuvrirRefs("R1", "R3");
    EXPECT_EQ(column(RsRefs, "Referenc1"), (std::vector<std::string>{"First reference", "Third reference"}));
    EXPECT_EQ(errorNumber([] { OuvrirRefs("R1", "R2"); }), dberr::ObjectOpen);  // CnRefs is still open
    RsRefs.Close();
    CnRefs.Close();
    OuvrirRefs("R1' OR ''='", "");
    EXPECT_EQ(RsRefs.RecordCount(), 0);
}

TEST_F(DaodbTest, CloneOfTheSpeciesSharesRowsAndEditsReachTheDatabase)
{
    species();
    RsEspeces.MoveFirst();
    RsEspecesClone.MoveLast();
    EXPECT_EQ(RsEspeces.AbsolutePosition(), 1);
    Recordset browser = RsEspecesClone.Clone();
    browser.SetAbsolutePosition(2);
    browser.SetField("NOMUSUEL", std::string("oxygen anion"));
    browser.Update();
    RsEspeces.SetAbsolutePosition(2);
    EXPECT_EQ(RsEspeces.Field("nomusuel").Text(), "oxygen anion");

    Connection check;
    check.Open(FichierBase());
    Recordset stored;
    stored.Open(check, "SELECT NOMUSUEL FROM Zorransport WHERE Formule = ' e1   O 1   '");
    EXPECT_EQ(stored.Field(0).Text(), "oxygen anion");
}

TEST_F(DaodbTest, MissingDatabaseNamesTheFileAndCreatesNothing)
{
    const auto empty = db.folder() / "empty";
    std::filesystem::create_directories(empty);
    SetDossierApplication(empty);
    try {
        OuvrirElements();
        FAIL() << "a missing database must fail";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find((empty / "MaJZorvane.sqlite").string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(empty / "MaJZorvane.sqlite"));
    EXPECT_FALSE(CnBase.IsOpen());
}

TEST_F(DaodbTest, BrowserConnectionAndNames)
{
    OuvrirBaseComplete();
    EXPECT_TRUE(CnComplete.IsOpen());
    EXPECT_EQ(ChaineConnexion, FichierBase().string());
    EXPECT_EQ(NomTable, "ZorRansport");
    EXPECT_EQ(ChampCle, "key");
    EXPECT_EQ(RequeteSQL.substr(0, 33), "SELECT NOMUSUEL,Formule,PHASE,Tra");
    EXPECT_EQ(RequeteSQL.substr(RequeteSQL.size() - 29), "Memo,MaJ,key FROM ZorRansport");
}

// On the generated database: a species edited while the transport selection is shown is read
// back the same by the plain selection, since the species is stored once.
TEST(GeneratedSpeciesTables, AnEditWithTransportOnIsSeenWithTransportOff)
{
    const auto generated = std::filesystem::path(ZORVANE_APP_DIR) / "MaJZorvane.sqlite";
    if (!std::filesystem::exists(generated))
        GTEST_SKIP() << "no generated database at " << generated;
    testing::TempDatabase copy{"unused.sqlite", ""};
    std::filesystem::copy_file(generated, copy.folder() / "MaJZorvane.sqlite");
    SetDossierApplication(copy.folder());
    Selection = SelectionInputs{};
    Selection.CritereFormule = ConstruireCritereFormule({" e", "N"});
    Selection.CritereCodes = ConstruireCritereCodes({" e", "N"});
    const auto moleOfN2 = [](bool transport) {
        Options = OptionFlags{};
        Options.CalculTransport = transport;
        OuvrirElements();
        OuvrirEspeces();
        Recordset rs = RsEspeces.Clone();
        while (!rs.Eof() && !(rs.Field("Formule").Text() == "N 2   " && rs.Field("Phase").Text() == "G"))
            rs.MoveNext();
        return rs;
    };
    const auto closeAll = [] {
        for (Recordset* rs : {&RsElements, &RsEspeces, &RsEspecesClone, &RsPaires})
            *rs = Recordset{};
        for (Connection* cn : {&CnBase, &CnPaires})
            cn->Close();
    };
    Recordset edited = moleOfN2(true);
    ASSERT_FALSE(edited.Eof());
    edited.SetField("MOLE", std::string("28.5"));
    edited.Update();
    closeAll();
    Recordset seen = moleOfN2(false);
    ASSERT_FALSE(seen.Eof());
    EXPECT_EQ(seen.Field("MOLE").Text(), "28.5");
    closeAll();
    Options = OptionFlags{};
}

} // namespace
} // namespace zorvane
