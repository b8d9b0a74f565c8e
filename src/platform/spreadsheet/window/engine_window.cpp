#include "window/engine_window.h"

#include "window/sheet_page.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_map>

namespace spreadsheet {

namespace {

const QString empty_title = QStringLiteral("电子表格");

// The window's copy of one sheet.
struct SheetCopy {
    std::uint64_t id = 0;
    std::uint64_t revision = 0;
    std::shared_ptr<const SheetData> data;
};

}  // namespace

struct EngineWindow::View {
    SheetPage* grid = nullptr;
    QTabBar* tabs = nullptr;
    std::vector<SheetCopy> sheets;        // in tab order
    std::vector<std::uint64_t> tab_ids;   // the sheet id of every tab of the bar, in its order

    // The copies of the shown sheets: earlier copies where the revision is the same.
    std::vector<SheetCopy> copies_of(const std::vector<ShownSheet>& shown) const {
        std::unordered_map<std::uint64_t, const SheetCopy*> earlier;
        for (const SheetCopy& copy : sheets) earlier.emplace(copy.id, &copy);
        std::vector<SheetCopy> copies;
        copies.reserve(shown.size());
        for (const ShownSheet& sheet : shown) {
            const auto it = earlier.find(sheet.id);
            if (it != earlier.end() && it->second->revision == sheet.revision)
                copies.push_back(*it->second);
            else
                copies.push_back({sheet.id, sheet.revision, std::make_shared<const SheetData>(*sheet.data)});
        }
        return copies;
    }

    // Brings the tab bar to the sheets' order and names with as few tab changes as it takes: a
    // build adds one sheet at a time, so most refreshes insert a few tabs and move none.
    void sync_tabs() {
        std::unordered_map<std::uint64_t, size_t> wanted;
        for (size_t i = 0; i < sheets.size(); ++i) wanted.emplace(sheets[i].id, i);
        for (int tab = int(tab_ids.size()) - 1; tab >= 0; --tab)
            if (!wanted.contains(tab_ids[tab])) remove_tab(tab);
        for (int index = 0; index < int(sheets.size()); ++index) {
            const SheetCopy& sheet = sheets[index];
            if (index < int(tab_ids.size()) && tab_ids[index] == sheet.id) {
                if (tabs->tabText(index) != sheet.data->name) tabs->setTabText(index, sheet.data->name);
                continue;
            }
            const auto found = std::find(tab_ids.begin() + index, tab_ids.end(), sheet.id);
            if (found == tab_ids.end()) {
                tabs->insertTab(index, sheet.data->name);
                tab_ids.insert(tab_ids.begin() + index, sheet.id);
            } else {
                const int from = int(found - tab_ids.begin());
                tabs->moveTab(from, index);
                std::rotate(tab_ids.begin() + index, found, found + 1);
                tabs->setTabText(index, sheet.data->name);
            }
        }
    }

    void remove_tab(int tab) {
        tabs->removeTab(tab);
        tab_ids.erase(tab_ids.begin() + tab);
    }
};

EngineWindow::EngineWindow() : view_(std::make_unique<View>()) {
    setObjectName(QStringLiteral("engine_window"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view_->grid = new SheetPage(this);
    view_->grid->setObjectName(QStringLiteral("sheet_grid"));
    view_->tabs = new QTabBar(this);
    view_->tabs->setObjectName(QStringLiteral("sheet_tabs"));
    view_->tabs->setShape(QTabBar::RoundedSouth);   // sheet tabs under the grid
    view_->tabs->setDocumentMode(true);
    view_->tabs->setExpanding(false);
    view_->tabs->setUsesScrollButtons(true);
    layout->addWidget(view_->grid, 1);
    layout->addWidget(view_->tabs);
    connect(view_->tabs, &QTabBar::currentChanged, this, [this] { show_current_sheet(); });
    resize(900, 640);
    show_empty();
}

EngineWindow::~EngineWindow() = default;

void EngineWindow::show_workbook(const QString& workbook_name, const std::vector<ShownSheet>& sheets,
                                 int active_sheet) {
    setWindowTitle(workbook_name);
    view_->sheets = view_->copies_of(sheets);
    {
        // The bar is laid out once below instead of after every tab change, and the grid follows
        // the current tab once the bar is complete.
        const QSignalBlocker quiet(view_->tabs);
        const bool shown = view_->tabs->isVisible();
        if (shown) view_->tabs->hide();
        view_->sync_tabs();
        if (!sheets.empty())
            view_->tabs->setCurrentIndex(std::clamp(active_sheet, 0, static_cast<int>(sheets.size()) - 1));
        if (shown) view_->tabs->show();
    }
    show_current_sheet();
}

void EngineWindow::show_empty() {
    setWindowTitle(empty_title);
    view_->sheets.clear();
    const QSignalBlocker quiet(view_->tabs);
    while (!view_->tab_ids.empty()) view_->remove_tab(int(view_->tab_ids.size()) - 1);
    show_current_sheet();
}

void EngineWindow::show_current_sheet() {
    const int current = view_->tabs->currentIndex();
    if (current < 0 || current >= int(view_->sheets.size())) {
        view_->grid->hide();
        return;
    }
    const SheetCopy& sheet = view_->sheets[current];
    if (view_->grid->id() != sheet.id || view_->grid->revision() != sheet.revision)
        view_->grid->show_sheet(sheet.data, sheet.id, sheet.revision);
    view_->grid->show();
}

}  // namespace spreadsheet
