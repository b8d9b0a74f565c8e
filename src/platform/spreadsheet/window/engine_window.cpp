#include "window/engine_window.h"

#include "window/sheet_page.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace spreadsheet {

namespace {

const QString empty_title = QStringLiteral("电子表格");

}  // namespace

// The tabs and their pages, in tab order. Pages are kept across refreshes and matched by sheet
// name, so a build that adds one sheet costs one new page, not a rebuild of every tab.
struct EngineWindow::View {
    QTabWidget* tabs = nullptr;
    std::vector<SheetPage*> pages;

    // The page of a sheet of that name among `pages`, taken out of it; nullptr when none.
    static SheetPage* take_page(std::vector<SheetPage*>& pages, const QString& name) {
        const auto it = std::find_if(pages.begin(), pages.end(),
                                     [&](SheetPage* page) { return page->sheet().name == name; });
        if (it == pages.end()) return nullptr;
        SheetPage* page = *it;
        pages.erase(it);
        return page;
    }

    void drop(SheetPage* page) {
        const int index = tabs->indexOf(page);
        if (index >= 0) tabs->removeTab(index);
        delete page;
    }

    void place(int index, SheetPage* page, const QString& name) {
        if (tabs->widget(index) != page) {
            const int current = tabs->indexOf(page);
            if (current >= 0) tabs->removeTab(current);
            tabs->insertTab(index, page, name);
        } else if (tabs->tabText(index) != name) {
            tabs->setTabText(index, name);
        }
    }
};

EngineWindow::EngineWindow() : view_(std::make_unique<View>()) {
    setObjectName(QStringLiteral("engine_window"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_->tabs = new QTabWidget(this);
    view_->tabs->setObjectName(QStringLiteral("sheet_tabs"));
    view_->tabs->setTabPosition(QTabWidget::South);   // sheet tabs under the grid
    view_->tabs->setDocumentMode(true);
    layout->addWidget(view_->tabs);
    resize(900, 640);
    show_empty();
}

EngineWindow::~EngineWindow() = default;

void EngineWindow::show_workbook(const QString& workbook_name, const WorkbookData& workbook) {
    setWindowTitle(workbook_name);
    std::vector<SheetPage*> earlier = std::move(view_->pages);
    view_->pages.clear();
    for (const SheetData& sheet : workbook.sheets) {
        SheetPage* page = View::take_page(earlier, sheet.name);
        if (!page) {
            page = new SheetPage;
            page->show_sheet(sheet);
        } else if (!same_content(page->sheet(), sheet)) {
            page->show_sheet(sheet);
        }
        view_->pages.push_back(page);
    }
    for (SheetPage* page : earlier) view_->drop(page);
    for (size_t index = 0; index < view_->pages.size(); ++index)
        view_->place(static_cast<int>(index), view_->pages[index], workbook.sheets[index].name);
    if (!workbook.sheets.empty())
        view_->tabs->setCurrentIndex(
            std::clamp(workbook.active_sheet, 0, static_cast<int>(workbook.sheets.size()) - 1));
}

void EngineWindow::show_empty() {
    setWindowTitle(empty_title);
    for (SheetPage* page : view_->pages) view_->drop(page);
    view_->pages.clear();
}

}  // namespace spreadsheet
