#pragma once

#include <QMargins>
#include <QObject>
#include <functional>
#include <optional>

class QWidget;

// The frame a window manager draws around a window, as the window system
// tells it once the window is on the screen: the difference between the
// window with its frame and without. A window not yet shown has no frame.
std::optional<QMargins> Rahmen_gemessen(const QWidget& fenster);

// What the frames of the program's windows have been, maximised and not:
// each question looks at the windows on the screen now and remembers what
// they tell, since a window that has been closed tells nothing any more.
class Rahmenmessung {
public:
    std::optional<QMargins> Rahmen(bool maximiert);

private:
    std::optional<QMargins> m_bekannt[2];
};

// Calls `pruefen` whenever the window system has put the window on the
// screen, and whenever the window has moved: the moments at which the frame
// it really got becomes known or may have changed. It belongs to the window.
class Rahmenwache : public QObject {
public:
    Rahmenwache(QWidget* fenster, std::function<void()> pruefen);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* m_fenster;
    std::function<void()> m_pruefen;
};
