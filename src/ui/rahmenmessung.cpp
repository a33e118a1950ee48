#include "ui/rahmenmessung.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

std::optional<QMargins> Rahmen_gemessen(const QWidget& fenster)
{
    // Menus, tooltips and frameless windows have no frame; a window the
    // window manager has not framed yet has none to tell.
    const Qt::WindowType art = fenster.windowType();
    if ((art != Qt::Window && art != Qt::Dialog) || fenster.windowFlags().testFlag(Qt::FramelessWindowHint)
        || !fenster.isVisible() || !fenster.windowHandle() || !fenster.windowHandle()->isExposed())
        return std::nullopt;
    return fenster.windowHandle()->frameMargins();
}

std::optional<QMargins> Rahmenmessung::Rahmen(bool maximiert)
{
    for (const QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isMaximized() == maximiert)
            if (const auto rahmen = Rahmen_gemessen(*fenster))
                m_bekannt[maximiert] = rahmen;
    return m_bekannt[maximiert];
}
