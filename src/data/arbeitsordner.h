#pragma once

#include <QString>

// The working folder, where the program keeps its files under fixed names:
// the total-results log, the password file and the background pictures. It is
// fixed as an absolute path at start-up, so that a later change of the
// current folder (a file dialog may make one) cannot send those files
// elsewhere. File access (dateizugriff.h) takes every relative name as one in
// this folder.
void Arbeitsordner_festlegen(const QString& ordner);

// The folder fixed, as an absolute path; empty before it is fixed.
QString Arbeitsordner();

// The file a path names: a relative one lies in the working folder, an
// absolute one stays as it is. Before the working folder is fixed, a relative
// path stays relative to the current folder.
QString Im_Arbeitsordner(const QString& pfad);
