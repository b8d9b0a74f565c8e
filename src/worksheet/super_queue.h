#pragma once
// The super worksheet's queue: the queued units, their item counts and the history of modes.

#include <QString>
#include <QStringList>

#include <numeric>
#include <vector>

namespace worksheet {

struct SuperQueue {
    QStringList super_chuti_list;                        // queued contributors, in click order
    std::vector<int> tishu_show;                         // item count of each queued unit
    QStringList houxuan_list{QStringLiteral("中文")};    // accepted modes; only the last is read

    bool empty() const { return super_chuti_list.isEmpty(); }
    int item_sum() const { return std::accumulate(tishu_show.begin(), tishu_show.end(), 0); }
    // Empties the queue and its counts; the mode history stays.
    void clear() {
        super_chuti_list = QStringList();
        tishu_show.clear();
    }
};

// "题数：" followed by the number, the text of the count label.
inline QString count_label_text(int item_sum) { return QStringLiteral("题数：") + QString::number(item_sum); }

}  // namespace worksheet
