// Splitting enquiry text into lines and columns.
#include "interchange/enquiry_text.h"

#include <QCoreApplication>

namespace bearing::interchange {

namespace {

enum class Separator { Tab, Comma, Spaces };

// One line as written, with where its quoted parts are; a quoted field may
// run over several lines of the text.
struct Record {
    std::size_t number = 0;
    std::string_view text;
    bool unclosedQuote = false;
};

// Whether a quote at `at` opens a quoted field: first on its line or after a
// separator, spaces between allowed.
bool opensField(std::string_view text, std::size_t lineStart, std::size_t at) {
    std::size_t i = at;
    while (i > lineStart && text[i - 1] == ' ')
        --i;
    return i == lineStart || text[i - 1] == ',' || text[i - 1] == '\t';
}

std::vector<Record> records(std::string_view text) {
    std::vector<Record> out;
    std::size_t line = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        bool quoted = false;
        std::size_t lines = 0;
        std::size_t i = start;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                if (quoted && i + 1 < text.size() && text[i + 1] == '"')
                    ++i;
                else if (quoted || opensField(text, start, i))
                    quoted = !quoted;
            } else if (c == '\n') {
                if (!quoted)
                    break;
                ++lines;
            }
        }
        Record record{line, text.substr(start, i - start), false};
        if (quoted) {
            // Read as far as its own line: the rest of the list is not lost to one quote.
            const std::size_t end = text.find('\n', start);
            record.text = text.substr(start, end == std::string_view::npos ? end : end - start);
            record.unclosedQuote = true;
            i = end == std::string_view::npos ? text.size() : end;
            lines = 0;
        }
        if (record.text.ends_with('\r'))
            record.text.remove_suffix(1);
        out.push_back(record);
        line += lines + 1;
        start = i + 1;
    }
    return out;
}

Separator separatorOf(std::string_view text) {
    bool quoted = false;
    // A quoted field alone on its line is a CSV's too.
    bool comma = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (quoted && i + 1 < text.size() && text[i + 1] == '"')
                ++i;
            else if (quoted)
                quoted = false;
            else if (opensField(text, 0, i))
                quoted = comma = true;
        } else if (!quoted && c == '\t') {
            return Separator::Tab;
        } else if (!quoted && c == ',') {
            comma = true;
        }
    }
    return comma ? Separator::Comma : Separator::Spaces;
}

// The columns of a tab- or comma-separated record, quotes taken off.
std::vector<std::string> quotedColumns(std::string_view text, char separator) {
    std::vector<std::string> columns(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                columns.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else if (c != '\r') {
                columns.back() += c;
            }
        } else if (c == '"' && columns.back().find_first_not_of(' ') == std::string::npos) {
            columns.back().clear();
            quoted = true;
        } else if (c == separator) {
            columns.emplace_back();
        } else {
            columns.back() += c;
        }
    }
    return columns;
}

// The columns of a record whose columns stand two or more spaces apart.
std::vector<std::string> spacedColumns(std::string_view text) {
    std::vector<std::string> columns;
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {std::string()};
    while (start <= text.size()) {
        const std::size_t gap = text.find("  ", start);
        columns.emplace_back(text.substr(start, gap == std::string_view::npos ? gap : gap - start));
        if (gap == std::string_view::npos)
            break;
        start = text.find_first_not_of(' ', gap);
        if (start == std::string_view::npos)
            break;
    }
    return columns;
}

} // namespace

std::vector<EnquiryLine> readEnquiryText(std::string_view utf8) {
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    std::vector<EnquiryLine> lines;
    for (const Record& record : records(utf8)) {
        std::vector<std::string> columns;
        switch (separatorOf(record.text)) {
        case Separator::Tab:
            columns = quotedColumns(record.text, '\t');
            break;
        case Separator::Comma:
            columns = quotedColumns(record.text, ',');
            break;
        case Separator::Spaces:
            columns = spacedColumns(record.text);
            break;
        }
        if (record.unclosedQuote)
            columns = {std::string(record.text)};
        std::optional<EnquiryLine> line = enquiryLine(record.number, std::move(columns));
        if (!line)
            continue;
        if (record.unclosedQuote && line->problem.empty())
            line->problem = QCoreApplication::translate(
                                "Enquiry", "这一行的引号没有配对：引号里的文字要以另一个引号结束。")
                                .toStdString();
        lines.push_back(std::move(*line));
    }
    return lines;
}

} // namespace bearing::interchange
