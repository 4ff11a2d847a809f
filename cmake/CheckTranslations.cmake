# Fails when a Qt Linguist .ts file does not translate every text of the sources, finished: a text that
# is new or changed in a form or in the code, or an entry still marked unfinished or left empty; and
# when it keeps an entry whose text the sources no longer have (vanished or obsolete); and when a
# translation writes a quotation mark that its language does not use (the table below: an English “Zentor”
# left in a German sentence, a straight "x" the Russian text does not have). The .ts file itself is not
# changed: a copy of it is brought up to date with lupdate and read.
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

# The quotation marks each language writes, as the names the check gives them below: the opening and
# closing mark of the first level, then of a quotation inside it (and inside that). A translation uses
# only its language's marks, each level inside the one before it, every quotation closed. The straight
# marks " and ' are nobody's: a translation keeps only those its Russian text has (the help window's
# title); an apostrophe inside or after a word (пам’ять, l’aide, User's) is no quotation mark.
set(quotes_ru "<U+00AB> <U+00BB> <U+201E> <U+201C>") # «…» „…“
set(quotes_uk "<U+00AB> <U+00BB> <U+201E> <U+201C>") # «…» „…“
set(quotes_en "<U+201C> <U+201D> <U+2018> <U+2019>") # “…” ‘…’
set(quotes_de "<U+201E> <U+201C> <U+201A> <U+2018>") # „…“ ‚…‘
set(quotes_fr "<U+00AB> <U+00BB> <U+201C> <U+201D>") # « … » “…”
set(quotes_es "<U+00AB> <U+00BB> <U+201C> <U+201D> <U+2018> <U+2019>") # «…» “…” ‘…’
set(quotes_pl "<U+201E> <U+201D> <U+00AB> <U+00BB>") # „…” «…»
set(quotes_pt_BR "<U+201C> <U+201D> <U+2018> <U+2019>") # “…” ‘…’
set(quote_marks "«;<U+00AB>;»;<U+00BB>;“;<U+201C>;”;<U+201D>;„;<U+201E>;‘;<U+2018>;’;<U+2019>;‚;<U+201A>;‹;<U+2039>;›;<U+203A>")

file(READ "${TS_FILE}" ts_text)
string(REGEX MATCH "<TS[^>]* language=\"([^\"]*)\"" ignored "${ts_text}")
set(language "${CMAKE_MATCH_1}")
if(language MATCHES "^(ru|en)_")
    string(REGEX REPLACE "_.*" "" language "${language}")
endif()
if(NOT DEFINED quotes_${language})
    message(FATAL_ERROR "${TS_FILE}: no quotation marks are known for the language \"${language}\": add them to "
        "the table in CheckTranslations.cmake")
endif()

# An entry's source text as a report names it: its first line, with " ..." where more lines follow.
function(first_source_line entry result)
    string(REGEX MATCH "<source>([^<]*)</source>" source "${entry}")
    string(STRIP "${CMAKE_MATCH_1}" text)
    string(REGEX REPLACE "\n.*" " ..." text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# A text of the file as it reads, its quotation marks written as names (<U+201C>) and its apostrophes left
# out; in straight_double and straight_single, how many straight marks it has.
function(marks_of text result)
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    set(marks ${quote_marks})
    while(marks)
        list(POP_FRONT marks mark name)
        string(REPLACE "${mark}" "${name}" text "${text}")
    endwhile()
    # An apostrophe is followed by a letter (пам’ять, l’aide); in English a straight one stands between
    # letters or after a plural's s (User's, the windows' icon).
    string(REGEX REPLACE "<U\\+2019>([^ \t\r\n.,;:!?()<>\"'-])" "\\1" text "${text}")
    if(language STREQUAL "en")
        string(REGEX REPLACE "([A-Za-z])'([A-Za-z])" "\\1\\2" text "${text}")
        string(REGEX REPLACE "s' " "s " text "${text}")
    endif()
    string(REGEX MATCHALL "\"" double "${text}")
    string(REGEX MATCHALL "'" single "${text}")
    list(LENGTH double double_count)
    list(LENGTH single single_count)
    set(straight_double ${double_count} PARENT_SCOPE)
    set(straight_single ${single_count} PARENT_SCOPE)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${WORK_FILE}" rest)
set(wrong_quotes "")
set(wrong_quotes_count 0)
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
        first_source_line("${entry}" first_line)
        string(APPEND vanished "\n  \"${first_line}\"")
    elseif(entry MATCHES "<translation>([^<]+)</translation>")
        set(written "${CMAKE_MATCH_1}")
        marks_of("${written}" translation)
        set(translation_double ${straight_double})
        set(translation_single ${straight_single})
        string(REGEX MATCH "<source>([^<]*)</source>" source "${entry}")
        marks_of("${CMAKE_MATCH_1}" source)
        # The marks in order, each either closing the innermost open quotation or opening the next level.
        string(REGEX MATCHALL "<U\\+[0-9A-F]+>" used "${translation}")
        string(REPLACE " " ";" levels "${quotes_${language}}")
        set(depth 0)
        set(foreign "")
        foreach(mark IN LISTS used)
            math(EXPR open_index "${depth} * 2")
            math(EXPR close_index "${depth} * 2 - 1")
            list(LENGTH levels level_marks)
            set(closes "")
            set(opens "")
            if(depth GREATER 0)
                list(GET levels ${close_index} closes)
            endif()
            if(open_index LESS level_marks)
                list(GET levels ${open_index} opens)
            endif()
            if(mark STREQUAL closes)
                math(EXPR depth "${depth} - 1")
            elseif(mark STREQUAL opens)
                math(EXPR depth "${depth} + 1")
            else()
                string(APPEND foreign " ${mark}")
                break()
            endif()
        endforeach()
        if(NOT foreign AND depth GREATER 0)
            string(APPEND foreign " (a quotation left open)")
        endif()
        # French sets its guillemets off with a no-break space, ordinary or narrow: « Mirvalon ».
        if(language STREQUAL "fr")
            string(REGEX REPLACE "«(&#xa0;|&#x202f;| | )" "" unspaced "${written}")
            string(REGEX REPLACE "(&#xa0;|&#x202f;| | )»" "" unspaced "${unspaced}")
            if(unspaced MATCHES "«|»")
                string(APPEND foreign " (« or » without its no-break space)")
            endif()
        endif()
        if(translation_double GREATER straight_double)
            string(APPEND foreign " \"")
        endif()
        if(translation_single GREATER straight_single)
            string(APPEND foreign " '")
        endif()
        if(foreign)
            math(EXPR wrong_quotes_count "${wrong_quotes_count} + 1")
            first_source_line("${entry}" first_line)
            string(APPEND wrong_quotes "\n  \"${first_line}\":${foreign}")
        endif()
    endif()
    if(entry MATCHES "<translation[^>]*type=\"(vanished|obsolete)\"")
    elseif(entry MATCHES "<translation[^>]*type=\"unfinished\"" OR entry MATCHES "<translation[^>]*/>"
       OR entry MATCHES "<translation>[ \t\r\n]*</translation>")
        math(EXPR count "${count} + 1")
        first_source_line("${entry}" first_line)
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
if(wrong_quotes_count GREATER 0)
    # The marks shown as themselves beside their names.
    set(marks ${quote_marks})
    set(table "${quotes_${language}}")
    while(marks)
        list(POP_FRONT marks mark name)
        string(REPLACE "${name}" "${mark} (${name})" wrong_quotes "${wrong_quotes}")
        string(REPLACE "${name}" "${mark}" table "${table}")
    endwhile()
    set(quotes_${language} "${table}")
    string(APPEND problems "${TS_FILE} writes quotation marks that ${language} does not use, or out of their order "
        "(it writes ${quotes_${language}}, each pair inside the one before), in ${wrong_quotes_count} text(s):"
        "${wrong_quotes}\n")
endif()
if(problems)
    message(FATAL_ERROR
        "${problems}"
        "Bring it up to date with `cmake --build <build> --target update_translations` (which also drops "
        "the texts no longer used), translate the texts (Qt Linguist, or by hand) and mark them finished "
        "(remove type=\"unfinished\").")
endif()
