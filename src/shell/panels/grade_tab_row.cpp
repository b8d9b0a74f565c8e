#include "grade_tab_row.h"

#include "character_size.h"
#include "control_look.h"
#include "grade_colours.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace shell {

namespace {

const char* const tab_captions[grade_count] = {"一年级", "二年级", "三年级", "四年级", "五年级", "六年级"};

QHBoxLayout* tight_row(QWidget& widget, int side_spacing) {
    auto* row = new QHBoxLayout(&widget);
    row->setContentsMargins(side_spacing, 0, side_spacing, 0);
    row->setSpacing(0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    return row;
}

}  // namespace

GradeTabRow::GradeTabRow(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fm_classes"));
    tight_row(*this, 0);
    for (int grade = 1; grade <= grade_count; ++grade) {
        auto* holder = new QWidget(this);
        const bool spaced = grade % 2 == 0;
        auto* button = new QPushButton(QString::fromUtf8(tab_captions[grade - 1]), holder);
        button->setObjectName(QStringLiteral("b_class_%1").arg(grade));
        size_button(*button, tab_characters, 1);
        use_hand_pointer(*button);
        const GradeColours& colours = colours_of_grade(grade);
        paint_button(*button, named_colour(colours.face), named_colour(colours.caption));
        tight_row(*holder, spaced ? tab_spacing : 0)->addWidget(button);
        holder->hide();
        holders_ << holder;
        tabs_ << button;
        pack(grade);
    }
}

QPushButton& GradeTabRow::tab(int grade) { return *tabs_.at(grade - 1); }

QWidget* GradeTabRow::holder(int grade) const { return holders_.at(grade - 1); }

void GradeTabRow::pack(int grade) {
    if (layout()->indexOf(holder(grade)) >= 0) return;
    layout()->addWidget(holder(grade));
    holder(grade)->show();
}

void GradeTabRow::unpack(int grade) {
    if (layout()->indexOf(holder(grade)) < 0) return;
    layout()->removeWidget(holder(grade));
    holder(grade)->hide();
}

QList<int> GradeTabRow::packed() const {
    QList<int> grades;
    for (int index = 0; index < layout()->count(); ++index)
        grades << holders_.indexOf(layout()->itemAt(index)->widget()) + 1;
    return grades;
}

}  // namespace shell
