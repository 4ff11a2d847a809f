#!/usr/bin/env bash
# The build step that checks the translations (cmake/CheckTranslations.cmake): it passes the repository's
# .ts file with the program's sources, and stops on a text that a source adds, on an entry marked
# unfinished, on an empty translation and on an entry whose text the sources no longer have, naming the
# text. Run for each language's file (the fixtures are made from the file's own first entry).
#
#   translation_check_test.sh CMAKE CHECK_SCRIPT LUPDATE TS_FILE SOURCE_LIST WORK_DIR
set -uo pipefail
cmake=$1 check=$2 lupdate=$3 ts_file=$4 source_list=$5 work=$6
rm -rf "$work"
mkdir -p "$work"
failures=0

# check NAME EXPECTED(pass|fail) TS SOURCES [TEXT_THE_MESSAGE_NAMES]
check() {
    local name=$1 expected=$2 ts=$3 sources=$4 named=${5:-}
    local output status
    output=$("$cmake" -DLUPDATE="$lupdate" -DTS_FILE="$ts" -DSOURCE_LIST="$sources" \
        -DWORK_FILE="$work/$name.work.ts" -P "$check" 2>&1)
    status=$?
    if [ "$expected" = pass ] && [ $status -ne 0 ]; then
        echo "FAIL $name: the check stopped:"; echo "$output"; failures=$((failures + 1)); return
    fi
    if [ "$expected" = fail ] && [ $status -eq 0 ]; then
        echo "FAIL $name: the check passed"; failures=$((failures + 1)); return
    fi
    if [ -n "$named" ] && ! grep -qF -- "$named" <<<"$output"; then
        echo "FAIL $name: the message does not name \"$named\":"; echo "$output"; failures=$((failures + 1)); return
    fi
    echo "ok   $name"
}

# The repository as it is.
check as_it_is pass "$ts_file" "$source_list"
# The check leaves the .ts file itself alone.
cp "$ts_file" "$work/before.ts"
check as_it_is_again pass "$ts_file" "$source_list"
cmp -s "$ts_file" "$work/before.ts" || { echo "FAIL the check changed $ts_file"; failures=$((failures + 1)); }

# A new text in a source that the .ts file does not have yet.
cat >"$work/NewText.cpp" <<'CPP'
#include <QCoreApplication>
QString newText() { return QCoreApplication::translate("TForm1", "Новая команда"); }
CPP
{ cat "$source_list"; echo "$work/NewText.cpp"; } >"$work/with_new_text.lst"
check new_text fail "$ts_file" "$work/with_new_text.lst" "Новая команда"

# The file's first entry, the one the fixtures change.
first_source=$(grep -m1 -o '<source>[^<]*</source>' "$ts_file" | sed 's/<[^>]*>//g')
[ -n "$first_source" ] || { echo "FAIL $ts_file has no entry"; exit 1; }

# An entry still marked unfinished.
sed '0,/<translation>/s//<translation type="unfinished">/' "$ts_file" >"$work/unfinished.ts"
grep -q 'type="unfinished"' "$work/unfinished.ts" || { echo "FAIL the fixture has no unfinished entry"; exit 1; }
check unfinished fail "$work/unfinished.ts" "$source_list" "$first_source"

# An empty translation.
sed '0,/<translation>[^<]*<\/translation>/s//<translation><\/translation>/' "$ts_file" >"$work/empty.ts"
grep -q '<translation></translation>' "$work/empty.ts" || { echo "FAIL the fixture has no empty entry"; exit 1; }
check empty fail "$work/empty.ts" "$source_list" "$first_source"

# An entry whose text no source has (left behind when a text was removed from a form or the code).
sed '0,/<\/message>/s//<\/message>\n    <message>\n        <source>Команда, которой больше нет<\/source>\n        <translation>x<\/translation>\n    <\/message>/' \
    "$ts_file" >"$work/vanished.ts"
grep -q 'Команда, которой больше нет' "$work/vanished.ts" || { echo "FAIL the fixture has no extra entry"; exit 1; }
check vanished fail "$work/vanished.ts" "$source_list" "Команда, которой больше нет"

# Quotation marks: the language's own pass; a straight pair the Russian text lacks, another language's
# marks, the inner pair with no outer one around it, a quotation left open and French guillemets without
# their no-break spaces stop the check.
language=$(grep -m1 -o '<TS [^>]* language="[^"]*"' "$ts_file" | sed 's/.*language="\([^"_]*\(_BR\)\{0,1\}\).*/\1/')
case $language in
en) open='“' own='“x”' foreign='«x»' inner='‘x’' ;;
uk | ru) open='«' own='«x „y“»' foreign='“x”' inner='„x“' ;;
de) open='„' own='„x“' foreign='«x»' inner='‚x‘' ;;
fr) open='«' own='«\&#xa0;x\&#xa0;» «\&#x202f;y\&#x202f;»' foreign='„x“' inner='“x”' ;;
es) open='«' own='«x “y ‘z’”»' foreign='„x“' inner='“x”' ;;
pl) open='„' own='„x «y»”' foreign='“x”' inner='«x»' ;;
pt_BR) open='“' own='“x ‘y’”' foreign='«x»' inner='‘x’' ;;
*) echo "FAIL no quotation marks known for the language \"$language\" of $ts_file"; exit 1 ;;
esac
quoted() { sed "0,/<translation>\([^<]*\)<\/translation>/s//<translation>\1 $1<\/translation>/" "$ts_file" >"$work/$2.ts"; }
quoted "$own" own_quotes
grep -qF "$(sed 's/\\&/\&/g' <<<"$own")" "$work/own_quotes.ts" || { echo "FAIL the fixture has no quotation"; exit 1; }
check own_quotes pass "$work/own_quotes.ts" "$source_list"
quoted '\&quot;x\&quot;' straight_quotes
check straight_quotes fail "$work/straight_quotes.ts" "$source_list" "$first_source"
quoted "$foreign" foreign_quotes
check foreign_quotes fail "$work/foreign_quotes.ts" "$source_list" "$first_source"
quoted "$inner" inner_quotes_alone
check inner_quotes_alone fail "$work/inner_quotes_alone.ts" "$source_list" "$first_source"
quoted "${open}x" quotation_left_open
check quotation_left_open fail "$work/quotation_left_open.ts" "$source_list" "$first_source"
if [ "$language" = fr ]; then
    quoted '«x»' guillemets_without_spaces
    check guillemets_without_spaces fail "$work/guillemets_without_spaces.ts" "$source_list" "$first_source"
fi

# The file of Qt's texts alone is checked against those sources alone: the forms' changes below are not its.
if ! grep -q "/windows/Unit2.ui$" "$source_list"; then
    exit $((failures > 0))
fi

# A text of the guide changed in the form: its old translation no longer counts.
sed 's/Горячие клавиши\./Горячие клавиши:/' "$(grep "/windows/Unit2.ui$" "$source_list")" >"$work/Unit2.ui"
grep -q 'Горячие клавиши:' "$work/Unit2.ui" || { echo "FAIL the changed guide is missing"; exit 1; }
grep -v '/windows/Unit2.ui$' "$source_list" >"$work/changed_guide.lst"
echo "$work/Unit2.ui" >>"$work/changed_guide.lst"
check changed_guide fail "$ts_file" "$work/changed_guide.lst" "Справка по программе"

# A text of the command line changed: the check reads the program's own sources too, not only the windows'.
sed 's/Файл значка окон\./Файл значка окна./' "$(grep "/app/CommandLine.cpp$" "$source_list")" >"$work/CommandLine.cpp"
grep -q 'Файл значка окна\.' "$work/CommandLine.cpp" || { echo "FAIL the changed command line is missing"; exit 1; }
grep -v '/app/CommandLine.cpp$' "$source_list" >"$work/changed_command_line.lst"
echo "$work/CommandLine.cpp" >>"$work/changed_command_line.lst"
check changed_command_line fail "$ts_file" "$work/changed_command_line.lst" "Файл значка окна."

exit $((failures > 0))
