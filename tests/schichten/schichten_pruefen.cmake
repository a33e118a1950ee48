# The include check on small source trees: one that keeps to the layers
# passes; one that includes across them fails and names the file, the line
# and the folder it may not use.
#   cmake -DPRUEFER=<tools/schichten_pruefen.cmake> -P schichten_pruefen.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: the tree, then the message it must give ("" for none).
set(faelle
  "erlaubt" ""
  "printing_nutzt_game"
  "printing/druckseite.cpp: #include \"game/spiel.h\" -- printing darf game nicht benutzen (erlaubt: data, ui)"
  "ui_nutzt_printing"
  "ui/umgebung.h: #  include \"printing/zeichenflaeche.h\" -- ui darf printing nicht benutzen (erlaubt: data)"
  "data_nutzt_app"
  "data/satz.cpp: #include \"app/programm.h\" -- data darf app nicht benutzen (erlaubt: keinen)")

set(fehler)
list(LENGTH faelle laenge)
math(EXPR letzter "${laenge} - 1")
foreach(i RANGE 0 ${letzter} 2)
  math(EXPR j "${i} + 1")
  list(GET faelle ${i} baum)
  list(GET faelle ${j} erwartet)
  execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLE=${CMAKE_CURRENT_LIST_DIR}/${baum} -P ${PRUEFER}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(erwartet STREQUAL "")
    if(NOT ergebnis EQUAL 0)
      list(APPEND fehler "${baum}: abgelehnt, obwohl erlaubt:\n${ausgabe}")
    endif()
  else()
    string(FIND "${ausgabe}" "${erwartet}" stelle)
    if(ergebnis EQUAL 0)
      list(APPEND fehler "${baum}: durchgelassen:\n${ausgabe}")
    elseif(stelle EQUAL -1)
      list(APPEND fehler "${baum}: abgelehnt ohne die Meldung\n  ${erwartet}\n${ausgabe}")
    endif()
  endif()
endforeach()

if(fehler)
  string(JOIN "\n" text ${fehler})
  message(FATAL_ERROR "${text}")
endif()
