#include "repeated_bytes.h"

#include <QByteArray>

#include <algorithm>
#include <stdexcept>

namespace bench {

namespace {

constexpr qsizetype run_bytes = qsizetype{64} << 10;

}  // namespace

void put_zeros(qint64 count, const ByteSink& sink) {
    static const QByteArray zeros(run_bytes, '\0');
    for (; count > 0; count -= zeros.size()) sink(QByteArrayView(zeros).first(std::min<qint64>(count, zeros.size())));
}

void put_copies(QByteArrayView unit, qint64 count, const ByteSink& sink) {
    if (unit.isEmpty()) throw std::logic_error("no bytes to copy");
    if (count <= 0) return;
    const qint64 per_run = std::max<qint64>(1, run_bytes / unit.size());
    const QByteArray run = unit.toByteArray().repeated(qsizetype(std::min(per_run, count)));
    for (qint64 left = count; left > 0; left -= per_run)
        sink(QByteArrayView(run).first(qsizetype(std::min(left, per_run) * unit.size())));
}

}  // namespace bench
