// Reading an enquiry list from a file.
#include "interchange/enquiry_file.h"

#include "interchange/enquiry_text.h"
#include "interchange/workbook_cells.h"
#include "platform/file_io.h"
#include "table/text_encoding.h"
#include "table/text_rules.h"

#include <QCoreApplication>
#include <QString>

namespace bearing::interchange {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

[[noreturn]] void fail(const std::string& name, const QString& reason) {
    throw EnquiryFileError(QCoreApplication::translate("Enquiry", "无法读取询价单“%1”：%2")
                               .arg(toQString(name), reason)
                               .toStdString());
}

[[noreturn]] void failTooLarge(const std::string& name, std::uint64_t size) {
    fail(name, QCoreApplication::translate("Enquiry", "文件太大（%1 MB），询价单最多 %2 MB。")
                   .arg(size >> 20)
                   .arg(kLargestEnquiryFile >> 20));
}

bool namesWorkbook(std::string_view name) {
    if (name.size() < 5)
        return false;
    std::string end(name.substr(name.size() - 5));
    for (char& c : end)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".xlsx";
}

std::vector<EnquiryLine> workbookLines(std::string_view bytes, const std::string& name) {
    std::vector<WorkbookRow> rows;
    try {
        rows = firstSheetRows(bytes);
    } catch (const WorkbookError& e) {
        fail(name, QString::fromStdString(e.what()));
    }
    std::vector<EnquiryLine> lines;
    for (WorkbookRow& row : rows)
        if (auto line = enquiryLine(row.number, std::move(row.cells)))
            lines.push_back(std::move(*line));
    return lines;
}

} // namespace

std::string decodedText(std::string_view bytes, const std::string& encoding) {
    TextConverter converter("UTF-8", encoding);
    const std::size_t unit = encoding.starts_with("UTF-16") ? 2 : 1;
    std::string out(bytes.size() * 2 + 16, '\0');
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    std::size_t written = 0;
    while (inLeft > 0) {
        char* next = out.data() + written;
        std::size_t outLeft = out.size() - written;
        const TextConverter::Step step = converter.step(in, inLeft, next, outLeft);
        written = static_cast<std::size_t>(next - out.data());
        if (step == TextConverter::Step::OutputFull) {
            out.resize(out.size() * 2);
            continue;
        }
        if (step == TextConverter::Step::Done)
            break;
        // The line the bytes stand in says that it holds bytes that were no text.
        if (out.size() - written < kReplacement.size())
            out.resize(out.size() * 2);
        out.replace(written, kReplacement.size(), kReplacement);
        written += kReplacement.size();
        const std::size_t skip =
            step == TextConverter::Step::Incomplete ? inLeft : std::min(unit, inLeft);
        in += skip;
        inLeft -= skip;
    }
    out.resize(written);
    return out;
}

std::vector<EnquiryLine> readEnquiryBytes(std::string_view bytes, const std::string& name) {
    if (bytes.size() > kLargestEnquiryFile)
        failTooLarge(name, bytes.size());
    if (bytes.starts_with("PK\x03\x04") || namesWorkbook(name))
        return workbookLines(bytes, name);
    if (bytes.starts_with("\xFF\xFE"))
        return readEnquiryText(decodedText(bytes.substr(2), "UTF-16LE"));
    if (bytes.starts_with("\xFE\xFF"))
        return readEnquiryText(decodedText(bytes.substr(2), "UTF-16BE"));
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    else if (bytes.find('\0') != std::string_view::npos)
        fail(name,
             QCoreApplication::translate(
                 "Enquiry", "文件中有 NUL 字节，像是没有字节顺序标记的 UTF-16 文本或不是文本；"
                            "请在 Excel 中另存为 CSV UTF-8 或 .xlsx。"));
    if (firstInvalidUtf8(bytes) == std::string_view::npos)
        return readEnquiryText(bytes);
    return readEnquiryText(decodedText(bytes, std::string(kChineseFallback)));
}

std::vector<EnquiryLine> readEnquiryFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::vector<unsigned char> bytes;
    try {
        std::error_code error;
        if (std::filesystem::is_directory(path, error))
            fail(name, QCoreApplication::translate("Enquiry", "这是一个文件夹，不是文件。"));
        if (const std::uint64_t size = sizeOfFile(path); size > kLargestEnquiryFile)
            failTooLarge(name, size);
        bytes = readWholeFile(path);
    } catch (const FileError& e) {
        throw EnquiryFileError(e.what());
    }
    return readEnquiryBytes(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
}

} // namespace bearing::interchange
