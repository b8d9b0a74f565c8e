// The named colours of the program's look, in the shades its pictures use.
#pragma once

#include <QColor>

namespace assets::palette {

inline const QColor white{255, 255, 255};
inline const QColor paper{247, 248, 250};
inline const QColor line{214, 218, 226};
inline const QColor ink{38, 42, 52};
inline const QColor muted_ink{105, 112, 125};
inline const QColor green{40, 154, 82};
inline const QColor purple{122, 74, 176};
inline const QColor orange{242, 148, 30};
inline const QColor cyan{20, 170, 192};
inline const QColor red{218, 58, 52};
inline const QColor blue{44, 98, 196};
inline const QColor grey{128, 132, 140};

// The colour mixed with white; amount 0 keeps it, 1 gives white.
inline QColor tint(const QColor& colour, double amount) {
    auto mix = [amount](int channel) { return int(channel + (255 - channel) * amount + 0.5); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

}  // namespace assets::palette
