# The interface's languages besides Russian, in which the program is written: one a line, as the name of
# its catalogue (translations/lorven_<name>.ts) and the name a user's settings give it. The build makes
# the program's catalogues from this list, and the tests that go through every language read it.
set(LORVEN_INTERFACE_LANGUAGES
    en:en-US
    uk:uk-UA
    de:de-DE
    fr:fr-FR
    es:es-ES
    pl:pl-PL
    pt_BR:pt-BR
)

# LORVEN_TRANSLATED_LANGUAGES: the catalogue names alone, in the same order.
set(LORVEN_TRANSLATED_LANGUAGES "")
foreach(language ${LORVEN_INTERFACE_LANGUAGES})
    string(REGEX REPLACE ":.*" "" catalogue ${language})
    list(APPEND LORVEN_TRANSLATED_LANGUAGES ${catalogue})
endforeach()

# A catalogue in this folder is a language of the list: one left out would be neither built nor tested.
file(GLOB catalogues RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/lorven_*.ts)
foreach(catalogue ${catalogues})
    string(REGEX REPLACE "^lorven_(.*)\\.ts$" "\\1" language ${catalogue})
    if(NOT language STREQUAL "ru" AND NOT language IN_LIST LORVEN_TRANSLATED_LANGUAGES)
        message(FATAL_ERROR "translations/${catalogue} is not in LORVEN_INTERFACE_LANGUAGES (languages.cmake)")
    endif()
endforeach()
