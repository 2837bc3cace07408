// The real message boxes and file dialog: in the program's language, and a dialog that never
// reads the files it lists.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include "shell/Langue.h"
#include "shell/MessageBoxSink.h"

using namespace zorvane;

namespace {

// Runs `action` on the modal dialog once it is shown (the sink's dialogs block in exec()).
template <class Dialogue, class Action>
void quandOuvert(Action action)
{
    QTimer::singleShot(300, [action] {
        auto* dialogue = qobject_cast<Dialogue*>(QApplication::activeModalWidget());
        QVERIFY(dialogue);
        action(*dialogue);
    });
}

// Names of the files of `dossier` opened since the watch began.
class Ouvertures {
public:
    explicit Ouvertures(const QString& dossier) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(fd_, QFile::encodeName(dossier).constData(), IN_OPEN | IN_ACCESS);
    }
    ~Ouvertures() { ::close(fd_); }

    QStringList noms() const
    {
        QStringList vus;
        alignas(inotify_event) char tampon[4096];
        for (ssize_t n; (n = ::read(fd_, tampon, sizeof tampon)) > 0;)
            for (char* p = tampon; p < tampon + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0)
                    vus << QString::fromLocal8Bit(e->name);
                p += sizeof(inotify_event) + e->len;
            }
        return vus;
    }

private:
    int fd_;
};

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"),
                 "Qt's French translation is not installed (scripts/deps installs it)");
    }

    void cleanup() { IndexLangue = 0; }

    void buttonsSpeakTheProgramsLanguage_data()
    {
        QTest::addColumn<int>("langue");
        QTest::addColumn<QString>("oui");
        QTest::addColumn<QString>("non");
        QTest::newRow("French") << 0 << "Oui" << "Non";
        QTest::newRow("English") << 1 << "Yes" << "No";
    }

    void buttonsSpeakTheProgramsLanguage()
    {
        QFETCH(int, langue);
        QFETCH(QString, oui);
        QFETCH(QString, non);
        ChangerLangue(langue);  // as the title page's flags do
        QStringList textes;
        quandOuvert<QMessageBox>([&textes](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons())
                textes << b->text().remove('&');
            box.button(QMessageBox::No)->click();
        });
        MessageBoxSink sink;
        QCOMPARE(sink.show({"Remplacer ?", "Zorvane", MsgIcon::Question, MsgButtons::YesNo}), MsgReply::No);
        QVERIFY2(textes.contains(oui) && textes.contains(non), qPrintable(textes.join(", ")));
    }

    // The dialog lists a file whose type its name does not tell: it must not open it (a file that
    // never answers, as those of /proc, would freeze the program).
    void theFileDialogNeverReadsTheFilesItLists()
    {
        QTemporaryDir dossier;
        QFile fichier(dossier.filePath("donnees"));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("%PDF-1.4 a start that tells a type\n");
        fichier.close();
        const Ouvertures ouvertures(dossier.path());

        QString enregistrer;
        quandOuvert<QFileDialog>([&enregistrer](QFileDialog& dialogue) {
            enregistrer = dialogue.labelText(QFileDialog::Accept);
            QTimer::singleShot(700, &dialogue, &QDialog::reject);  // time to list the folder
        });
        MessageBoxSink sink;
        FileRequest demande;
        demande.title = "Choix fichier résultats";
        demande.filters = {"Fichiers texte (*.txt)", "Tous les fichiers (*)"};
        demande.filterIndex = 1;
        demande.fileName = dossier.filePath("zorvane.txt").toStdString();
        QCOMPARE(sink.chooseFile(demande), std::nullopt);
        QVERIFY2(!ouvertures.noms().contains("donnees"), qPrintable(ouvertures.noms().join(", ")));
        QVERIFY2(enregistrer.contains("Enregistrer"), qPrintable(enregistrer));
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
