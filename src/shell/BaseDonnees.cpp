#include "shell/BaseDonnees.h"

#include <exception>
#include <vector>

#include <QStringList>

#include "calculation/ValidationSysteme.h"
#include "common/Messages.h"
#include "common/TexteSysteme.h"
#include "data/SharedState.h"
#include "data/daodb.h"
#include "shell/Application.h"
#include "shell/Langue.h"

namespace zorvane {

using namespace daodb;

namespace {

// Runs one closing step; a failing step is reported on the error output and the next one runs.
template <class Step>
void etape(const char* what, Step step)
{
    try {
        step();
    } catch (const std::exception& e) {
        qWarning("close-and-reset: %s: %s", what, e.what());
    }
}

// Transport and real-gas runs leave out the neutral gases without collision parameters (a
// record added or edited in the browser may lack them): the user is told which, once.
void SignalerEspecesHorsZorreq()
{
    const std::vector<EspeceHorsZorreq> absentes = EspecesHorsZorreq();
    if (absentes.empty())
        return;
    QStringList noms;
    for (const EspeceHorsZorreq& espece : absentes)
        noms << QStringLiteral("%1 (%2)").arg(QString::fromStdString(espece.nom), QString::fromStdString(espece.formule));
    MsgBox(SelonLangue(QStringLiteral("Sans paramètres de collision (diamètre, profondeur du puits, polarisabilité), "
                                      "ces espèces gazeuses sont laissées hors des calculs de transport et de gaz "
                                      "réel : %1."),
                       QStringLiteral("Without collision parameters (diameter, well depth, polarisability), these gas "
                                      "species are left out of transport and real-gas calculations: %1."))
               .arg(noms.join(QStringLiteral(", ")))
               .toStdString(),
           MsgIcon::Exclamation, "Zorvane");
}

} // namespace

QString RaisonErreur(const std::exception& e)
{
    const auto* db = dynamic_cast<const DbError*>(&e);
    const std::string texte = db ? std::to_string(db->number()) + " - " + db->description() : std::string(e.what());
    return QString::fromStdString(TexteSysteme(texte, IndexLangue));
}

bool OuvrirBaseElements()
{
    try {
        // A main window loaded again starts from a fresh connection.
        RsElements.Close();
        CnBase.Close();
        OuvrirElements();
        return true;
    } catch (const std::exception& e) {
        MsgBox(SelonLangue(QStringLiteral("Impossible d'ouvrir la base de données %1\n%2"),
                           QStringLiteral("Cannot open the database %1\n%2"))
                   .arg(QString::fromStdString(FichierBase().string()), RaisonErreur(e))
                   .toStdString(),
               MsgIcon::Critical, "Zorvane");
        return false;
    }
}

void DefinirCriteres(const std::vector<std::string>& symboles)
{
    Selection.CritereFormule = ConstruireCritereFormule(symboles);
    Selection.CritereCodes = ConstruireCritereCodes(symboles);
}

QString OuvrirEspecesChoisies(const QString& limiteCarbone, const QString& limiteHydrogene)
{
    try {
        Selection.LimiteCarbone = limiteCarbone.toStdString();
        Selection.LimiteHydrogene = limiteHydrogene.toStdString();
        // A new selection replaces the previous one.
        RsEspeces.Close();
        RsEspecesClone.Close();
        RsPaires.Close();
        CnPaires.Close();
        if (!CnBase.IsOpen())
            OuvrirElements();
        OuvrirEspeces();
        SignalerEspecesHorsZorreq();
        return {};
    } catch (const std::exception& e) {
        return RaisonErreur(e);
    }
}

long NombreEspeces() { return RsEspeces.IsOpen() ? RsEspeces.RecordCount() : 0; }

std::vector<std::string> SymbolesSansEspece(const std::vector<std::string>& symboles)
{
    // A species holds an element as the system arrays count it: a non-zero count in its formula.
    std::vector<std::string> absents = symboles;
    if (NombreEspeces() > 0)
        for (RsEspeces.MoveFirst(); !RsEspeces.Eof() && !absents.empty(); RsEspeces.MoveNext()) {
            const std::string formule = RsEspeces.Field("Formule").Text();
            std::erase_if(absents, [&](const std::string& s) { return NombreAtomes(formule, s) != 0; });
        }
    return absents;
}

void FermerSelection()
{
    etape("CnBase", [] { CnBase.Close(); });
    etape("RsEspeces", [] { RsEspeces.Close(); });
    etape("RsEspecesClone", [] { RsEspecesClone.Close(); });
    etape("release", [] {
        RsEspeces = Recordset();
        RsEspecesClone = Recordset();
    });
    if (Options.CalculTransport) {
        etape("CnPaires", [] { CnPaires.Close(); });
        etape("RsPaires", [] { RsPaires.Close(); });
    }
}

} // namespace zorvane
