#pragma once
// One row of a Qt Test data table as one call: its name, then a value for each column in order.
//
//     dataRow("z changes the sign", ",", "5", "z", "-5");
//
// is QTest::newRow("z changes the sign") << "," << "5" << "z" << "-5", written so that the formatter
// keeps it on one line (it breaks a chain of << between two string literals). Each value is checked
// against its column's type as newRow's << checks it; a text literal fills a QString column.

#include <QTest>

template <typename... Values> void dataRow(const char* name, const Values&... values)
{
    (QTest::newRow(name) << ... << values);
}
