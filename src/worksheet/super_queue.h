#pragma once
// The super worksheet's queue: the queued units, their item counts and the history of modes.

#include "bank_address.h"

#include <QString>
#include <QStringList>

#include <numeric>
#include <vector>

namespace worksheet {

struct SuperQueue {
    QStringList super_chuti_list;                        // queued contributors, in click order
    std::vector<int> tishu_show;                         // item count of each queued unit
    std::vector<bank::Edition> queued_editions;          // the edition each unit was queued in
    QStringList houxuan_list{QStringLiteral("中文")};    // accepted modes; only the last is read

    bool empty() const { return super_chuti_list.isEmpty(); }
    int item_sum() const { return std::accumulate(tishu_show.begin(), tishu_show.end(), 0); }
    void append(const QString& contributor, int count, bank::Edition edition) {
        super_chuti_list << contributor;
        tishu_show.push_back(count);
        queued_editions.push_back(edition);
    }
    // Takes back the last queued unit; nothing on an empty queue.
    void remove_last() {
        if (empty()) return;
        super_chuti_list.removeLast();
        if (!tishu_show.empty()) tishu_show.pop_back();
        if (!queued_editions.empty()) queued_editions.pop_back();
    }
    // Empties the queue and its counts; the mode history stays.
    void clear() {
        super_chuti_list = QStringList();
        tishu_show.clear();
        queued_editions.clear();
    }
};

// "题数：" followed by the number, the text of the count label.
inline QString count_label_text(int item_sum) { return QStringLiteral("题数：") + QString::number(item_sum); }

}  // namespace worksheet
