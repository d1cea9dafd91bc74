// The text --help prints.
#include "tools/catalog/usage_text.h"

#include "catalogue/catalogue_layout.h"
#include "table/text_rules.h"
#include "tools/catalog/message.h"

namespace bearing::cli {

std::string usageText() {
    const std::string usage = utf8(
        Message::tr(
            "bearing-catalog: builds, exports and queries bearing catalogue files\n"
            "\n"
            "Usage:\n"
            "  bearing-catalog import [--table NAME] [--double COLS] [--long COLS] [--text COLS]"
            " [--allow-missing] [--for-access|--at-rest] [--force] [--encoding NAME]"
            " [--delimiter SEP] CSV MDB\n"
            "  bearing-catalog export [--table NAME] [--encoding NAME] [--delimiter SEP]"
            " [--no-bom] MDB\n"
            "  bearing-catalog sql [--db FILE] STATEMENT\n"
            "  bearing-catalog query [--mode N] [--model T] [--outer X] [--inner X] [--height X]"
            " [--brand B] [--type T] [--sort \"FIELD ASC|DESC\"] [--print-sql]\n"
            "  bearing-catalog interchange [--size d,D,B] [--tolerance MM] [--brand B]"
            " [--same-size] [DESIGNATION|SIZE]\n"
            "  bearing-catalog interchange --explain DESIGNATION\n"
            "  bearing-catalog interchange --batch FILE|- [--brands B1,B2,...] [--tolerance MM]"
            " [--xlsx OUT]\n"
            "  bearing-catalog --help\n"
            "\n"
            "COLS is a comma-separated list of column names. SEP is comma, tab or semicolon."
            " Options take \"--opt VALUE\" or \"--opt=VALUE\".\n"
            "import reads UTF-8, UTF-16 with its byte-order mark, or GB18030 (as Excel saves CSV"
            " on a Chinese system), and takes the separator from the header line; --encoding"
            " names any encoding 'iconv --list' shows.\n"
            "Into %1, import takes the grid's titles or the column names in any case, refuses a"
            " CSV without one of the seven columns the search needs unless --allow-missing, and"
            " stores WJIN, NJIN and GDU as numbers when every value is one unless --text names"
            " them.\n"
            "query --mode N says where --model is looked for: 0 all three model columns, 1 the new"
            " model (newNO), 2 the old model (oldNO), 3 the brand model (DZAO), -1 none (as the"
            " window with no search mode chosen).\n"
            "interchange finds what replaces a bearing: any maker's designation (\"6204 2RS\","
            " \"NSK 6204DDU\") or a measured size (\"20x47x14\", 1/2\" in inches) within"
            " --tolerance millimetres (default 0.2).\n"
            "interchange --batch looks up a customer's enquiry list (a text or CSV file, an .xlsx"
            " workbook's first sheet, or - for standard input; one designation or size per line,"
            " then a quantity and a remark) and prints a line per enquiry line: how it was read,"
            " its status and the best replacement of each brand (--brands, default the six the"
            " catalogue holds most of); --xlsx writes that table as a workbook.\n"
            "Defaults: --table %1, --db bde.mdb, --mode 1; import signs the file at rest;"
            " export writes UTF-8 with its byte-order mark and commas.\n"
            "import --for-access writes the Jet signature instead, to open the file in the"
            " database's own application (--working is its old name); the window and query read"
            " either.\n")
            .arg(toQString(catalogue::kTableName)));
    return usage + utf8(Message::tr(
                       "\n  bearing-catalog check [--fix-report FILE.xlsx] [bde.mdb]\n"
                       "check reads the catalogue through the search's guard, changes nothing, and"
                       " prints one CSV line for each row that contradicts its own designation or"
                       " that the search cannot match as typed; it exits with 0 when it finds"
                       " nothing and 1 otherwise.\n"));
}

} // namespace bearing::cli
