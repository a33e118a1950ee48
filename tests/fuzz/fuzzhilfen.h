#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzzing target needs: the input as a file in a folder of its
// own, and a way to stop at a broken invariant so that libFuzzer keeps the input.

// Writes the bytes into the file of that name in the run's own folder; returns its path.
QString Als_Datei(const QString& name, const uint8_t* daten, size_t groesse);
QString Pfad(const QString& name);
// Removes the run's folder, when one was made.
void Aufraeumen();

// Ends the run with the message when the invariant does not hold.
void Muss(bool gilt, const char* was);

template <typename T>
bool Gleiche_Bytes(const T& a, const T& b)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(&a), sizeof a)
           == QByteArray::fromRawData(reinterpret_cast<const char*>(&b), sizeof b);
}
