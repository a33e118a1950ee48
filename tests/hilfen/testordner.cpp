#include "testordner.h"

#include "data/arbeitsordner.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

Testordner::Testordner() : m_vorher(QDir::currentPath()), m_arbeitsordner_vorher(Arbeitsordner())
{
    // Readable for the ordinary user of Als_gewoehnlicher_Nutzer too.
    ::chmod(QFile::encodeName(m_ordner.path()).constData(), 0755);
    QDir::setCurrent(m_ordner.path());
    Arbeitsordner_festlegen(m_ordner.path());
}

Testordner::~Testordner()
{
    Arbeitsordner_festlegen(m_arbeitsordner_vorher);
    QDir::setCurrent(m_vorher);
}

QString Testordner::Pfad(const QString& name) const
{
    return m_ordner.filePath(name);
}

void Testordner::Schreiben(const QString& name, const QByteArray& inhalt) const
{
    QFile datei(Pfad(name));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        qFatal("Testdatei %s nicht geschrieben", qPrintable(name));
}

QByteArray Testordner::Lesen(const QString& name) const
{
    QFile datei(Pfad(name));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

namespace {
constexpr uid_t Niemand = 65534;
}

Als_gewoehnlicher_Nutzer::Als_gewoehnlicher_Nutzer()
{
    // Real and effective ids both, since some checks look at the real one;
    // the saved id stays root, so the way back remains open.
    if (::geteuid() == 0) {
        if (::setresgid(Niemand, Niemand, 0) != 0 || ::setresuid(Niemand, Niemand, 0) != 0)
            qFatal("Wechsel zum gewöhnlichen Nutzer misslungen");
        m_gewechselt = true;
    }
}

Als_gewoehnlicher_Nutzer::~Als_gewoehnlicher_Nutzer()
{
    if (m_gewechselt && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0))
        qFatal("Rückkehr zu root misslungen");
}

Als_Konto::Als_Konto(uid_t nutzer, gid_t gruppe) : m_gruppe_vorher(::getgid())
{
    if (::geteuid() != 0)
        qFatal("Nur root kann das Konto wechseln");
    m_gruppen_vorher.resize(size_t(std::max(::getgroups(0, nullptr), 0)));
    if (::getgroups(int(m_gruppen_vorher.size()), m_gruppen_vorher.data()) != int(m_gruppen_vorher.size()))
        qFatal("Die Gruppen des Prozesses sind nicht zu lesen");
    // The groups first, while the process may still set them; the saved user
    // id stays root for the way back.
    if (::setgroups(1, &gruppe) != 0 || ::setresgid(gruppe, gruppe, 0) != 0 || ::setresuid(nutzer, nutzer, 0) != 0)
        qFatal("Wechsel zum Konto %u misslungen", unsigned(nutzer));
}

Als_Konto::~Als_Konto()
{
    if (::setresuid(0, 0, 0) != 0
        || ::setgroups(m_gruppen_vorher.size(), m_gruppen_vorher.data()) != 0
        || ::setresgid(m_gruppe_vorher, m_gruppe_vorher, m_gruppe_vorher) != 0)
        qFatal("Rückkehr zu root misslungen");
}
