#include "calculation/GrilleFlex.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>

namespace zorvane {

namespace {
constexpr int TwipsParPixel = 15;
constexpr int MargeTexte = 12;  // pixels around a cell text

QColor couleur(std::uint32_t rgb)
{
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb >> 16 & 0xFF));
}
} // namespace

// The cells of a TextGrid as the view asks for them. The rows and columns it announces are those
// of its last update: the engine adds rows between updates, and a new run empties the table
// before the next update, so a cell the TextGrid no longer has reads empty.
class ModeleGrille : public QAbstractTableModel {
public:
    ModeleGrille(const TextGrid& source, QBrush fondFixe, QObject* parent)
        : QAbstractTableModel(parent), source_(&source), fondFixe_(std::move(fondFixe))
    {
        toutRelire();
    }

    const TextGrid& source() const { return *source_; }
    void montrer(const TextGrid& source)
    {
        source_ = &source;
        toutRelire();
    }

    void toutRelire()
    {
        beginResetModel();
        lignes_ = source_->Rows();
        colonnes_ = source_->Cols();
        fixedRows_ = std::min(source_->FixedRows(), lignes_);
        fixedCols_ = std::min(source_->FixedCols(), colonnes_);
        endResetModel();
    }

    // Announces the rows added since the last update; returns the first of them, or 0 when the
    // whole table had to be read again (its columns or fixed rows changed, or it was emptied).
    int suivre()
    {
        const TextGrid& t = *source_;
        if (t.Cols() != colonnes_ || t.Rows() < lignes_ || std::min(t.FixedRows(), t.Rows()) != fixedRows_
            || std::min(t.FixedCols(), t.Cols()) != fixedCols_) {
            toutRelire();
            return 0;
        }
        const int depuis = lignes_;
        if (t.Rows() > lignes_) {
            beginInsertRows({}, lignes_, t.Rows() - 1);
            lignes_ = t.Rows();
            endInsertRows();
        }
        // The names and units are pasted over rows that may already be shown.
        if (lignes_ > 0 && colonnes_ > 0)
            Q_EMIT dataChanged(index(0, 0), index(std::min(lignes_, 2) - 1, colonnes_ - 1));
        return depuis;
    }

    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : lignes_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : colonnes_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int r = index.row(), c = index.column();
        if (r >= source_->Rows() || c >= source_->Cols())
            return {};
        if (role == Qt::DisplayRole)
            return QString::fromStdString(source_->TextMatrix(r, c));
        if (role == Qt::BackgroundRole) {
            if (const std::uint32_t fond = source_->BackColorAt(r, c))
                return QBrush(couleur(fond));
            if (r < fixedRows_ || c < fixedCols_)
                return fondFixe_;
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

private:
    const TextGrid* source_;
    QBrush fondFixe_;
    int lignes_ = 0, colonnes_ = 0;
    int fixedRows_ = 0, fixedCols_ = 0;
};

// A fixed view keeps the scroll position the table gives it, its range first brought up to
// date with rows the table has just been told of.
class VueFixe : public QTableView {
public:
    using QTableView::QTableView;
    void defiler(Qt::Orientation sens, int valeur)
    {
        updateGeometries();
        (sens == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar())->setValue(valeur);
    }
};

GrilleFlex::GrilleFlex(const TextGrid& source, QWidget* parent) : QTableView(parent)
{
    modele_ = new ModeleGrille(source, palette().button(), this);
    setModel(modele_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    haut_ = creerVueFixe();
    gauche_ = creerVueFixe();
    coin_ = creerVueFixe();
    viewport()->stackUnder(haut_);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int valeur) { haut_->defiler(Qt::Horizontal, valeur); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int valeur) { gauche_->defiler(Qt::Vertical, valeur); });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) { Q_EMIT colonneCliquee(index.column()); });
    Afficher();
}

// A view of the same cells laid over the table: rows and columns beyond the fixed ones lie
// outside its bounds, so it shows the fixed ones only. A click on it selects nothing, so that
// neither the table nor the fixed views scroll to the clicked cell.
VueFixe* GrilleFlex::creerVueFixe()
{
    auto* vue = new VueFixe(this);
    vue->setModel(modele_);
    vue->setSelectionMode(QAbstractItemView::NoSelection);
    vue->setAutoScroll(false);
    vue->setFocusPolicy(Qt::NoFocus);
    vue->horizontalHeader()->hide();
    vue->verticalHeader()->hide();
    vue->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    vue->setFrameShape(QFrame::NoFrame);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue->setWordWrap(false);
    vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    vue->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(vue, &QTableView::clicked, this, [this](const QModelIndex& index) { Q_EMIT colonneCliquee(index.column()); });
    vue->hide();
    return vue;
}

void GrilleFlex::Montrer(const TextGrid& source)
{
    if (&source == &modele_->source())
        return;
    modele_->montrer(source);
    Afficher();
    montrerDernieresLignes();
}

const TextGrid& GrilleFlex::Source() const { return modele_->source(); }

void GrilleFlex::Suivre()
{
    // A table shown down to its last row keeps showing its last rows as they come; one the user
    // has scrolled up stays where it is.
    const QScrollBar* barre = verticalScrollBar();
    const bool enQueue = barre->value() >= barre->maximum();
    const int depuis = modele_->suivre();
    if (enQueue)
        montrerDernieresLignes();
    if (depuis == 0)
        largeursDeBase();
    ajusterLargeurs(depuis);
    ajusterVuesFixes();
}

void GrilleFlex::Afficher()
{
    const QScrollBar* barre = verticalScrollBar();
    const bool enQueue = barre->value() >= barre->maximum();
    modele_->toutRelire();
    largeursDeBase();
    ajusterLargeurs(0);
    ajusterVuesFixes();
    if (enQueue)
        montrerDernieresLignes();
}

void GrilleFlex::montrerDernieresLignes()
{
    updateGeometries();  // the scroll range of rows just added
    scrollToBottom();
}

void GrilleFlex::largeursDeBase()
{
    const TextGrid& source = modele_->source();
    for (int c = 0; c < source.Cols(); ++c)
        fixerLargeur(c, source.ColWidth(c) / TwipsParPixel);
}

void GrilleFlex::fixerLargeur(int colonne, int largeur)
{
    for (QTableView* vue : std::initializer_list<QTableView*>{this, haut_, gauche_, coin_})
        vue->setColumnWidth(colonne, largeur);
}

int GrilleFlex::FixedRows() const { return modele_->fixedRows(); }
int GrilleFlex::FixedCols() const { return modele_->fixedCols(); }
int GrilleFlex::rowCount() const { return modele_->rowCount(); }
int GrilleFlex::columnCount() const { return modele_->columnCount(); }

QString GrilleFlex::Texte(int row, int col) const { return modele_->index(row, col).data().toString(); }

QColor GrilleFlex::Fond(int row, int col) const
{
    const QVariant fond = modele_->index(row, col).data(Qt::BackgroundRole);
    return fond.isValid() ? fond.value<QBrush>().color() : QColor();
}

// Widens the columns where a text of the names and units, or of the rows from `depuis` on,
// would not fit in the width the table asks for. The numbers of a column share one pattern, so
// the longest of them is the widest.
void GrilleFlex::ajusterLargeurs(int depuis)
{
    const TextGrid& source = modele_->source();
    const QFontMetrics mesure(font());
    const auto largeurTexte = [&](const std::string& texte) {
        return mesure.horizontalAdvance(QString::fromStdString(texte)) + MargeTexte;
    };
    for (int c = 0; c < source.Cols(); ++c) {
        int largeur = std::max(columnWidth(c), source.ColWidth(c) / TwipsParPixel);
        for (int r = 0; r < std::min(2, source.Rows()); ++r)
            largeur = std::max(largeur, largeurTexte(source.TextMatrix(r, c)));
        const std::string* plusLong = nullptr;
        for (int r = std::max(depuis, 2); r < source.Rows(); ++r) {
            const std::string& texte = source.TextMatrix(r, c);
            if (!plusLong || texte.size() > plusLong->size())
                plusLong = &texte;
        }
        if (plusLong)
            largeur = std::max(largeur, largeurTexte(*plusLong));
        if (largeur != columnWidth(c))
            fixerLargeur(c, largeur);
    }
}

void GrilleFlex::ajusterVuesFixes()
{
    const int fixedRows = modele_->fixedRows(), fixedCols = modele_->fixedCols();
    int hauteur = 0, largeur = 0;
    for (int r = 0; r < fixedRows; ++r)
        hauteur += rowHeight(r);
    for (int c = 0; c < fixedCols; ++c)
        largeur += columnWidth(c);
    const QRect zone = viewport()->geometry();
    hauteur = std::min(hauteur, zone.height());
    largeur = std::min(largeur, zone.width());
    haut_->setGeometry(zone.x(), zone.y(), zone.width(), hauteur);
    gauche_->setGeometry(zone.x(), zone.y(), largeur, zone.height());
    coin_->setGeometry(zone.x(), zone.y(), largeur, hauteur);
    haut_->setVisible(fixedRows > 0);
    gauche_->setVisible(fixedCols > 0);
    coin_->setVisible(fixedRows > 0 && fixedCols > 0);
    haut_->defiler(Qt::Horizontal, horizontalScrollBar()->value());
    gauche_->defiler(Qt::Vertical, verticalScrollBar()->value());
}

void GrilleFlex::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    ajusterVuesFixes();
}

} // namespace zorvane
