// Measures of a decoded picture that tell a real drawing from an empty or damaged one.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace asset_test {

// Every image a file holds (one for PNG, one per size for ICO), in file order.
QList<QImage> decoded_frames(const QString& path, QString* format);

// Empty when the picture looks drawn: many colours and a good share of pixels off its
// commonest colour; otherwise what is wrong with it.
QString blankness_problem(const QImage& picture);

// True when no pixel lets the background through.
bool fully_opaque(const QImage& picture);

// The share of pixels of two same-sized pictures whose channels differ by more than threshold.
double share_of_differing_pixels(const QImage& first, const QImage& second, int threshold);

}  // namespace asset_test
