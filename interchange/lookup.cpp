// Reading a lookup request and running it through the guarded run.
#include "interchange/lookup.h"

#include "catalogue/catalogue_table.h"
#include "interchange/cached_index.h"
#include "interchange/designation_key.h"
#include "interchange/designation_parser.h"
#include "interchange/find_matches.h"
#include "interchange/size_text.h"
#include "platform/beside.h"
#include "table/text_rules.h"

#include <QCoreApplication>

#include <algorithm>

namespace bearing::interchange {

namespace {

// Longer than any designation or size; a paste of a whole document is refused
// with a message instead of being searched for.
constexpr std::size_t kLongestText = 200;

[[noreturn]] void fail(const QString& message) {
    throw LookupInputError(message.toStdString());
}

// A typed field in its narrow forms, without the blanks around it.
std::string trimmedTyped(std::string_view text) {
    return std::string(trimmed(asciiForms(text), " \t\r\n"));
}

// Characters as the user counts them: a Chinese character is one, not its three UTF-8 bytes.
std::size_t characterCount(std::string_view utf8) {
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

void requireText(std::string_view text, const QString& field) {
    if (!validUtf8(text))
        fail(QCoreApplication::translate("Interchange",
                                         "%1含有无法识别的字符（不是 UTF-8 文字），请重新输入。")
                 .arg(field));
    if (const std::size_t characters = characterCount(text); characters > kLongestText)
        fail(QCoreApplication::translate("Interchange", "%1太长（%2 个字符），最多 %3 个字符。")
                 .arg(field)
                 .arg(characters)
                 .arg(kLongestText));
}

std::optional<Dimension> dimension(const std::string& text, const QString& field) {
    if (trimmedTyped(text).empty())
        return std::nullopt;
    return readDimension(text, field.toStdString());
}

} // namespace

ReadRequest readRequest(const LookupRequest& request) {
    const QString textField = QCoreApplication::translate("Interchange", "型号或尺寸");
    const QString innerField = QCoreApplication::translate("Interchange", "内径 d");
    const QString outerField = QCoreApplication::translate("Interchange", "外径 D");
    const QString heightField = QCoreApplication::translate("Interchange", "高度 B");
    const QString brandField = QCoreApplication::translate("Interchange", "品牌");
    requireText(request.text, textField);
    requireText(request.inner, innerField);
    requireText(request.outer, outerField);
    requireText(request.height, heightField);
    requireText(request.tolerance, QCoreApplication::translate("Interchange", "公差"));
    requireText(request.brand, brandField);
    requireText(request.startingType, QCoreApplication::translate("Interchange", "起始型号的类型"));

    ReadRequest read;
    read.tolerance = readTolerance(request.tolerance);
    read.inner = dimension(request.inner, innerField);
    read.outer = dimension(request.outer, outerField);
    read.height = dimension(request.height, heightField);
    read.brand = asciiUppercased(trimmedTyped(request.brand));
    read.startingType = request.startingType;

    const std::string text = trimmedTyped(request.text);
    if (const auto size = readSizeText(text)) {
        if (read.bySize())
            fail(QCoreApplication::translate(
                     "Interchange", "尺寸给了两次：“%1”已是尺寸，请不要再另给内径、外径或高度。")
                     .arg(toQString(text)));
        read.inner = size->inner;
        read.outer = size->outer;
        read.height = size->height;
    } else if (!text.empty()) {
        const BrandWord brand = leadingBrand(text);
        if (!brand.brand.empty()) {
            const std::string word = asciiUppercased(brand.brand);
            if (!read.brand.empty() && read.brand != word)
                fail(QCoreApplication::translate(
                         "Interchange", "型号前的品牌“%1”与所选品牌“%2”不同，请只给一个品牌。")
                         .arg(toQString(word), toQString(read.brand)));
            read.brand = word;
        }
        read.key = designationKey(brand.rest);
        if (!read.key.empty())
            read.readings = readDesignation(text);
        if (read.key.empty())
            fail(brand.brand.empty()
                     ? QCoreApplication::translate(
                           "Interchange", "“%1”中没有型号：请写型号的字母和数字，如 6204-2RS。")
                           .arg(toQString(text))
                     : QCoreApplication::translate("Interchange",
                                                   "品牌“%1”后没有型号：请写成 %1 6204 这样。")
                           .arg(toQString(brand.brand)));
    }
    // No bearing's bore exceeds its outside diameter: the two were given the
    // other way round (47x20x14, or D typed into the d box), so they are read
    // so and the reading says it.
    if (read.inner && read.outer && read.inner->millimetres > read.outer->millimetres) {
        std::swap(read.inner, read.outer);
        read.note =
            QCoreApplication::translate("Interchange", "内径大于外径，已按 内径%1 × 外径%2 查找")
                .arg(toQString(millimetreText(read.inner->millimetres)),
                     toQString(millimetreText(read.outer->millimetres)))
                .toStdString();
    }
    if (read.key.empty() && !read.bySize())
        fail(QCoreApplication::translate(
            "Interchange",
            "请输入型号（如 6204-2RS）或尺寸（如 20x47x14，或分别给出内径、外径、高度）。"));
    return read;
}

LookupResult InterchangeLookup::lookup(const LookupRequest& request) {
    const ReadRequest read = readRequest(request);
    LookupResult result;
    runOnCatalogue([&](const std::shared_ptr<const Table>& table, const GridColumns& columns,
                       const std::shared_ptr<const CatalogueIndex>& index) {
        result = LookupResult(read, table, columns, findMatches(read, *table, columns, *index));
    });
    return result;
}

void InterchangeLookup::runOnCatalogue(const CatalogueWork& work) {
    const TableCache cache(defaultCacheFolder());
    std::shared_ptr<const Table> table;
    std::shared_ptr<const CatalogueIndex> index;
    GridColumns columns{};
    ContentKey key;
    CatalogueRun run(m_connection, m_view);
    run.setLockTimeout(m_lockTimeout);
    run.run([&] {
        table = searchableCatalogueTable(m_connection);
        columns = gridColumnsOf(*table);
        key = m_connection.connectedContent();
        index = catalogueIndex(table, columns, cache, key, &m_indexSource);
        work(table, columns, index);
        m_connection.cacheDecodedTables(m_once ? Connection::Caching::Beside
                                               : Connection::Caching::BeforeReturning);
    });
    // Kept as the table is: beside the output of a process that looks up
    // once, before returning in a window, so that the next lookup has the
    // processor to itself.
    if (cache.cachesAnything() && index->startCaching()) {
        auto keep = [=]() noexcept { cacheCatalogueIndex(*index, *table, columns, cache, key); };
        if (m_once) {
            finishCaching();
            m_caching = startBeside(std::move(keep));
        } else {
            keep();
        }
    }
}

void InterchangeLookup::finishCaching() noexcept {
    if (m_caching.valid())
        m_caching.wait();
}

} // namespace bearing::interchange
