// Writes CSV in the form CsvReader reads, so that an export imports back unchanged.
#pragma once

#include "tools/catalog/csv_reader.h"
#include "table/text_encoding.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::cli {

// Which text begins with a byte-order mark. Excel reads a file without one in
// the system's code page (GB18030 on a Chinese system) and needs one to know
// UTF-8 or UTF-16; a program reading a pipe may take a UTF-8 mark for part of
// the first column's name.
enum class ByteOrderMark {
    Utf16Only, // UTF-16LE and UTF-16BE, which nothing recognises without it
    Unicode,   // UTF-8 too, as a spreadsheet needs
    None,
};

// Records end in LF; Null is an empty unquoted field and empty text is "".
// Text goes out in `encoding`, UTF-8 by default, and begins with the mark
// `mark` asks for (none in other encodings). Output is
// gathered in a buffer and handed to the stream in large pieces; flush() (or
// the destructor) writes out the rest.
class CsvWriter {
  public:
    // Throws EncodingError when the system does not know `encoding`.
    explicit CsvWriter(std::ostream& out, char delimiter = ',',
                       const std::string& encoding = std::string(kUtf8),
                       ByteOrderMark mark = ByteOrderMark::Utf16Only);
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;
    // Writes out what is left; a failure here goes unreported, so callers that
    // care call flush() first.
    ~CsvWriter();

    void writeHeader(const std::vector<std::string>& names);
    void writeRecord(const CsvRecord& fields);

    // A record field by field, for callers that hold no record: fields, then
    // endRecord(). Throws EncodingError when the record holds a character the
    // encoding cannot, naming the row (the header is row 1).
    void writeField(std::optional<std::string_view> value);
    void endRecord();

    // Hands the buffered text to the stream and flushes it. Throws
    // std::runtime_error when the stream has failed.
    void flush();

  private:
    void encodeRecord();
    void spill();

    std::ostream& m_out;
    char m_delimiter;
    std::string m_encodingName;
    std::unique_ptr<TextConverter> m_encoder;
    std::string m_buffer;
    std::string m_encoded;
    std::size_t m_recordStart = 0;
    std::size_t m_row = 0;
    bool m_fieldStarted = false;
};

} // namespace bearing::cli
