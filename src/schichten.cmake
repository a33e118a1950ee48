# The folders of src/ in layers, and which other folders each may use. The
# build links each folder's libraries only to these, and the include check
# (tools/schichten_pruefen.cmake) refuses any `#include "ordner/..."` of a
# folder not named here. The README's picture shows the same.
set(TESSARO_ORDNER data ui game search printing results editor app)
set(TESSARO_DARF_data)
set(TESSARO_DARF_ui data)
set(TESSARO_DARF_game data ui)
set(TESSARO_DARF_search data ui)
set(TESSARO_DARF_printing data ui)
# Results record what a game leaves (its state record) and print their tables.
set(TESSARO_DARF_results data ui game printing)
set(TESSARO_DARF_editor data ui)
# The composition root connects all of them.
set(TESSARO_DARF_app data ui game search printing results editor)
