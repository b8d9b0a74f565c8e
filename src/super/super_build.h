#pragma once
// The button 超 级 出 题: the mixed workbook of every queued unit, or the instructions window.

#include "super_context.h"

#include <QStringList>

namespace super {

// With an empty queue opens the instructions window and plays page_3.wav unless muted.
// Otherwise checks the title, then builds `var` sheet passes in one spreadsheet instance: every
// queued contributor in queue order appends to the intermediate files, which are read back and
// deleted, shuffled together with 打乱, and laid out under the title ("答 案" in A2 of answer
// sheets). Once the workbook is saved as title + "（N题）" it shows the preview or placeholder
// picture, reports the path, remembers it for printing, empties the queue, cuts houxuan_list to
// its last entry and plays page_2.wav unless muted.
// A title that cannot be a file name is refused in an information box before anything is built.
// The whole build holds the output folder's SuperBuildLock; while another program's super build
// still holds it after context.lock_wait, or something at the lock's name cannot be removed, the
// build says the lock's refusal, touches no other file and keeps the queue, its listing and
// readyfor_print.
// A build that fails quits its instance, deletes the intermediate files and the transient
// picture, keeps the queue, its listing, readyfor_print and every earlier file, plays no cue and
// says "生成失败：" and why.
void super_chuti_start(SuperContext& context);

// Shuffles the question items, each with the answer at its place; with no answers the questions
// alone. Throws std::runtime_error when both lists are given and their lengths differ.
void shuffle_together(QStringList& questions, QStringList& answers, worksheet::RandomGenerator& random);

}  // namespace super
