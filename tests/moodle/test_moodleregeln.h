#pragma once

#include <QObject>

// The exchange files of the learning platform: writing a set in each form,
// reading Moodle XML and GIFT back, the HTML text rule and the messages.
class Test_Moodleregeln : public QObject {
    Q_OBJECT
private slots:
    void Vorlagen_data();
    void Vorlagen();
    void Hin_und_zurueck_data();
    void Hin_und_zurueck();
    void Anteile_der_Mehrfachauswahl_data();
    void Anteile_der_Mehrfachauswahl();
    void HTML_als_Text_data();
    void HTML_als_Text();
    void Nicht_darstellbar_data();
    void Nicht_darstellbar();
    void Fragensammlung_XML();
    void Fragensammlung_GIFT();
    void Kaputte_Dateien_data();
    void Kaputte_Dateien();
    void Kategorienamen_data();
    void Kategorienamen();
    void Meldungen();
};
