/*
 * Measures the frames of windows on the screen and reports the moments for measuring again.
 * Rahmenmessung keeps the last frame found for each of the two states, while Rahmenwache watches
 * the widget and, from its first showing on, the QWindow behind it.
 */
#include "ui/rahmenmessung.h"

#include <QApplication>
#include <QEvent>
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
    // Of several windows in the same state the last one measured counts; if none can be measured,
    // the earlier value stays.
    for (const QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isMaximized() == maximiert)
            if (const auto rahmen = Rahmen_gemessen(*fenster))
                m_bekannt[maximiert] = rahmen;
    return m_bekannt[maximiert];
}

Rahmenwache::Rahmenwache(QWidget* fenster, std::function<void()> pruefen)
    : QObject(fenster), m_fenster(fenster), m_pruefen(std::move(pruefen))
{
    m_fenster->installEventFilter(this);
}

bool Rahmenwache::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_fenster) {
        // The window system's window exists from the first showing on.
        if (ereignis->type() == QEvent::Show && m_fenster->windowHandle()) {
            // Each Show passes here, since the handle may have been replaced after the last one.
            m_fenster->windowHandle()->removeEventFilter(this);
            m_fenster->windowHandle()->installEventFilter(this);
        }
        if (ereignis->type() == QEvent::Move)
            m_pruefen();
    } else if (ereignis->type() == QEvent::Expose && m_fenster->windowHandle()->isExposed()) {
        m_pruefen();
    }
    // The events are only watched; true would keep them from the window.
    return false;
}
