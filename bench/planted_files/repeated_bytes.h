#pragma once
// Long runs of the same bytes handed to a sink piece by piece, so that a file of megabytes of
// zeros or of one small structure repeated is written without holding more than a run.

#include <QByteArrayView>

#include <functional>

namespace bench {

using ByteSink = std::function<void(QByteArrayView)>;

// Puts `count` zero bytes through `sink`, 64 KB at a time.
void put_zeros(qint64 count, const ByteSink& sink);

// Puts `count` copies of `unit` through `sink`, in runs of whole copies of about 64 KB.
void put_copies(QByteArrayView unit, qint64 count, const ByteSink& sink);

}  // namespace bench
