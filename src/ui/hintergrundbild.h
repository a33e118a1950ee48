#pragma once

#include <QImage>
#include <QString>

// The background picture for a screen width, a file in the working folder;
// an empty name for widths no picture is made for.
QString Hintergrundbild_Datei(int bildschirmbreite);

// The background picture for a screen width, read from the working folder and
// made transparent; a null image for widths no picture is made for. A missing
// or unreadable file throws its error, one that is no picture
// Standardfehler::Beschaedigt.
QImage Hintergrundbild_fuer(int bildschirmbreite);

// The picture in a bitmap file, made transparent, with the same errors. The
// uncompressed bitmaps the program comes with are read in blocks of rows.
QImage Hintergrundbild_aus_Datei(const QString& datei);

// A picture drawn transparently: every pixel of the colour of the bottom-left
// pixel lets the window's colour show through.
QImage Transparent_machen(const QImage& bild);

// A bitmap file's picture, made transparent so; a null image when the bytes
// are no picture or fewer than the bitmap's header says it has. The
// uncompressed 24- and 32-bit bitmaps the program comes with are decoded and
// made transparent in one pass, which keeps start-up quick; any other bitmap
// goes through the toolkit's reader.
QImage Hintergrundbild_lesen(const QByteArray& bmp);

// That quick reader alone: a null image for any other bitmap, and for one
// with fewer bytes than its header says.
QImage Einfaches_Bitmap_lesen(const QByteArray& bmp);

// The pictures that come with the program: light, calm shapes on the
// transparent colour, which matches the default window colour so that the
// shapes' soft edges blend into it.
QImage Hintergrundbild_zeichnen(int breite, int hoehe);
