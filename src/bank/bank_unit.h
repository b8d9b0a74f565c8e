#pragma once
// One unit of a bank: an ordered mapping from entry (English word, phrase, utterance or
// sentence) to value (the Chinese gloss; in a sentence bank the sentence again, never read).

#include <QHash>
#include <QString>

#include <vector>

namespace bank {

struct BankEntry {
    QString key;
    QString value;
    bool operator==(const BankEntry&) const = default;
};

class BankUnit {
public:
    // A new key goes to the end; a key already present keeps its place and takes the new value.
    void insert(const QString& key, const QString& value);

    // The item count: the number of distinct keys.
    int item_count() const { return static_cast<int>(entries_.size()); }
    const std::vector<BankEntry>& entries() const { return entries_; }
    bool contains(const QString& key) const { return positions_.contains(key); }
    // The value of a key; nullptr when the unit lacks it.
    const QString* value(const QString& key) const;

    bool operator==(const BankUnit& other) const { return entries_ == other.entries_; }

private:
    std::vector<BankEntry> entries_;
    QHash<QString, int> positions_;
};

}  // namespace bank
