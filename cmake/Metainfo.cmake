# SPDX-License-Identifier: MIT
# Writes the AppStream metainfo file (cmake -P): the releases are the sections
# of NEWS.md, newest first, and the newest must be this version; screenshots
# are listed only when the address where docs/ is published is known.
#   -DMODELE=data/quelvan.metainfo.xml.in -DNEWS=NEWS.md -DVERSION=x.y.z
#   -DCAPTURES=https://... (or empty) -DSORTIE=quelvan.metainfo.xml
cmake_minimum_required(VERSION 3.25)
foreach(entree MODELE NEWS VERSION SORTIE)
  if(NOT DEFINED ${entree} OR "${${entree}}" STREQUAL "")
    message(FATAL_ERROR "Metainfo.cmake : ${entree} manque")
  endif()
endforeach()

file(STRINGS "${NEWS}" titres REGEX "^## ")
set(VERSIONS "")
set(vues "")
foreach(titre IN LISTS titres)
  if(NOT titre MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    message(FATAL_ERROR "${NEWS} : titre de version illisible : « ${titre} » (attendu : ## X.Y.Z (AAAA-MM-JJ))")
  endif()
  if(CMAKE_MATCH_1 IN_LIST vues)
    message(FATAL_ERROR "${NEWS} : la version ${CMAKE_MATCH_1} a deux sections")
  endif()
  list(APPEND vues ${CMAKE_MATCH_1})
  string(APPEND VERSIONS "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\"/>\n")
endforeach()
list(GET vues 0 derniere)
if(NOT derniere STREQUAL VERSION)
  message(FATAL_ERROR "${NEWS} : la première section est ${derniere}, la version du projet est ${VERSION}")
endif()

# The pictures of docs/, each with its caption; the first is the default.
set(CAPTURES_IMAGES capture.png perspective.png carte.png)
set(CAPTURES_LEGENDES
  "The window after Construction with the initial values"
  "Landscape 1 in perspective"
  "The same landscape as a map")
set(CAPTURES_TEXTE "")
if(NOT "${CAPTURES}" STREQUAL "")
  string(APPEND CAPTURES_TEXTE "  <screenshots>\n")
  set(type " type=\"default\"")
  foreach(image legende IN ZIP_LISTS CAPTURES_IMAGES CAPTURES_LEGENDES)
    string(APPEND CAPTURES_TEXTE "    <screenshot${type}>\n"
      "      <caption>${legende}</caption>\n"
      "      <image>${CAPTURES}/${image}</image>\n"
      "    </screenshot>\n")
    set(type "")
  endforeach()
  string(APPEND CAPTURES_TEXTE "  </screenshots>\n")
endif()
set(CAPTURES "${CAPTURES_TEXTE}")
configure_file("${MODELE}" "${SORTIE}" @ONLY)
