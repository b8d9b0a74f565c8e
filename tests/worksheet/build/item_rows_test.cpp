// The sheets of every bank, in every mode, question and answer sheets alike, drawn as the picture
// and as the print draw them: every line the painter places lies inside its cell, and every cell
// leaves its lines the declared font's line spacing, at each font size and in a narrower column.
// At the standard size the rows and formats are the layout's fixed ones but for the few entries
// too long for their cell.

#include "bank_file_loader.h"
#include "font_size_list.h"
#include "item_builder.h"
#include "sheet_layout.h"

#include "picture/cell_fonts.h"
#include "picture/range_picture.h"
#include "print/workbook_printer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace {

using spreadsheet::CellAddress;
using spreadsheet::PlacedLine;
using worksheet::Mode;
using worksheet::SheetKind;
using worksheet::SheetRole;

const bank::QuestionBank& shipped() {
    static const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
    return banks;
}

std::vector<Mode> modes_of(bank::Kind kind) {
    if (kind == bank::Kind::liancichengju) return {Mode::liancichengju};
    return {Mode::chinese, Mode::english, Mode::chinese_english, Mode::tiankong_A, Mode::tiankong_B, Mode::tiankong_AB};
}

// One laid-out sheet of the walk, with what it was made of.
struct LaidOutSheet {
    const spreadsheet::SheetData& data;
    SheetKind kind;
    int item_count;
    std::string description;   // bank, unit, mode, role
};

// The sheets of one bank in one mode: the question sheet and, where the mode has them, the answer
// sheet of every unit.
struct LaidOutWorkbook {
    spreadsheet::WorkbookData data;
    std::vector<LaidOutSheet> sheets;   // in the order of data.sheets
    std::string description;            // bank, mode
};

worksheet::LayoutOptions layout_options(const QString& font, const QString& column_width = QStringLiteral("43")) {
    return {font, 1, column_width, QStringLiteral("24.8")};
}

// Lays out the question sheet and, where the mode has them, the answer sheet of every unit of the
// bank in the mode, in one workbook.
LaidOutWorkbook lay_out_bank(const bank::Bank& bank, Mode mode, const worksheet::LayoutOptions& options,
                             worksheet::RandomGenerator& random) {
    auto application = spreadsheet::Application::start(spreadsheet::Application::Visibility::hidden);
    spreadsheet::Workbook& workbook = application->add_workbook();
    const SheetKind kind = mode == Mode::liancichengju ? SheetKind::sentence : SheetKind::word;
    const std::string name = bank.name().toStdString() + " " + worksheet::mode_text(mode).toStdString();
    std::vector<std::pair<int, std::string>> laid_out;   // item count and description, in tab order
    const auto add = [&](const QStringList& items, int unit, SheetRole role, const char* role_name) {
        worksheet::sheet_layout(workbook, items, unit, kind, role, QStringLiteral("Unit"), options);
        laid_out.insert(laid_out.begin(), {int(items.size()), name + " unit " + std::to_string(unit) + " " + role_name});
    };
    for (int unit = 0; unit < bank.unit_count(); ++unit) {
        const worksheet::UnitItems items = worksheet::item_builder(*bank.unit_at(unit), mode, random);
        add(items.all_questions, unit + 1, SheetRole::question, "question");
        if (worksheet::mode_has_answers(mode)) add(items.all_questions_answer, unit + 1, SheetRole::answer, "answer");
    }
    LaidOutWorkbook result{workbook.snapshot(), {}, name};
    for (size_t index = 0; index < laid_out.size(); ++index)
        result.sheets.push_back({result.data.sheets[index], kind, laid_out[index].first, laid_out[index].second});
    return result;
}

// Lays out every bank in every mode of its kind with the options, one workbook per bank and mode,
// and hands each workbook to `check`.
void for_each_item_workbook(const worksheet::LayoutOptions& options,
                            const std::function<void(const LaidOutWorkbook&)>& check) {
    worksheet::RandomGenerator random(19);
    for (const bank::BankAddress& address : bank::all_bank_addresses()) {
        const bank::Bank* bank = shipped().find(address);
        ASSERT_NE(bank, nullptr) << bank::bank_name(address).toStdString();
        if (bank->is_placeholder()) continue;
        for (Mode mode : modes_of(address.kind)) check(lay_out_bank(*bank, mode, options, random));
    }
}

// The declared font's line spacing at a size, in 96-dpi pixels.
double declared_line_spacing(double points) {
    static QImage screen = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    static spreadsheet::CellFonts fonts(&screen);
    return fonts.at(points).declared_line_spacing;
}

// What is wrong with where the painter put the lines of a drawing, `scale` device units to a
// 96-dpi pixel: each fault names the cell. A line must lie inside its cell's box, and the box must
// be as high as its lines at the declared font's line spacing.
class LinePlacementCheck {
public:
    // `sheets` are those the lines were drawn from; a cell's font size is the one of the first
    // sheet holding it, which every sheet of a walk's workbook shares.
    LinePlacementCheck(std::vector<const spreadsheet::SheetData*> sheets, double scale)
        : sheets_(std::move(sheets)), scale_(scale) {}

    // The faults of the lines, in the order the painter placed them.
    std::vector<std::string> faults(const std::vector<PlacedLine>& placed) const {
        std::vector<std::string> found;
        for (size_t first = 0; first < placed.size();) {
            size_t end = first + 1;
            while (end < placed.size() && placed[end].cell == placed[first].cell && placed[end].box == placed[first].box)
                ++end;
            const std::string fault = misplaced(placed, first, end);
            if (!fault.empty())
                found.push_back("row " + std::to_string(placed[first].cell.row + 1) + " column " +
                                std::to_string(placed[first].cell.column + 1) + ": " + fault);
            first = end;
        }
        return found;
    }

private:
    // The lines [first, end) of one cell.
    std::string misplaced(const std::vector<PlacedLine>& placed, size_t first, size_t end) const {
        const double tolerance = 0.01 * scale_;
        const QRectF& box = placed[first].box;
        for (size_t index = first; index < end; ++index) {
            const QRectF& line = placed[index].line;
            if (line.top() < box.top() - tolerance || line.bottom() > box.bottom() + tolerance ||
                line.left() < box.left() - tolerance || line.right() > box.right() + tolerance)
                return "a line from x " + std::to_string((line.left() - box.left()) / scale_) + " to " +
                       std::to_string((line.right() - box.left()) / scale_) + ", y " +
                       std::to_string((line.top() - box.top()) / scale_) + " to " +
                       std::to_string((line.bottom() - box.top()) / scale_) + " lies outside its box of " +
                       std::to_string(box.width() / scale_) + " x " + std::to_string(box.height() / scale_);
        }
        const double spacing = declared_line_spacing(font_size_of(placed[first].cell)) * scale_;
        if (box.height() + tolerance < double(end - first) * spacing)
            return std::to_string(end - first) + " lines at " + std::to_string(spacing / scale_) +
                   " pixels do not fit " + std::to_string(box.height() / scale_);
        return {};
    }

    double font_size_of(CellAddress cell) const {
        for (const spreadsheet::SheetData* sheet : sheets_)
            if (const auto it = sheet->cells.find(cell); it != sheet->cells.end())
                return it->second.format.effective_font_size();
        ADD_FAILURE() << "a line drawn for row " << cell.row + 1 << " column " << cell.column + 1 << ", an empty cell";
        return spreadsheet::default_font_size;
    }

    std::vector<const spreadsheet::SheetData*> sheets_;
    double scale_;
};

// The lines drawn on each sheet of the workbook's picture, by sheet.
std::vector<std::vector<PlacedLine>> lines_in_pictures(const LaidOutWorkbook& workbook) {
    std::vector<std::vector<PlacedLine>> lines;
    for (const LaidOutSheet& sheet : workbook.sheets) {
        lines.emplace_back();
        spreadsheet::render_range_picture(sheet.data, *sheet.data.used_range(), &lines.back());
    }
    return lines;
}

struct LayoutCase {
    const char* name;
    int font_entry;             // index in the font-size list
    const char* column_width;   // as the layout dialog hands it on
};

void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.name; }

class ItemRowsTest : public testing::TestWithParam<LayoutCase> {
protected:
    worksheet::LayoutOptions options() const {
        return layout_options(worksheet::font_size_entries()[GetParam().font_entry],
                              QString::fromLatin1(GetParam().column_width));
    }
    QTemporaryDir output;
};

TEST_P(ItemRowsTest, EveryLineOfEveryItemLiesInsideItsRowInThePicture) {
    int lines = 0;
    std::vector<std::string> faults;
    for_each_item_workbook(options(), [&](const LaidOutWorkbook& workbook) {
        const auto drawn = lines_in_pictures(workbook);
        for (size_t sheet = 0; sheet < drawn.size(); ++sheet) {
            const LinePlacementCheck check({&workbook.sheets[sheet].data}, 1.0);
            for (const std::string& fault : check.faults(drawn[sheet]))
                faults.push_back(workbook.sheets[sheet].description + " " + fault);
            lines += int(drawn[sheet].size());
        }
    });
    EXPECT_GT(lines, 10000);
    EXPECT_TRUE(faults.empty()) << faults.size() << " misplaced, the first: " << faults.front();
}

TEST_P(ItemRowsTest, EveryLineOfEveryItemLiesInsideItsRowInThePrint) {
    int lines = 0;
    std::vector<std::string> faults;
    for_each_item_workbook(options(), [&](const LaidOutWorkbook& workbook) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(output.filePath(QStringLiteral("print.pdf")));
        std::vector<PlacedLine> placed;
        spreadsheet::print_workbook_on(printer, workbook.data, &placed);
        std::vector<const spreadsheet::SheetData*> sheets;
        for (const spreadsheet::SheetData& sheet : workbook.data.sheets) sheets.push_back(&sheet);
        const LinePlacementCheck check(sheets, printer.resolution() / 96.0);
        for (const std::string& fault : check.faults(placed)) faults.push_back(workbook.description + " " + fault);
        lines += int(placed.size());
    });
    EXPECT_GT(lines, 10000);
    EXPECT_TRUE(faults.empty()) << faults.size() << " misplaced, the first: " << faults.front();
}

INSTANTIATE_TEST_SUITE_P(FontSizesAndColumns, ItemRowsTest,
                         testing::Values(LayoutCase{"standard", 0, "43"}, LayoutCase{"medium", 1, "43"},
                                         LayoutCase{"large", 2, "43"}, LayoutCase{"standard_narrow", 0, "25"}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The glosses of the four entries too wide, beside their entry, for a cell of 43 characters at the
// standard size.
const QStringList long_glosses{QStringLiteral("（美式英语）一楼；（英式英语）二楼"), QStringLiteral("（美式英语）二楼；（英式英语）三楼"),
                               QStringLiteral("帕帕韦斯特雷岛（英国苏格兰北部岛屿）"), QStringLiteral("学习（study的第三人称单数形式）")};

// The long gloss the cell's text holds beside its entry, whole or with blanks; empty for any other
// text, a gloss alone included.
QString long_gloss_in(const QString& text) {
    for (const QString& gloss : long_glosses)
        if (text.contains(gloss + worksheet::entry_gloss_separator) || text.contains(worksheet::entry_gloss_separator + gloss))
            return gloss;
    return {};
}

// At the standard size every other item fits: the rows keep the layout's heights (the row-height
// text for word rows and the title block, 70 points for sentence rows) and the item cells the
// formats the layout gives them, without a font size or wrapping of their own. A row holding one
// of the four long entries grows, and only their cells wrap.
TEST(StandardSizeSheets, KeepTheLayoutsRowHeightsAndCellFormatsButForTheFourLongEntries) {
    int sheets = 0;
    QSet<QString> grown;
    for_each_item_workbook(layout_options(worksheet::font_size_entries()[0]), [&](const LaidOutWorkbook& workbook) {
        for (const LaidOutSheet& sheet : workbook.sheets) {
            const int item_rows =
                sheet.kind == SheetKind::sentence ? sheet.item_count : sheet.item_count - sheet.item_count / 2;
            std::map<int, QString> long_rows;
            for (const auto& [address, cell] : sheet.data.cells)
                if (const QString gloss = long_gloss_in(cell.value); !gloss.isEmpty()) long_rows[address.row] = gloss;
            std::map<int, double> expected{{0, 24.8}, {1, 24.8}};
            for (int row = 2; row < item_rows + 2; ++row) expected[row] = sheet.kind == SheetKind::sentence ? 70.0 : 24.8;
            for (const auto& [row, gloss] : long_rows) {
                EXPECT_GT(sheet.data.row_height(row), 24.8) << sheet.description << " row " << row + 1;
                expected[row] = sheet.data.row_height(row);
                grown.insert(gloss);
            }
            EXPECT_EQ(sheet.data.row_heights, expected) << sheet.description;
            spreadsheet::CellFormat format;
            if (sheet.kind == SheetKind::word) {
                const spreadsheet::BorderLine hairline{spreadsheet::xl_continuous, spreadsheet::xl_hairline};
                format.left = format.top = format.bottom = format.right = hairline;
            }
            for (const auto& [address, cell] : sheet.data.cells) {
                if (address.row < 2) continue;
                spreadsheet::CellFormat wrapped = format;
                wrapped.wrap_text = !long_gloss_in(cell.value).isEmpty();
                EXPECT_EQ(cell.format, wrapped) << sheet.description << " row " << address.row + 1;
            }
            ++sheets;
        }
    });
    EXPECT_GT(sheets, 500);
    EXPECT_EQ(grown.size(), long_glosses.size()) << "each long entry wraps in some sheet";
}

}  // namespace
