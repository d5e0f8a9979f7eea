# SPDX-License-Identifier: MIT
# Writes the package's copyright file (cmake -P) in Debian's machine-readable
# format from LICENSE, so that the licence text stands in one place.
#   -DLICENCE=LICENSE -DSORTIE=copyright
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${LICENCE}" lignes)
set(titulaire "")
set(texte "")
set(dans_texte FALSE)
foreach(ligne IN LISTS lignes)
  if(titulaire STREQUAL "" AND ligne MATCHES "^Copyright \\(c\\) (.+)$")
    set(titulaire "${CMAKE_MATCH_1}")
  elseif(NOT titulaire STREQUAL "")
    if(ligne STREQUAL "")
      # Blank lines between paragraphs are " ."; the one after the notice goes.
      if(dans_texte)
        string(APPEND texte " .\n")
      endif()
    else()
      string(APPEND texte " ${ligne}\n")
      set(dans_texte TRUE)
    endif()
  endif()
endforeach()
if(titulaire STREQUAL "" OR texte STREQUAL "")
  message(FATAL_ERROR "${LICENCE} : ni « Copyright (c) … » ni texte de licence")
endif()
file(WRITE "${SORTIE}"
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: Quelvan 3D\n"
  "\n"
  "Files: *\n"
  "Copyright: ${titulaire}\n"
  "License: Expat\n"
  "Comment: The MIT licence (SPDX identifier MIT), as in the file LICENSE.\n"
  "\n"
  "License: Expat\n"
  "${texte}")
