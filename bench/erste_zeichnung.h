#pragma once

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// Ends the program once the given window has been drawn whole: at its first
// paint, when it is on the screen, the whole window with every control in it
// is rendered once more into a picture, as a screen shows it. A paint event
// of one control alone would leave most of the drawing uncounted.
class Nach_erster_Zeichnung : public QObject {
public:
    explicit Nach_erster_Zeichnung(QWidget* fenster) : QObject(fenster), m_fenster(fenster)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !m_fertig) {
            auto* widget = qobject_cast<QWidget*>(objekt);
            if (widget && widget->window() == m_fenster) {
                m_fertig = true;
                QTimer::singleShot(0, qApp, [this] {
                    m_bild = m_fenster->grab();
                    QApplication::quit();
                });
            }
        }
        return false;
    }

private:
    QWidget* m_fenster;
    QPixmap m_bild;
    bool m_fertig = false;
};
