#pragma once

#include <QObject>

// The round of the mistakes: which tasks a game's result gives to play again,
// from a result file and from the last game, and the topic that marks it.
class Test_Fehler_wiederholen : public QObject {
    Q_OBJECT
private slots:
    void Aus_einer_Ergebnisdatei_data();
    void Aus_einer_Ergebnisdatei();
    void Wiederholung_einer_Wiederholung();
    void Thema_in_Satz_und_Protokoll_data();
    void Thema_in_Satz_und_Protokoll();
};
