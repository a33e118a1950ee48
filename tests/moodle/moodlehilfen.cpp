/*
 * Supplies the Moodle tests with file paths and with tasks built from short patterns or in bulk.
 */
#include "moodlehilfen.h"

#include <QDir>

QString Moodledatei(const QString& name)
{
    return QDir(QStringLiteral(TESSARO_MOODLEDATEIEN)).filePath(name);
}

Aufgabentexte Aufgabe(const QString& anfang, const QStringList& enden, const char* wahr)
{
    Aufgabentexte a;
    a.Aussagenanfang = anfang;
    // Needs at least four endings and four characters; a character other than 'w' counts as false.
    for (int k = 0; k < 4; ++k) {
        a.Aussagenenden[k] = enden[k];
        a.Wahr[k] = wahr[k] == 'w';
    }
    return a;
}

std::vector<Aufgabentexte> Alle_Muster(int n)
{
    static const QStringList schwer = {QStringLiteral("Größe < 5 € & „mehr“"), QStringLiteral("Er sagt \"ja\" 'nein'"),
        QStringLiteral("a/b: {x} ~ = # \\ //"), QStringLiteral("[html] am Anfang; &amp;")};
    std::vector<Aufgabentexte> aufgaben;
    for (int t = 1; t <= n; ++t) {
        Aufgabentexte a;
        a.Aussagenanfang = QStringLiteral("Anfang %1: Äpfel <b>&</b> Öl").arg(t);
        for (int k = 0; k < 4; ++k) {
            a.Aussagenenden[k] = schwer[(t + k) % 4] + QStringLiteral(" %1.%2").arg(t).arg(k + 1);
            // Bit k of the pattern is ending k's truth: task 6 has pattern 5, binary 0101, so
            // endings 1 and 3 are true.
            a.Wahr[k] = ((t - 1) % 16 >> k) & 1;
        }
        aufgaben.push_back(a);
    }
    return aufgaben;
}
