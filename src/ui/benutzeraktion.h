#pragma once

#include "data/standardfehler.h"
#include "ui/umgebung.h"

#include <type_traits>

// Shows an error with its standard message.
inline void Fehler_melden(Umgebung& umgebung, QWidget* eltern, const Standardfehler& fehler)
{
    umgebung.Meldung(eltern, Umgebung::Symbol::Fehler, fehler.Meldungstext(), Umgebung::Knoepfe::Ok);
}

// Runs one user action. An input/output error or a failed conversion ends it
// at the failing step and is shown with its standard message; the program
// goes on with the state reached.
template <typename Handlung>
void Benutzeraktion(Umgebung& umgebung, QWidget* eltern, Handlung&& handlung)
{
    try {
        handlung();
    } catch (const Standardfehler& fehler) {
        Fehler_melden(umgebung, eltern, fehler);
    }
}

// A handler for a control's signal that runs as one user action of the
// window; it takes the signal's values where it asks for them.
template <typename Handlung>
auto Als_Aktion(Umgebung& umgebung, QWidget* fenster, Handlung handlung)
{
    return [&umgebung, fenster, handlung](auto&&... werte) {
        Benutzeraktion(umgebung, fenster, [&] {
            if constexpr (std::is_invocable_v<Handlung, decltype(werte)...>)
                handlung(werte...);
            else
                handlung();
        });
    };
}
