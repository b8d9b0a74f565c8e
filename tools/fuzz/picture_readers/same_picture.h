#pragma once
// Whether two decoded pictures draw the same: both null, or of one format, size, colour space,
// pixel density and colour table, with the same pixels.

#include <QImage>

bool same_picture(const QImage& a, const QImage& b);
