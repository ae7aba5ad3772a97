/*
 * Writes findings one at a time into a growing string, in the form the report holds. The text of a
 * finding is escaped by the rules of its form, JSON or workflow command, so that it cannot end a
 * string or a command early. The count in `Report` decides how JSON opens, separates and closes
 * its array, so one `Report` must serve from the first finding to `appendReportEnd`.
 */
#include "report_format.h"

namespace {

constexpr char hex[] = "0123456789ABCDEF";

// Appends `text` as the inside of a JSON string.
void appendJsonString(std::string& out, std::string_view text)
{
    for (char c : text) {
        // Where `char` is signed, bytes from 0x80 up would be negative, pass the test below 0x20
        // and give a bad index into `hex`.
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
}

// Appends `text` escaped as a workflow command's message asks (%, CR and LF
// as %25, %0D and %0A), and as its property values ask when `property` is
// set (also : and , as %3A and %2C).
void appendWorkflowText(std::string& out, std::string_view text, bool property)
{
    for (char c : text) {
        // Colons and commas delimit properties, so a file "a,b" must become "a%2Cb"; in a message
        // they stay as they are.
        if (c == '%' || c == '\r' || c == '\n' || (property && (c == ':' || c == ','))) {
            out += '%';
            out += hex[static_cast<unsigned char>(c) >> 4];
            out += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            out += c;
        }
    }
}

// The command for a note is "notice", so the severity's own name cannot serve here.
std::string_view workflowCommand(Severity severity)
{
    switch (severity) {
    case Severity::note:
        return "notice";
    case Severity::warning:
        return "warning";
    case Severity::error:
        break;
    }
    return "error";
}

} // namespace

bool readReportFormat(std::string_view name, ReportFormat& format)
{
    if (name == "gnu")
        format = ReportFormat::gnu;
    else if (name == "json")
        format = ReportFormat::json;
    else if (name == "github")
        format = ReportFormat::github;
    else
        return false;
    return true;
}

void appendFinding(std::string& out, Report& report, TextPlace place, const Finding& finding)
{
    const auto line = [&] { return std::to_string(place.line); };
    const auto column = [&] { return std::to_string(place.column); };
    switch (report.format) {
    case ReportFormat::gnu:
        appendGnuLine(out, report.file, place, finding);
        break;
    case ReportFormat::json:
        // No line end follows an object: the next separator or the closing bracket brings it.
        out += report.findings == 0 ? "[\n" : ",\n";
        out += "{\"file\": \"";
        appendJsonString(out, report.file);
        out += "\", \"line\": " + line() + ", \"column\": " + column() + ", \"severity\": \"";
        out += severityName(finding.severity);
        out += "\", \"check\": \"";
        appendJsonString(out, checkName(finding.check));
        out += "\", \"message\": \"";
        appendJsonString(out, finding.message);
        out += "\"}";
        break;
    case ReportFormat::github:
        out += "::";
        out += workflowCommand(finding.severity);
        out += " file=";
        appendWorkflowText(out, report.file, true);
        out += ",line=" + line() + ",col=" + column();
        out += ",title=";
        appendWorkflowText(out, checkName(finding.check), true);
        out += "::";
        appendWorkflowText(out, finding.message, false);
        out += '\n';
        break;
    }
    // Counted only after writing, since the JSON branch needs to see 0 at the first finding.
    ++report.findings;
}

void appendReportEnd(std::string& out, const Report& report)
{
    if (report.format == ReportFormat::json)
        out += report.findings == 0 ? "[]\n" : "\n]\n";
}
