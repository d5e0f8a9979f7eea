# SPDX-License-Identifier: MIT
# Read by cpack before it writes the package: every time stamp in it becomes
# SOURCE_DATE_EPOCH, by default the date of the last commit, so that two
# builds of one commit, wherever and whenever they run, give the same bytes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH : « $ENV{SOURCE_DATE_EPOCH} » n'est pas un nombre de secondes")
  endif()
else()
  execute_process(COMMAND git -C "${CPACK_QUELVAN_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE date RESULT_VARIABLE code
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(code EQUAL 0 AND date MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${date}")
  else()
    message(WARNING "${CPACK_QUELVAN_SOURCE_DIR} n'est pas un dépôt git et SOURCE_DATE_EPOCH n'est pas donné : "
      "le paquet portera l'heure de sa construction")
  endif()
endif()
