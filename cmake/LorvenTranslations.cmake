# The interface in other languages. The texts of the forms and the code are Russian, and each
# translations/lorven_<language>.ts translates them (Qt Linguist).
#
#   lorven_add_translations(TARGET TS_FILES <file.ts>... SOURCE_TARGETS <target>...
#                           [SOURCE_LANGUAGE_TS_FILE <file.ts> QT_TEXTS <source>...])
#
# SOURCE_LANGUAGE_TS_FILE is the catalogue of the language the sources are written in: it translates only
# the texts of the QT_TEXTS sources (texts of Qt's own that Qt's catalogue for that language lacks), is
# checked and brought up to date against those alone, and is built in beside the others.
#
# builds each .ts file with lrelease into a file lorven_<language>.qm, installed in share/lorven/translations
# and, in the build tree, in translations/ beside the program (the translator maps the one file of the
# interface language and reads it in place; catalogues built into the program were all resident at every
# start), and stops the build of TARGET when
# a .ts file leaves a text of the sources untranslated or unfinished (CheckTranslations.cmake). The
# sources are the .h, .cpp and .ui files of the SOURCE_TARGETS. `cmake --build build --target
# update_translations` brings the .ts files up to date with them (lupdate).
#
# The list of the sources, as lupdate reads it, is the TARGET's property LORVEN_TRANSLATED_SOURCES_LIST
# (the test of the check reads it too); that of the QT_TEXTS, LORVEN_QT_TEXTS_SOURCES_LIST; the .ts files,
# LORVEN_TS_FILES and LORVEN_SOURCE_LANGUAGE_TS_FILE.
include_guard(GLOBAL)

set(LORVEN_CHECK_TRANSLATIONS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckTranslations.cmake)

function(lorven_add_translations target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE_LANGUAGE_TS_FILE" "TS_FILES;SOURCE_TARGETS;QT_TEXTS")
    if(NOT arg_TS_FILES OR NOT arg_SOURCE_TARGETS)
        message(FATAL_ERROR "lorven_add_translations(${target}): TS_FILES and SOURCE_TARGETS are needed")
    endif()

    set(sources "")
    foreach(source_target ${arg_SOURCE_TARGETS})
        get_target_property(folder ${source_target} SOURCE_DIR)
        get_target_property(target_sources ${source_target} SOURCES)
        foreach(source ${target_sources})
            if(source MATCHES "\\.(h|cpp|ui)$")
                get_filename_component(source ${source} ABSOLUTE BASE_DIR ${folder})
                list(APPEND sources ${source})
            endif()
        endforeach()
    endforeach()

    qt_add_lupdate(${target} TS_FILES ${arg_TS_FILES} SOURCES ${sources} OPTIONS -locations none -no-obsolete)
    set_source_files_properties(${arg_TS_FILES} ${arg_SOURCE_LANGUAGE_TS_FILE}
        PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/translations)
    qt_add_lrelease(${target} TS_FILES ${arg_TS_FILES} ${arg_SOURCE_LANGUAGE_TS_FILE}
        QM_FILES_OUTPUT_VARIABLE qm_files)
    install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/lorven/translations)
    set_property(GLOBAL PROPERTY LORVEN_QM_FILES ${qm_files})
    # The catalogues are built before the target (qt_add_lrelease makes the target depend on its step,
    # whose own name differs between Qt versions: <target>_lrelease on 6.4, <project>_lrelease on 6.8).
    set_property(GLOBAL PROPERTY LORVEN_QM_TARGET ${target})
    # Where the program finds them, relative to its own folder, when installed.
    file(RELATIVE_PATH translations_dir ${CMAKE_INSTALL_FULL_BINDIR}
        ${CMAKE_INSTALL_FULL_DATADIR}/lorven/translations)
    target_compile_definitions(${target} PRIVATE LORVEN_TRANSLATIONS_DIR="${translations_dir}")

    # lupdate's list file: the sources, and where their includes are found (for the classes' names).
    set(sources_list ${PROJECT_BINARY_DIR}/translations/sources.lst)
    list(JOIN sources "\n" sources_lines)
    file(CONFIGURE OUTPUT ${sources_list} CONTENT "-I${PROJECT_SOURCE_DIR}\n${sources_lines}\n")
    set_target_properties(${target} PROPERTIES LORVEN_TRANSLATED_SOURCES_LIST ${sources_list}
        LORVEN_TS_FILES "${arg_TS_FILES}" LORVEN_SOURCE_LANGUAGE_TS_FILE "${arg_SOURCE_LANGUAGE_TS_FILE}")

    # Each .ts file with the list of the sources it translates.
    set(checked_files "")
    foreach(ts_file ${arg_TS_FILES})
        list(APPEND checked_files "${ts_file}|${sources_list}")
    endforeach()
    if(arg_SOURCE_LANGUAGE_TS_FILE)
        if(NOT arg_QT_TEXTS)
            message(FATAL_ERROR "lorven_add_translations(${target}): SOURCE_LANGUAGE_TS_FILE needs QT_TEXTS")
        endif()
        set(qt_texts_list ${PROJECT_BINARY_DIR}/translations/qt_texts.lst)
        list(JOIN arg_QT_TEXTS "\n" qt_texts_lines)
        file(CONFIGURE OUTPUT ${qt_texts_list} CONTENT "${qt_texts_lines}\n")
        set_target_properties(${target} PROPERTIES LORVEN_QT_TEXTS_SOURCES_LIST ${qt_texts_list})
        list(APPEND checked_files "${arg_SOURCE_LANGUAGE_TS_FILE}|${qt_texts_list}")
        # qt_add_lupdate() makes one lupdate target a target: this one goes into update_translations too.
        get_filename_component(ts_name ${arg_SOURCE_LANGUAGE_TS_FILE} NAME_WE)
        add_custom_target(${target}_${ts_name}_lupdate
            COMMAND $<TARGET_FILE:Qt6::lupdate> -locations none -no-obsolete @${qt_texts_list}
                    -ts ${arg_SOURCE_LANGUAGE_TS_FILE}
            DEPENDS ${arg_QT_TEXTS}
            VERBATIM)
        add_dependencies(update_translations ${target}_${ts_name}_lupdate)
    endif()

    set(checks "")
    foreach(entry ${checked_files})
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 ts_file)
        list(GET entry 1 checked_sources_list)
        get_filename_component(ts_file ${ts_file} ABSOLUTE)
        get_filename_component(ts_name ${ts_file} NAME_WE)
        file(RELATIVE_PATH ts_shown ${PROJECT_SOURCE_DIR} ${ts_file})
        set(checked ${PROJECT_BINARY_DIR}/translations/${ts_name}.checked)
        add_custom_command(OUTPUT ${checked}
            COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                    -DTS_FILE=${ts_file}
                    -DSOURCE_LIST=${checked_sources_list}
                    -DWORK_FILE=${PROJECT_BINARY_DIR}/translations/${ts_name}.ts
                    -P ${LORVEN_CHECK_TRANSLATIONS_SCRIPT}
            COMMAND ${CMAKE_COMMAND} -E touch ${checked}
            DEPENDS ${ts_file} ${sources} ${LORVEN_CHECK_TRANSLATIONS_SCRIPT}
            COMMENT "Checking that ${ts_shown} translates every text"
            VERBATIM)
        list(APPEND checks ${checked})
    endforeach()
    add_custom_target(${target}_translation_check DEPENDS ${checks})
    add_dependencies(${target} ${target}_translation_check)
endfunction()

# The catalogues copied into FOLDER/translations, for the build tree's programs in FOLDER that show the
# interface (the tests, the benchmarks, the screenshot renderer), before TARGET is built. Call it after
# lorven_add_translations().
function(lorven_copy_translations target folder)
    get_property(qm_files GLOBAL PROPERTY LORVEN_QM_FILES)
    get_property(qm_target GLOBAL PROPERTY LORVEN_QM_TARGET)
    set(copies "")
    foreach(qm ${qm_files})
        get_filename_component(name ${qm} NAME)
        add_custom_command(OUTPUT ${folder}/translations/${name}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/translations
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qm} ${folder}/translations/${name}
            DEPENDS ${qm} VERBATIM)
        list(APPEND copies ${folder}/translations/${name})
    endforeach()
    add_custom_target(${target}_translations DEPENDS ${copies})
    add_dependencies(${target}_translations ${qm_target})
    add_dependencies(${target} ${target}_translations)
endfunction()
