// An interchange lookup: the catalogue's rows that can take the place of a
// bearing given by any maker's designation or by its measured size, each with
// the reason it is there.
#pragma once

#include "catalogue/catalogue_layout.h"
#include "catalogue/catalogue_run.h"
#include "db/connection.h"
#include "interchange/cached_index.h"
#include "interchange/reading.h"
#include "table/table.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

class CatalogueIndex;

// Why a row is in the result. Direct matches rank before the rows they bring
// along, so the order here is also the order of rank between kinds.
enum class Basis : std::uint8_t {
    NewModel,   // 新型号: the row's new model number reads as the designation
    OldModel,   // 旧型号: its old model number does
    BrandModel, // 品牌型号: its brand model does
    Size,       // 尺寸: every given size within the tolerance
    SameModel,  // 同型号: shares the new model number of a row found by old or brand model
    EquivalentClosure, // 等效密封: the designation with its seals or shields written another way
    Nearest,           // 最接近: nothing is within the tolerance; the sizes nearest to it
};
inline constexpr std::size_t kBasisCount = 7;

// The label the result shows for a basis: 新型号, 旧型号, 品牌型号, 尺寸, 同型号, 等效密封, 最接近.
[[nodiscard]] std::string_view basisLabel(Basis basis);
// The label of a size match whose type differs from the starting row's.
inline constexpr std::string_view kTypeDiffersLabel = "尺寸·类型不同";

inline constexpr double kDefaultTolerance = 0.2;
inline constexpr double kMaxTolerance = 5.0;

// What the user typed, as typed: the library reads and checks every field, so
// that a window passes its boxes' text and the command line its arguments.
// Every field defaults to empty, so a caller names only those it gives
// ({.text = "6204"}).
struct LookupRequest {
    // A designation of any brand, optionally led by a brand word ("SKF 6204-2RS1",
    // "skf6204"), or a size in the trade's order d × D [× B] ("20x47x14",
    // "20*47", "1/2\" x 1-3/8\""). Empty when only sizes are given.
    std::string text{};
    // Measured sizes, millimetres, or inches written with " or in; empty: not given.
    std::string inner{};  // d, 内径 (NJIN)
    std::string outer{};  // D, 外径 (WJIN)
    std::string height{}; // B, 高度 (GDU)
    // ± millimetres, 0 to kMaxTolerance; empty: kDefaultTolerance.
    std::string tolerance{};
    // As the brand box: only rows whose brand model begins with it and a space; empty: any brand.
    std::string brand{};
    // The type (BTYPE) of the row a size lookup starts from; size matches of another
    // type are marked. Empty: no row to compare with.
    std::string startingType{};
};

// A size the lookup compares, in millimetres; `inches` holds the inch text as
// typed when it was given in inches, so that both units can be shown.
struct Dimension {
    double millimetres = 0;
    std::string inches;
};

// How the lookup read the request.
struct ReadRequest {
    // The designation key, compared with the rows' keys where the parser could
    // not read the designation; empty for a size lookup.
    std::string key;
    // The ways the designation reads, the current numbering system first; one
    // Literal reading when the parser could not read it; none for a size lookup.
    std::vector<Reading> readings;
    // The brand the rows are restricted to (from the brand field or a brand word
    // leading the text); empty for any.
    std::string brand;
    std::optional<Dimension> inner;
    std::optional<Dimension> outer;
    std::optional<Dimension> height;
    double tolerance = kDefaultTolerance;
    std::string startingType;
    // How the sizes were read when they were not taken as given (an inner
    // diameter larger than the outer is read the other way round); empty otherwise.
    std::string note;

    [[nodiscard]] bool bySize() const { return inner || outer || height; }
    // Whether the designation is matched by its structure rather than as text.
    [[nodiscard]] bool structured() const {
        return !readings.empty() && readings.front().system != NumberingSystem::Literal;
    }
    // Whether the sizes were given in inches.
    [[nodiscard]] bool inInches() const;
    // One line for the user: the bearing each reading is, the current system
    // first ("深沟球轴承 6204-2RS：20×47×14，两面接触式密封（新型号）"), then the
    // sizes ("d 12.7 mm (1/2\") × D 47 mm ± 0.2 mm"), the brand and a note.
    [[nodiscard]] std::string description() const;
};

// One row of the result.
struct Match {
    std::uint32_t row = 0; // the row in LookupResult::table()
    Basis basis = Basis::NewModel;
    // The largest |given - stored| of the given sizes, millimetres, so that it
    // never exceeds the tolerance of a match; size matches only.
    std::optional<double> deviation{};
    // A size match whose type differs from the starting row's: same size, yet
    // not a replacement (NJ210E and 6210 share 50 × 90 × 20).
    bool typeDiffers = false;
    // 差异: what the row has that the bearing asked for has not ("游隙 C3，精度
    // P6"), that its number is an inch one for a metric size (英制) or the
    // other way round (公制); empty for the same bearing.
    std::string differences{};
    // Whether the row may take the bearing's place as it is: nothing differs and its type is the
    // same.
    [[nodiscard]] bool direct() const { return differences.empty() && !typeDiffers; }
};

// The rows found, in rank order, over the decoded table they come from (which
// stays readable whatever happens to the file afterwards).
class LookupResult {
  public:
    LookupResult() = default;
    LookupResult(
        ReadRequest request, std::shared_ptr<const Table> table,
        std::array<std::size_t, static_cast<std::size_t>(catalogue::GridColumn::Count)> gridColumns,
        std::vector<Match> matches);

    [[nodiscard]] const ReadRequest& request() const { return m_request; }
    [[nodiscard]] std::size_t size() const { return m_matches.size(); }
    [[nodiscard]] bool empty() const { return m_matches.empty(); }
    [[nodiscard]] std::span<const Match> matches() const { return m_matches; }
    [[nodiscard]] const Match& operator[](std::size_t position) const {
        return m_matches[position];
    }

    // A grid column's cell of the match at `position`, in the engine's text
    // form; std::nullopt for Null.
    [[nodiscard]] std::optional<std::string_view> value(std::size_t position,
                                                        catalogue::GridColumn column) const;
    // The match's deviation as shown in the Δ column ("0.15"); empty when it has none.
    [[nodiscard]] std::string deviationText(std::size_t position) const;

    // The matches of `basis`, those marked as of another type left out.
    [[nodiscard]] std::size_t count(Basis basis) const {
        return m_counts[static_cast<std::size_t>(basis)];
    }
    // "互换查询结果：12条，其中同型号9条、等效密封3条": the total, then every kind
    // found, in the order of rank, the rows marked 尺寸·类型不同 last, so that the
    // kinds add up to the total.
    [[nodiscard]] std::string caption() const;

    // Null for an empty default result.
    [[nodiscard]] const std::shared_ptr<const Table>& table() const { return m_table; }

  private:
    ReadRequest m_request;
    std::shared_ptr<const Table> m_table;
    std::array<std::size_t, static_cast<std::size_t>(catalogue::GridColumn::Count)> m_columns{};
    std::vector<Match> m_matches;
    std::array<std::size_t, kBasisCount> m_counts{};
    std::size_t m_typeDiffers = 0;
};

// A request that cannot be looked up; what() says which field is wrong and how
// to write it. Raised before the catalogue is touched.
class LookupInputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads and checks a request without touching any file. Throws LookupInputError.
[[nodiscard]] ReadRequest readRequest(const LookupRequest& request);

// Lookups on bde.mdb in the current directory, each through the search's own
// guarded run: the same lock, working copy, signatures and checks, so the
// catalogue is at rest between lookups and temp.mdb is gone after each.
class InterchangeLookup {
  public:
    InterchangeLookup(Connection& connection, CatalogueRunView& view)
        : m_connection(connection), m_view(view) {}
    ~InterchangeLookup() { finishCaching(); }
    InterchangeLookup(const InterchangeLookup&) = delete;
    InterchangeLookup& operator=(const InterchangeLookup&) = delete;

    // Checks the request first (LookupInputError), then runs; a failure of the
    // run propagates as a search's does (CatalogueError, CatalogueBusyError,
    // ConnectionError, FileError, NotACatalogueError). The view is told of a
    // connection failure and of waiting, not given a result caption: the
    // caller shows LookupResult::caption().
    [[nodiscard]] LookupResult lookup(const LookupRequest& request);

    // Runs `work` once on the catalogue's decoded table, where its grid columns
    // lie and its index, through the guarded run as lookup() does: how a whole
    // enquiry list is looked up in one run. What `work` throws propagates once
    // the catalogue is at rest again; the table and the index it keeps stay
    // readable after the run.
    using CatalogueWork = std::function<void(
        const std::shared_ptr<const Table>& table,
        const std::array<std::size_t, static_cast<std::size_t>(catalogue::GridColumn::Count)>&
            columns,
        const std::shared_ptr<const CatalogueIndex>& index)>;
    void runOnCatalogue(const CatalogueWork& work);

    void setLockTimeout(std::chrono::milliseconds timeout) { m_lockTimeout = timeout; }
    // A process that looks up once (the command line) keeps the decoded table
    // and its index for later processes beside its output; a window, which looks up again,
    // before the lookup returns.
    void setLooksUpOnce(bool once) { m_once = once; }
    // Where the last lookup's index came from.
    [[nodiscard]] IndexSource indexSource() const { return m_indexSource; }

  private:
    // Waits until the index a lookup made is written to the cache folder.
    void finishCaching() noexcept;

    Connection& m_connection;
    CatalogueRunView& m_view;
    std::chrono::milliseconds m_lockTimeout = kLockTimeout;
    bool m_once = false;
    IndexSource m_indexSource = IndexSource::Made;
    std::future<void> m_caching;
};

} // namespace bearing::interchange
