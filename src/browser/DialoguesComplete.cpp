#include "browser/DialoguesComplete.h"

#include "browser/Complete.h"
#include "common/Messages.h"
#include "data/daodb.h"
#include "shell/Fenetres.h"

namespace zorvane {

using namespace daodb;

Complete& NavigateurComplete() { return *Fenetres::Instance<Complete>(QStringLiteral("Complete")); }

bool EditionRefusee()
{
    if (!NavigateurComplete().EditionEnCours())
        return false;
    MsgBoxAnglais("A record is being edited in the browser.\nSave or cancel it first.", MsgIcon::Exclamation,
                  "Record being edited");
    return true;
}

QStringList ChampsRequete()
{
    QStringList noms;
    try {
        for (const FieldInfo& champ : CnComplete.Fields(RequeteSQL))
            noms.append(QString::fromStdString(champ.name));
    } catch (const DbError&) {
        // The lists then offer no column, and the dialog says so when it is used.
    }
    return noms;
}

MsgReply MsgBoxAnglais(const std::string& text, MsgIcon icon, const std::string& title, MsgButtons buttons)
{
    constexpr int Anglais = 1;  // as IndexLangue counts the languages
    return MsgBox(Message{text, title, icon, buttons, Anglais});
}

bool TexteCorrespond(const QString& valeur, const QString& texte, bool entier)
{
    return entier ? valeur.compare(texte, Qt::CaseInsensitive) == 0 : valeur.contains(texte, Qt::CaseInsensitive);
}

} // namespace zorvane
