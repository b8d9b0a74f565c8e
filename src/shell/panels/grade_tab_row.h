#pragma once
// The grade tab frame fm_classes: the six tabs b_class_1 … b_class_6 side by side from the left.
// Tabs 2, 4 and 6 carry 15 pixels of space on both sides. The frame takes the size of the tabs
// in it.

#include <QFrame>
#include <QList>

class QPushButton;

namespace shell {

inline constexpr int tab_characters = 12;
inline constexpr int tab_spacing = 15;

class GradeTabRow : public QFrame {
    Q_OBJECT
public:
    explicit GradeTabRow(QWidget* parent);

    QPushButton& tab(int grade);
    // Puts the tab at the end of the row, unless it is in the row already (it keeps its place).
    void pack(int grade);
    // Takes the tab out of the row; the others close up.
    void unpack(int grade);
    // The grades whose tabs stand in the row, left to right.
    QList<int> packed() const;

private:
    QWidget* holder(int grade) const;

    QList<QWidget*> holders_;   // per grade: the tab with its spacing
    QList<QPushButton*> tabs_;
};

}  // namespace shell
