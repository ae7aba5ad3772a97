/*
 * Checks the text of a report in the gnu, json and github formats, and the reading of a format
 * from its name. For each row a new Report goes through appendFinding once per finding and then
 * through appendReportEnd, all appending to one string that is compared whole. The Report is
 * shared by these calls and counts the findings.
 */
#include "report_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FormatCase {
    ReportFormat format;
    std::string file;
    std::vector<Finding> findings; // each at line 2, column 3
    std::string report;            // the findings and the end
};

TEST(ReportFormat, WritesEachFormWithItsEscaping)
{
    // The \x0d in this message is four printable characters, not a control byte, so JSON merely
    // doubles its backslash.
    const Finding warning = makeFinding(CheckId::missingFile, 0, "frame file \"a\\x0d.png\" does not exist");
    const Finding oddBytes = makeFinding(CheckId::strayFrame, 0, "100%\r\nnext\x01 \"q\" \\");
    const Finding note = makeFinding(CheckId::outOfDate, 0, "Def.txt is out of date");
    // The severity comes with the check: a missing file is a warning, a stray frame an error, and
    // out of date a note, which the github form calls a notice.
    const FormatCase cases[] = {
        {ReportFormat::gnu, "d/DefI.txt", {warning, note},
         "d/DefI.txt:2:3: warning: frame file \"a\\x0d.png\" does not exist [missing-file]\n"
         "d/DefI.txt:2:3: note: Def.txt is out of date [out-of-date]\n"},
        {ReportFormat::gnu, "DefI.txt", {}, ""},
        {ReportFormat::json, "DefI.txt", {}, "[]\n"},
        {ReportFormat::json, "a\"b\\c.txt", {warning},
         "[\n{\"file\": \"a\\\"b\\\\c.txt\", \"line\": 2, \"column\": 3, \"severity\": \"warning\", \"check\": "
         "\"missing-file\", \"message\": \"frame file \\\"a\\\\x0d.png\\\" does not exist\"}\n]\n"},
        {ReportFormat::json, "DefI.txt", {note, oddBytes},
         "[\n{\"file\": \"DefI.txt\", \"line\": 2, \"column\": 3, \"severity\": \"note\", \"check\": \"out-of-date\", "
         "\"message\": \"Def.txt is out of date\"},\n"
         "{\"file\": \"DefI.txt\", \"line\": 2, \"column\": 3, \"severity\": \"error\", \"check\": \"stray-frame\", "
         "\"message\": \"100%\\u000D\\u000Anext\\u0001 \\\"q\\\" \\\\\"}\n]\n"},
        {ReportFormat::github, "DefI.txt", {}, ""},
        {ReportFormat::github, "50%,a:b\r\n.txt", {oddBytes, note},
         "::error file=50%25%2Ca%3Ab%0D%0A.txt,line=2,col=3,title=stray-frame::100%25%0D%0Anext\x01 \"q\" \\\n"
         "::notice file=50%25%2Ca%3Ab%0D%0A.txt,line=2,col=3,title=out-of-date::Def.txt is out of date\n"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.report);
        Report report{c.format, c.file};
        std::string out;
        for (const Finding& finding : c.findings)
            appendFinding(out, report, TextPlace{2, 3}, finding);
        // Needed for an empty report too: with no finding appended, this call alone writes the
        // "[]" of JSON.
        appendReportEnd(out, report);
        EXPECT_EQ(out, c.report);
        EXPECT_EQ(report.findings, c.findings.size());
    }
}

TEST(ReportFormat, IsReadByItsName)
{
    ReportFormat format = ReportFormat::gnu;
    EXPECT_TRUE(readReportFormat("json", format));
    EXPECT_EQ(format, ReportFormat::json);
    EXPECT_TRUE(readReportFormat("github", format));
    EXPECT_EQ(format, ReportFormat::github);
    EXPECT_TRUE(readReportFormat("gnu", format));
    EXPECT_EQ(format, ReportFormat::gnu);
    for (const char* name : {"", "GNU", "json ", "xml", "gcc"}) {
        EXPECT_FALSE(readReportFormat(name, format)) << name;
        // A refused name leaves the format as it was, here gnu from the last name accepted. Names
        // match exactly, so "GNU" and "json " are refused.
        EXPECT_EQ(format, ReportFormat::gnu) << name;
    }
}

} // namespace
