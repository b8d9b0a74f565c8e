#pragma once
// A cursor shown over every window of the program for as long as the object lives: the wait
// cursor while a build or a print keeps the window from answering, or the arrow while a box
// asks the user something in the middle of such work. The cursor before comes back on every
// way out of the scope, an exception included.

#include <Qt>

#include <optional>

namespace shell {

class CursorOverride {
public:
    explicit CursorOverride(Qt::CursorShape shape);
    ~CursorOverride();
    CursorOverride(const CursorOverride&) = delete;
    CursorOverride& operator=(const CursorOverride&) = delete;
};

// The wait cursor, for work that runs to its end inside one handler.
class BusyCursor : public CursorOverride {
public:
    BusyCursor() : CursorOverride(Qt::WaitCursor) {}
};

// The arrow over a box that asks the user something while the wait cursor stands; nothing when
// no override cursor stands.
class ArrowWhileBusy {
public:
    ArrowWhileBusy();

private:
    std::optional<CursorOverride> arrow_;
};

}  // namespace shell
