/*
 * Lays a second table view over the top of a grid's viewport and gives it the grid's own model, so
 * both show the same cells and nothing is copied. Row heights, column widths and the horizontal
 * position flow one way, from the grid to the overlay, through signals and an event filter that
 * end in Anpassen. Wheel events go the other way, back to the grid's viewport.
 */
#include "results/feste_zeilen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

Feste_Zeilen::Feste_Zeilen(QTableWidget* grid, int anzahl) : QTableView(grid), m_grid(grid), m_anzahl(anzahl)
{
    setObjectName(grid->objectName() + QStringLiteral("_feste_Zeilen"));
    setAccessibleName(QStringLiteral("Kopfzeilen"));
    // Headers hidden before the model comes: they then lay out no sections.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The model has to be set before Anpassen runs, since row and column sizes can only be given
    // to sections that exist.
    setModel(grid->model());
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPalette(grid->palette());
    setShowGrid(grid->showGrid());
    // The rows behind the fixed ones lie below the view's lower edge; it never scrolls.

    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int spalte, int, int breite) { setColumnWidth(spalte, breite); });
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, [this] { Anpassen(); });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);
    // The viewport narrows when the scroll bar appears, without the grid changing size.
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    Anpassen();
}

bool Feste_Zeilen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Resize moves or widens the visible area. The event is only watched and goes on to the base
    // class.
    const bool groesse = ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::FontChange;
    if (groesse && (objekt == m_grid || objekt == m_grid->viewport()))
        Anpassen();
    return QTableView::eventFilter(objekt, ereignis);
}

void Feste_Zeilen::wheelEvent(QWheelEvent* ereignis)
{
    QCoreApplication::sendEvent(m_grid->viewport(), ereignis);
}

void Feste_Zeilen::Anpassen()
{
    // Sums the fixed rows as the overlay's height: three rows of 20 pixels give 60.
    int hoehe = 0;
    for (int zeile = 0; zeile < m_anzahl; ++zeile) {
        setRowHeight(zeile, m_grid->rowHeight(zeile));
        hoehe += m_grid->rowHeight(zeile);
    }
    for (int spalte = 0; spalte < m_grid->columnCount(); ++spalte)
        setColumnWidth(spalte, m_grid->columnWidth(spalte));
    // The viewport's geometry is in the grid's coordinates, and the overlay is the grid's child,
    // so no mapping is needed.
    const QRect sichtbar = m_grid->viewport()->geometry();
    setGeometry(sichtbar.x(), sichtbar.y(), sichtbar.width(), hoehe);
}
