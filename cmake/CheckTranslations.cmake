# Fails when a Qt Linguist .ts file does not translate every text of the sources, finished: a text that
# is new or changed in a form or in the code, or an entry still marked unfinished or left empty; and
# when it keeps an entry whose text the sources no longer have (vanished or obsolete). The .ts file
# itself is not changed: a copy of it is brought up to date with lupdate and read.
#
#   cmake -DLUPDATE=<lupdate> -DTS_FILE=<file.ts> -DSOURCE_LIST=<file naming the sources, one a line>
#         -DWORK_FILE=<where the copy goes> -P CheckTranslations.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable LUPDATE TS_FILE SOURCE_LIST WORK_FILE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckTranslations.cmake: ${variable} is not set")
    endif()
endforeach()

get_filename_component(work_folder "${WORK_FILE}" DIRECTORY)
file(MAKE_DIRECTORY "${work_folder}")
file(COPY_FILE "${TS_FILE}" "${WORK_FILE}")
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none "@${SOURCE_LIST}" -ts "${WORK_FILE}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${TS_FILE}:\n${output}")
endif()

file(READ "${WORK_FILE}" rest)
set(unfinished "")
set(count 0)
set(vanished "")
set(vanished_count 0)
while(TRUE)
    string(FIND "${rest}" "<message" start)
    if(start EQUAL -1)
        break()
    endif()
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "</message>" end)
    if(end EQUAL -1)
        message(FATAL_ERROR "${TS_FILE}: a <message> is not closed")
    endif()
    string(SUBSTRING "${rest}" 0 ${end} entry)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    if(entry MATCHES "<translation[^>]*type=\"(vanished|obsolete)\"")
        math(EXPR vanished_count "${vanished_count} + 1")
        string(REGEX MATCH "<source>([^<]*)</source>" source "${entry}")
        string(STRIP "${CMAKE_MATCH_1}" text)
        string(REGEX REPLACE "\n.*" " ..." first_line "${text}")
        string(APPEND vanished "\n  \"${first_line}\"")
    elseif(entry MATCHES "<translation[^>]*type=\"unfinished\"" OR entry MATCHES "<translation[^>]*/>"
       OR entry MATCHES "<translation>[ \t\r\n]*</translation>")
        math(EXPR count "${count} + 1")
        string(REGEX MATCH "<source>([^<]*)</source>" source "${entry}")
        string(STRIP "${CMAKE_MATCH_1}" text)
        string(REGEX REPLACE "\n.*" " ..." first_line "${text}")
        string(APPEND unfinished "\n  \"${first_line}\"")
    endif()
endwhile()

set(problems "")
if(count GREATER 0)
    string(APPEND problems "${TS_FILE} leaves ${count} text(s) untranslated or unfinished:${unfinished}\n")
endif()
if(vanished_count GREATER 0)
    string(APPEND problems
        "${TS_FILE} keeps ${vanished_count} text(s) that the sources no longer have:${vanished}\n")
endif()
if(problems)
    message(FATAL_ERROR
        "${problems}"
        "Bring it up to date with `cmake --build <build> --target update_translations` (which also drops "
        "the texts no longer used), translate the texts (Qt Linguist, or by hand) and mark them finished "
        "(remove type=\"unfinished\").")
endif()
