// The catalogue connection.
#include "db/connection.h"

#include "db/table_cache.h"
#include "jet/file_signature.h"
#include "platform/beside.h"
#include "platform/file_io.h"
#include "table/text_rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace bearing {

namespace {

// Connection text pairs are padded with spaces and tabs.
constexpr std::string_view kPadding = " \t";

constexpr std::string_view kJetProvider = "microsoft.jet.oledb.4.0";

std::set<std::size_t> slotsOf(const Table& table) {
    std::set<std::size_t> heldSlots;
    for (const auto& [slot, order] : table.orders())
        heldSlots.insert(slot);
    return heldSlots;
}

} // namespace

std::string Connection::value(std::string_view key) const {
    std::string_view rest = m_text;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const auto eq = pair.find('=');
        if (eq == std::string_view::npos)
            continue;
        if (equalsIgnoringAsciiCase(trimmed(pair.substr(0, eq), kPadding), key))
            return std::string(trimmed(pair.substr(eq + 1), kPadding));
    }
    return {};
}

std::string Connection::provider() const {
    return value("provider");
}

std::string Connection::dataSource() const {
    return value("data source");
}

void Connection::checkCatalogue(const std::string& file) const {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Named in full: a relative name does not say which folder was looked in.
    if (!std::filesystem::exists(status))
        throw ConnectionError(
            QCoreApplication::translate("Connection", "找不到数据库文件“%1”。")
                .arg(QString::fromStdString(std::filesystem::absolute(file, ec).string()))
                .toStdString());
    if (std::filesystem::is_directory(status))
        throw ConnectionError(
            QCoreApplication::translate("Connection", "“%1”是一个文件夹，不是数据库文件。")
                .arg(QString::fromStdString(file))
                .toStdString());
}

void Connection::checkSignature(const std::string& file, const unsigned char* head,
                                std::size_t size) const {
    if (size >= kWorkingSignature.size() &&
        std::equal(kAtRestSignature.begin(), kAtRestSignature.end(), head))
        throw ConnectionError(
            QCoreApplication::translate(
                "Connection",
                "无法识别数据库文件“%1”的格式：文件头是封存状态的标志，不是 Jet 数据库的标志。")
                .arg(QString::fromStdString(file))
                .toStdString());
    if (size < kWorkingSignature.size() ||
        !std::equal(kWorkingSignature.begin(), kWorkingSignature.end(), head))
        throw ConnectionError(QCoreApplication::translate(
                                  "Connection", "无法识别数据库文件“%1”的格式：它不是 Jet 数据库。")
                                  .arg(QString::fromStdString(file))
                                  .toStdString());
}

void Connection::readCatalogue(const std::string& file, FileImage& image) const {
    checkCatalogue(file);
    try {
        readWholeFile(file, image);
    } catch (const FileError& e) {
        throw ConnectionError(QCoreApplication::translate("Connection", "无法读取数据库文件：%1")
                                  .arg(QString::fromStdString(e.what()))
                                  .toStdString());
    }
    checkSignature(file, image.data(), image.size());
}

void Connection::openDatabase(FileImage image) {
    try {
        m_database = std::make_unique<JetDatabase>(std::move(image));
    } catch (const JetFormatError& e) {
        throw ConnectionError(
            QCoreApplication::translate("Connection", "无法打开数据库文件“%1”：%2")
                .arg(QString::fromStdString(dataSource()), QString::fromStdString(e.what()))
                .toStdString());
    }
}

namespace {

// The last content any connection decoded; one is enough, since the program
// only ever searches its one catalogue.
struct LastDecoded {
    std::mutex mutex;
    std::shared_ptr<Connection::DecodedContent> content;
};

LastDecoded& lastDecoded() {
    static LastDecoded last;
    return last;
}

std::shared_ptr<Connection::DecodedContent> decodedContent(const ContentKey& key) {
    LastDecoded& last = lastDecoded();
    const std::lock_guard lock(last.mutex);
    if (last.content && last.content->key == key)
        return last.content;
    return nullptr;
}

// The content decoded from `key` from now on: the one another connection
// adopted meanwhile, or a new one.
std::shared_ptr<Connection::DecodedContent> adoptContent(const ContentKey& key) {
    LastDecoded& last = lastDecoded();
    const std::lock_guard lock(last.mutex);
    if (!last.content || !(last.content->key == key)) {
        last.content = std::make_shared<Connection::DecodedContent>();
        last.content->key = key;
    }
    return last.content;
}

} // namespace

void Connection::connect() {
    if (m_connected)
        return;
    if (asciiLowered(provider()) != kJetProvider)
        throw ConnectionError(
            QCoreApplication::translate(
                "Connection",
                "连接字符串中的数据提供程序“%1”无法使用，只支持 Microsoft.Jet.OLEDB.4.0。")
                .arg(QString::fromStdString(provider()))
                .toStdString());
    const std::string file = dataSource();
    if (file.empty())
        throw ConnectionError(QCoreApplication::translate(
                                  "Connection", "连接字符串中没有指定数据库文件（Data Source）。")
                                  .toStdString());
    checkCatalogue(file);
    // Taken out before it is waited for, so that it is used once whatever
    // happens next.
    std::optional<ContentKey> ahead;
    if (m_ahead && m_ahead->file == file) {
        std::future<std::optional<ContentKey>> fingerprint = std::move(m_ahead->key);
        m_ahead.reset();
        ahead = fingerprint.get();
    }
    // The signature is left out of the key: the guard changes it on every search.
    std::vector<unsigned char> head;
    ContentKey key;
    try {
        if (ahead) {
            key = *ahead;
            readFileInPieces(file, 0, kWorkingSignature.size(),
                             [&head](std::span<const unsigned char> piece) {
                                 head.insert(head.end(), piece.begin(), piece.end());
                             });
        } else {
            key = fileContentKey(file, kWorkingSignature.size(), head);
        }
    } catch (const FileError& e) {
        throw ConnectionError(QCoreApplication::translate("Connection", "无法读取数据库文件：%1")
                                  .arg(QString::fromStdString(std::string(e.what())))
                                  .toStdString());
    }
    checkSignature(file, head.data(), head.size());
    std::shared_ptr<DecodedContent> content = decodedContent(key);
    if (!content) {
        // Content that opened once opens again: a cache entry for it says
        // the checks below passed on these very bytes.
        if (!TableCache(defaultCacheFolder()).holds(key)) {
            FileImage image;
            readCatalogue(file, image);
            key = contentKey(image.data() + kWorkingSignature.size(),
                             image.size() - kWorkingSignature.size());
            openDatabase(std::move(image));
        }
        content = adoptContent(key);
    }
    m_key = key;
    m_content = std::move(content);
    m_connected = true;
}

void Connection::fingerprintAhead(const std::string& file) {
    m_ahead = Fingerprint{file, startBeside([file]() noexcept -> std::optional<ContentKey> {
                              try {
                                  std::vector<unsigned char> head;
                                  return fileContentKey(file, kWorkingSignature.size(), head);
                              } catch (...) {
                                  return std::nullopt;
                              }
                          })};
}

void Connection::waitForFingerprintAhead() const {
    if (m_ahead)
        m_ahead->key.wait();
}

Connection::~Connection() {
    finishCaching();
}

void Connection::disconnect() {
    m_ahead.reset();
    m_connected = false;
    m_database.reset();
    m_content.reset();
}

std::shared_ptr<const Table> Connection::table(std::string_view name) {
    if (!m_connected)
        throw ConnectionError(
            QCoreApplication::translate("Connection", "数据库连接没有打开。").toStdString());
    const std::string key = asciiLowered(name);
    {
        const std::lock_guard lock(m_content->mutex);
        if (const auto it = m_content->tables.find(key); it != m_content->tables.end())
            return it->second;
    }
    // Loaded or decoded without the lock; a connection that got the same
    // table in the meantime has it kept first, and that one serves both.
    if (auto kept = TableCache(defaultCacheFolder()).load(m_key, name)) {
        std::set<std::size_t> keptSlots = slotsOf(*kept);
        const std::lock_guard lock(m_content->mutex);
        const auto [it, added] = m_content->tables.emplace(key, std::move(kept));
        if (added)
            m_content->cachedOrders[key] = std::move(keptSlots);
        return it->second;
    }
    if (!m_database) {
        // This content was opened before but not this table: read the file
        // again, and make sure it still is the content connected to.
        FileImage image;
        readCatalogue(dataSource(), image);
        if (!(contentKey(image.data() + kWorkingSignature.size(),
                         image.size() - kWorkingSignature.size()) == m_key))
            throw ConnectionError(
                QCoreApplication::translate("Connection",
                                            "数据库文件“%1”在连接之后被修改了，请重新查询。")
                    .arg(QString::fromStdString(dataSource()))
                    .toStdString());
        openDatabase(std::move(image));
    }
    try {
        auto t = m_database->readTable(name);
        // The file image is not needed once its table is decoded: later
        // searches on this content only fingerprint the file, and one naming
        // another table reads it again.
        m_database.reset();
        const std::lock_guard lock(m_content->mutex);
        return m_content->tables.emplace(key, std::move(t)).first->second;
    } catch (const JetFormatError& e) {
        throw ConnectionError(
            QCoreApplication::translate("Connection", "无法读取数据库文件“%1”：%2")
                .arg(QString::fromStdString(dataSource()), QString::fromStdString(e.what()))
                .toStdString());
    }
}

void Connection::cacheDecodedTables(Caching caching, std::optional<UsedOrder> used) noexcept {
    if (!m_content)
        return;
    try {
        // Writings done meanwhile are collected; one still going on writes
        // another entry file, and each appears whole.
        std::erase_if(m_caching, [](const std::future<void>& writing) {
            return writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        const TableCache cache(defaultCacheFolder());
        if (!cache.cachesAnything())
            return;
        // Each table is written as it stands now: a view of its cells and of
        // the orders it holds, which later searches may add to while it is
        // written. The used order, when the table lacks it, is computed on
        // that view by the writing, so the table itself is never changed from
        // two threads.
        struct ToKeep {
            std::string name;
            std::shared_ptr<const Table> table;
            std::optional<SortKey> toOrder;
            std::set<std::size_t> orderSlots;
        };
        std::vector<ToKeep> toKeep;
        {
            const std::lock_guard lock(m_content->mutex);
            for (const auto& [key, table] : m_content->tables) {
                if (!table)
                    continue;
                std::map<std::size_t, std::span<const std::uint32_t>> orders = table->orders();
                std::set<std::size_t> heldSlots;
                for (const auto& [slot, order] : orders)
                    heldSlots.insert(slot);
                std::optional<SortKey> toOrder;
                if (used && used->table == table.get() &&
                    !heldSlots.contains(orderSlot(used->key))) {
                    toOrder = used->key;
                    heldSlots.insert(orderSlot(used->key));
                }
                const auto kept = m_content->cachedOrders.find(key);
                if (kept != m_content->cachedOrders.end() &&
                    std::includes(kept->second.begin(), kept->second.end(), heldSlots.begin(),
                                  heldSlots.end()))
                    continue;
                toKeep.push_back({key,
                                  std::make_shared<const Table>(
                                      table->name(), table->columns(), table->rowCount(),
                                      table->cells(), table->text(), std::move(orders), table),
                                  toOrder, std::move(heldSlots)});
            }
        }
        if (toKeep.empty())
            return;
        // Whatever fails here is not kept, and not noted as kept: the next
        // keeping writes it again.
        auto write = [cache, key = m_key, content = m_content,
                      toKeep = std::move(toKeep)]() noexcept {
            for (const ToKeep& each : toKeep) {
                try {
                    if (each.toOrder)
                        (void)tableOrder(*each.table, *each.toOrder);
                    if (!cache.store(key, each.name, *each.table))
                        continue;
                    const std::lock_guard lock(content->mutex);
                    content->cachedOrders[each.name] = each.orderSlots;
                } catch (...) {
                    // Left for the next keeping, as a failed store is.
                }
            }
        };
        if (caching == Caching::BeforeReturning) {
            write();
            return;
        }
        std::future<void> writing = startBeside(std::move(write));
        if (writing.wait_for(std::chrono::seconds(0)) == std::future_status::deferred)
            writing.wait();
        else
            m_caching.push_back(std::move(writing));
    } catch (...) {
        // Memory ran out before the writing could start: the tables stay
        // unkept until the next keeping.
    }
}

void Connection::waitForCaching() const noexcept {
    for (const std::future<void>& writing : m_caching)
        writing.wait();
}

void Connection::finishCaching() noexcept {
    for (const std::future<void>& writing : m_caching)
        writing.wait();
    m_caching.clear();
}

} // namespace bearing
