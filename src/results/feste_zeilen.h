#pragma once

#include <QTableView>

class QTableWidget;

// Keeps the first rows of a grid in view while the rest scrolls, as fixed rows
// do: a second view of the same cells lies over the top of the grid, with its
// column widths and horizontal scrolling.
class Feste_Zeilen : public QTableView {
public:
    Feste_Zeilen(QTableWidget* grid, int anzahl);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // The wheel scrolls the grid also over the fixed rows.
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    void Anpassen();

    QTableWidget* m_grid;
    int m_anzahl;
};
