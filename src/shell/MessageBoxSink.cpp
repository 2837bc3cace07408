#include "shell/MessageBoxSink.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

#include "shell/Application.h"
#include "shell/Langue.h"

namespace zorvane {

namespace {

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

MsgReply replyOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MsgReply::Cancel;
    case QMessageBox::Abort: return MsgReply::Abort;
    case QMessageBox::Retry: return MsgReply::Retry;
    case QMessageBox::Ignore: return MsgReply::Ignore;
    case QMessageBox::Yes: return MsgReply::Yes;
    case QMessageBox::No: return MsgReply::No;
    default: return MsgReply::Ok;
    }
}

// Icons and type names from a file's name alone. Qt's own provider reads the start of each
// file to guess its type, on the window thread: a file that never answers (a pipe, a file of
// /proc) then freezes the dialog and the program with it.
class IconesSansLecture : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        return QFileIconProvider::icon(info.isDir() ? QFileIconProvider::Folder : QFileIconProvider::File);
    }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return SelonLangue(QStringLiteral("Dossier"), QStringLiteral("Folder"));
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

// The picture of a message box's icon, as the style draws it.
QPixmap pixmapOf(MsgIcon icon, const QWidget& box)
{
    QStyle::StandardPixmap image = QStyle::SP_MessageBoxInformation;
    switch (icon) {
    case MsgIcon::Information: image = QStyle::SP_MessageBoxInformation; break;
    case MsgIcon::Exclamation: image = QStyle::SP_MessageBoxWarning; break;
    case MsgIcon::Critical: image = QStyle::SP_MessageBoxCritical; break;
    case MsgIcon::Question: image = QStyle::SP_MessageBoxQuestion; break;
    case MsgIcon::None: return {};
    }
    const int taille = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    return box.style()->standardIcon(image, nullptr, &box).pixmap(taille, taille);
}

// The share of the screen's height a message may take before its text scrolls.
constexpr double PartEcranMessage = 0.6;

QRect ecranDisponible(const QWidget* parent)
{
    const QScreen* ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect(0, 0, 800, 600);
}

bool tropHaut(const QString& text, const QWidget* parent)
{
    const int lignes = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    return lignes * QFontMetrics(QApplication::font("QMessageBox")).lineSpacing() >
           PartEcranMessage * ecranDisponible(parent).height();
}

// A message too tall for the screen: its icon, its text in a scrollable view, its buttons, so
// that the buttons stay on the screen. Escape answers as the box's Cancel or No would.
MsgReply showScrolling(const Message& message, const QString& title, QWidget* parent)
{
    QDialog box(parent);
    box.setWindowTitle(title);
    auto* icone = new QLabel(&box);
    icone->setPixmap(pixmapOf(message.icon, box));
    auto* texte = new QPlainTextEdit(QString::fromStdString(message.text), &box);
    texte->setReadOnly(true);
    texte->setLineWrapMode(QPlainTextEdit::NoWrap);
    const auto boutonsVoulus = QDialogButtonBox::StandardButtons(static_cast<int>(buttonsOf(message.buttons)));
    auto* boutons = new QDialogButtonBox(boutonsVoulus, &box);
    QObject::connect(boutons, &QDialogButtonBox::clicked, &box,
                     [&](QAbstractButton* b) { box.done(boutons->standardButton(b)); });
    QObject::connect(boutons, &QDialogButtonBox::rejected, &box, [&] {
        box.done(boutonsVoulus & QDialogButtonBox::Cancel ? QDialogButtonBox::Cancel
                 : boutonsVoulus & QDialogButtonBox::No   ? QDialogButtonBox::No
                                                          : QDialogButtonBox::Ok);
    });
    auto* grille = new QGridLayout(&box);
    grille->addWidget(icone, 0, 0, Qt::AlignTop);
    grille->addWidget(texte, 0, 1);
    grille->addWidget(boutons, 1, 0, 1, 2);
    const QRect ecran = ecranDisponible(parent);
    const QFontMetrics mesure(texte->font());
    int largeur = 0;
    for (const QString& ligne : texte->toPlainText().split(QLatin1Char('\n')))
        largeur = std::max(largeur, mesure.horizontalAdvance(ligne));
    texte->setMinimumWidth(std::min(largeur + 4 * mesure.averageCharWidth(), ecran.width() * 3 / 4));
    box.resize(box.sizeHint().width(), static_cast<int>(PartEcranMessage * ecran.height()));
    return replyOf(box.exec());
}

// Qt's own texts in a language (0 French, 1 English).
void parlerQt(int langue)
{
    static QTranslator francais;
    static bool installe = false;
    const bool voulu = langue == 0;
    if (voulu == installe)
        return;
    if (voulu) {
        // Without the translation files Qt's texts stay in English.
        installe = francais.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            && QCoreApplication::installTranslator(&francais);
    } else {
        QCoreApplication::removeTranslator(&francais);
        installe = false;
    }
}

} // namespace

void SuivreLangueQt() { parlerQt(IndexLangue); }

MsgReply MessageBoxSink::show(const Message& message)
{
    const QString title = message.title.empty() ? QApplication::applicationName()
                                                : QString::fromStdString(message.title);
    // The buttons speak the language of the text: the program's, unless the text has its own.
    parlerQt(message.langue.value_or(IndexLangue));
    const QString text = QString::fromStdString(message.text);
    QWidget* parent = QApplication::activeWindow();
    MsgReply reply = MsgReply::Ok;
    if (tropHaut(text, parent)) {
        reply = showScrolling(message, title, parent);
    } else {
        QMessageBox box(iconOf(message.icon), title, text, buttonsOf(message.buttons), parent);
        reply = replyOf(box.exec());
    }
    SuivreLangueQt();
    return reply;
}

std::optional<std::string> MessageBoxSink::chooseFile(const FileRequest& request)
{
    QStringList filters;
    for (const std::string& f : request.filters)
        filters.append(QString::fromStdString(f));
    SuivreLangueQt();
    const QFileInfo proposed(QString::fromStdString(request.fileName));
    IconesSansLecture icones;
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
    dialog.setIconProvider(&icones);
    dialog.setDirectory(proposed.absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks before replacing
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters[request.filterIndex]);
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath().toStdString();
}

} // namespace zorvane
