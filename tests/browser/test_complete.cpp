// The record browser on a fixture database, set up as the species list opens it.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <sqlite3.h>

#include "FixtureComplete.h"

using namespace zorvane;

class TestComplete : public QObject {
    Q_OBJECT

    std::unique_ptr<fixture::Environnement> env;
    Complete* c = nullptr;

    QString boite(int i) const { return c->txtFields[static_cast<std::size_t>(i)]->text(); }
    void saisir(int i, const QString& texte) { c->txtFields[static_cast<std::size_t>(i)]->setText(texte); }
    void allerA(const char* nom)
    {
        c->cmdFirstClick();
        while (boite(0) != QLatin1String(nom) && c->cmdNext->isEnabled())
            c->cmdNextClick();
        QCOMPARE(boite(0), QString::fromLatin1(nom));
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<fixture::Environnement>();
        c = fixture::ouvrirNavigateur();
        QVERIFY(c);
    }
    void cleanup()
    {
        env.reset();
        c = nullptr;
    }

    void loadShowsTheSelectionWithRoundTripNumbers()
    {
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(c->lblStatus->text(), QStringLiteral("Record number 1 from 7"));
        QCOMPARE(boite(0), QStringLiteral("electron"));
        QCOMPARE(boite(6), QStringLiteral("0.000548579909"));
        QVERIFY(c->txtFields[60]->isReadOnly());
        QVERIFY(c->txtFields[0]->isReadOnly());
        QVERIFY(!c->cmdFirst->isEnabled() && !c->cmdPrevious->isEnabled());
        QVERIFY(c->cmdNext->isEnabled() && c->cmdLast->isEnabled());
        QVERIFY(!c->cmdUpdate->isEnabled() && !c->cmdCancel->isEnabled());
        QCOMPARE(c->grdDataGrid->model()->rowCount(), 7);
    }

    void editMoleAndUpdateWritesOnlyThatBoxAndReachesTheSelection()
    {
        allerA("dihydrogen");
        const QString cle = boite(60);
        c->cmdEditClick();
        QVERIFY(!c->txtFields[6]->isReadOnly() && c->txtFields[60]->isReadOnly());
        QVERIFY(!c->cmdNext->isEnabled() && !c->grdDataGrid->isEnabled());
        saisir(6, QStringLiteral("2.016"));
        c->cmdUpdateClick();
        QVERIFY(!c->EditionEnCours());
        QCOMPARE(boite(6), QStringLiteral("2.016"));
        const std::string ligne = "FROM Zorransport WHERE key = " + cle.toStdString();
        QCOMPARE(env->stocke("SELECT MOLE " + ligne), QStringLiteral("2.016"));
        QCOMPARE(env->stocke("SELECT Memo " + ligne), QStringLiteral("Abc molecule"));
        Recordset selection = daodb::RsEspeces.Clone();
        while (selection.Field("NOMUSUEL").Text() != "dihydrogen")
            selection.MoveNext();
        QCOMPARE(selection.Field("MOLE").Text(), std::string("2.016"));
        QVERIFY(!daodb::SelectionModifiee);  // an edit keeps the species list as it is
    }

    void textInANumericFieldKeepsTheEditWithAMessage()
    {
        c->cmdEditClick();
        saisir(0, QStringLiteral("free electron"));
        saisir(6, QStringLiteral("abc"));
        c->cmdUpdateClick();
        QCOMPARE(env->messages->shown.back().title, std::string("Error Occured"));
        QVERIFY(QString::fromStdString(env->dernier()).startsWith(QStringLiteral("3421 - ")));
        QVERIFY(c->EditionEnCours() && c->cmdUpdate->isEnabled());
        QCOMPARE(boite(6), QStringLiteral("abc"));
        QCOMPARE(boite(0), QStringLiteral("free electron"));
        QCOMPARE(env->stocke("SELECT NOMUSUEL FROM Zorransport WHERE key = 1"), QStringLiteral("electron"));
        // Put right, it goes through.
        saisir(6, QStringLiteral("5.5e-4"));
        c->cmdUpdateClick();
        QVERIFY(!c->EditionEnCours());
        QCOMPARE(env->stocke("SELECT NOMUSUEL || '|' || MOLE FROM Zorransport WHERE key = 1"),
                 QStringLiteral("free electron|0.00055"));
    }

    void addThenUpdateGetsAKeyAndReloadShowsIt()
    {
        c->cmdAddClick();
        QCOMPARE(c->lblStatus->text(), QStringLiteral("Add record"));
        saisir(0, QStringLiteral("ozone"));
        saisir(1, QStringLiteral("O 3   "));
        saisir(2, QStringLiteral("G"));
        saisir(6, QStringLiteral("47.9982"));
        c->cmdUpdateClick();
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(boite(60), QStringLiteral("8"));
        QCOMPARE(env->stocke("SELECT NOMUSUEL || '|' || MOLE FROM Zorransport WHERE key = 8"), QStringLiteral("ozone|47.9982"));
        QVERIFY(daodb::SelectionModifiee);
        c->cmdRefreshClick();
        QCOMPARE(c->lblStatus->text(), QStringLiteral("Record number 1 from 8"));
        c->cmdLastClick();
        QCOMPARE(boite(0), QStringLiteral("ozone"));
        QCOMPARE(boite(60), QStringLiteral("8"));
    }

    void cancelAfterAddLeavesTheFileAndReturnsToTheRecord()
    {
        allerA("water");
        c->cmdAddClick();
        saisir(0, QStringLiteral("never stored"));
        c->cmdCancelClick();
        QVERIFY(!c->EditionEnCours());
        QCOMPARE(env->stocke("SELECT count(*) FROM Zorransport"), QStringLiteral("7"));
        QCOMPARE(boite(0), QStringLiteral("water"));
        QVERIFY(!daodb::SelectionModifiee);
    }

    void deleteAsksAndNoChangesNothing()
    {
        allerA("oxygen");
        env->messages->replies = {MsgReply::No};
        c->cmdDeleteClick();
        QCOMPARE(env->messages->shown.back().title, std::string("Delete Record"));
        QCOMPARE(env->stocke("SELECT count(*) FROM Zorransport"), QStringLiteral("7"));
        QCOMPARE(boite(0), QStringLiteral("oxygen"));

        env->messages->replies = {MsgReply::Yes};
        c->cmdDeleteClick();
        QCOMPARE(env->stocke("SELECT count(*) FROM Zorransport WHERE NOMUSUEL = 'oxygen'"), QStringLiteral("0"));
        QCOMPARE(c->lblStatus->text(), QStringLiteral("Record number 6 from 6"));
        QVERIFY(daodb::SelectionModifiee);
        // The last record deleted: the new last one is shown.
        c->cmdDeleteClick();
        QCOMPARE(c->lblStatus->text(), QStringLiteral("Record number 5 from 5"));
    }

    void deletingTheOnlyRecordLeavesOnlyAddAndReload()
    {
        Recordset filtre = daodb::RsEspecesClone.Clone();
        filtre.SetFilter({{{"NOMUSUEL", Comparison::Equal, "ice"}}});
        c->Lier(filtre);
        QCOMPARE(c->lblStatus->text(), QStringLiteral("Record number 1 from 1"));
        QVERIFY(!c->cmdNext->isEnabled());
        c->cmdDeleteClick();
        QCOMPARE(c->lblStatus->text(), QStringLiteral("Record number 0 from 0"));
        QCOMPARE(boite(0), QString());
        for (QPushButton* b : {c->cmdEdit, c->cmdDelete, c->cmdFind, c->cmdFilter, c->cmdSort, c->cmdBookmark,
                               c->cmdDataGrid, c->cmdNext, c->cmdFirst, c->cmdUpdate})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(c->cmdAdd->isEnabled() && c->cmdRefresh->isEnabled());
        c->cmdEditClick();
        QCOMPARE(env->messages->shown.back().title, std::string("Empty Recordset"));
    }

    void nextOnTheLastRecordStaysWithAMessage()
    {
        c->cmdLastClick();
        QVERIFY(!c->cmdNext->isEnabled());
        c->cmdNextClick();
        QCOMPARE(env->dernier(), std::string("This is the last record."));
        QCOMPARE(c->lblStatus->text(), QStringLiteral("Record number 7 from 7"));
    }

    void aLockedDatabaseSaysItIsBusyAndKeepsTheEdit()
    {
        sqlite3* autre = nullptr;
        QCOMPARE(sqlite3_open(QDir(env->dossier.path()).absoluteFilePath("MaJZorvane.sqlite").toUtf8().constData(), &autre),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(autre, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        daodb::CnBase.SetBusyTimeout(50);
        c->cmdEditClick();
        saisir(6, QStringLiteral("0.00055"));
        c->cmdUpdateClick();
        QVERIFY2(env->dernier().find("is busy") != std::string::npos, env->dernier().c_str());
        QVERIFY(c->EditionEnCours());
        QCOMPARE(boite(6), QStringLiteral("0.00055"));
        sqlite3_exec(autre, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(autre);
        c->cmdUpdateClick();
        QVERIFY(!c->EditionEnCours());
        QCOMPARE(env->stocke("SELECT MOLE FROM Zorransport WHERE key = 1"), QStringLiteral("0.00055"));
    }

    void closingWithAnEditIsRefusedAndFinAsksSaveDiscardCancel()
    {
        int fins = 0;
        TerminerProcessus = [&fins] { ++fins; };
        c->cmdEditClick();
        saisir(0, QStringLiteral("kept"));
        c->close();
        QCOMPARE(env->messages->shown.back().title, std::string("Warning"));
        QVERIFY(Fenetres::EstChargee(QStringLiteral("Complete")) && c->EditionEnCours());

        env->messages->replies = {MsgReply::Cancel};
        Fin();
        QCOMPARE(fins, 0);
        QVERIFY(c->EditionEnCours());
        env->messages->replies = {MsgReply::Yes};
        ReInitialisation();
        QVERIFY(!c->EditionEnCours());
        QCOMPARE(env->stocke("SELECT NOMUSUEL FROM Zorransport WHERE key = 1"), QStringLiteral("kept"));
        TerminerProcessus = nullptr;
    }

    void discardAtFinDropsTheEditAndClosingWithoutOneEnds()
    {
        int fins = 0;
        TerminerProcessus = [&fins] { ++fins; };
        c->cmdEditClick();
        saisir(0, QStringLiteral("dropped"));
        env->messages->replies = {MsgReply::No};
        QVERIFY(ResoudreEditionEnAttente());
        QVERIFY(!c->EditionEnCours());
        QCOMPARE(env->stocke("SELECT NOMUSUEL FROM Zorransport WHERE key = 1"), QStringLiteral("electron"));
        c->close();
        QTRY_COMPARE(fins, 1);
        TerminerProcessus = nullptr;
    }

    void gridAutoWidthKeepsTheRecordAndCountsEveryCell()
    {
        allerA("water");
        const int avant = c->grdDataGrid->columnWidth(0);
        c->grdDataGrid->setColumnWidth(0, 5);
        c->cmdDataGridClick();
        QVERIFY(c->grdDataGrid->columnWidth(0) > 5);
        QVERIFY(avant > 0);
        QCOMPARE(boite(0), QStringLiteral("water"));
        QCOMPARE(c->prgBar1->maximum(), 7 * (daodb::RsEspeces.FieldCount() - 1));
        QCOMPARE(c->prgBar1->value(), 0);
    }

    void aGridClickMovesTheRecord()
    {
        c->grdDataGrid->setCurrentIndex(c->grdDataGrid->model()->index(4, 0));
        QCOMPARE(c->lblStatus->text(), QStringLiteral("Record number 5 from 7"));
        QCOMPARE(boite(0), c->grdDataGrid->model()->index(4, 0).data().toString());
    }
};

QTEST_MAIN(TestComplete)
#include "test_complete.moc"
