#pragma once
// Another open program building a super worksheet in the same output and data folders: a real
// process (super_build_process) that the test talks to through its standard input and output.

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

class OtherProgram {
public:
    enum class Holds { no, in_first_pass };

    // Starts it on `unit` (names as in the unit table) under `title`; with `memory_limit` bytes,
    // its address space is capped there, so a read without end ends it instead of the machine.
    OtherProgram(const QTemporaryDir& output, const QTemporaryDir& data, const QString& title, const char* unit,
                 std::chrono::milliseconds wait, Holds holds, qint64 memory_limit = 0);
    ~OtherProgram() { kill(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Reads its lines until `line`; false when it ends first.
    bool says(const QByteArray& line);
    // Lets a program that holds in its first pass go on.
    void go_on();
    // The status it ends with; empty when it ended without one (a crash).
    QString final_status();
    void kill();

private:
    QProcess process_;
};
