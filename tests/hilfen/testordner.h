#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>
#include <vector>

// A fresh folder for one test's files, which is also the working folder while
// it lives, fixed as the program fixes its own at start-up, and the current
// folder, as the program's is at start.
class Testordner {
public:
    Testordner();
    ~Testordner();
    QString Pfad(const QString& name) const;
    void Schreiben(const QString& name, const QByteArray& inhalt) const;
    QByteArray Lesen(const QString& name) const;

private:
    QTemporaryDir m_ordner;
    QString m_vorher;
    QString m_arbeitsordner_vorher;
};

// While it lives, file access is checked as for an ordinary user, also when
// the tests run as root (who may read and write every file).
class Als_gewoehnlicher_Nutzer {
public:
    Als_gewoehnlicher_Nutzer();
    ~Als_gewoehnlicher_Nutzer();
    Als_gewoehnlicher_Nutzer(const Als_gewoehnlicher_Nutzer&) = delete;
    Als_gewoehnlicher_Nutzer& operator=(const Als_gewoehnlicher_Nutzer&) = delete;

private:
    bool m_gewechselt = false;
};

// While it lives, the process acts as the given account, with the group as
// its own and as its only supplementary group, as a member of a class acts in
// the class folder. Only for root, who keeps the way back.
class Als_Konto {
public:
    Als_Konto(uid_t nutzer, gid_t gruppe);
    ~Als_Konto();
    Als_Konto(const Als_Konto&) = delete;
    Als_Konto& operator=(const Als_Konto&) = delete;

private:
    gid_t m_gruppe_vorher;
    std::vector<gid_t> m_gruppen_vorher;
};
