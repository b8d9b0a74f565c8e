#pragma once
// The spreadsheet application's object model, as the builds drive it: an application
// instance, its workbooks, their sheets, ranges in A1 notation and picture objects.
// Every refused call throws EngineError naming the operation and the reason.

#include "model/engine_error.h"
#include "model/sheet_data.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace spreadsheet {

class Application;
class PacingClock;
class TextMeasure;
class Workbook;
class Worksheet;

// One edge or inner line set of a range: Borders(7..12).
class Border {
public:
    void set_line_style(int line_style);
    void set_weight(int weight);

private:
    friend class Range;
    Border(Worksheet& sheet, CellRange range, int index);
    Worksheet* sheet_;
    CellRange range_;
    int index_;
};

// A rectangle of one sheet. Cheap to copy; valid while its sheet lives.
class Range {
public:
    QString address() const;               // "A3:B6"
    const CellRange& cells() const { return range_; }

    void set_value(const QString& value);  // every cell of the range
    QString value() const;                 // the top-left cell's value
    // Writes the texts down the column of the range's top-left cell, one per row, in one call.
    void write_column(const QStringList& values);
    void merge();                          // refused when it overlaps another merge partly
    void set_font_size(double points);
    void set_horizontal_alignment(int alignment);
    Border borders(int index);             // 7 to 12
    // Sizes arrive as decimal texts; a text that is no number or out of range is refused.
    void set_column_width(const QString& width);   // every column of the range, 0 to 255
    void set_row_height(const QString& height);    // every row of the range, 0 to 409 points
    // Turns wrapping on for every cell of the range whose text, on one line, is wider than its
    // cell, so that it goes on in further lines inside its cell; cells that fit keep their format.
    void wrap_overwide_texts();
    // Raises every row of the range that is lower than one of its texts needs to show all of its
    // lines, spaced as spreadsheet programs space them; never lowers a row.
    void raise_rows_to_fit_texts();
    // Puts a picture of the range, as shown on screen, on the clipboard.
    void copy_picture();

private:
    friend class Worksheet;
    friend class Border;
    Range(Worksheet& sheet, CellRange range);
    Worksheet* sheet_;
    CellRange range_;
};

class Picture {
public:
    void copy();      // onto the clipboard
    void remove();    // off the sheet (the automation call Delete)

private:
    friend class Worksheet;
    Picture(Worksheet& sheet, int index);
    Worksheet* sheet_;
    int index_;
};

class Worksheet {
public:
    QString name() const;
    void set_name(const QString& name);   // refused when empty, too long, or taken (any case)
    Range range(const QString& a1);        // "A1", "A1:B1"; refused when malformed
    Range used_range();                    // A1 alone when the sheet is empty
    void select();                         // becomes the active sheet
    void remove();                         // the automation call Delete; refused for the last sheet
    // Pastes the clipboard's picture as a new picture object; refused when it holds none.
    Picture paste();
    int picture_count() const;
    Picture picture(int index);            // zero-based; refused when out of range

    const SheetData& data() const;
    Workbook& workbook() { return *workbook_; }
    // Tells this sheet from every other sheet of the process, for the life of the sheet.
    std::uint64_t id() const { return id_; }
    // Changes with every edit of the sheet's content or name, to a value no sheet had before.
    std::uint64_t revision() const { return revision_; }

private:
    friend class Workbook;
    friend class Range;
    friend class Border;
    friend class Picture;
    Worksheet(Workbook& workbook, SheetData data);
    // Applies `change` to the sheet's data and lets the visible window follow. A change that
    // throws part-way still counts as an edit, so the window never keeps a stale copy.
    template <typename Change>
    void edit(Change&& change) {
        try {
            change(data_);
        } catch (...) {
            revision_ = next_revision();
            throw;
        }
        edited();
    }
    void edited();
    static std::uint64_t next_revision();
    Workbook* workbook_;
    SheetData data_;
    std::uint64_t id_;
    std::uint64_t revision_;
};

class Workbook {
public:
    ~Workbook();
    QString name() const;                  // file name once saved or opened, else "工作簿1"
    int sheet_count() const;
    Worksheet& sheet(int index);           // zero-based, tab order
    Worksheet& sheet(const QString& name); // without regard to case; refused when unknown
    Worksheet& active_sheet();
    // Adds a sheet in front of the active sheet and makes it the active one.
    Worksheet& add_sheet();
    // Saves as .xlsx; a path without extension gets ".xlsx". Returns the file written.
    QString save_as(const QString& path);
    void close(bool save_changes = false); // save_changes needs an earlier save_as or open
    void print_out();                      // every sheet, tab order, on the default printer
    WorkbookData snapshot() const;         // a copy of the model

private:
    friend class Application;
    friend class Worksheet;
    friend class Range;
    explicit Workbook(Application& application);
    // Measures the texts of the workbook's sheets, which repeat from sheet to sheet, for the
    // life of the workbook. Throws EngineError(operation) without a running QGuiApplication.
    TextMeasure& text_measure(const QString& operation);
    void sheet_removed(Worksheet& sheet);
    void sheet_edited();
    void sheet_selected(Worksheet& sheet);
    int index_of(const Worksheet& sheet) const;
    void append_sheet(SheetData data);
    QString next_sheet_name();
    Application* application_;
    std::vector<std::unique_ptr<Worksheet>> sheets_;
    int active_ = 0;
    QString path_;
    QString untitled_name_;
    int next_sheet_number_ = 1;   // default names go on from here, as "Sheet<n>"
    std::unique_ptr<TextMeasure> text_measure_;
};

class Application {
public:
    enum class Visibility { hidden, visible };
    // Always a new instance; a visible one shows the engine's window while it lives.
    static std::unique_ptr<Application> start(Visibility visibility);
    // As above, its window refreshed by the given clock, which must outlive the instance.
    static std::unique_ptr<Application> start(Visibility visibility, PacingClock& clock);
    ~Application();                        // quits if still running
    bool visible() const;
    void set_visible(bool visible);
    // How many sheets a new workbook holds (the application's setting; 1 by default).
    void set_sheets_in_new_workbook(int count);
    Workbook& add_workbook();              // the new workbook's first sheet is "Sheet1"
    Workbook& open_workbook(const QString& path);  // a path without extension finds the .xlsx
    int workbook_count() const;
    Workbook& workbook(int index);         // zero-based
    // Closes every workbook without saving and closes the window; the instance is unusable after.
    void quit();

private:
    friend class Workbook;
    explicit Application(PacingClock& clock);
    void workbook_closed(Workbook& workbook);
    // Lets the visible window follow a change: at once when it was last refreshed a refresh
    // interval ago, else once the interval is over.
    void changed();
    void changed_at_once();                // a refresh now, whenever the last one was
    void refresh_window();                 // shows the current state and paints it
    void require_running(const char* operation) const;
    struct Window;
    PacingClock* clock_;
    std::unique_ptr<Window> window_;
    std::vector<std::unique_ptr<Workbook>> workbooks_;
    int sheets_in_new_workbook_ = 1;
    int untitled_count_ = 0;
    bool visible_ = false;
    bool running_ = true;
};

}  // namespace spreadsheet
