#pragma once

#include <QString>

// Texts exchanged with the learning platform, which keeps them as HTML.

// The text as HTML that shows it as it is: "&", "<", ">" and the double
// quote as character entities, everything else unchanged.
QString Als_HTML(const QString& text);

// What a text written as HTML shows, as one line: comments, scripts and
// styles dropped, a tag that begins a new line (a paragraph, a line break, a
// list item, a table cell) as a blank and any other tag as nothing,
// character references decoded (the named ones of HTML 4 and "&apos;"; an
// unknown name stays as written), then every run of blanks, tabs, line
// breaks and no-break spaces one blank, none at either end.
QString HTML_als_Text(const QString& html);

// A plain text as one line, by the same rule for blanks and line breaks.
QString Als_eine_Zeile(const QString& text);

// Why HTML holds something a line of text cannot show: a picture or other
// embedded medium, or a formula (TeX between $$, \( \) or \[ \], or
// MathML); empty when it holds neither.
QString Nicht_darstellbar_in(const QString& html);
