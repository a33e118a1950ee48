#pragma once

#include <QMargins>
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
