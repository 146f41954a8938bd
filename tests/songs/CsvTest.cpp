/*
 * Checks how GCCsvHelper cuts a text into rows and fields, and that cells outside the table and
 * files that cannot be opened read as empty.
 */
#include <gtest/gtest.h>

#include "songs/GCCsvHelper.h"

TEST(Csv, SplitsRowsAndFields) {
    const std::pair<std::string, std::vector<std::vector<std::string>>> cases[] = {
        {"\n\na,b\r\n\n1,,3", {{"a", "b"}, {"1", "", "3"}}},
        {"\r\nx", {{}, {"x"}}},
        {"a,b,\n,a", {{"a", "b", ""}, {"", "a"}}},
        {"\"a,b\",c\nx,\"y\"", {{"a,b", "c"}, {"x", "y"}}},
        {"\"abc\nab\"c,d", {{"abc"}, {"ab\"c", "d"}}},
        {"\"a\"\"b\",c", {{"a", "b\"", "c"}}},
        {"\"\n\"\",", {{""}, {"", ""}}},
    };
    GCCsvHelper csv;
    for (const auto& [text, rows] : cases) {
        // One helper reads all the cases, so each call must drop the rows of the one before. The
        // cases also fix odd results, such as a line break that ends a field even inside quotes.
        csv.resolveText(text);
        EXPECT_EQ(csv.tableRows, rows) << text;
    }
}

TEST(Csv, MissingCellsAndFilesAreEmpty) {
    GCCsvHelper csv;
    csv.resolveText("a,b,c\nd");
    EXPECT_EQ(csv.maxColumns, 3);
    // Rows may differ in length: the second has one cell, so its column 2 is empty text and not a
    // null pointer.
    EXPECT_STREQ(csv.getData(0, 2), "c");
    EXPECT_STREQ(csv.getData(1, 2), "");
    EXPECT_STREQ(csv.getData(2, 0), "");

    EXPECT_FALSE(csv.openAndResolveFile("data/absent.csv"));
    EXPECT_TRUE(csv.tableRows.empty());
    EXPECT_EQ(csv.maxColumns, 0);
}
