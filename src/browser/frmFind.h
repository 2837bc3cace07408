#pragma once
// Finds a text in the browser's records, in one column or in every field box, first and next;
// the browser shows the record found. The search loop lets the window answer between records
// and stops as soon as the dialog closes.
#include <optional>

#include "shell/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zorvane {

class Recordset;

class frmFind : public Form {
    Q_OBJECT
public:
    explicit frmFind(QWidget* parent);
    void Load() override;
    void cboFieldClick();
    void cboFindChange();
    void cmdFindFirstClick();
    void cmdFindNextClick();

    QLabel* Label1 = nullptr;
    QComboBox* cboField = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboFind = nullptr;
    QCheckBox* chkMatch = nullptr;
    QCheckBox* chkKonfirmasi = nullptr;
    QPushButton* cmdFindFirst = nullptr;
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CheckFindText();
    // The first matching record from position `depuis` on, or nothing (nothing as well when
    // the dialog closed meanwhile).
    std::optional<long> chercher(const Recordset& rs, long depuis, const QString& texte, bool tousChamps);
    void rechercher(const QString& texte, bool tousChamps, bool suivant);
    bool correspond(const Recordset& rs, long position, int champ, const QString& texte) const;
    void trouve(Recordset rs, long position, const QString& texte, bool tousChamps);
    void introuvable(Recordset rs, const QString& texte, bool tousChamps);

    bool arret_ = false;
    std::optional<long> trouveBookmark_;  // the record of the last match
    QString texteTousChamps_;             // the text of the last all-fields Find First
};

} // namespace zorvane
