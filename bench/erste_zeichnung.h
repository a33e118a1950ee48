#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Ends the program as soon as anything of the given window has been painted.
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
                QTimer::singleShot(0, qApp, &QApplication::quit);
            }
        }
        return false;
    }

private:
    QWidget* m_fenster;
    bool m_fertig = false;
};
