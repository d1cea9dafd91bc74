// Enquiry lines from a file a customer sent: a text or CSV file in any of the
// encodings the import reads, or an Excel workbook.
#pragma once

#include "interchange/enquiry_line.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// A file that cannot be read as an enquiry list; what() names the file and says why.
class EnquiryFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The largest file read: far beyond any enquiry list.
inline constexpr std::size_t kLargestEnquiryFile = std::size_t{64} << 20;

// The lines of the list `bytes` holds; `name` is how messages call it. A zip's
// bytes, or a name ending in .xlsx, are a workbook (its first sheet's rows);
// anything else is text: UTF-8 with or without its byte-order mark, UTF-16
// with its mark, else GB18030 (as Excel saves CSV on a Chinese system). Bytes
// that are no text in that encoding stay in their line, which then says so.
// Throws EnquiryFileError.
[[nodiscard]] std::vector<EnquiryLine> readEnquiryBytes(std::string_view bytes,
                                                        const std::string& name);

// The same for the file `path`. Throws EnquiryFileError when it cannot be read.
[[nodiscard]] std::vector<EnquiryLine> readEnquiryFile(const std::filesystem::path& path);

// `bytes` in `encoding` as UTF-8, each sequence that is no text there given as U+FFFD.
[[nodiscard]] std::string decodedText(std::string_view bytes, const std::string& encoding);

} // namespace bearing::interchange
