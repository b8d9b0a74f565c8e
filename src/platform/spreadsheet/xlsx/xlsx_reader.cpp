#include "xlsx_reader.h"

#include "model/engine_error.h"
#include "model/sheet_names.h"
#include "model/workbook_path.h"
#include "package_relationships.h"
#include "reader_limits.h"
#include "shared_strings_reader.h"
#include "styles_reader.h"
#include "worksheet_reader.h"
#include "xml_parts.h"
#include "zip_package.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace spreadsheet {
namespace {

const QString open_operation = QStringLiteral("Workbooks.Open");

[[noreturn]] void refuse(const QString& reason, const QString& chinese_reason = QStringLiteral("文件已损坏")) {
    throw EngineError(open_operation, reason, chinese_reason);
}

struct SheetEntry {
    QString name;
    std::string part;
};

std::string workbook_part_of(Package& package) {
    const auto relationships = read_relationships(package, "");
    const Relationship* document = find_relationship(relationships, "officeDocument");
    return document ? document->target : std::string("xl/workbook.xml");
}

// The part a workbook relationship of that kind points to, or the usual place of such a part.
std::string related_part(const std::vector<Relationship>& relationships, std::string_view kind,
                         const std::string& usual) {
    const Relationship* relationship = find_relationship(relationships, kind);
    return relationship ? relationship->target : usual;
}

void check_sheet_name(const QString& name, const std::vector<SheetEntry>& earlier) {
    if (const QString problem = sheet_name_problem(name); !problem.isEmpty())
        refuse(QStringLiteral("the sheet name \"%1\" is not allowed: %2").arg(name, problem));
    for (const auto& sheet : earlier)
        if (same_sheet_name(sheet.name, name)) refuse(QStringLiteral("two sheets are named \"%1\"").arg(name));
}

// The worksheets in tab order, and the tab of the active one among them.
std::vector<SheetEntry> read_sheet_list(const pugi::xml_node& workbook, const std::vector<Relationship>& relationships,
                                        int& active_sheet) {
    const long long active_tab =
        attribute(first_child(first_child(workbook, "bookViews"), "workbookView"), "activeTab").as_llong(0);
    std::vector<SheetEntry> sheets;
    int tab = 0;
    active_sheet = 0;
    for_each_child(first_child(workbook, "sheets"), "sheet", [&](const pugi::xml_node& node) {
        const Relationship* relationship = find_relationship_by_id(relationships, attribute(node, "id").value());
        if (!relationship) refuse(QStringLiteral("a sheet refers to no part"));
        if (tab++ == active_tab && relationship->type.ends_with("/worksheet")) active_sheet = int(sheets.size());
        if (!relationship->type.ends_with("/worksheet")) return;   // chart sheets and the like
        if (int(sheets.size()) >= reader_limits::max_sheets)
            refuse(QStringLiteral("the workbook has more than %1 sheets").arg(reader_limits::max_sheets));
        const QString name = QString::fromUtf8(attribute(node, "name").value());
        check_sheet_name(name, sheets);
        sheets.push_back({name, relationship->target});
    });
    if (sheets.empty()) refuse(QStringLiteral("the workbook has no worksheet"));
    return sheets;
}

}  // namespace

WorkbookData read_workbook_package(Package& package) {
    const std::string workbook_part = workbook_part_of(package);
    const auto relationships = read_relationships(package, workbook_part);
    const auto xml = parse_part(package, workbook_part);
    if (!xml) refuse(QStringLiteral("the file holds no workbook part"));

    WorkbookData workbook;
    const auto entries = read_sheet_list(first_child(xml->document, "workbook"), relationships, workbook.active_sheet);
    const auto strings = read_shared_strings(package, related_part(relationships, "sharedStrings", "xl/sharedStrings.xml"));
    const auto formats = read_cell_formats(package, related_part(relationships, "styles", "xl/styles.xml"));
    int64_t entries_left = reader_limits::max_cells_and_rows;
    const WorksheetContext context{strings, formats, entries_left};
    for (const auto& entry : entries) {
        SheetData sheet;
        sheet.name = entry.name;
        read_worksheet(package, entry.part, context, sheet);
        workbook.sheets.push_back(std::move(sheet));
    }
    return workbook;
}

WorkbookData read_xlsx(const QByteArray& file) {
    ZipPackage package(file);
    return read_workbook_package(package);
}

OpenedWorkbook open_xlsx(const QString& path) {
    QString file_path = workbook_file_path(path);
    if (!QFileInfo(file_path).isFile() && QFileInfo(path).isFile()) file_path = path;
    const QString shown = QDir::toNativeSeparators(file_path);
    QFile file(file_path);
    const QString cannot_open = QStringLiteral("无法打开文件 %1：").arg(shown);
    if (!QFileInfo(file_path).isFile())
        refuse(QStringLiteral("there is no file %1").arg(shown), QStringLiteral("找不到文件 %1").arg(shown));
    const QString too_large = cannot_open + QStringLiteral("文件太大");
    if (file.size() > reader_limits::max_file_bytes)
        refuse(QStringLiteral("%1 is too large for a workbook").arg(shown), too_large);
    if (!file.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("cannot read %1: %2").arg(shown, file.errorString()),
               cannot_open + (file.error() == QFileDevice::PermissionsError ? QStringLiteral("没有权限")
                                                                             : QStringLiteral("读取出错")));
    const QByteArray bytes = file.read(reader_limits::max_file_bytes + 1);
    if (bytes.size() > reader_limits::max_file_bytes)
        refuse(QStringLiteral("%1 is too large for a workbook").arg(shown), too_large);
    try {
        return {file_path, read_xlsx(bytes)};
    } catch (const EngineError& error) {
        refuse(QStringLiteral("%1: %2").arg(shown, error.reason()), cannot_open + error.chinese_reason());
    }
}

}  // namespace spreadsheet
